// The day's random event, the wage, the daily life step, the month end and
// the yearly tax: their draws, messages, amounts and the order of their
// setters, and what the player is shown of them.
#include "computer/hardware.h"
#include "core/clock.h"
#include "core/dateText.h"
#include "core/hooks.h"
#include "events/events.h"
#include "gameTest.h"
#include "places/education.h"
#include "places/jobs.h"
#include "rulesFixture.h"
#include "support/errors.h"

#include <limits>

namespace {

// The four figures that an event can move, held together so that one QCOMPARE checks them at once
// through the defaulted equality. A row must therefore state the untouched figures too, which is
// how an unwanted side effect shows up.
struct Vitals {
    int money, happy, eat, health;
    bool operator==(const Vitals&) const = default;
};

// QTest finds this overload by argument-dependent lookup, so it has to stay in the same namespace
// as Vitals. It prints both sides of a failed comparison. The buffer comes from qstrdup because
// QTest releases it with delete[].
char* toString(const Vitals& v) {
    return qstrdup(qPrintable(QStringLiteral("money %1, mood %2, satiety %3, health %4")
                                  .arg(v.money)
                                  .arg(v.happy)
                                  .arg(v.eat)
                                  .arg(v.health)));
}

// Writes the fields of the game state directly, with no setter in between. What the player is
// shown is not refreshed here, so a later check of shown() proves that the rule under test went
// through its setters. Mood, satiety and health are narrowed to 16 bits, so rows must keep within
// that range.
void setVitals(const Vitals& v) {
    GameState& game = Game();
    game.Money = v.money;
    game.Happy = qint16(v.happy);
    game.EatLevel = qint16(v.eat);
    game.Health = qint16(v.health);
}

Vitals vitals() {
    const GameState& game = Game();
    return {game.Money, game.Happy, game.EatLevel, game.Health};
}

// Every text that the message line was shown in full, in order: the line is
// sampled every 50 ms, and a text is taken when the line is cleared after it.
class MessageLog {
public:
    // The timer calls back into this object through the captured pointer, so a log must stay where
    // it was made. Create it before the call under test, since the texts are typed and cleared
    // during that call.
    MessageLog() : m_timer(scripted().createTimer(50, [this] { sample(); })) {
        m_timer->setEnabled(true);
    }
    // Takes a last sample and then flushes, so a message still standing in the line is counted as
    // well. Call it once per test: a second call would sample a standing line again and add it
    // twice.
    QStringList messages() {
        sample();
        flush();
        return m_messages;
    }

private:
    // While a text is being typed, each sample replaces the shorter one before it, so the last
    // sample before the line goes empty is the full text. Two messages with no empty sample
    // between them would be recorded as the later one alone.
    void sample() {
        const QString text = shown().messageLine;
        if (text.isEmpty())
            flush();
        else
            m_current = text;
    }
    // The line is empty on many samples in a row. Skipping an empty text keeps those from adding
    // blank entries, and clearing it afterwards keeps one message from being added twice.
    void flush() {
        if (!m_current.isEmpty())
            m_messages << m_current;
        m_current.clear();
    }
    std::unique_ptr<UiTimer> m_timer;
    QStringList m_messages;
    QString m_current;
};

// Mood and health begin at 0, so an expected row reads as the sum of the changes: mood -17 is -15
// from the event and -2 from the daily decline.
const Vitals Start{1000, 0, 50, 0};

// The clock running at fast speed, a game day in 6 s, an hour before the
// midnight that ends the date.
void lastHourAtFastSpeed(const QDate& date) {
    // Date and time are set before the clock is started, so its first tick already counts from
    // 23:00. At 6 s a day the last hour takes a quarter of a second.
    Game().GameDate = date;
    Game().GameTime = QTime(23, 0);
    SetGameSpeed(60);
    View().startClock();
}

// The changes that a row may expect of a field, by name.
int fieldOf(const Vitals& v, const QString& name) {
    // Health is the fallback for a name that matches none of the three, so a row has to spell the
    // other names exactly or it will check health instead.
    if (name == QLatin1String("money"))
        return v.money;
    if (name == QLatin1String("happy"))
        return v.happy;
    if (name == QLatin1String("eat"))
        return v.eat;
    return v.health;
}

// Puts one field at the lowest value its type can hold, 32 bits for money and 16 for the rest, so
// that the next decrease no longer fits. Uses the same names as fieldOf, with the same fallback to
// health.
void setExtreme(const QString& name) {
    GameState& game = Game();
    if (name == QLatin1String("money"))
        game.Money = std::numeric_limits<qint32>::min();
    else if (name == QLatin1String("happy"))
        game.Happy = std::numeric_limits<qint16>::min();
    else if (name == QLatin1String("eat"))
        game.EatLevel = std::numeric_limits<qint16>::min();
    else
        game.Health = std::numeric_limits<qint16>::min();
}

// The text for a wallet of $250: one percent is 2.5, which rounds to the even 2. Two tests share
// it.
const QString Wallet250 =
    "Сообщение от твоей жены: Ты напился, милый, у тебя украли кошелёк с 2 баксами!!!";
// Each row fills in %1 with the amount it expects to be named, which may be negative.
const QString Robbery = "Сообщение от Майора Милиции Сазонова Е.К.: Мне очень жаль, но к вам "
                        "пробрались грабители и стащили %1 долларов.";
const QString Assault = "Сообщение от хирурга Лисова П.Р.: Кто-то напал на Вас и сломал ребро!";

} // namespace

