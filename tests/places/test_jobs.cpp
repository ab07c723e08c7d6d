// The job ladder: the job label, and the employment centre's requirements and
// refusals at each level's boundary.
#include "places/jobs.h"
#include "rulesFixture.h"

namespace {

// Tests the job ladder through the game state, the recorded boxes and the job line that the view
// was given. SetWork puts the player in a job without asking for anything, whereas TakeJob first
// compares rank, education, software and hardware with the level's needs and either grants the job
// or shows one refusal. Player bundles the values those needs look at, and becomePlayer writes
// them into the shared game. init() starts a fresh game for each test or row, so no job or
// recorded box is carried over.
struct Player {
    int status, education, os, graphic, scanner, comm;
};

// Writes the fields directly, so a row can hold values the game would not normally reach, such as
// rank -5. All six are overwritten, so nothing of an earlier player remains in them.
void becomePlayer(const Player& p) {
    GameState& game = Game();
    game.Status = qint16(p.status);
    game.Education = qint16(p.education);
    game.SoftLevel[OS] = qint16(p.os);
    game.SoftLevel[GRAPHIC] = qint16(p.graphic);
    game.HardLevel[SCANNER] = qint16(p.scanner);
    game.HardLevel[COMM] = qint16(p.comm);
}

// The ladder as designed, written out so that a slip in the game's own table shows.
const char16_t* const DesignTitles[] = {
    u"Безработный",
    u"Дворник",
    u"Сантехник",
    u"Инженер",
    u"Мененджер",
    u"Дизайнер",
    u"Архитектор",
    u"Бухгалтер",
    u"Программист",
    u"Сисадмин",
    u"Спец. по комп. безоп.",
    u"Хакер",
    u"Босс hack-фирмы",
};

} // namespace

// Lets Qt Test carry a Player in a data column. It has to stand at global scope, after the struct
// and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Player)

class TestJobs : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetRules();
        startGame();
        View().stopClock();
        // Drops whatever the start of the game recorded, so that the box counts in the tests begin
        // at zero.
        scripted().clearRecords();
        SetWork(0);
        becomePlayer({1, 20, 0, 0, 0, 0});
    }
    void cleanup() { QVERIFY(scriptUsedUp()); }

