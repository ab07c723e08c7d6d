// The game clock. A tick advances game time, runs the events of the hours,
// days, months and years it passes, tests for victory and writes the time label.
#include "core/clock.h"

#include "core/frmMain.h"
#include "core/frmPause.h"
#include "core/gameState.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "support/errors.h"
#include "support/random.h"
#include "ui/ui.h"

#include <QScopeGuard>

#include <deque>
#include <iterator>
#include <optional>

namespace {

const char16_t* const MonthNames[] = {u"января",   u"февраля", u"марта",  u"апреля",
                                      u"мая",      u"июня",    u"июля",   u"августа",
                                      u"сентября", u"октября", u"ноября", u"декабря"};

// The work of a midnight (the day's events, the wage, the life step, the month
// end and the year end) waits on boxes and typed messages, and ticks run under
// it. A midnight that such a tick strikes must not run again the day whose
// work is still in progress, nor run its own work in the middle of it: it
// joins the queue, and the outermost midnight works through the queue, each
// day once and the days in their order.
struct Midnights {
    // The game whose midnight work is in progress; a new game started under it
    // has its own.
    quint64 generation = 0;
    bool working = false;
    // Days that ended while the work was in progress, oldest first.
    std::deque<QDate> due;
    // The day whose midnight struck last while the date still holds it: the
    // date turns when the next tick comes or when that day's work is done,
    // whichever is first, so the day's own events still see their day and the
    // ticks under them run in the next one.
    std::optional<QDate> turning;
};

Midnights& midnights() {
    static Midnights state;
    return state;
}

// Turns the date past the day whose midnight struck, unless the game has been
// replaced meanwhile (a game loaded under a box keeps its own date).
void turnTheDate() {
    Midnights& state = midnights();
    if (!state.turning)
        return;
    GameState& game = Game();
    if (state.generation == GameGeneration() && game.GameDate == *state.turning &&
        game.GameTime == QTime(0, 0))
        game.GameDate = game.GameDate.addDays(1);
    state.turning.reset();
}

// What midnight after this day brings.
void midnightWork(const QDate& day, quint64 generation) {
    auto stillSameGame = [generation] { return GameGeneration() == generation; };
    if (GameIsEnding())
        return;
    TickHooks().daily();
    if (!stillSameGame() || !IsLastDayOfMonth(day) || GameIsEnding())
        return;
    TickHooks().lifeEvents(True);
    if (stillSameGame() && day.month() == 12)
        TickHooks().yearly();
}

// The midnight that ends the day of the game's date. Returns false when the
// game ended under its work.
bool midnight(quint64 generation) {
    GameState& game = Game();
    Midnights& state = midnights();
    const QDate ended = game.GameDate;
    if (GameIsEnding()) {
        // Nothing more happens to a game that is over; its clock goes on.
        game.GameDate = ended.addDays(1);
        return true;
    }
    if (state.working && state.generation == generation) {
        // Under the work of an earlier midnight: this day's work waits its turn.
        state.due.push_back(ended);
        game.GameDate = ended.addDays(1);
        return true;
    }
    state = Midnights{generation, true, {ended}, ended};
    // However the work ends (done, by the game's end or by the program's), none
    // of it is left in progress; a new game started under it keeps its own.
    const auto done = qScopeGuard([generation] {
        if (midnights().generation == generation)
            midnights() = Midnights{};
    });
    while (!state.due.empty()) {
        const QDate day = state.due.front();
        state.due.pop_front();
        midnightWork(day, generation);
        if (GameGeneration() != generation)
            return false;
        turnTheDate();
        // Once a day, after all of its work, however many days its boxes spanned.
        if (!GameIsEnding())
            Chronicling().dayDone(day);
    }
    return true;
}

} // namespace

QString GameTimeText(const QDate& date, const QTime& time) {
    // The label is rewritten every tick, and its date changes once a game
    // day: the date's words are built once for each day, the time's four
    // digits every tick.
    static QDate cachedDate;
    static QString datePart;
    if (date != cachedDate) {
        datePart = QString::number(date.day()) + QLatin1Char(' ') +
                   QString::fromUtf16(MonthNames[date.month() - 1]) + QLatin1Char(' ') +
                   QString::number(date.year()) + QStringLiteral(" г. - ");
        cachedDate = date;
    }
    const int hour = time.hour();
    const int minute = time.minute();
    const QChar clock[] = {QLatin1Char(char('0' + hour / 10)), QLatin1Char(char('0' + hour % 10)),
                           QLatin1Char(':'), QLatin1Char(char('0' + minute / 10)),
                           QLatin1Char(char('0' + minute % 10))};
    QString text;
    text.reserve(datePart.size() + qsizetype(std::size(clock)));
    text += datePart;
    text.append(clock, qsizetype(std::size(clock)));
    return text;
}

QDate MomentDate() {
    const Midnights& state = midnights();
    const GameState& game = Game();
    if (state.turning && state.generation == GameGeneration() && game.GameDate == *state.turning &&
        game.GameTime == QTime(0, 0))
        return game.GameDate.addDays(1);
    return game.GameDate;
}

bool IsLastDayOfMonth(const QDate& date) {
    return date.day() == date.daysInMonth();
}

// Events of a game that has just ended (its death or victory message is open,
// or the next game is being set up) are not run: the clock goes on, but
// nothing more happens to that game.
void tmrTime_Timer() {
    GameState& game = Game();
    // A new game started by an event ends this tick: its remaining steps
    // belonged to the game that is over.
    const quint64 generation = GameGeneration();
    auto stillSameGame = [&] { return GameGeneration() == generation; };

    Silently([] { Randomize(10); });
    // A tick under the work of the last midnight runs in the next day.
    turnTheDate();

    const int speed = game.GameSpeed;
    int minute = game.GameTime.minute();
    int hour = game.GameTime.hour();

    if (minute + speed >= 60) {
        minute = minute + speed - 60;
        hour += 1;
        if (!GameIsEnding())
            TickHooks().hourly();
        if (!stillSameGame())
            return;
    } else {
        minute += speed;
    }

    if (hour <= 23) {
        Silently([&] {
            const QTime time(hour, minute);
            if (!time.isValid())
                RaiseError(ErrInvalidCall);
            game.GameTime = time;
        });
    } else {
        game.GameTime = QTime(0, 0);
        if (!midnight(generation))
            return;
    }

    Silently([&] {
        // The rating is asked on every tick, whatever the other conditions say.
        const qint16 rating = TickHooks().rating();
        const VictoryThresholds& top = Victory();
        if (!GameIsEnding() && game.Money > game.WinMoney && game.Work == top.topJob &&
            top.topRating && rating >= *top.topRating)
            EndGame(GameEnd::Victory, QStringLiteral("Наконец-то"),
                    QStringLiteral("Вы прошли всю игру"), MsgIcon::Exclamation);
    });
    if (!stillSameGame())
        return;

    Silently([&] { Form<frmMain>().showTime(game.GameDate, game.GameTime); });
}

void SetGameSpeed(qint16 minutesPerTick) {
    Guarded([&] {
        Game().GameSpeed = minutesPerTick;
        if (const SpeedRow* speed = FindGameSpeed(minutesPerTick))
            Form<frmMain>().showGameSpeed(minutesPerTick, QString::fromUtf16(speed->label));
    });
}

void PauseGame() {
    Guarded([] {
        Form<frmMain>().stopClock();
        Ui().showModal(&Form<frmPause>());
    });
}

void ResumeGame() {
    Guarded([] {
        Form<frmPause>().hide();
        Form<frmMain>().startClock();
    });
}
