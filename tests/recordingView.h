// A view of the game for rule tests: it keeps what the player would be shown
// and every call it was given, so that a rule's test needs no window. Like
// the main window, it is loaded by the first thing it is told once the
// windows have been closed, which starts its clock and runs one tick.
#pragma once

#include "chronicle/chronicledView.h"
#include "core/clock.h"
#include "core/dateText.h"
#include "core/view.h"
#include "ui/ui.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <memory>

class RecordingView final : public GameView {
public:
    RecordingView() : m_clock(Ui().createTimer(250, [] { tmrTime_Timer(); })) {}

    // What the player is shown now.
    qint32 money = 0;
    // Every player's value as last shown, by its PlayerValue.
    std::array<qint32, PlayerValueCount> values{};
    std::array<bool, PlayerValueCount> alarm{};
    qint16 status = 0;
    qint16 work = -1;
    QString workTitle;
    qint16 workPay = 0;
    QString family;
    std::array<QString, 9> hardware;
    std::array<QString, 6> software;
    qint16 diskUsage = -1;
    qint16 speedMinutes = -1;
    QString speed;
    qint16 level = -1;
    QString levelLabel;
    QDate date;
    QTime time;
    QString playerName;
    QString messageLine;
    // Every call, one line each: its operation and what it was given.
    QStringList calls;

    bool clockRunning() const { return m_clock->isEnabled(); }
    // False once the windows were closed, until the next thing told loads it.
    bool loaded() const { return m_loaded; }
    qint32 valueOf(PlayerValue value) const { return values[std::size_t(value)]; }
    bool alarmOf(PlayerValue value) const { return alarm[std::size_t(value)]; }
    // The windows closed: the next thing told loads the view again.
    void unload() {
        m_loaded = false;
        m_clock->setEnabled(false);
    }

    void showMoney(qint32 dollars) override {
        told(QStringLiteral("money %1").arg(dollars));
        money = dollars;
        values[std::size_t(PlayerValue::Money)] = dollars;
    }
    void showVital(PlayerValue vital, qint16 value, bool low) override {
        told(QStringLiteral("vital %1 %2%3").arg(int(vital)).arg(value).arg(low ? " alarm" : ""));
        values[std::size_t(vital)] = value;
        alarm[std::size_t(vital)] = low;
    }
    void showEducation(qint16 value) override {
        told(QStringLiteral("education %1").arg(value));
        values[std::size_t(PlayerValue::Education)] = value;
    }
    void showStatus(qint16 value) override {
        told(QStringLiteral("status %1").arg(value));
        status = value;
        values[std::size_t(PlayerValue::Status)] = value;
    }
    void showJob(qint16 rung, const QString& title, qint16 pay) override {
        told(QStringLiteral("job %1 %2 %3").arg(rung).arg(title).arg(pay));
        work = rung;
        values[std::size_t(PlayerValue::Work)] = rung;
        workTitle = title;
        workPay = pay;
    }
    void showFamily(const QString& text) override {
        told(QStringLiteral("family ") + text);
        family = text;
    }
    void showHardware(qint16 slot, const QString& device) override {
        told(QStringLiteral("hardware %1 %2").arg(slot).arg(device));
        hardware.at(std::size_t(slot)) = device;
    }
    void showSoftware(qint16 category, const QString& program) override {
        told(QStringLiteral("software %1 %2").arg(category).arg(program));
        software.at(std::size_t(category)) = program;
    }
    void showDiskUsage(qint16 megabytes) override {
        told(QStringLiteral("disk %1").arg(megabytes));
        diskUsage = megabytes;
    }
    void showGameSpeed(qint16 minutesPerTick, const QString& text) override {
        told(QStringLiteral("speed %1 %2").arg(minutesPerTick).arg(text));
        speedMinutes = minutesPerTick;
        speed = text;
    }
    void showGameLevel(qint16 value, const QString& label) override {
        told(QStringLiteral("level %1 %2").arg(value).arg(label));
        level = value;
        levelLabel = label;
    }
    void showTime(const QDate& shownDate, const QTime& shownTime) override {
        told(QStringLiteral("time ") + GameTimeText(shownDate, shownTime));
        date = shownDate;
        time = shownTime;
    }
    void showPlayerName(const QString& name) override {
        told(QStringLiteral("player ") + name);
        playerName = name;
    }
    void showMessageLine(const QString& text) override {
        told(QStringLiteral("message ") + text);
        messageLine = text;
    }
    void startClock() override {
        told(QStringLiteral("clock on"));
        m_clock->setEnabled(true);
    }
    void stopClock() override {
        told(QStringLiteral("clock off"));
        m_clock->setEnabled(false);
    }

private:
    // The call is recorded before the loading tick, which tells more.
    void told(const QString& call) {
        calls << call;
        if (m_loaded)
            return;
        m_loaded = true;
        m_clock->setEnabled(true);
        tmrTime_Timer();
    }

    std::unique_ptr<UiTimer> m_clock;
    bool m_loaded = false;
};
