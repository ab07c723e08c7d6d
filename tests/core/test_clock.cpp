// The tick: minutes, midnights, month and year ends, victory, the time shown
// and the speed.
#include "core/clock.h"
#include "core/dateText.h"
#include "core/hooks.h"
#include "gameTest.h"
#include "rulesFixture.h"

namespace {

// Records which hooks a tick ran, with the game date each one saw.
struct HookLog {
    // In the order the hooks ran, as "hourly@2001-01-05". The date is read when the hook runs, so
    // it tells whether the work of a midnight still sees the day that is ending.
    QStringList calls;
    HookLog() {
        // The hooks keep copies of this lambda, and each copy points at this log: the log must
        // stay alive and in place as long as a tick can run them.
        auto stamp = [this](const char* what) {
            calls << QString::fromLatin1(what) + QLatin1Char('@') +
                         Game().GameDate.toString(Qt::ISODate);
        };
        TickHooks().hourly = [stamp] { stamp("hourly"); };
        TickHooks().daily = [stamp] { stamp("daily"); };
        // The month's end and the ordinary life step share one hook and differ only in the flag. A
        // step without the month's end would appear as "life", which no row of tick_data()
        // expects.
        TickHooks().lifeEvents = [stamp](Bool16 monthEnded) {
            stamp(IsTrue(monthEnded) ? "monthEnd" : "life");
        };
        TickHooks().yearly = [stamp] { stamp("yearly"); };
        // A rating of 0 is far from the 59 that victory needs, so no tick here ends the game.
        TickHooks().rating = [] { return qint16(0); };
    }
};

} // namespace

