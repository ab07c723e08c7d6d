// Every sum that a player can push past its range, each reached from a saved
// game: the overflow is reported once, the field keeps its value, what the
// operation did before it stays done, and what it would have done after it
// never runs. Rows at the very edge that stays in range show where it lies.
#include "core/clock.h"
#include "gameFixture.h"
#include "online/dialUp.h"
#include "gameTest.h"
#include "online/frmNetwork.h"
#include "plainSave.h"
#include "saves/saveFile.h"
#include "tableControls.h"
#include "ui/clickLabel.h"

#include <QDate>
#include <QTime>

#include <optional>

namespace {

// The values an overflow may touch: the main window's counters, the size of
// the downloads, the hours counted online and the children.
struct Tracked {
    qint32 money;
    qint16 happy, eat, health, education, status, softSize, traffic, sons, daughters;
    bool operator==(const Tracked&) const = default;
};

char* toString(const Tracked& t) {
    return qstrdup(qPrintable(QStringLiteral("money %1, mood %2, satiety %3, health %4, "
                                             "education %5, rank %6, downloaded %7, hours "
                                             "online %8, sons %9, daughters %10")
                                  .arg(t.money)
                                  .arg(t.happy)
                                  .arg(t.eat)
                                  .arg(t.health)
                                  .arg(t.education)
                                  .arg(t.status)
                                  .arg(t.softSize)
                                  .arg(t.traffic)
                                  .arg(t.sons)
                                  .arg(t.daughters)));
}

qint16 hoursOnline() {
    return GameLines().lines().Traffic;
}

Tracked tracked() {
    const GameState& g = Game();
    return {g.Money,  g.Happy,    g.EatLevel,    g.Health, g.Education,
            g.Status, g.SoftSize, hoursOnline(), g.Sons,   g.Daughters};
}

// What a row expects to have changed; every field it leaves out must keep
// the value it had before the player acted.
struct After {
    std::optional<qint32> money = {};
    std::optional<qint16> happy = {}, eat = {}, health = {}, education = {}, status = {},
                          softSize = {}, traffic = {};
};

Tracked expected(Tracked t, const After& after) {
    t.money = after.money.value_or(t.money);
    t.happy = after.happy.value_or(t.happy);
    t.eat = after.eat.value_or(t.eat);
    t.health = after.health.value_or(t.health);
    t.education = after.education.value_or(t.education);
    t.status = after.status.value_or(t.status);
    t.softSize = after.softSize.value_or(t.softSize);
    t.traffic = after.traffic.value_or(t.traffic);
    return t;
}

// One line of a saved game changed by hand before it is loaded.
struct Edit {
    int line;
    QByteArray text;
};
using Edits = QList<Edit>;

QByteArray edited(const QByteArray& plain, const Edits& edits) {
    QList<QByteArray> lines = plain.split('\n');
    lines.resize(SaveLineCount - 1);
    for (QByteArray& line : lines)
        line = line.trimmed();
    for (const Edit& edit : edits)
        lines[edit.line - 2] = edit.text;
    return lines.join("\r\n");
}

// What the player does once the game is loaded.
struct Act {
    void (*run)();
};

void cheat(const char* code) {
    scripted().answerInput(QString::fromLatin1(code));
    QTest::sendKeyEvent(QTest::Click, &Form<frmMain>(), Qt::Key_unknown, QStringLiteral("w"),
                        Qt::NoModifier);
}

void buy(const char* place, const char* item) {
    scriptPurchase(QString::fromLatin1(item));
    QTest::mouseClick(mainButton(place), Qt::LeftButton);
}

// One tick that passes midnight: the day's draw over 50, then each life
// step's draw over 25 (the month end has one of its own).
void passMidnight(int dayDraw, std::initializer_list<int> lifeDraws) {
    QueueDraw(dayDraw, 50);
    for (int draw : lifeDraws)
        QueueDraw(draw, 25);
    tmrTime_Timer();
}

frmNetwork& net() {
    return Form<frmNetwork>();
}

// Hours online counted as the hourly events count them, without the rest of
// the hour's events.
void countHoursOnline(int hours) {
    for (int hour = 0; hour < hours; ++hour)
        GameLines().hourPassed();
}

// The internet's call, which the same button also hangs up.
void dialOrHangUp() {
    control<ClickLabel>(net(), "Command1")->activate();
}

void download(int megabytes) {
    dialOrHangUp();
    QueueDraw(megabytes, 10);
    control<ClickLabel>(net(), "Command6")->activate();
    dialOrHangUp();
}

// Years online at a stretch, then one more hour, then the hang-up.
void hourPastTheCount() {
    dialOrHangUp();
    countHoursOnline(TrafficLimit);
    tmrTime_Timer();
    dialOrHangUp();
}

void hangUpAfterHours() {
    dialOrHangUp();
    countHoursOnline(100);
    dialOrHangUp();
}

QByteArray number(qint64 value) {
    return QByteArray::number(value);
}

constexpr qint32 MoneyTop = 2147483647;
constexpr qint32 MoneyBottom = -2147483647 - 1;
constexpr qint16 Top = 32767;

} // namespace

