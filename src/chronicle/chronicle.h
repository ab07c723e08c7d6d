// The chronicle of the life being played: the values the main window showed,
// sampled once a game day, and the log of every message the game typed on its
// message line or showed in an event's box. The chronicle window draws it;
// the saves keep it beside their game.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <deque>
#include <functional>
#include <vector>

// The values of one moment of the life, as the main window showed them.
struct DaySample {
    QDate date;
    QTime time;
    qint32 money = 0;
    qint16 happy = 0;
    qint16 eatLevel = 0;
    qint16 health = 0;
    qint16 education = 0;
};

enum class LogKind { MessageLine, MessageBox };

struct LogEntry {
    QDate date;
    QTime time;
    LogKind kind = LogKind::MessageLine;
    QString title; // a box's title; empty for the message line
    QString text;
};

// The log keeps the newest entries only, so that a life of a hundred years
// stays small; the window says how many older ones were dropped.
inline constexpr int MaxLogEntries = 5000;

struct LifeChronicle {
    // One sample at the start of the life or at its load, then one a game day.
    std::vector<DaySample> days;
    std::deque<LogEntry> log;
    qint64 droppedLogEntries = 0;
};

// The running life's chronicle; one instance, like the game record.
LifeChronicle& Chronicle();

// Called after each change of the chronicle, so that an open window can grow
// with it. One listener at a time; an empty function removes it.
void SetChronicleListener(std::function<void()> listener);
void ChronicleChanged();

// For tests: an empty chronicle and no listener.
void ResetChronicleForTest();
