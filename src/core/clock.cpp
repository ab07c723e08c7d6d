// The game clock. A tick advances game time, runs the events of the hours,
// days, months and years it passes, tests for victory and writes the time label.
#include "core/clock.h"

#include "core/gameState.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "core/view.h"
#include "support/errors.h"
#include "support/random.h"
#include "ui/language.h"
#include "ui/ui.h"

#include <QScopeGuard>

#include <iterator>
#include <optional>
#include <vector>

namespace {

// The work of a midnight (the day's events, the wage, the life step, the month
// end and the year end) waits on boxes and typed messages, and ticks run under
// it. A midnight that such a tick strikes runs its own day's work at once,
// nested inside the waiting one: game days go on whatever window, box or
// message is up, and a window opened from inside a wait (the shop over a typed
// message) holds up only the day that was waiting, never the days after it.
// The date turns with the first tick under a day's work, so no day is ever
// worked twice.
struct Midnights {
    // The game whose midnights these are; a new game started under a day's
    // work has its own.
    quint64 generation = 0;
    // Days whose work is in progress, the outermost first, and whether the
    // chronicle has been given their sample.
    struct Day {
        QDate date;
        bool sampled = false;
    };
    std::vector<Day> working;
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

// The chronicle gets one sample a day, in the order of the days: a day whose
// work is still held up by a window when the next midnight strikes is sampled
// then, as the values stand at its end, and not again when its work is done.
void sampleDay(Midnights::Day& day) {
    if (day.sampled || GameIsEnding())
        return;
    day.sampled = true;
    ChronicleEvents().dayDone(day.date, Game().GameDate);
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
    if (state.generation != generation)
        state = Midnights{generation, {}, {}};
    for (Midnights::Day& held : state.working)
        sampleDay(held);
    const std::size_t depth = state.working.size();
    state.working.push_back({ended});
    state.turning = ended;
    // However the work ends (done, by the game's end or by the program's), it
    // is no longer in progress; a new game started under it keeps its own.
    const auto done = qScopeGuard([generation] {
        Midnights& now = midnights();
        if (now.generation == generation && !now.working.empty())
            now.working.pop_back();
    });
    midnightWork(ended, generation);
    if (GameGeneration() != generation)
        return false;
    turnTheDate();
    sampleDay(state.working.at(depth));
    return true;
}

} // namespace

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

namespace {

// Moves the game time on by one tick's minutes, with the hour's events and
// the midnight's work that it passes. Returns false when a new game began
// under them: the rest of the tick belonged to the game that is over.
bool advanceTime(quint64 generation) {
    GameState& game = Game();
    const int speed = game.GameSpeed;
    int minute = game.GameTime.minute();
    int hour = game.GameTime.hour();

    if (minute + speed >= 60) {
        minute = minute + speed - 60;
        hour += 1;
        if (!GameIsEnding())
            TickHooks().hourly();
        if (GameGeneration() != generation)
            return false;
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
        return true;
    }
    game.GameTime = QTime(0, 0);
    return midnight(generation);
}

void testForVictory() {
    const GameState& game = Game();
    // The rating is asked on every tick, whatever the other conditions say.
    const qint16 rating = TickHooks().rating();
    const VictoryThresholds& top = Victory();
    if (!GameIsEnding() && game.Money > game.WinMoney && game.Work == top.topJob && top.topRating &&
        rating >= *top.topRating)
        EndGame(LifeEnd::Victory, DESIGN_STRING("core", "Наконец-то"),
                DESIGN_STRING("core", "Вы прошли всю игру"), MsgIcon::Exclamation);
}

} // namespace

// Events of a game that has just ended (its death or victory message is open,
// or the next game is being set up) are not run: the clock goes on, but
// nothing more happens to that game.
void tmrTime_Timer() {
    // A new game started by an event ends this tick: its remaining steps
    // belonged to the game that is over.
    const quint64 generation = GameGeneration();

    Silently([] { Randomize(10); });
    // A tick under the work of the last midnight runs in the next day.
    turnTheDate();
    if (!advanceTime(generation))
        return;
    Silently(testForVictory);
    if (GameGeneration() != generation)
        return;
    Silently([] { View().showTime(Game().GameDate, Game().GameTime); });
}

void SetGameSpeed(qint16 minutesPerTick) {
    Guarded([&] {
        Game().GameSpeed = minutesPerTick;
        if (const SpeedRow* speed = FindGameSpeed(minutesPerTick))
            View().showGameSpeed(minutesPerTick, QString::fromUtf16(speed->label));
    });
}