Q_DECLARE_METATYPE(Edits)
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(After)

class TestOverflow : public GameTest {
    Q_OBJECT
public:
    TestOverflow() : GameTest(From::StoppedGame) {}

protected:
    void tearDown() override { ClearQueuedRnd(); }

private slots:
    void sumsPastTheirRange_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<Act>("act");
        QTest::addColumn<After>("after");
        QTest::addColumn<bool>("overflows");

        // The family's game: $2500, mood 60, health and satiety 70, education
        // 90, rank 3, normal level, no wage, 23:30 on 30 December at an hour a tick.
        const QString family = QStringLiteral("family.txt");
        QTest::newRow("cheat: money past 32 bits")
            << family << Edits{{LineMoney, number(MoneyTop - 4999)}}
            << Act{[] { cheat("ZORKMUNDI"); }} << After{} << true;
        QTest::newRow("cheat: money up to the top")
            << family << Edits{{LineMoney, number(MoneyTop - 5000)}}
            << Act{[] { cheat("ZORKMUNDI"); }} << After{.money = MoneyTop} << false;
        QTest::newRow("cheat: mood past 16 bits") << family << Edits{{LineHappy, number(Top - 49)}}
                                                  << Act{[] { cheat("QUARV"); }} << After{} << true;
        QTest::newRow("cheat: mood up to the top")
            << family << Edits{{LineHappy, number(Top - 50)}} << Act{[] { cheat("QUARV"); }}
            << After{.happy = Top} << false;
        QTest::newRow("cheat: satiety past 16 bits")
            << family << Edits{{LineEatLevel, number(Top - 49)}} << Act{[] { cheat("MILVEN"); }}
            << After{} << true;
        QTest::newRow("cheat: health past 16 bits")
            << family << Edits{{LineHealth, number(Top - 49)}} << Act{[] { cheat("RASKET"); }}
            << After{} << true;
        QTest::newRow("cheat: education past 16 bits")
            << family << Edits{{LineEducation, number(Top - 9)}} << Act{[] { cheat("TULBERANK"); }}
            << After{} << true;
        QTest::newRow("cheat: rank past 16 bits")
            << family << Edits{{LineStatus, number(Top)}} << Act{[] { cheat("FESKOLD"); }}
            << After{} << true;

        // The meal's satiety comes before the bill, so nothing is paid.
        QTest::newRow("shop: satiety first")
            << family << Edits{{LineEatLevel, number(Top - 9)}}
            << Act{[] { buy("cmdShop", "Command1"); }} << After{} << true;
        QTest::newRow("shop: satiety up to the top")
            << family << Edits{{LineEatLevel, number(Top - 10)}}
            << Act{[] { buy("cmdShop", "Command1"); }} << After{.money = 2485, .eat = Top} << false;
        QTest::newRow("hospital: health first")
            << family << Edits{{LineHealth, number(Top - 49)}}
            << Act{[] { buy("cmdHealth", "Command1"); }} << After{} << true;
        // The spirit heals, is paid for, then gives its mood.
        QTest::newRow("hospital: the spirit's mood after the bill")
            << family << Edits{{LineHappy, number(Top - 9)}}
            << Act{[] { buy("cmdHealth", "Command7"); }} << After{.money = 2475, .health = 80}
            << true;
        QTest::newRow("entertainment: mood after the bill")
            << family << Edits{{LineHappy, number(Top - 19)}}
            << Act{[] { buy("cmdHappy", "Command1"); }} << After{.money = 2475} << true;

        // At midnight: no family event, the wage of $95, an assault at normal
        // level (mood -45, health -30, satiety +2).
        QTest::newRow("life step: the assault's satiety")
            << family << Edits{{LineEatLevel, number(Top)}} << Act{[] { passMidnight(1, {10}); }}
            << After{.money = 2595, .happy = 15, .health = 40} << true;
        // The wage ends the day, so the day's life step never comes.
        QTest::newRow("wage past 32 bits") << family << Edits{{LineMoney, number(MoneyTop - 94)}}
                                           << Act{[] { passMidnight(1, {1}); }} << After{} << true;
        QTest::newRow("wage up to the top")
            << family << Edits{{LineMoney, number(MoneyTop - 95)}}
            << Act{[] { passMidnight(1, {1}); }}
            << After{.money = MoneyTop, .happy = 58, .eat = 65, .health = 68} << false;
        // Children are counted for the child at the computer and for a birth.
        QTest::newRow("children counted past 16 bits, at the computer")
            << family << Edits{{LineDaughters, "1"}, {LineSons, number(Top)}}
            << Act{[] { passMidnight(35, {1}); }} << After{} << true;
        QTest::newRow("children counted past 16 bits, at a birth")
            << family << Edits{{LineDaughters, "1"}, {LineSons, number(Top)}}
            << Act{[] { passMidnight(1, {8}); }} << After{.money = 2595} << true;

