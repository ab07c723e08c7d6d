// The view that the chronicle watches: every operation goes on to the view
// that shows it, and the values the chart and the lives' rows keep are
// recorded as they are shown.
#pragma once

#include "core/view.h"

#include <functional>

class ChronicledView final : public GameView {
public:
    // The view that shows, asked at every call, so that a view built on
    // first use is built when it is first told something.
    explicit ChronicledView(std::function<GameView&()> shown);

    void showMoney(qint32 dollars) override;
    void showVital(PlayerValue vital, qint16 percent, bool alarm) override;
    void showEducation(qint16 percent) override;
    void showStatus(qint16 status) override;
    void showJob(qint16 work, const QString& title, qint16 pay) override;
    void showFamily(const QString& family) override;
    void showHardware(qint16 slot, const QString& device) override;
    void showSoftware(qint16 category, const QString& program) override;
    void showDiskUsage(qint16 megabytes) override;
    void showGameSpeed(qint16 minutesPerTick, const QString& speed) override;
    void showGameLevel(qint16 level, const QString& label) override;
    void showTime(const QDate& date, const QTime& time) override;
    void showPlayerName(const QString& name) override;
    void showMessageLine(const QString& text) override;
    void startClock() override;
    void stopClock() override;

private:
    std::function<GameView&()> m_shown;
};
