// The timed wait: when it returns, and that the game runs under it.
#include "rulesFixture.h"
#include "gameTest.h"
#include "support/waitSeconds.h"

class TestWaitSeconds : public GameTest {
    Q_OBJECT
public:
    TestWaitSeconds() : GameTest(From::ProgramStart) {}

private slots:
    void returnsWhenRoundedSecondsReachN_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::newRow("negative, at once") << -3 << qint64(0);
        QTest::newRow("zero, at once") << 0 << qint64(0);
        // Half a second rounds to the even 0, so one needs a little more.
        QTest::newRow("one, just past half a second") << 1 << qint64(501);
        // A second and a half rounds to the even 2.
        QTest::newRow("two, at a second and a half") << 2 << qint64(1500);
        QTest::newRow("three, just past two and a half") << 3 << qint64(2501);
        QTest::newRow("five, just past four and a half") << 5 << qint64(4501);
        QTest::newRow("ten, at nine and a half") << 10 << qint64(9500);
    }
    void returnsWhenRoundedSecondsReachN() {
        QFETCH(int, n);
        QFETCH(qint64, elapsedMs);
        const qint64 start = scripted().monotonicMs();
        WaitSeconds(qint16(n));
        QCOMPARE(scripted().monotonicMs() - start, elapsedMs);
    }

    void ticksRunUnderTheWait() {
        int ticks = 0;
        auto timer = scripted().createTimer(250, [&] { ++ticks; });
        timer->setEnabled(true);
        WaitSeconds(2);
        timer->setEnabled(false);
        // Due at 250, 500, 750, 1000, 1250 and 1500 ms.
        QCOMPARE(ticks, 6);
    }

    void aLongTickMakesTheWaitLonger() {
        // The player looks at a box opened by a tick for two seconds: the wait
        // of one second cannot end before the box closes, and ends right after.
        bool boxShown = false;
        auto timer = scripted().createTimer(250, [&] {
            if (boxShown)
                return;
            boxShown = true;
            scripted().answerBox(MsgAnswer::Ok, 2000);
            MsgBox(QStringLiteral("Долгий тик"), QString(), MsgIcon::Information);
        });
        timer->setEnabled(true);
        const qint64 start = scripted().monotonicMs();
        WaitSeconds(1);
        timer->setEnabled(false);
        QCOMPARE(scripted().monotonicMs() - start, qint64(2250));
    }
};

QTEST_MAIN(TestWaitSeconds)
#include "test_waitSeconds.moc"