        // A complete computer with games at level 6, easy level (each day:
        // mood -1, satiety -2, health -1), $9000, mood 80, health and satiety
        // 90, no family, a wage of $200, half an hour a tick.
        const QString computer = QStringLiteral("fullComputer.txt");
        // The month's games come first: alimony, courses and school are not paid.
        QTest::newRow("month end: the games' mood")
            << computer
            << Edits{{LineDate, "30.06.2003"}, {LineTime, "23:45:00"}, {LineHappy, number(Top)},
                     {LineCourses, "-1"},      {LineSchool, "-1"},     {LineStatus, "3"},
                     {LineEducation, "90"},    {LineAlimony, "100"}}
            << Act{[] {
                   passMidnight(1, {1, 1});
               }}
            << After{.money = 9200, .happy = Top - 2, .eat = 86, .health = 88} << true;
        QTest::newRow("month end in range: every bill paid")
            << computer
            << Edits{{LineDate, "30.06.2003"}, {LineTime, "23:45:00"}, {LineHappy, number(Top - 4)},
                     {LineCourses, "-1"},      {LineSchool, "-1"},     {LineStatus, "3"},
                     {LineEducation, "90"},    {LineAlimony, "100"}}
            << Act{[] {
                   passMidnight(1, {1, 1});
               }}
            << After{.money = 9200 - 100 - 75 - 50,
                     .happy = Top,
                     .eat = 86,
                     .health = 88,
                     .education = 100,
                     .status = 4}
            << false;
        // Out of work, so that no wage comes first. The tax takes a tenth of
        // what there is on easy: it can't leave 32 bits, and a debt is taxed
        // into a smaller debt.
        QTest::newRow("tax on the most money there can be")
            << computer
            << Edits{{LineDate, "31.12.2003"},
                     {LineTime, "23:45:00"},
                     {LineWork, "0"},
                     {LineMoney, number(MoneyTop)}}
            << Act{[] {
                   passMidnight(1, {1, 1});
               }}
            << After{.money = 1932735282, .happy = 79, .eat = 86, .health = 88} << false;
        QTest::newRow("tax on the deepest debt")
            << computer
            << Edits{{LineDate, "31.12.2003"},
                     {LineTime, "23:45:00"},
                     {LineWork, "0"},
                     {LineMoney, number(MoneyBottom)}}
            << Act{[] {
                   passMidnight(1, {1, 1});
               }}
            << After{.money = -1932735283, .happy = 79, .eat = 86, .health = 88} << false;

        // Online with 32760 Mb downloaded, $3000, 08:00 at an hour a tick.
        const QString online = QStringLiteral("online.txt");
        QTest::newRow("download past 16 bits")
            << online << Edits{} << Act{[] { download(8); }} << After{} << true;
        QTest::newRow("download up to the top")
            << online << Edits{} << Act{[] { download(7); }} << After{.softSize = Top} << false;
        // The count stops at its limit, and that is what the hang-up charges.
        QTest::newRow("hours online past 16 bits")
            << online << Edits{} << Act{hourPastTheCount} << After{.money = 3000 - Top} << true;
        // The charge fails: the line is down, and its hours wait for the next hang-up.
        QTest::newRow("hang-up below 32 bits")
            << online << Edits{{LineMoney, number(MoneyBottom + 99)}} << Act{hangUpAfterHours}
            << After{.traffic = 100} << true;
        QTest::newRow("hang-up down to the bottom")
            << online << Edits{{LineMoney, number(MoneyBottom + 100)}} << Act{hangUpAfterHours}
            << After{.money = MoneyBottom} << false;
    }
    void sumsPastTheirRange() {
        QFETCH(QString, fixture);
        QFETCH(Edits, edits);
        QFETCH(Act, act);
        QFETCH(After, after);
        QFETCH(bool, overflows);
        ReadSaveBytes(SaveFromPlainText(edited(ReadPlainSave(fixture), edits)));
        Form<frmMain>().stopClock();
        QVERIFY2(scripted().boxes.isEmpty(), "the fixture loads without a word");
        const quint64 generation = GameGeneration();
        const Tracked before = tracked();

        act.run();

        QCOMPARE(errorReports(), overflows ? 1 : 0);
        if (overflows)
            QVERIFY(scripted().boxes.last().text.contains(QStringLiteral("№ 6 : Переполнение")));
        QCOMPARE(GameGeneration(), generation);
        const Tracked now = tracked();
        QCOMPARE(now, expected(before, after));
        // The main window shows what the game holds, the kept values too.
        frmMain& main = Form<frmMain>();
        QCOMPARE(labelOf(main, "lblMoney")->text(), QLatin1Char('$') + QString::number(now.money));
        QCOMPARE(labelOf(main, "lblHappy")->text(), QString::number(now.happy) + QLatin1Char('%'));
        QCOMPARE(labelOf(main, "lblEat")->text(), QString::number(now.eat) + QLatin1Char('%'));
        QCOMPARE(labelOf(main, "lblHealth")->text(),
                 QString::number(now.health) + QLatin1Char('%'));
        QCOMPARE(labelOf(main, "lblEducation")->text(),
                 QString::number(now.education) + QLatin1Char('%'));
        QCOMPARE(labelOf(main, "lblStatus")->text(), StatusName(now.status));
    }
};

QTEST_MAIN(TestOverflow)
#include "test_overflow.moc"