// Has to stand at global scope, outside the unnamed namespace. It lets Vitals be a column of a
// data table and be read back by QFETCH.
Q_DECLARE_METATYPE(Vitals)

class TestEvents : public GameTest {
    Q_OBJECT
public:
    TestEvents() : GameTest(From::StoppedGame, Draws::UsedUp) {}

protected:
    // The wage in the sums below comes from this job: the 1020 in many rows is 1000 + 20. Tests
    // that need another wage or job replace it themselves.
    void setUp() override {
        SetWork(3); // $20 a day
    }

private slots:
    // Each expected row is the start, plus the event, plus the wage and the decline. For draw 10
    // satiety goes 50 - 15 - 5 = 30 and health 0 - 15 - 2 = -17.
    void dailyEvent_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<bool>("wife");
        QTest::addColumn<Vitals>("start");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Vitals>("expected");
        // Every day also pays $20 and the life step (drawn 1) declines by 2, 5 and 2.
        QTest::newRow("10 thrown out")
            << 10 << true << Start
            << "Сообщение от бомжа в мусорке: Твоя жена тебя выгнала на улицу!!!"
            << Vitals{1020, -17, 30, -17};
        // The money is 250 - 2 + 20 = 268. The evening also did some good: health gains 20 before
        // the decline takes 2, which gives 18.
        QTest::newRow("15 wallet of $250 rounds to even")
            << 15 << true << Vitals{250, 0, 50, 0} << Wallet250 << Vitals{268, -17, 45, 18};
        // One percent of -350 is -3.5, taken as 4 without its sign both in the text and in the
        // charge. The debt grows: -350 - 4 + 20 = -334.
        QTest::newRow("15 wallet of negative money")
            << 15 << true << Vitals{-350, 0, 50, 0}
            << "Сообщение от твоей жены: Ты напился, милый, у тебя украли кошелёк с 4 баксами!!!"
            << Vitals{-334, -17, 45, 18};
        QTest::newRow("25 scolding")
            << 25 << true << Start
            << "Сообщение от твоей жены: Сволочь!!! Где все деньги, всё на своё барахло от интел "
               "копишь!!!"
            << Vitals{1020, -12, 40, -12};
        QTest::newRow("29 cleaning lady")
            << 29 << true << Start
            << "Сообщение от уборщицы: Старый дурак, ты посмотри что ты на полу сделал, "
               "пьяница!!! С тебя $10!!!"
            << Vitals{1010, -2, 45, -2};
        QTest::newRow("30 tram fine")
            << 30 << true << Start
            << "Сообщение от контролёра в трамвае: Ну что браток, помнишь заветную фразу: ''за "
               "безбилетный проезд штраф $15!!!''!!! Плати, сынок!!!"
            << Vitals{1005, -2, 45, -2};
        QTest::newRow("31 at mood -15")
            << 31 << true << Vitals{1000, -15, 50, 0}
            << "Сообщение от твоего любимого бомжа: Спасибо, что дал мне $15, я вижу ты "
               "несчастен и неконтролируешь свои поступки!!!"
            << Vitals{1005, -17, 45, -2};
        // With the row above, this pins the limit: the gift of $15 happens at mood -15 and no
        // longer at -14.
        QTest::newRow("31 at mood -14 is nothing")
            << 31 << true << Vitals{1000, -14, 50, 0} << "" << Vitals{1020, -16, 45, -2};
        QTest::newRow("32 the other woman")
            << 32 << true << Start
            << "Сообщение от твоей жены: Сволочь!!!! Подонок!!!!! Кусок безобразный!!!! Ты "
               "изменил мне с этой.... с этой.... с этой нехорошей женщиной!!!! Плати мне $50, а "
               "если нету, то я тебя убью!!!"
            << Vitals{970, -2, 45, -2};
        QTest::newRow("33 the waterfall")
            << 33 << true << Start
            << "Сообщение от майора милиции Ряпушкина Д.С: Сынок, ты попал на такие налоги!!!! "
               "Ты вчера вывел свою жену под Ниогарский Водопад, т.к. она тебе изменила, но чтобы "
               "ты её не убил вооще, она тебе дала $150 (какая жена твоя богатая)!!!"
            << Vitals{1170, -2, 45, -2};
        QTest::newRow("35 without children is nothing")
            << 35 << true << Start << "" << Vitals{1020, -2, 45, -2};
        QTest::newRow("20 is no event") << 20 << true << Start << "" << Vitals{1020, -2, 45, -2};
        // Mood starts at -15 so that draw 31 would meet its condition too. The missing wife is
        // then the one reason why nothing happens.
        for (int draw : {10, 15, 25, 29, 30, 31, 32, 33})
            QTest::addRow("%d without the wife is nothing", draw)
                << draw << false << Vitals{1000, -15, 50, 0} << "" << Vitals{1020, -17, 45, -2};
    }
    // Runs one whole day: the event, the wage and the life step.
    void dailyEvent() {
        QFETCH(int, draw);
        QFETCH(bool, wife);
        QFETCH(Vitals, start);
        QFETCH(QString, message);
        QFETCH(Vitals, expected);
        Game().Married = ToBool16(wife);
        Game().Wife = ToBool16(wife);
        setVitals(start);
        // Queued draws are used in the order they were queued: first the event's, out of 50, then
        // the life step's, out of 25. Swapping the two lines would feed each step the other's
        // number.
        QueueDraw(draw, 50);
        QueueDraw(1, 25);
        MessageLog log;
        DailyEvents();
        QCOMPARE(log.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(vitals(), expected);
        // The start was written past the setters, so this holds only if the new amount was passed
        // on to the view.
        QCOMPARE(shown().money, expected.money);
        QCOMPARE(Game().Wife, ToBool16(wife)); // no event changes the family
        QVERIFY(scripted().boxes.isEmpty());
        QVERIFY(scripted().modalsShown.isEmpty());
    }

    // The rows fit u × 8 rounded to the nearest slot: 3/8 gives 3, 0.06 gives 0.48 and so 0, 0.99
    // gives 7.92 and so 8. The end slots take in half an interval each, hence half the chance.
    void breakdown_data() {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("device");
        QTest::newRow("the hard disk") << 3.0 / 8 << 3 << "Винчестер";
        QTest::newRow("the processor, half as likely") << 0.06 << 0 << "Процессор";
        QTest::newRow("the printer, half as likely") << 0.99 << 8 << "Принтер";
    }
    void breakdown() {
        QFETCH(double, u);
        QFETCH(int, slot);
        QFETCH(QString, device);
        Game().Married = True;
        Game().Wife = True;
        Game().Daughters = 1;
        // The slot needs a device in it, or emptying it would change nothing. The software level
        // is set as well, to prove that it survives the loss.
        SetHardware(qint16(slot), 2, False);
        Game().SoftLevel[OS] = 3;
        // The hardware window is told once, after the slot was emptied.
        QList<qint16> levelsWhenRefreshed;
        // Records the level at the moment of each call. The list compared below thus proves two
        // things at once: one entry means one call, and its value 0 means the slot was already
        // empty.
        EventWindows().hardwareChanged = [&] {
            levelsWhenRefreshed << Game().HardLevel[std::size_t(slot)];
        };
        setVitals(Start);
        QueueDraw(35, 50);
        // The device is drawn between the event's draw and the life step's, so its raw number has
        // to be queued between them.
        QueueRnd(u);
        QueueDraw(1, 25);
        MessageLog log;
        DailyEvents();
        QCOMPARE(log.messages(),
                 QStringList{"Сообщение от Вашего ребёнка: Папа, я тут на твой открытый "
                             "компьютер уранила кружку парного молока!!! И искры посыпались с " +
                             device + "!!!"});
        QCOMPARE(Game().HardLevel[std::size_t(slot)], qint16(0));
        QCOMPARE(shown().hardware.at(std::size_t(slot)), QStringLiteral("Нет вооще"));
        QCOMPARE(levelsWhenRefreshed, QList<qint16>{0});
        QCOMPARE(Game().SoftLevel[OS], qint16(3));      // the software stays
        QCOMPARE(vitals(), (Vitals{1020, -2, 45, -2})); // no charge for the loss
        QVERIFY(scripted().boxes.isEmpty());
    }

    void effectsAfterTheMessage() {
        // The message holds the caller while the game goes on; the wallet's
        // amount was named before, and the effects act on the money of the moment.
        Game().Married = True;
        Game().Wife = True;
        setVitals({250, 0, 50, 0});
        QueueDraw(15, 50);
        QueueDraw(1, 25);
        // Fires one second into the typing and changes the money under the waiting event, as a
        // purchase by the player could.
        auto spender = scripted().createTimer(1000, [] { Game().Money = 100; });
        spender->setEnabled(true);
        MessageLog log;
        DailyEvents();
        QCOMPARE(log.messages(), QStringList{Wallet250});
        // This tells three results apart. The right one is 118. An amount worked out anew from
        // $100 would be 1 and leave 119, and money remembered from before the message would leave
        // 268.
        QCOMPARE(Game().Money, 100 - 2 + 20);
    }

    // The column "overflowing" names the field whose setter must fail, "changed" those set before
    // it and "unchanged" those that come after it. Together they fix the order of the setters. The
    // draw in the tax row is not used.
    void orderOfEffects_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("overflowing");
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<QStringList>("unchanged");
        // A fault in one setter's value ends the event there: what came before
        // stays done, what comes after (the wage and life step too) never runs.
        QTest::newRow("thrown out: mood, satiety, health")
            << "daily" << 10 << 1 << "eat" << QStringList{"happy"}
            << QStringList{"health", "money"};
        QTest::newRow("wallet: mood, money, health")
            << "daily" << 15 << 1 << "money" << QStringList{"happy"} << QStringList{"health"};
        QTest::newRow("scolding: mood, health, satiety")
            << "daily" << 25 << 1 << "health" << QStringList{"happy"}
            << QStringList{"eat", "money"};
        QTest::newRow("decline: mood, satiety, health")
            << "life" << 1 << 1 << "eat" << QStringList{"happy"} << QStringList{"health"};
        // Satiety is the last setter of this day, so there is nothing after it that could be left
        // unchanged.
        QTest::newRow("firing day: health, satiety")
            << "life" << 4 << 1 << "eat" << QStringList{"health"} << QStringList{};
        QTest::newRow("robbery: money, mood, health, satiety")
            << "life" << 6 << 0 << "health" << QStringList{"money", "happy"} << QStringList{"eat"};
        QTest::newRow("assault: mood, health, satiety")
            << "life" << 10 << 2 << "health" << QStringList{"happy"} << QStringList{"eat"};
        // Mood comes first here, so a fault in it leaves the money untaxed.
        QTest::newRow("tax: mood, then money")
            << "yearly" << 0 << 1 << "happy" << QStringList{} << QStringList{"money"};
    }
    void orderOfEffects() {
        QFETCH(QString, kind);
        QFETCH(int, draw);
        QFETCH(int, level);
        QFETCH(QString, overflowing);
        QFETCH(QStringList, changed);
        QFETCH(QStringList, unchanged);
        SetGameLevel(qint16(level));
        Game().Married = True;
        Game().Wife = True;
        setVitals(Start);
        // Has to follow setVitals, which would overwrite the extreme value. The snapshot is taken
        // after both, so the comparisons below see just what the event did.
        setExtreme(overflowing);
        const Vitals before = vitals();
        if (kind == QLatin1String("daily")) {
            QueueDraw(draw, 50);
            QueueDraw(1, 25);
            DailyEvents();
            // The event used its own draw and the one for the life step is still queued. It is
            // dropped on the next line because nothing else in this test will use it.
            QCOMPARE(QueuedRndLeft(), 1); // the life step never ran
            ClearQueuedRnd();
        } else if (kind == QLatin1String("life")) {
            QueueDraw(draw, 25);
            LifeEvents(False);
        } else {
            YearlyEvents();
        }
        // One report for one fault: the event stops at the first failing setter, so a later one
        // cannot add a second.
        QCOMPARE(errorReports(), 1);
        QVERIFY(scripted().boxes.last().text.contains(QStringLiteral("№ 6 ")));
        for (const QString& field : changed)
            QVERIFY2(fieldOf(vitals(), field) != fieldOf(before, field), qPrintable(field));
        for (const QString& field : unchanged)
            QVERIFY2(fieldOf(vitals(), field) == fieldOf(before, field), qPrintable(field));
        // The failing setter must leave its field as it was, not wrapped round to a large positive
        // value.
        QCOMPARE(fieldOf(vitals(), overflowing), fieldOf(before, overflowing));
    }

    // Rows differ by level, draw and job. A decline takes 5, 10 and 5 from mood, satiety and
    // health on level 0, then 2, 5 and 2 on level 1, and 1, 2 and 1 on level 2.
    void lifeStep_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("work");
        QTest::addColumn<int>("money");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("workAfter");
        QTest::addColumn<Vitals>("expected");
        // Each row starts at mood 0, satiety 50, health 0.
        QTest::newRow("hard decline") << 0 << 1 << 3 << 1000 << "" << 3 << Vitals{1000, -5, 40, -5};
        QTest::newRow("normal decline")
            << 1 << 1 << 3 << 1000 << "" << 3 << Vitals{1000, -2, 45, -2};
        QTest::newRow("easy decline") << 2 << 1 << 3 << 1000 << "" << 3 << Vitals{1000, -1, 48, -1};
        QTest::newRow("any other level plays easy")
            << 5 << 1 << 3 << 1000 << "" << 3 << Vitals{1000, -1, 48, -1};
        // This row and the next try both ends of the draw: 0 and 25 are possible results and must
        // fall to the plain decline like 1.
        QTest::newRow("draw 0 declines")
            << 1 << 0 << 3 << 1000 << "" << 3 << Vitals{1000, -2, 45, -2};
        QTest::newRow("draw 25 declines")
            << 1 << 25 << 3 << 1000 << "" << 3 << Vitals{1000, -2, 45, -2};
        // Satiety falls by 60 and health by 30, while mood stays. The two rows after this one show
        // that such a day takes its toll even when nobody is fired and no message appears.
        QTest::newRow("hard firing of a plumber")
            << 0 << 4 << 2 << 1000 << "Сообщение от Вашего босса: Уважаемый Вася! Вы уволены!!!"
            << 0 << Vitals{1000, 0, -10, -30};
        QTest::newRow("normal firing day spares the boss")
            << 1 << 4 << 12 << 1000 << "" << 12 << Vitals{1000, 0, 30, -15};
        QTest::newRow("easy firing day of the unemployed")
            << 2 << 4 << 0 << 1000 << "" << 0 << Vitals{1000, 0, 40, -5};
        // Level 0 takes a fifth: 2 of 10. Mood loses 50, satiety 40 and health 30.
        QTest::newRow("hard robbery of $10")
            << 0 << 6 << 3 << 10 << Robbery.arg(2) << 3 << Vitals{8, -50, 10, -30};
        // A fifth of a debt is a negative loot, so the message names -2 and the debt shrinks from
        // -10 to -8.
        QTest::newRow("hard robbery of $-10")
            << 0 << 6 << 3 << -10 << Robbery.arg(-2) << 3 << Vitals{-8, -50, 10, -30};
        // A tenth of 1005 is 100.5, named as the even 100. The money left is rounded on its own:
        // 904.5 becomes the even 904, not 1005 - 100 = 905.
        QTest::newRow("normal robbery is not money less the amount shown")
            << 1 << 6 << 3 << 1005 << Robbery.arg(100) << 3 << Vitals{904, -20, 30, -15};
        QTest::newRow("easy robbery of $-1000")
            << 2 << 6 << 3 << -1000 << Robbery.arg(-20) << 3 << Vitals{-980, -10, 40, -5};
        QTest::newRow("hard assault")
            << 0 << 10 << 3 << 1000 << Assault << 3 << Vitals{1000, -60, 45, -40};
        // Satiety rises by 2 on this level and by 10 on level 2, whereas level 0 takes 5.
        QTest::newRow("normal assault feeds")
            << 1 << 10 << 3 << 1000 << Assault << 3 << Vitals{1000, -45, 52, -30};
        QTest::newRow("easy assault")
            << 2 << 10 << 3 << 1000 << Assault << 3 << Vitals{1000, -25, 60, -15};
        // Draw 8 does nothing to a man without a wife, not even the decline. The month end tests
        // below rely on this to see the month's own changes alone.
        QTest::newRow("a single man's birth draw brings no decline")
            << 0 << 8 << 3 << 1000 << "" << 3 << Vitals{1000, 0, 50, 0};
    }
    void lifeStep() {
        QFETCH(int, level);
        QFETCH(int, draw);
        QFETCH(int, work);
        QFETCH(int, money);
        QFETCH(QString, message);
        QFETCH(int, workAfter);
        QFETCH(Vitals, expected);
        SetGameLevel(qint16(level));
        // Levels past 2 are written straight into the field, so the rule meets the odd value
        // whatever the setter makes of it.
        if (level > 2)
            Game().GameLevel = qint16(level);
        SetWork(qint16(work));
        setVitals({money, 0, 50, 0});
        QueueDraw(draw, 25);
        MessageLog log;
        LifeEvents(False);
        QCOMPARE(log.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(Game().Work, qint16(workAfter));
        QCOMPARE(vitals(), expected);
        QVERIFY(scripted().boxes.isEmpty());
    }

    // One month of courses costs $75 and lifts the rank by one. Going from 7 to 8 ends them, with
    // a closing box instead of the usual congratulation.
    void coursesEndAtRankEight() {
        Game().Courses = True;
        SetStatus(7);
        Game().Money = 1000;
        int finishedShown = 0;
        EducationWindow().showFinished = [&] { ++finishedShown; };
        // Begins at -1, which no count can be, so a callback that never ran is not mistaken for a
        // count of 0. The flag below begins at False for the same reason, as True is expected.
        int finishedShownUnderTheBox = -1;
        Bool16 coursesUnderTheBox = False;
        // The callback runs while the box is up and notes what has been done by then. That is how
        // the order of box, flag and window is checked.
        scripted().answerBox(MsgAnswer::Ok, 0, [&] {
            finishedShownUnderTheBox = finishedShown;
            coursesUnderTheBox = Game().Courses;
        });
        QueueDraw(8, 25);
        LifeEvents(True);
        QCOMPARE(Game().Money, 925);
        QCOMPARE(Game().Status, qint16(8));
        QCOMPARE(shown().status, qint16(8));
        QCOMPARE(StatusName(shown().status), QStringLiteral("PROF"));
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].text, QStringLiteral("Вы прошли компьютерные курсы!"));
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Доцент"));
        QCOMPARE(scripted().boxes[0].icon, MsgIcon::Information);
        // The box, then the flag and the education window.
        QCOMPARE(finishedShownUnderTheBox, 0);
        QCOMPARE(coursesUnderTheBox, True);
        QCOMPARE(Game().Courses, False);
        QCOMPARE(finishedShown, 1);
        QVERIFY(StudyFinished(Study::Courses));

        // Nothing more to close at the next month end.
        QueueDraw(8, 25);
        // The flag is off by now, so the second month end must neither charge the $75 again nor
        // call the window again.
        LifeEvents(True);
        QCOMPARE(Game().Money, 925);
        QCOMPARE(finishedShown, 1);
    }

    // Below rank 8 the courses go on: the flag stays set and the box names the new rank. Lack of
    // money does not stop them, as 50 - 75 = -25 shows.
    void coursesRaiseTheRank() {
        Game().Courses = True;
        SetStatus(3);
        Game().Money = 50;
        QueueDraw(8, 25);
        LifeEvents(True);
        QCOMPARE(Game().Money, -25); // charged on credit
        QCOMPARE(Game().Status, qint16(4));
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].text, QStringLiteral("Поздравляем. Теперь Вы -- LAMER"));
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Доцент"));
        QCOMPARE(Game().Courses, True);
    }

    // A month of school costs $50 and adds 10 to education, so 90 reaches 100 in one step. The
    // order is the reverse of the courses': here the window is told before the box opens.
    void schoolEndsAtOneHundred() {
        Game().School = True;
        SetEducation(90);
        Game().Money = 1000;
        int finishedShown = 0;
        EducationWindow().showFinished = [&] { ++finishedShown; };
        int finishedShownUnderTheBox = -1;
        scripted().answerBox(MsgAnswer::Ok, 0, [&] { finishedShownUnderTheBox = finishedShown; });
        QueueDraw(8, 25);
        LifeEvents(True);
        QCOMPARE(Game().Money, 950);
        QCOMPARE(shown().valueOf(PlayerValue::Education), 100);
        // The education window first, then the box.
        QCOMPARE(finishedShownUnderTheBox, 1);
        QCOMPARE(finishedShown, 1);
        QVERIFY(StudyFinished(Study::School));
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].text,
                 QStringLiteral("Поздравляем! Вы имеете два высших образования!!!"));
        QCOMPARE(scripted().boxes[0].title, QString());
        QCOMPARE(scripted().boxes[0].icon, MsgIcon::Information);

        // School stays on, with nothing more to close.
        QueueDraw(8, 25);
        // Unlike the courses, school leaves its flag on. What stops the charge is education having
        // reached 100, so a change to that limit would bring the fee back.
        LifeEvents(True);
        QCOMPARE(Game().Money, 950);
        QCOMPARE(Game().School, True);
        QCOMPARE(finishedShown, 1);
    }

    void nothingChargedFromOneHundred_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("education");
        QTest::newRow("rank 8, education 100") << 8 << 100;
        QTest::newRow("education past 100") << 8 << 130;
    }
    // Both kinds of study are switched on, so it is the limits that hold back the two fees. The
    // row with 130 also shows that a value past 100 is not pulled back to it.
    void nothingChargedFromOneHundred() {
        QFETCH(int, status);
        QFETCH(int, education);
        Game().School = True;
        Game().Courses = True;
        SetStatus(qint16(status));
        SetEducation(qint16(education));
        Game().Money = 1000;
        QueueDraw(8, 25);
        LifeEvents(True);
        QCOMPARE(Game().Money, 1000);
        QCOMPARE(Game().Education, qint16(education));
        QCOMPARE(Game().Status, qint16(status));
        QVERIFY(scripted().boxes.isEmpty());
    }

    void monthEndInOrder() {
        // Level 3 in games accounts for the mood of 3 in the result: the draw brings no decline,
        // and mood started at 0.
        Game().SoftLevel[GAMES] = 3;
        Game().Alimony = 150;
        Game().Courses = True;
        SetStatus(3);
        Game().School = True;
        SetEducation(90);
        setVitals(Start);
        QueueDraw(8, 25);
        LifeEvents(True);
        // Alimony 150, courses 75 and school 50 leave $725. The two boxes then show that the
        // courses are settled before the school.
        QCOMPARE(vitals(), (Vitals{1000 - 150 - 75 - 50, 3, 50, 0}));
        QCOMPARE(shown().valueOf(PlayerValue::Happy), 3);
        QCOMPARE(scripted().boxes.size(), 2);
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Доцент"));
        QCOMPARE(scripted().boxes[1].title, QString());
    }

    // The month end's box stands three game days at fast speed: the days
    // that end under it come after it, each once, and the month and the year
    // are settled once.
    void monthEndOnceUnderALongBox_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("alimony");
        QTest::addColumn<int>("tax");
        QTest::newRow("end of March with alimony") << QDate(2001, 3, 31) << 150 << 0;
        // 25% of $10000 + 4 × $20 − $75: the three days under the box are paid
        // in their own days, before the year end that waits for the box.
        QTest::newRow("end of the year") << QDate(2001, 12, 31) << 0 << 2501;
    }
    void monthEndOnceUnderALongBox() {
        QFETCH(QDate, date);
        QFETCH(int, alimony);
        QFETCH(int, tax);
        Game().Married = True;
        Game().Alimony = qint16(alimony);
        Game().Courses = True;
        SetStatus(3);
        // High enough that five declines, 25 points of satiety in total, bring no figure near a
        // critical level, which would add a box of its own.
        setVitals({10000, 100, 100, 100});
        lastHourAtFastSpeed(date);
        // The midnight after the date: no event, a decline, and the month end's own.
        for (int step : {20, 1, 1})
            QueueDraw(step, step == 20 ? 50 : 25);
        // Then each of the three days that ended under the box.
        for (int day = 0; day < 3; ++day) {
            // Each of these days uses one draw for an event that does not happen and one for a
            // decline. If a day ran twice or not at all, the queue would no longer match.
            QueueDraw(20, 50);
            QueueDraw(1, 25);
        }
        // The box is answered after 18 s of scripted time, which is three days of 6 s.
        scripted().answerBox(MsgAnswer::Ok, 3 * 6000);
        tmrTime_Timer();
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Доцент"));
        QCOMPARE(scripted().boxes[0].text, QStringLiteral("Поздравляем. Теперь Вы -- LAMER"));
        // One step up from 3. A month end settled again under the box would have given 5 and a
        // second $75.
        QCOMPARE(Game().Status, qint16(4));
        // Four wages, the alimony, the courses and the tax once each.
        QCOMPARE(Game().Money, 10000 + 4 * 20 - alimony - 75 - tax);
        if (tax)
            QCOMPARE(shown().messageLine,
                     QStringLiteral("Сообщение от Налогового Инспектора: Пора платить налоги!!! "
                                    "Вы заплатили %1 долларов")
                         .arg(tax));
        // The midnight that opened the box and the three that passed under it make four days.
        QCOMPARE(Game().GameDate, date.addDays(4));
        QCOMPARE(shown().date, date.addDays(4));
        QCOMPARE(shown().time, QTime(0, 0));
    }

    // The assault's message is typed for longer than a game day lasts at
    // fast speed: the next day's midnight comes under the message, once, and
    // the month end, which waits for the message, after it.
    void monthEndOnceUnderALongMessage() {
        Game().Married = True;
        Game().Alimony = 150;
        setVitals({1000, 100, 100, 100});
        lastHourAtFastSpeed(QDate(2001, 4, 30));
        QueueDraw(20, 50);
        QueueDraw(10, 25);
        // Queued before the month end's draw because the nested midnight runs first, while the
        // assault's message is still being typed.
        QueueDraw(20, 50); // 1 May, under the message
        QueueDraw(1, 25);
        QueueDraw(1, 25); // the month end's life step
        MessageLog log;
        tmrTime_Timer();
        QCOMPARE(log.messages(), QStringList{Assault});
        // Two wages and one alimony: 1000 + 40 - 150 = 890.
        QCOMPARE(Game().Money, 1000 + 2 * 20 - 150);
        QCOMPARE(Game().GameDate, QDate(2001, 5, 2));
        QCOMPARE(shown().date, Game().GameDate);
        QCOMPARE(shown().time, Game().GameTime);
    }

    // A job taken while the boss's message is typed: the boss of the firm is
    // never fired; anyone below him is.
    void firingDayUnderItsMessage_data() {
        QTest::addColumn<int>("hiredAs");
        QTest::addColumn<int>("workAfter");
        QTest::newRow("hired as the boss") << 12 << 12;
        QTest::newRow("hired as a plumber") << 2 << 0;
    }
    void firingDayUnderItsMessage() {
        QFETCH(int, hiredAs);
        QFETCH(int, workAfter);
        // The clock runs on while the message is typed, so the job changes between the start of
        // the firing and its end. The job from setUp is below the boss, which is what starts the
        // message.
        TickHooks().hourly = [hiredAs] { SetWork(qint16(hiredAs)); };
        View().startClock();
        QueueDraw(4, 25);
        LifeEvents(False);
        // The job held after the message decides: 12 is spared, 2 becomes 0. A check made just
        // before the message would dismiss the new boss too.
        QCOMPARE(Game().Work, qint16(workAfter));
        QCOMPARE(shown().work, Game().Work);
        QCOMPARE(shown().workTitle, Game().WorkTitle);
        QCOMPARE(shown().workPay, Game().WorkPay);
    }

    // The rates are a half, a quarter and a tenth. For $109 the half left over, 54.5, rounds to
    // the even 54, so 109 - 54 = 55 is paid and named. Rounding the tax itself would give 54. With
    // a debt the tax is negative and the debt shrinks, yet mood falls all the same.
    void yearlyTax_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("tax");
        QTest::addColumn<int>("happy");
        QTest::newRow("hard $109 pays 55, not 54") << 0 << 109 << 55 << -20;
        QTest::newRow("hard on negative money") << 0 << -1000 << -500 << -20;
        QTest::newRow("normal $10 pays half to even") << 1 << 10 << 2 << -10;
        QTest::newRow("easy") << 2 << 1000 << 100 << -5;
        QTest::newRow("any other level taxes as easy") << 9 << -1000 << -100 << -5;
    }
    void yearlyTax() {
        QFETCH(int, level);
        QFETCH(int, money);
        QFETCH(int, tax);
        QFETCH(int, happy);
        SetGameLevel(qint16(level));
        Game().GameLevel = qint16(level);
        setVitals({money, 0, 50, 0});
        YearlyEvents();
        QCOMPARE(vitals(), (Vitals{money - tax, happy, 50, 0}));
        const QString line = QStringLiteral("Сообщение от Налогового Инспектора: Пора платить "
                                            "налоги!!! Вы заплатили %1 долларов")
                                 .arg(tax);
        QCOMPARE(shown().messageLine, line);
        // The other messages are cleared once typed. This one has to stand, so ten more seconds
        // must not change it.
        scripted().advance(10000);
        QCOMPARE(shown().messageLine, line); // until the next message
        QVERIFY(scripted().boxes.isEmpty());
    }

    void deathAtMidnightLeavesTheDayToTheNewGame() {
        // A boss with his wife at home, one step from despair: she throws him out.
        View().startClock();
        SetWork(12);
        Game().Married = True;
        Game().Wife = True;
        // The event takes 15 from mood, and -70 - 15 = -85 ends the game in the middle of the
        // event, before its setters for satiety and health have run.
        setVitals({1000, -70, 50, 0});
        Game().GameDate = QDate(2001, 3, 10);
        Game().GameTime = QTime(23, 30);
        QueueDraw(10, 50);
        QueueDraw(1, 25);
        // Both counters are read before the midnight, so the checks below can ask for exactly one
        // new game and one question for a name.
        const quint64 generation = GameGeneration();
        const int asked = namesAsked();
        // The answer has to be ready in advance, because the new game asks for the name inside the
        // tick that follows.
        testGame().namePlayer(QStringLiteral("Наследник"), 1);
        tmrTime_Timer();
        QCOMPARE(GameGeneration(), generation + 1);
        QCOMPARE(namesAsked(), asked + 1);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Критический уровень настроения"));
        QCOMPARE(Game().PlayerName, QStringLiteral("Наследник"));
        // The day's remaining steps on the new game: the rest of the event
        // (satiety and health -15), a wage of $0, the normal decline.
        QCOMPARE(vitals(), (Vitals{15, 25 - 2, 75 - 15 - 5, 40 - 15 - 2}));
        QCOMPARE(shown().work, qint16(0));
        QCOMPARE(shown().workTitle, QStringLiteral("Безработный"));
        QCOMPARE(shown().workPay, qint16(0));
        QCOMPARE(shown().family, QStringLiteral("NO WIFE"));
        // The new game keeps its own first day; the midnight that ended the old game does not move
        // it on.
        QCOMPARE(Game().GameDate, QDate(2001, 1, 1));
        QCOMPARE(errorReports(), 0);
    }
};

QTEST_MAIN(TestEvents)
#include "test_events.moc"
