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

namespace {

const char16_t* const MonthNames[] = {u"января",   u"февраля", u"марта",  u"апреля",
                                      u"мая",      u"июня",    u"июля",   u"августа",
                                      u"сентября", u"октября", u"ноября", u"декабря"};

} // namespace

QString GameTimeText(const QDate& date, const QTime& time) {
    QString text;
    text.reserve(32);
    text += QString::number(date.day());
    text += QLatin1Char(' ');
    text += QString::fromUtf16(MonthNames[date.month() - 1]);
    text += QLatin1Char(' ');
    text += QString::number(date.year());
    text += QStringLiteral(" г. - ");
    text += QString::asprintf("%02d:%02d", time.hour(), time.minute());
    return text;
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
        if (!GameIsEnding())
            TickHooks().daily();
        if (!stillSameGame())
            return;
        // The date is read afresh: ticks that ran nested inside the day's
        // events may have passed midnights of their own.
        const QDate day = game.GameDate;
        if (IsLastDayOfMonth(day) && !GameIsEnding()) {
            TickHooks().lifeEvents(True);
            if (!stillSameGame())
                return;
            if (day.month() == 12) {
                TickHooks().yearly();
                if (!stillSameGame())
                    return;
            }
        }
        game.GameDate = game.GameDate.addDays(1);
    }

    Silently([&] {
        // The rating is asked on every tick, whatever the other conditions say.
        const qint16 rating = TickHooks().rating();
        const VictoryThresholds& top = Victory();
        if (!GameIsEnding() && game.Money > game.WinMoney && game.Work == top.topJob &&
            top.topRating && rating >= *top.topRating)
            EndGame(QStringLiteral("Наконец-то"), QStringLiteral("Вы прошли всю игру"),
                    MsgIcon::Exclamation);
    });
    if (!stillSameGame())
        return;

    Silently([&] { Form<frmMain>().showTime(game.GameDate, game.GameTime); });
}

void SetGameSpeed(qint16 minutesPerTick) {
    Guarded([&] {
        Game().GameSpeed = minutesPerTick;
        if (const SpeedRow* speed = FindGameSpeed(minutesPerTick))
            Form<frmMain>().showGameSpeed(QString::fromUtf16(speed->label));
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
