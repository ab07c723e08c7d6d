// The computer's rating, the victory it decides, and the disk usage label.
#include "computer/catalogue.h"
#include "computer/rating.h"
#include "core/clock.h"
#include "rulesFixture.h"

namespace {

// The highest level of each slot, in slot order. They add up to 10 + 21 + 24 + 4 = 59, the rating
// that wins, so a longer catalogue changes both this array and the totals in the rows below.
const std::array<qint16, 9> TopLevels{10, 7, 7, 7, 6, 6, 6, 6, 4};

} // namespace

class TestRating : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetRules();
        startStoppedGame();
    }
    // The job is reset before the check because a failing QVERIFY returns at once, and the rating
    // test leaves it at 12.
    void cleanup() {
        Game().Work = 0;
        QVERIFY(scriptUsedUp());
    }

    void rating_data() {
        QTest::addColumn<int>("lowered");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("rating");
        // A lowered slot of -1 means that no slot is touched.
        QTest::newRow("every slot at its top") << -1 << 0 << 59;
        for (int slot = 0; slot < 9; ++slot)
            QTest::addRow("slot %d one rung short", slot)
                << slot << TopLevels[std::size_t(slot)] - 1 << 58;
        // Losing the processor takes away its whole level: 59 - 10 = 49.
        QTest::newRow("processor broken") << 0 << 0 << 49;
    }
    void rating() {
        QFETCH(int, lowered);
        QFETCH(int, to);
        QFETCH(int, rating);
        Game().HardLevel = TopLevels;
        if (lowered >= 0)
            Game().HardLevel[std::size_t(lowered)] = qint16(to);
        QCOMPARE(ComputerRating(), qint16(rating));

        // The victory test counts the real rating, with the money and the top job.
        Game().Money = Game().WinMoney + 1;
        Game().Work = 12;
        // Money and job are good enough in every row, so the rating alone decides. At 58, one rung
        // short in any slot, the game must go on.
        const bool won = rating == 59;
        if (won)
            nextPlayer() = {QStringLiteral("Победитель"), 1};
        // The next player's name is set before this tick because the victory starts the new game
        // inside the call.
        tmrTime_Timer();
        if (won) {
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().text, QStringLiteral("Вы прошли всю игру"));
            // The new game starts with an empty computer.
            QCOMPARE(ComputerRating(), qint16(0));
            QCOMPARE(Game().PlayerName, QStringLiteral("Победитель"));
        } else {
            QVERIFY(scripted().boxes.isEmpty());
            QCOMPARE(Game().PlayerName, QStringLiteral("Вася"));
        }
    }

    void overflowingSumReportsAndGivesZero() {
        // The sum is 32768, one more than a qint16 can hold. The rating must report that through a
        // box and return 0, not wrap round to a negative number.
        Game().HardLevel = {32767, 1, 0, 0, 0, 0, 0, 0, 0};
        scripted().answerBox(MsgAnswer::Ok);
        QCOMPARE(ComputerRating(), qint16(0));
        QCOMPARE(scripted().boxes.size(), 1);
        QVERIFY(scripted().boxes.first().text.startsWith(
            QStringLiteral("Возникла непредвиденная ошибка № 6 : ")));
        Game().HardLevel.fill(0);
    }

    void softSize_data() {
        QTest::addColumn<int>("megabytes");
        QTest::newRow("nothing") << 0;
        QTest::newRow("a download") << 25;
        QTest::newRow("negative") << -5;
        // The largest qint16 value. The label is first set to 32766, so even here the two numbers
        // differ without overflowing.
        QTest::newRow("largest") << 32767;
    }
    void softSize() {
        QFETCH(int, megabytes);
        // Shown from a different number, so that a setter that showed nothing fails.
        View().showDiskUsage(qint16(megabytes - 1));
        SetSoftSize(qint16(megabytes));
        QCOMPARE(shown().diskUsage, qint16(megabytes));
        QCOMPARE(Game().SoftSize, qint16(megabytes));
        QVERIFY(scripted().boxes.isEmpty());
    }
};

QTEST_MAIN(TestRating)
#include "test_rating.moc"
