// The one chronicle of the running life, and who is told when it grows.
#include "chronicle/chronicle.h"

#include <utility>

namespace {

LifeChronicle& record() {
    static LifeChronicle chronicle;
    return chronicle;
}

std::function<void()>& listener() {
    static std::function<void()> function;
    return function;
}

} // namespace

LifeChronicle& Chronicle() {
    return record();
}

void SetChronicleListener(std::function<void()> function) {
    listener() = std::move(function);
}

void ChronicleChanged() {
    // A copy: the listener may replace itself while it runs.
    if (const std::function<void()> function = listener())
        function();
}

void ResetChronicleForTest() {
    record() = LifeChronicle();
    listener() = nullptr;
}
