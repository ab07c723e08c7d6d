// The chronicle's view over the view that shows: every operation reaches the
// view beneath, the values recorded are those shown, and each life that
// begins has a number of its own.
#include "chronicle/chronicle.h"
#include "core/messageTicker.h"
#include "places/jobs.h"
#include "rulesFixture.h"

#include <functional>

using Operation = std::function<void(GameView&)>;
Q_DECLARE_METATYPE(Operation)

class TestChronicledView : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetRules();
        startStoppedGame();
    }
    void cleanup() { QVERIFY(scriptUsedUp()); }

    void everyOperationReachesTheViewBeneath_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("call");
        const auto row = [](const char* name, Operation operation, const char* call) {
            QTest::newRow(name) << operation << QString::fromUtf8(call);
        };
        row(
            "money", [](GameView& view) { view.showMoney(-20); }, "money -20");
        row(
            "a vital value", [](GameView& view) { view.showVital(PlayerValue::Health, -31, true); },
            "vital 2 -31 alarm");
        row(
            "education", [](GameView& view) { view.showEducation(42); }, "education 42");
        row(
            "rank", [](GameView& view) { view.showStatus(8); }, "status 8");
        row(
            "job", [](GameView& view) { view.showJob(3, QStringLiteral("Инженер"), 20); },
            "job 3 Инженер 20");
        row(
            "family", [](GameView& view) { view.showFamily(QStringLiteral("PRST:0:0")); },
            "family PRST:0:0");
        row(
            "hardware", [](GameView& view) { view.showHardware(8, QStringLiteral("Lexmark")); },
            "hardware 8 Lexmark");
        row(
            "software", [](GameView& view) { view.showSoftware(5, QStringLiteral("Doom")); },
            "software 5 Doom");
        row(
            "disk usage", [](GameView& view) { view.showDiskUsage(640); }, "disk 640");
        row(
            "speed", [](GameView& view) { view.showGameSpeed(15, QStringLiteral("Медленно")); },
            "speed 15 Медленно");
        row(
            "level", [](GameView& view) { view.showGameLevel(2, QStringLiteral("Трудно")); },
            "level 2 Трудно");
        row(
            "time", [](GameView& view) { view.showTime(QDate(2001, 2, 3), QTime(9, 5)); },
            "time 3 февраля 2001 г. - 09:05");
        row(
            "player", [](GameView& view) { view.showPlayerName(QStringLiteral("Петя")); },
            "player Петя");
        row(
            "message line", [](GameView& view) { view.showMessageLine(QStringLiteral("Привет")); },
            "message Привет");
        row(
            "clock on", [](GameView& view) { view.startClock(); }, "clock on");
        row(
            "clock off", [](GameView& view) { view.stopClock(); }, "clock off");
    }
    void everyOperationReachesTheViewBeneath() {
        QFETCH(Operation, operation);
        QFETCH(QString, call);
        shown().calls.clear();
        operation(View());
        QCOMPARE(shown().calls, QStringList({call}));
    }

    // The day's sample and the life's row hold what the player saw: a value
    // stored without being shown is not in them.
    void theDaySampleHoldsTheValuesAsShown() {
        SetMoney(321);
        SetHappy(-7);
        SetHealth(33);
        SetEatLevel(44);
        SetEducation(55);
        SetWork(3);
        Game().Money = 9999;
        Game().Health = 1;
        const QDate day = Game().GameDate;
        ChronicleEvents().dayDone(day, day.addDays(1));
        const DaySample& sample = Chronicle().days.back();
        QCOMPARE(sample.date, day.addDays(1));
        QCOMPARE(sample.time, QTime(0, 0));
        QCOMPARE(sample.money, 321);
        QCOMPARE(sample.happy, qint16(-7));
        QCOMPARE(sample.health, qint16(33));
        QCOMPARE(sample.eatLevel, qint16(44));
        QCOMPARE(sample.education, qint16(55));
        QCOMPARE(Chronicle().highestMoney, 321);
        QCOMPARE(Chronicle().bestJob, qint16(3));
        // The view beneath was told all of it too.
        QCOMPARE(shown().money, 321);
        QCOMPARE(shown().valueOf(PlayerValue::EatLevel), 44);
        QCOMPARE(shown().work, qint16(3));
    }

    // The job recorded is the rung that the view was given, not whatever the
    // record holds when the chronicle looks.
    void theBestJobIsTheRungShown() {
        View().showJob(7, QStringLiteral("Бухгалтер"), 125);
        QCOMPARE(Chronicle().bestJob, qint16(7));
        QCOMPARE(Game().Work, qint16(0));
    }

    void eachLifeHasANumberOfItsOwn() {
        const quint64 first = Chronicle().life;
        QCOMPARE(first, quint64(1));
        WriteMessageLine(QStringLiteral("Первая жизнь"));
        startGame(QStringLiteral("Петя"));
        QCOMPARE(Chronicle().life, first + 1);
        // The log begins anew with the life.
        QVERIFY(Chronicle().log.empty());
        // A life that ends by death is followed by one with the next number.
        SetHealth(HealthDeathLimit);
        QCOMPARE(Chronicle().life, first + 2);
    }
};

QTEST_MAIN(TestChronicledView)
#include "test_chronicledView.moc"
