// The installed view of the game, and the view that shows nothing before it.
#include "core/view.h"

#include <utility>

namespace {

// Whatever the rules want shown goes through one replaceable function held in source(). View()
// calls it anew for every request, and while it is empty hands out a shared NoView, whose methods
// discard what they are told, so callers need no null test. SetViewSource replaces the function
// outright; ScopedView swaps in another for its own lifetime and then puts back the one it found.
class NoView final : public GameView {
public:
    void showMoney(qint32) override {}
    void showVital(PlayerValue, qint16, bool) override {}
    void showEducation(qint16) override {}
    void showStatus(qint16) override {}
    void showJob(qint16, const QString&, qint16) override {}
    void showFamily(const QString&) override {}
    void showHardware(qint16, const QString&) override {}
    void showSoftware(qint16, const QString&) override {}
    void showDiskUsage(qint16) override {}
    void showGameSpeed(qint16, const QString&) override {}
    void showGameLevel(qint16, const QString&) override {}
    void showTime(const QDate&, const QTime&) override {}
    void showPlayerName(const QString&) override {}
    void showMessageLine(const QString&) override {}
    void startClock() override {}
    void stopClock() override {}
};

std::function<GameView&()>& source() {
    static std::function<GameView&()> installed;
    return installed;
}

} // namespace

GameView& View() {
    if (const std::function<GameView&()>& installed = source())
        return installed();
    static NoView none;
    return none;
}

void SetViewSource(std::function<GameView&()> installed) {
    source() = std::move(installed);
}

// The lambda keeps only a reference, so the view must outlive this scope. Nested scopes must end
// in reverse order, since each restores what it found.
ScopedView::ScopedView(GameView& view)
    : m_kept(std::exchange(source(), [&view]() -> GameView& { return view; })) {}

ScopedView::~ScopedView() {
    source() = std::move(m_kept);
}
