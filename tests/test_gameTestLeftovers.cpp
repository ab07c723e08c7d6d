// What the base of the game's test classes finds wrong after a test function:
// a scripted answer left for the next test, and, where the class asks for it,
// a draw left queued. Both functions that leave one must fail; ctest expects
// their failures in this program's output.
#include "rulesFixture.h"
#include "gameTest.h"

class TestLeftovers : public GameTest {
    Q_OBJECT
public:
    TestLeftovers() : GameTest(From::RunningGame, Draws::UsedUp) {}

private slots:
    void findsTheClockRunning() { QVERIFY(shown().clockRunning()); }
    void leavesABoxAnswer() { scripted().answerBox(MsgAnswer::Ok); }
    void leavesADraw() { QueueRnd(0.5); }
};

QTEST_MAIN(TestLeftovers)
#include "test_gameTestLeftovers.moc"
