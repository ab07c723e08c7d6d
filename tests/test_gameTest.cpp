// The base of the game's test classes: its set-up runs before every test
// function of a class that derives from it, and what it adds after each.
#include "rulesFixture.h"
#include "gameTest.h"

class TestGameTest : public GameTest {
    Q_OBJECT
public:
    TestGameTest() : GameTest(From::StoppedGame, Draws::UsedUp) {}

protected:
    void setUp() override { ++m_setUps; }
    void tearDown() override { ++m_tearDowns; }

private slots:
    void firstTestFindsAStoppedGame() {
        QCOMPARE(m_setUps, 1);
        QCOMPARE(m_tearDowns, 0);
        QCOMPARE(Game().PlayerName, QStringLiteral("Вася"));
        QVERIFY(!shown().clockRunning());
        QCOMPARE(scripted().modalsShown, QStringList{});
        // What this test leaves, the next one must not find.
        Game().Money = 1000;
        Game().PlayerName = QStringLiteral("Петя");
    }
    void theNextTestFindsAFreshGame() {
        QCOMPARE(m_setUps, 2);
        QCOMPARE(m_tearDowns, 1);
        QCOMPARE(Game().PlayerName, QStringLiteral("Вася"));
        QCOMPARE(Game().Money, qint32(15));
    }

private:
    int m_setUps = 0;
    int m_tearDowns = 0;
};

QTEST_MAIN(TestGameTest)
#include "test_gameTest.moc"
