// Rounding, checked arithmetic, decimal texts and the uniform generator.
#include "rulesFixture.h"
#include "gameTest.h"
#include "support/errors.h"
#include "support/numeric.h"
#include "support/random.h"

#include <QSet>
#include <QTest>

// Checks the rounding, range checks and decimal texts against fixed values, and the random
// generator both by many free draws and by values queued in advance. The generator's state and
// queue lie outside this class and outlast a test, so a test that queues values has to use them
// all up.
class TestNumeric : public GameTest {
    Q_OBJECT
public:
    TestNumeric() : GameTest(From::ProgramStart) {}

private slots:
    void initTestCase() { m_backend = &scripted(); }

    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("2.5 goes down to even") << 2.5 << qint64(2);
        QTest::newRow("1.5 goes up to even") << 1.5 << qint64(2);
        QTest::newRow("0.5 gives 0") << 0.5 << qint64(0);
        // Ties go to the even neighbour on the negative side too, neither always towards zero nor
        // always away from it: -2.5 and -1.5 both give -2.
        QTest::newRow("-2.5 gives -2") << -2.5 << qint64(-2);
        QTest::newRow("-1.5 gives -2") << -1.5 << qint64(-2);
        QTest::newRow("below half rounds down") << 3.49 << qint64(3);
        QTest::newRow("above half rounds up") << 3.51 << qint64(4);
        // 50 * 0.99 is 49.5, a tie between 49 and 50, and 50 is the even one. This is how a draw
        // can reach its upper end although u stays below 1.
        QTest::newRow("draw of 50 at u 0.99") << 50 * 0.99 << qint64(50);
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(RoundHalfEven(value), expected);
    }

    void checkedArithmetic_data() {
        // Held in 64 bits so that a value one past either limit can reach the check unchanged.
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("16-bit top fits") << qint64(32767) << false << false;
        QTest::newRow("16-bit top plus one") << qint64(32768) << false << true;
        QTest::newRow("16-bit bottom fits") << qint64(-32768) << false << false;
        QTest::newRow("16-bit bottom minus one") << qint64(-32769) << false << true;
        QTest::newRow("32-bit top fits") << qint64(2147483647) << true << false;
        QTest::newRow("32-bit top plus one") << qint64(2147483648LL) << true << true;
        QTest::newRow("32-bit bottom minus one") << qint64(-2147483649LL) << true << true;
    }
    void checkedArithmetic() {
        QFETCH(qint64, value);
        QFETCH(bool, wide);
        QFETCH(bool, overflows);
        int raised = 0;
        qint64 stored = 0;
        // Caught here and not through Guarded, so that the number itself can be compared. If
        // nothing is thrown, raised stays 0; if something is, stored is never assigned and is not
        // compared.
        try {
            stored = wide ? CheckedInt32(value) : CheckedInt16(value);
        } catch (const GameError& error) {
            raised = error.number;
        }
        if (overflows) {
            QCOMPARE(raised, 6);
        } else {
            QCOMPARE(raised, 0);
            QCOMPARE(stored, value);
        }
    }

    void decimalTexts() {
        QCOMPARE(Dec(-20), QStringLiteral("-20"));
        QCOMPARE(Dec(1234567), QStringLiteral("1234567"));
        QCOMPARE(Dec(0), QStringLiteral("0"));
    }

    // A generator that simply restarted from its seed would give the same value twice here.
    void reseedingWithTheSameNumberDoesNotRestart() {
        Randomize(10);
        const double first = Rnd();
        Randomize(10);
        const double second = Rnd();
        QVERIFY(first != second);
    }

    void uniformValuesStayInRange() {
        RandomizeFromClock();
        QSet<int> seen;
        // The ends of a rounded draw are half as likely as the other outcomes: 10 * u gives 0 only
        // up to 0.05 and 10 only from 0.95. In 5000 draws each end is still expected about 250
        // times, so a missing one is no accident of the seed.
        for (int i = 0; i < 5000; ++i) {
            const double u = Rnd();
            QVERIFY(u >= 0.0 && u < 1.0);
            const int draw = Draw(10);
            QVERIFY(draw >= 0 && draw <= 10);
            seen.insert(draw);
        }
        // Every outcome of a draw over 10 turns up, the two ends included.
        QCOMPARE(seen.size(), 11);
    }

    // Queued values are used in the order they were queued, one for each draw. Taken the other way
    // round, the draws would give 25 * 0.07 = 1.75, so 2, and 50 * 0.5 = 25.
    void scriptedValuesComeFirst() {
        QueueRnd(0.5);
        QueueRnd(0.07);
        QCOMPARE(Draw(25), 12); // 12.5 rounds to even
        QCOMPARE(Draw(50), 4);  // 3.5 rounds to even
    }

private:
    ScriptedBackend* m_backend = nullptr;
};

QTEST_MAIN(TestNumeric)
#include "test_numeric.moc"
