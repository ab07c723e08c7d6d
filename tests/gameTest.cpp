// Set-up and checks shared by the test classes that drive the game.
#include "gameTest.h"

#include "rulesFixture.h"
#include "support/random.h"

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
    testGame().wire();
    if (m_draws == Draws::UsedUp)
        QCOMPARE(QueuedRndLeft(), 0);
    QVERIFY(scriptUsedUp());
}