// Tests of a single tick call tmrTime_Timer() themselves, so no waiting is involved; tests of the
// clock under boxes let the scripted time run and the ticks come by themselves. Both change the
// hooks first, since the tick reaches the rest of the game through them.
class TestClock : public GameTest {
    Q_OBJECT
public:
    TestClock() : GameTest(From::RunningGame) {}

private slots:
    // The speed is the number of game minutes in one tick: 10:15 becomes 11:15 at 60 and 10:30 at
    // 15. The hourly hook runs only when the hour changes, so the last of these expects no calls.
    void tick_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QDate>("newDate");
        QTest::addColumn<QTime>("newTime");
        QTest::addColumn<QStringList>("calls");
        const QDate jan5(2001, 1, 5);
        QTest::newRow("half past eleven at normal speed passes midnight")
            << jan5 << QTime(23, 30) << 30 << QDate(2001, 1, 6) << QTime(0, 0)
            << QStringList{"hourly@2001-01-05", "daily@2001-01-05"};
        // 23:45 + 60 minutes would be 00:45, but the new day begins at 00:00.
        QTest::newRow("minutes past midnight are dropped")
            << jan5 << QTime(23, 45) << 60 << QDate(2001, 1, 6) << QTime(0, 0)
            << QStringList{"hourly@2001-01-05", "daily@2001-01-05"};
        QTest::newRow("quarter past stays at fast speed")
            << jan5 << QTime(10, 15) << 60 << jan5 << QTime(11, 15)
            << QStringList{"hourly@2001-01-05"};
        QTest::newRow("slow speed within the hour")
            << jan5 << QTime(10, 15) << 15 << jan5 << QTime(10, 30) << QStringList{};
        // The month's end follows the day's work, and both still see 30 April: the date moves on
        // after them.
        QTest::newRow("end of April")
            << QDate(2001, 4, 30) << QTime(23, 30) << 30 << QDate(2001, 5, 1) << QTime(0, 0)
            << QStringList{"hourly@2001-04-30", "daily@2001-04-30", "monthEnd@2001-04-30"};
        QTest::newRow("28 February of a common year ends the month")
            << QDate(2001, 2, 28) << QTime(23, 30) << 30 << QDate(2001, 3, 1) << QTime(0, 0)
            << QStringList{"hourly@2001-02-28", "daily@2001-02-28", "monthEnd@2001-02-28"};
        QTest::newRow("28 February of a leap year does not")
            << QDate(2004, 2, 28) << QTime(23, 30) << 30 << QDate(2004, 2, 29) << QTime(0, 0)
            << QStringList{"hourly@2004-02-28", "daily@2004-02-28"};
        // A century year is a leap year only if 400 divides it, so 28 February is the month's last
        // day here.
        QTest::newRow("2100 is no leap year")
            << QDate(2100, 2, 28) << QTime(23, 30) << 30 << QDate(2100, 3, 1) << QTime(0, 0)
            << QStringList{"hourly@2100-02-28", "daily@2100-02-28", "monthEnd@2100-02-28"};
        // All four hooks in their full order: hour, day, month, year, each with the old date.
        QTest::newRow("end of the year")
            << QDate(2001, 12, 31) << QTime(23, 30) << 30 << QDate(2002, 1, 1) << QTime(0, 0)
            << QStringList{"hourly@2001-12-31", "daily@2001-12-31", "monthEnd@2001-12-31",
                           "yearly@2001-12-31"};
    }
    void tick() {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(int, speed);
        QFETCH(QDate, newDate);
        QFETCH(QTime, newTime);
        QFETCH(QStringList, calls);
        HookLog log;
        Game().GameDate = date;
        Game().GameTime = time;
        SetGameSpeed(qint16(speed));
        tmrTime_Timer();
        QCOMPARE(log.calls, calls);
        QCOMPARE(Game().GameDate, newDate);
        QCOMPARE(Game().GameTime, newTime);
        // The label is checked apart from the state, since a tick has to bring both up to date.
        QCOMPARE(shown().date, newDate);
        QCOMPARE(shown().time, newTime);
    }

    // However long the boxes of a midnight's work stand, each day's midnight
    // comes once: the days that end under a box wait their turn, and the
    // clock and the time shown go on into the next days meanwhile.
    void everyMidnightOnce_data() {
        // A tick comes every 250 ms, so at 60 minutes a tick 24 ticks make the 6 s day. A hold of
        // 9000 ms is then a day and a half and 18000 ms three days. "every" opens the box only at
        // each n-th call of that work.
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("boxAt");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("every");
        // A game day lasts 6 s at fast speed.
        QTest::newRow("the day's box stands a day and a half every third day")
            << QDate(2001, 1, 1) << 400 << "daily" << 9000 << 3;
        QTest::newRow("the day's box stands half a day every day")
            << QDate(2001, 1, 1) << 100 << "daily" << 3000 << 1;
        QTest::newRow("the month end's box stands three days")
            << QDate(2001, 3, 25) << 400 << "monthEnd" << 18000 << 1;
        // 800 days from 20 December 2001 take in three year ends.
        QTest::newRow("the year end's box stands three days")
            << QDate(2001, 12, 20) << 800 << "yearly" << 18000 << 1;
    }
    void everyMidnightOnce() {
        QFETCH(QDate, start);
        QFETCH(int, days);
        QFETCH(QString, boxAt);
        QFETCH(int, holdMs);
        QFETCH(int, every);
        QMap<QString, int> calls;
        auto midnightWork = [&](const QString& what) {
            // The count has to stand left of the &&: with the operands swapped, work other than
            // boxAt would not be counted and the comparison with "ended" would fail.
            if (++calls[what] % every == 0 && what == boxAt) {
                scripted().answerBox(MsgAnswer::Ok, holdMs);
                MsgBox(QStringLiteral("Полночь"), what, MsgIcon::Information);
            }
        };
        // The copy of midnightWork still holds references to this function's locals, so all three
        // hooks count into the same map.
        TickHooks().daily = [=] { midnightWork(QStringLiteral("daily")); };
        TickHooks().lifeEvents = [=](Bool16 monthEnded) {
            if (IsTrue(monthEnded))
                midnightWork(QStringLiteral("monthEnd"));
        };
        TickHooks().yearly = [=] { midnightWork(QStringLiteral("yearly")); };
        // As each hour begins: the game's hours that came twice, and the
        // shown date when it was neither the game's nor, written by the
        // tick before, the day before.
        QSet<QDateTime> hours;
        QStringList hoursTwice;
        QStringList labelsBehind;
        TickHooks().hourly = [&] {
            const QDateTime now(Game().GameDate, Game().GameTime);
            if (hours.contains(now))
                hoursTwice << now.toString(Qt::ISODate);
            hours.insert(now);
            // The shown time's text up to its time.
            auto dateText = [](const QDate& date) {
                // Cuts off "00:00" but keeps the " - " before it, so the whole date with its year
                // has to match.
                return GameTimeText(date, QTime(0, 0)).chopped(5);
            };
            const QString text = GameTimeText(shown().date, shown().time);
            if (!text.startsWith(dateText(now.date())) &&
                !text.startsWith(dateText(now.date().addDays(-1))))
                labelsBehind << text;
        };
        Game().GameDate = start;
        Game().GameTime = QTime(0, 0);
        // The label is set along with the state; otherwise it would still show the running game's
        // date, and the hourly check would report it as behind.
        View().showTime(start, QTime(0, 0));
        SetGameSpeed(60);
        scripted().advance(qint64(days) * 6000);

        const QDate today = Game().GameDate;
        // The clock goes on under the boxes, so it may get further than "days" but must not fall
        // short.
        QVERIFY(start.daysTo(today) >= days);
        QMap<QString, int> ended;
        // The expected counts come from the calendar, up to the day really reached. Today is left
        // out, as its midnight is still to come.
        for (QDate day = start; day < today; day = day.addDays(1)) {
            ++ended[QStringLiteral("daily")];
            if (IsLastDayOfMonth(day))
                ++ended[QStringLiteral("monthEnd")];
            if (day.month() == 12 && day.day() == 31)
                ++ended[QStringLiteral("yearly")];
        }
        // Guards the test itself: a row in which this work came less than twice would say little
        // about waiting midnights.
        QVERIFY(ended.value(boxAt) >= 2);
        // Whole maps are compared, so work that never came due must have no entry either, as the
        // year's end in the row of 100 days.
        QCOMPARE(calls, ended);
        QCOMPARE(hoursTwice, QStringList{});
        QCOMPARE(labelsBehind, QStringList{});
        QCOMPARE(shown().date, today);
        QCOMPARE(shown().time, Game().GameTime);
    }

    void deathInAnHourlyEventLeavesTheNewGamesClock() {
        Game().GameDate = QDate(2003, 6, 10);
        Game().GameTime = QTime(10, 30);
        SetGameSpeed(30);
        // Kills the player in the middle of the tick. 10:30 + 30 minutes reaches 11:00, so the
        // hourly hook runs, and the box, the new player and the new game all come before
        // tmrTime_Timer() returns. That is why the answer and the next player are set beforehand.
        TickHooks().hourly = [] { SetHealth(-100); };
        scripted().answerBox(MsgAnswer::Ok);
        nextPlayer() = {QStringLiteral("Второй"), 1};
        tmrTime_Timer();
        // What was left of the old game's tick (its 11:00) belongs to no game.
        QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
        QCOMPARE(Game().GameDate, QDate(2001, 1, 1));
        QCOMPARE(Game().GameTime, QTime(0, 0));
    }

    // Victory needs all three at once: money strictly above the goal, job 12 and rating 59. Each
    // losing row with known thresholds misses just one of them.
    void victory_data() {
        QTest::addColumn<int>("moneyAboveGoal");
        QTest::addColumn<int>("work");
        QTest::addColumn<int>("rating");
        QTest::addColumn<bool>("thresholdsKnown");
        QTest::addColumn<bool>("won");
        QTest::newRow("money equal to the goal") << 0 << 12 << 59 << true << false;
        QTest::newRow("one dollar more") << 1 << 12 << 59 << true << true;
        QTest::newRow("not the top job") << 1 << 11 << 59 << true << false;
        QTest::newRow("one device short") << 1 << 12 << 58 << true << false;
        // A core that nobody told the top job and the top rating has no victory.
        QTest::newRow("top of both, thresholds unknown") << 1 << 12 << 59 << false << false;
        // Job 0 and rating 0 would match thresholds that were merely zero, so unknown ones must
        // not be compared as numbers.
        QTest::newRow("nothing at all, thresholds unknown") << 1 << 0 << 0 << false << false;
    }
    void victory() {
        QFETCH(int, moneyAboveGoal);
        QFETCH(int, work);
        QFETCH(int, rating);
        QFETCH(bool, thresholdsKnown);
        QFETCH(bool, won);
        if (!thresholdsKnown)
            Victory() = {};
        int ratings = 0;
        TickHooks().rating = [&] {
            ++ratings;
            return qint16(rating);
        };
        Game().Money = Game().WinMoney + moneyAboveGoal;
        Game().Work = qint16(work);
        if (won)
            nextPlayer() = {QStringLiteral("Победитель"), 1};
        tmrTime_Timer();
        // The rating is asked on every tick, whatever the other conditions say.
        QVERIFY(ratings >= 1);
        if (won) {
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().title, QStringLiteral("Наконец-то"));
            QCOMPARE(scripted().boxes.first().text, QStringLiteral("Вы прошли всю игру"));
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Exclamation);
            QCOMPARE(Game().PlayerName, QStringLiteral("Победитель"));
            // The new game's starting money: the win has already led into the next player's game.
            QCOMPARE(Game().Money, 15);
        } else {
            QVERIFY(scripted().boxes.isEmpty());
        }
        Game().Work = 0;
    }

    void unknownSpeedIsStoredWithoutLabel() {
        SetGameSpeed(60);
        // 20 is none of the speeds with a label. The number is stored, while the label keeps the
        // text of 60 until a known speed, 15, replaces it.
        SetGameSpeed(20);
        QCOMPARE(Game().GameSpeed, qint16(20));
        QCOMPARE(shown().speed, QStringLiteral("Скорость игры: Быстрая"));
        SetGameSpeed(15);
        QCOMPARE(shown().speed, QStringLiteral("Скорость игры: Медленная"));
    }

    void ticksRunUnderAMessageBox() {
        Game().GameTime = QTime(10, 0);
        // MsgBox() returns after 1000 ms, which is 4 ticks of 250 ms; at 30 minutes each, 10:00
        // becomes 12:00.
        scripted().answerBox(MsgAnswer::Ok, 1000);
        MsgBox(QStringLiteral("Новость"), QStringLiteral("Заголовок"), MsgIcon::Information);
        QCOMPARE(Game().GameTime, QTime(12, 0));
    }
};

QTEST_MAIN(TestClock)
#include "test_clock.moc"
