// The chronicle's view: the value is shown first and recorded after, so that
// the record holds what the player has before him.
#include "chronicle/chronicledView.h"

#include "chronicle/chronicle.h"

#include <utility>

// Stands between the game and the real view as a GameView of its own: a call goes to whatever
// m_shown() returns at that moment, with its arguments unchanged. Five of the operations then pass
// one number to RecordShown() under a PlayerValue key, which feeds the chronicle. The class keeps
// no copy of the values, so its only state is the function that finds the view, and that function
// must be callable before the first operation arrives.
ChronicledView::ChronicledView(std::function<GameView&()> shown) : m_shown(std::move(shown)) {}

void ChronicledView::showMoney(qint32 dollars) {
    m_shown().showMoney(dollars);
    RecordShown(PlayerValue::Money, dollars);
}

// One method serves several values: the caller's key goes to the record as it came, while the
// alarm flag reaches only the view.
void ChronicledView::showVital(PlayerValue vital, qint16 percent, bool alarm) {
    m_shown().showVital(vital, percent, alarm);
    RecordShown(vital, percent);
}

void ChronicledView::showEducation(qint16 percent) {
    m_shown().showEducation(percent);
    RecordShown(PlayerValue::Education, percent);
}

void ChronicledView::showStatus(qint16 status) {
    m_shown().showStatus(status);
    RecordShown(PlayerValue::Status, status);
}

// Only the number of the job is recorded.
void ChronicledView::showJob(qint16 work, const QString& title, qint16 pay) {
    m_shown().showJob(work, title, pay);
    RecordShown(PlayerValue::Work, work);
}

// From here down, calls are passed on and leave nothing in the record.
void ChronicledView::showFamily(const QString& family) {
    m_shown().showFamily(family);
}

void ChronicledView::showHardware(qint16 slot, const QString& device) {
    m_shown().showHardware(slot, device);
}

void ChronicledView::showSoftware(qint16 category, const QString& program) {
    m_shown().showSoftware(category, program);
}

void ChronicledView::showDiskUsage(qint16 megabytes) {
    m_shown().showDiskUsage(megabytes);
}

void ChronicledView::showGameSpeed(qint16 minutesPerTick, const QString& speed) {
    m_shown().showGameSpeed(minutesPerTick, speed);
}

void ChronicledView::showGameLevel(qint16 level, const QString& label) {
    m_shown().showGameLevel(level, label);
}

void ChronicledView::showTime(const QDate& date, const QTime& time) {
    m_shown().showTime(date, time);
}

void ChronicledView::showPlayerName(const QString& name) {
    m_shown().showPlayerName(name);
}

void ChronicledView::showMessageLine(const QString& text) {
    m_shown().showMessageLine(text);
}

void ChronicledView::startClock() {
    m_shown().startClock();
}

void ChronicledView::stopClock() {
    m_shown().stopClock();
}