private slots:
    void newGameStartsUnemployed() {
        // A job other than the starting one is needed first, or the test could not tell a reset
        // from a value that was never touched.
        SetWork(7);
        startGame();
        View().stopClock();
        QCOMPARE(Game().Work, qint16(0));
        QCOMPARE(Game().WorkPay, qint16(0));
        QCOMPARE(shown().work, qint16(0));
        QCOMPARE(shown().workTitle, QStringLiteral("Безработный"));
        QCOMPARE(shown().workPay, qint16(0));
    }

    // Level is what SetWork is asked for, work is what the game holds afterwards. They differ only
    // off the ladder: 13 and -1 leave the designer's job, 5 with pay 95, which jobLabel() sets
    // beforehand.
    void jobLabel_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("work");
        QTest::addColumn<int>("pay");
        QTest::addColumn<QString>("title");
        QTest::newRow("unemployed") << 0 << 0 << 0 << "Безработный";
        QTest::newRow("yard keeper") << 1 << 1 << 10 << "Дворник";
        QTest::newRow("plumber") << 2 << 2 << 15 << "Сантехник";
        QTest::newRow("engineer") << 3 << 3 << 20 << "Инженер";
        QTest::newRow("manager") << 4 << 4 << 80 << "Мененджер";
        QTest::newRow("designer") << 5 << 5 << 95 << "Дизайнер";
        QTest::newRow("architect") << 6 << 6 << 115 << "Архитектор";
        QTest::newRow("accountant") << 7 << 7 << 125 << "Бухгалтер";
        QTest::newRow("programmer") << 8 << 8 << 150 << "Программист";
        QTest::newRow("system administrator") << 9 << 9 << 175 << "Сисадмин";
        QTest::newRow("security specialist") << 10 << 10 << 200 << "Спец. по комп. безоп.";
        QTest::newRow("pay jumps at the hacker") << 11 << 11 << 540 << "Хакер";
        QTest::newRow("the boss") << 12 << 12 << 750 << "Босс hack-фирмы";
        QTest::newRow("above the ladder keeps the job") << 13 << 5 << 95 << "Дизайнер";
        QTest::newRow("below the ladder keeps the job") << -1 << 5 << 95 << "Дизайнер";
    }
    void jobLabel() {
        QFETCH(int, level);
        QFETCH(int, work);
        QFETCH(int, pay);
        QFETCH(QString, title);
        SetWork(5);
        // Blanks the shown job line, so the later checks on shown() pass only if the second
        // SetWork writes it again, even for levels 13 and -1 where the job itself does not change.
        View().showJob(0, QString(), 0);
        SetWork(qint16(level));
        QCOMPARE(Game().Work, qint16(work));
        QCOMPARE(Game().WorkPay, qint16(pay));
        // The job line is written even where the job stays.
        QCOMPARE(shown().work, qint16(work));
        QCOMPARE(shown().workTitle, title);
        QCOMPARE(shown().workPay, qint16(pay));
        QVERIFY(scripted().boxes.isEmpty());
    }

    // Most levels have a row that just meets the needs and others that miss a single one, which
    // pins each bound from both sides. A level has one refusal text for all its needs: level 3
    // gives r3 both without an OS and at rank 1.
    void requirements_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<Player>("player");
        QTest::addColumn<QString>("refusal"); // empty when the job is granted
        const QString r2 = "Поумнейте до 25%";
        const QString r3 = "Поумнейте до 35% и станьте Юзером с Windows 3.1";
        const QString r4 = "Поумнейте до 45% и станьте Юзером с Windows 95";
        const QString r5 = "Приобретите компьютер с Windows 98 и Adobe Photoshop 6 и сканером "
                           "Mustek 600 CP, станьте Ламером и поумнейте до 60%";
        const QString r6 = "Приобретите компьютер с Windows 98 и Adobe Photoshop 6, станьте "
                           "Ламером и поумнейте до 65%";
        const QString r7 = "Приобретите компьютер с Windows 98, станьте Юзером и поумнейте до 70%";
        const QString r8 =
            "Приобретите компьютер с Windows NT4, станьте Программером и поумнейте до 85%";
        const QString r9 = "Приобретите компьютер с Windows 2000 с 56000 bps V.90 модемом, станьте "
                           "Сисадмином и поумнейте до 85%";
        const QString r10 =
            "Приобретите компьютер с Windows Millenium, станьте Сисадмином и поумнейте до 90%";
        const QString r11 = "Приобретите компьютер с Linux с DVB 2 Mb/s Satelette Device за $600, "
                            "станьте Хакером и поумнейте до 98";
        const QString r12 = "Приобретите компьютер с Unix с DVB 2 Mb/s Satelette Device за $600, "
                            "станьте Профи и поумнейте до 100";
        // Player columns: status, education, OS, GRAPHIC, SCANNER, COMM.
        QTest::newRow("1 for a new player") << 1 << Player{1, 20, 0, 0, 0, 0} << "";
        QTest::newRow("1 for anyone at all") << 1 << Player{-5, -40, 0, 0, 0, 0} << "";
        QTest::newRow("2 at education 25") << 2 << Player{1, 25, 0, 0, 0, 0} << "";
        // Everything but education is far above what level 2 could ask for, so the refusal can
        // only come from the 24.
        QTest::newRow("2 at education 24") << 2 << Player{8, 24, 8, 6, 6, 6} << r2;
        QTest::newRow("3 just enough") << 3 << Player{2, 35, 1, 0, 0, 0} << "";
        QTest::newRow("3 without an OS") << 3 << Player{2, 35, 0, 0, 0, 0} << r3;
        QTest::newRow("3 as a beginner") << 3 << Player{1, 35, 1, 0, 0, 0} << r3;
        QTest::newRow("4 just enough") << 4 << Player{2, 45, 2, 0, 0, 0} << "";
        QTest::newRow("4 at education 44") << 4 << Player{2, 44, 2, 0, 0, 0} << r4;
        QTest::newRow("4 with Windows 3.1") << 4 << Player{2, 45, 1, 0, 0, 0} << r4;
        QTest::newRow("5 at rank 3 though the text asks for Lamer")
            << 5 << Player{3, 60, 3, 2, 2, 0} << "";
        QTest::newRow("5 at rank 2") << 5 << Player{2, 60, 3, 2, 2, 0} << r5;
        QTest::newRow("5 without the scanner") << 5 << Player{3, 60, 3, 2, 1, 0} << r5;
        QTest::newRow("5 with an older graphics program") << 5 << Player{3, 60, 3, 1, 2, 0} << r5;
        QTest::newRow("5 at education 59") << 5 << Player{3, 59, 3, 2, 2, 0} << r5;
        // Level 6 drops the scanner that level 5 demands but asks for one rank more, so the needs
        // do not simply add up along the ladder.
        QTest::newRow("6 just enough, no scanner") << 6 << Player{4, 65, 3, 2, 0, 0} << "";
        QTest::newRow("6 at rank 3") << 6 << Player{3, 65, 3, 2, 0, 0} << r6;
        QTest::newRow("6 with Windows 95") << 6 << Player{4, 65, 2, 2, 0, 0} << r6;
        QTest::newRow("7 just enough") << 7 << Player{2, 70, 3, 0, 0, 0} << "";
        QTest::newRow("7 at education 69") << 7 << Player{2, 69, 3, 0, 0, 0} << r7;
        QTest::newRow("8 just enough") << 8 << Player{5, 85, 5, 0, 0, 0} << "";
        // OS 4 is too low for level 8, yet the same OS 4 is enough for level 10 below. The OS
        // bounds do not rise with the level, so they cannot be derived from it.
        QTest::newRow("8 with Millenium") << 8 << Player{5, 85, 4, 0, 0, 0} << r8;
        QTest::newRow("8 at rank 4") << 8 << Player{4, 85, 5, 0, 0, 0} << r8;
        QTest::newRow("9 just enough, education 85 too") << 9 << Player{6, 85, 6, 0, 0, 4} << "";
        QTest::newRow("9 with a slower modem") << 9 << Player{6, 85, 6, 0, 0, 3} << r9;
        QTest::newRow("9 with NT4") << 9 << Player{6, 85, 5, 0, 0, 4} << r9;
        QTest::newRow("10 at OS 4") << 10 << Player{6, 90, 4, 0, 0, 0} << "";
        QTest::newRow("10 at OS 3") << 10 << Player{6, 90, 3, 0, 0, 0} << r10;
        QTest::newRow("10 at education 89") << 10 << Player{6, 89, 4, 0, 0, 0} << r10;
        QTest::newRow("11 just enough") << 11 << Player{7, 98, 7, 0, 0, 6} << "";
        // Level 9 accepts COMM 4, while level 11 needs 6, so 5 is still refused.
        QTest::newRow("11 with a 56k modem") << 11 << Player{7, 98, 7, 0, 0, 5} << r11;
        QTest::newRow("11 at education 97") << 11 << Player{7, 97, 7, 0, 0, 6} << r11;
        QTest::newRow("12 just enough") << 12 << Player{8, 100, 8, 0, 0, 6} << "";
        QTest::newRow("12 at rank 7") << 12 << Player{7, 100, 8, 0, 0, 6} << r12;
        QTest::newRow("12 with Linux") << 12 << Player{8, 100, 7, 0, 0, 6} << r12;
    }
    void requirements() {
        QFETCH(int, level);
        QFETCH(Player, player);
        QFETCH(QString, refusal);
        // Starting as an engineer gives a refusal something to preserve. In the rows for level 3
        // Work is 3 either way, so there it is the presence or absence of a box that tells the
        // outcomes apart.
        SetWork(3);
        becomePlayer(player);
        Game().Money = 123;
        TakeJob(qint16(level));
        // Taking a job neither costs nor pays anything at that moment, whether it is granted or
        // refused.
        QCOMPARE(Game().Money, 123);
        if (refusal.isEmpty()) {
            QVERIFY(scripted().boxes.isEmpty());
            QCOMPARE(Game().Work, qint16(level));
            // DesignTitles starts with the unemployed title at 0, so the level indexes it without
            // an offset.
            QCOMPARE(Game().WorkTitle, QString::fromUtf16(DesignTitles[level]));
        } else {
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().text, refusal);
            QCOMPARE(scripted().boxes.first().title, QStringLiteral("Нифига!"));
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Information);
            QCOMPARE(Game().Work, qint16(3));
            QCOMPARE(shown().workTitle, QStringLiteral("Инженер"));
            QCOMPARE(shown().workPay, qint16(20));
        }
    }

    // The needs are lower bounds, not exact matches: a player with OS 8 also passes level 3, where
    // OS 1 would do. An equality test for any OS would fail here at that level.
    void unixMeetsEveryOsBound() {
        for (qint16 level = 1; level <= 12; ++level) {
            becomePlayer({8, 100, 8, 6, 6, 6});
            // JobRequirementsMet only answers the question and needs no box; the level is passed
            // as the message because the loop would otherwise not show which one failed.
            QVERIFY2(JobRequirementsMet(level), qPrintable(QString::number(level)));
        }
    }

    void firstJobDemotesTheBoss() {
        // SetWork skips the needs, so a player with education 20 can be made boss. Level 1 asks
        // for nothing, and TakeJob grants it even though the pay falls from 750 to 10.
        SetWork(12);
        TakeJob(1);
        QCOMPARE(Game().Work, qint16(1));
        QCOMPARE(shown().workTitle, QStringLiteral("Дворник"));
        QCOMPARE(shown().workPay, qint16(10));
        QVERIFY(scripted().boxes.isEmpty());
    }
};

// Supplies main() and runs the test slots. The generated moc source is included after it because
// the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestJobs)
#include "test_jobs.moc"
