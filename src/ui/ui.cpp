// Holds the backend that the rest of the game talks to.
#include "ui/ui.h"

#include <QtGlobal>

namespace {
std::unique_ptr<UiBackend>& backendSlot() {
    static std::unique_ptr<UiBackend> backend;
    return backend;
}
} // namespace

UiBackend& Ui() {
    auto& backend = backendSlot();
    if (!backend)
        qFatal("No user-interface backend has been set");
    return *backend;
}

void SetUiBackend(std::unique_ptr<UiBackend> backend) {
    backendSlot() = std::move(backend);
}

MsgAnswer MsgBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    return Ui().messageBox(text, title, icon, buttons);
}
