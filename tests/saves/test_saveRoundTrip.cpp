// The round trip as a property: any valid game, written and read back into
// another game, gives the same game, line for line of the save.
#include "computer/catalogue.h"
#include "computer/rating.h"
#include "core/clock.h"
#include "rulesFixture.h"
#include "gameTest.h"
#include "places/jobs.h"
#include "saves/saveFile.h"

#include <QRandomGenerator>

namespace {

qint16 any16(QRandomGenerator& random, int lowest = -32768) {
    return qint16(random.bounded(lowest, 32768));
}

// A game as a player could have it, or one that the file can hold: every
// value inside its field's width, levels inside their catalogue, the vital
// values above their death limits, the job's pay and title from its table.
void makeRandomGame(QRandomGenerator& random) {
    GameState& game = Game();
    SetMoney(qint32(random.generate()));
    SetHappy(any16(random, -74));
    SetHealth(any16(random, -49));
    SetEatLevel(any16(random, -34));
    SetEducation(any16(random));
    SetStatus(qint16(random.bounded(1, 9)));
    SetGameLevel(qint16(random.bounded(3)));
    const qint16 speeds[] = {15, 30, 60};
    SetGameSpeed(speeds[random.bounded(3)]);
    SetSoftSize(any16(random));
    game.GameTime = QTime(random.bounded(24), random.bounded(60));
    game.GameDate =
        QDate(random.bounded(100, 10000), random.bounded(1, 13), 1).addDays(random.bounded(28));
    QString name;
    for (int letter = random.bounded(1, 30); letter > 0; --letter) {
        // Latin, Cyrillic and punctuation: what the file's code page holds.
        const char16_t letters[] = u"AzZ09 .-_!АаЯяЁё№";
        name += QChar(letters[random.bounded(int(std::size(letters)) - 1)]);
    }
    game.PlayerName = name;
    SetWork(qint16(random.bounded(TopJob + 1)));
    for (qint16 slot = 0; slot < HardSlotCount; ++slot)
        game.HardLevel[std::size_t(slot)] = qint16(random.bounded(HardTopLevel(slot) + 1));
    for (qint16 category = 0; category < SoftCategoryCount; ++category)
        game.SoftLevel[std::size_t(category)] = qint16(random.bounded(SoftTopLevel(category) + 1));
    game.Courses = ToBool16(random.bounded(2));
    game.School = ToBool16(random.bounded(2));
    game.Wife = ToBool16(random.bounded(2));
    game.Married = ToBool16(random.bounded(2));
    game.Daughters = any16(random);
    game.Sons = any16(random);
    game.Alimony = any16(random);
}

} // namespace

class TestSaveRoundTrip : public GameTest {
    Q_OBJECT
public:
    TestSaveRoundTrip() : GameTest(From::StoppedGame) {}

private slots:
    // The clock stays stopped: the refusals of programs whose prerequisites a
    // random computer lacks are held without a tick under them.

    void randomGamesComeBackWhole_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 200; ++seed)
            QTest::addRow("game %u", seed) << seed;
    }
    void randomGamesComeBackWhole() {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        makeRandomGame(random);
        const std::array<QString, SaveLineCount> lines = ComposeSaveLines(Game());
        const qint16 winMoney = Game().WinMoney;
        const QByteArray file = ComposeSaveFile(Game());

        // Read into a different game, so that a field the reader skips shows.
        startStoppedGame();
        ReadSaveBytes(file);
        for (int line = 0; line < SaveLineCount; ++line)
            QCOMPARE(ComposeSaveLines(Game())[std::size_t(line)], lines[std::size_t(line)]);
        QCOMPARE(Game().WinMoney, winMoney);
        QCOMPARE(errorReports(), 0);
    }
};

QTEST_MAIN(TestSaveRoundTrip)

#include "test_saveRoundTrip.moc"
