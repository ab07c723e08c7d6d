// The chronicle of the life being played: the values the main window showed,
// sampled once a game day, and the log of every message the game typed on its
// message line or showed in an event's box. The chronicle window draws it;
// the saves keep it beside their game.
#pragma once

#include "core/hooks.h"
#include "core/view.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <deque>
#include <functional>
#include <vector>

// The values of one moment of the life, as the main window showed them.
// A century is some 36,500 of them: 24 bytes each.
struct DaySample {
    QDate date;
    QTime time;
    qint32 money = 0;
    qint16 happy = 0;
    qint16 eatLevel = 0;
    qint16 health = 0;
    qint16 education = 0;
};
static_assert(sizeof(DaySample) <= 24);

enum class LogKind { MessageLine, MessageBox };

struct LogEntry {
    QDate date;
    QTime time;
    LogKind kind = LogKind::MessageLine;
    QString title; // a box's title; empty for the message line
    QString text;
};

// The log keeps the newest entries only, so that a life of a hundred years
// stays small; the window says how many older ones were dropped. A century
// of play brings some three thousand; at the cap, each entry a text of its
// own, the log and a century's samples take under 2 MB.
inline constexpr int MaxLogEntries = 3000;

struct LifeChronicle {
    // The life's number in the running program, counted from 1; 0 before the
    // first life begins. A window that lists the log can tell by it that
    // another life began.
    quint64 life = 0;
    // One sample at the start of the life or at its load, then one a game day.
    std::vector<DaySample> days;
    std::deque<LogEntry> log;
    qint64 droppedLogEntries = 0;
    // What the life's row needs beyond the days: its first date, and the
    // highest money and the best job that it has shown.
    QDate firstDate;
    qint32 highestMoney = 0;
    qint16 bestJob = 0;
};

// The running life's chronicle; one instance, like the game record.
LifeChronicle& Chronicle();

// Called after each change of the chronicle, so that an open window can grow
// with it. One listener at a time; an empty function removes it.
void SetChronicleListener(std::function<void()> listener);
void ChronicleChanged();

// The recording. The values as the player is shown them come from the view
// that the wiring installs; the rest from the game core's chronicle hooks,
// each dated by what it is given.
void RecordShown(PlayerValue value, qint32 shown);
void RecordMessageLine(const QDate& date, const QTime& time, const QString& text);
void RecordEventBox(const QDate& date, const QTime& time, const QString& title,
                    const QString& text);
// One sample after all of the work of the midnight after this day, dated
// the next day at 00:00; a day already sampled, or one of another game that
// was loaded meanwhile (whose date `today` has not reached that morning),
// gives none.
void RecordDayDone(const QDate& day, const QDate& today);
// The running life, if one is running, ends and keeps its row: by its own
// rules, or with the program.
void RecordLifeEnded(const LifeEnding& ending);
// A new game has its player, or a saved game is about to be applied: the
// running life ends, if it has not already, and its chronicle is emptied.
void RecordLifeReplaced(const LifeEnding& ending);
// A new game has all of its starting values: its life begins.
void RecordGameStarted(const LifeStart& start);
// The saved game has been applied. The chronicle written beside the save is
// taken when it belongs to these very bytes and to the life up to the day
// loaded; otherwise the chronicle begins at the load. An empty path has no
// chronicle beside it.
void RecordLoadDone(const LifeStart& start, const QByteArray& nativeSavePath,
                    const QByteArray& saveBytes);
// The file of the running life's chronicle that goes beside a save of these
// bytes; the save writes it with its own file.
QByteArray RecordedChronicleFile(const QByteArray& saveBytes);

// What the chronicle takes of memory, counted generously: every sample's and
// every entry's place, and each text's characters once however many entries
// share them.
qint64 ChronicleMemoryBytes();

// For tests: an empty chronicle and no listener.
void ResetChronicleForTest();
