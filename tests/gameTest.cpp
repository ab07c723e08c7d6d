// Set-up and checks shared by the test classes that drive the game.
#include "gameTest.h"

#include "gameFixture.h"
#include "support/random.h"
#include "wiring.h"

void GameTest::init() {
    resetGame();
    switch (m_start) {
    case From::ProgramStart:
        break;
    case From::RunningGame:
        startGame();
        ClearQueuedRnd();
        scripted().clearRecords();
        break;
    case From::StoppedGame:
        startStoppedGame();
        break;
    }
    setUp();
}

void GameTest::cleanup() {
    tearDown();
    // A hook that a test replaced may point into its stack.
    WireGame();
    if (m_draws == Draws::UsedUp)
        QCOMPARE(QueuedRndLeft(), 0);
    QVERIFY(scriptUsedUp());
}
