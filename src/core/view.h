// What the player is shown of the game: the rules tell a view, never a window.
// The main window is the game's view; a test puts one of its own in place.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <cstddef>
#include <functional>

// The player's values, each kept in the game record and shown on its label.
enum class PlayerValue { Money, Happy, Health, EatLevel, Education, Status, Work };
inline constexpr std::size_t PlayerValueCount = std::size_t(PlayerValue::Work) + 1;

class GameView {
public:
    virtual ~GameView() = default;

    virtual void showMoney(qint32 dollars) = 0;
    // Happy, Health or EatLevel, with its alarm colour when it runs low.
    virtual void showVital(PlayerValue vital, qint16 percent, bool alarm) = 0;
    virtual void showEducation(qint16 percent) = 0;
    virtual void showStatus(qint16 status) = 0;
    // The rung of the job ladder, with its title and daily pay.
    virtual void showJob(qint16 work, const QString& title, qint16 pay) = 0;
    virtual void showFamily(const QString& family) = 0;
    // The device in a hardware slot (0..8), the program of a software category (0..5).
    virtual void showHardware(qint16 slot, const QString& device) = 0;
    virtual void showSoftware(qint16 category, const QString& program) = 0;
    virtual void showDiskUsage(qint16 megabytes) = 0;
    virtual void showGameSpeed(qint16 minutesPerTick, const QString& speed) = 0;
    virtual void showGameLevel(qint16 level, const QString& label) = 0;
    virtual void showTime(const QDate& date, const QTime& time) = 0;
    virtual void showPlayerName(const QString& name) = 0;
    virtual void showMessageLine(const QString& text) = 0;
    // The clock's timer, which runs the ticks.
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
};

// The view that the rules tell. It is asked of the installed source at every
// call, so that a view built on first use is built only when it is first told
// something. Before a source is installed, nothing is shown.
GameView& View();
void SetViewSource(std::function<GameView&()> source);

// Tells `view` instead of the installed source while it is in scope.
class ScopedView {
public:
    explicit ScopedView(GameView& view);
    ~ScopedView();
    ScopedView(const ScopedView&) = delete;
    ScopedView& operator=(const ScopedView&) = delete;

private:
    std::function<GameView&()> m_kept;
};
