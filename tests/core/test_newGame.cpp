// A new game's rules: its starting values and what the player is shown of
// them, the difficulty, an empty computer, and the sound nesting of deaths
// and new games.
#include "core/clock.h"
#include "core/dateText.h"
#include "core/difficulty.h"
#include "core/hooks.h"
#include "core/levelRows.h"
#include "core/newGame.h"
#include "gameTest.h"
#include "recordingView.h"
#include "rulesFixture.h"

class TestNewGame : public GameTest {
    Q_OBJECT
public:
    TestNewGame() : GameTest(From::ProgramStart) {}

private slots:
    // The program's very first game: every test starts without one.
    void firstStartShowsNoDateBeforeTheGame() {
        QVERIFY(shown().calls.isEmpty());
        startGame();
        // The tick that loaded the view ran on the clock of no game yet.
        QCOMPARE(GameTimeText(shown().date, shown().time),
                 QStringLiteral("1 января 2001 г. - 00:00"));
    }

    // A view drawn ahead is told, before the name is given, what the new game
    // will show it, exactly as the new game's values tell it, and the time;
    // the game's record and the installed view stay as they were.
    void rehearsalShowsTheNewGamesValuesAndLeavesTheGameBe() {
        GameState& game = Game();
        game.Money = 777;
        game.PlayerName = QStringLiteral("Петя");
        game.GameLevel = 2;
        game.GameTime = QTime(13, 45);
        game.HardLevel[0] = 3;
        GameView* const installed = &View();
        RecordingView rehearsed;
        RehearseStartingValues(rehearsed);
        QCOMPARE(&View(), installed);
        QCOMPARE(game.Money, 777);
        QCOMPARE(game.PlayerName, QStringLiteral("Петя"));
        QCOMPARE(game.GameLevel, qint16(2));
        QCOMPARE(game.GameTime, QTime(13, 45));
        QCOMPARE(game.HardLevel[0], qint16(3));
        QCOMPARE(rehearsed.money, 15);
        QCOMPARE(rehearsed.level, NormalLevel);
        QCOMPARE(rehearsed.speedMinutes, qint16(30));
        QCOMPARE(rehearsed.date, GameStartDate);
        QCOMPARE(rehearsed.time, QTime(0, 0));

        ResetGameStateForTest();
        RecordingView given;
        {
            ScopedView scoped(given);
            GiveStartingValues(NormalLevel);
        }
        QVERIFY(given.calls.size() > 20);
        QCOMPARE(rehearsed.calls.size(), given.calls.size() + 1);
        QCOMPARE(rehearsed.calls.mid(0, given.calls.size()), given.calls);
        QCOMPARE(rehearsed.calls.last(), QStringLiteral("time 1 января 2001 г. - 00:00"));
    }

    void startingValues() {
        bool viewClosedWhileAsking = false;
        QTime timeWhileAsking;
        startGame(QStringLiteral("Прежний"));
        Game().GameTime = QTime(7, 0);
        GameWindows().askPlayer = [&] {
            viewClosedWhileAsking = !shown().loaded() && !shown().clockRunning();
            scripted().advance(2000);
            timeWhileAsking = Game().GameTime;
            return PlayerChoice{QStringLiteral("Маша"), 2};
        };
        NewGame();
        QVERIFY(viewClosedWhileAsking);
        QCOMPARE(timeWhileAsking, QTime(7, 0)); // no clock while the name is asked

        QCOMPARE(Game().PlayerName, QStringLiteral("Маша"));
        QCOMPARE(shown().playerName, QStringLiteral("Маша"));
        QCOMPARE(shown().money, 15);
        QCOMPARE(shown().valueOf(PlayerValue::Happy), 25);
        QCOMPARE(shown().valueOf(PlayerValue::EatLevel), 75);
        QCOMPARE(shown().valueOf(PlayerValue::Health), 40);
        for (PlayerValue vital : {PlayerValue::Happy, PlayerValue::EatLevel, PlayerValue::Health})
            QVERIFY(!shown().alarmOf(vital));
        QCOMPARE(shown().valueOf(PlayerValue::Education), 20);
        QCOMPARE(StatusName(shown().status), QStringLiteral("BEGIN"));
        QCOMPARE(shown().speed, QStringLiteral("Скорость игры: Нормальная"));
        QCOMPARE(shown().levelLabel, QStringLiteral("Сложность: Лёгкая"));
        QCOMPARE(shown().work, qint16(0));
        QCOMPARE(shown().workTitle, QStringLiteral("Безработный"));
        QCOMPARE(shown().workPay, qint16(0));
        QCOMPARE(shown().family, QStringLiteral("NO WIFE"));
        QCOMPARE(Game().WinMoney, qint16(5000));
        QCOMPARE(Game().GameDate, QDate(2001, 1, 1));
        QCOMPARE(Game().GameTime, QTime(0, 0));
        // The loading tick ran on the previous game's clock.
        QCOMPARE(shown().time, QTime(7, 30));
        QVERIFY(shown().clockRunning());
        scripted().advance(250);
        QCOMPARE(GameTimeText(shown().date, shown().time),
                 QStringLiteral("1 января 2001 г. - 00:30"));
    }

    void difficulty_data() { levelRows(); }
    void difficulty() {
        QFETCH(int, level);
        QFETCH(int, winMoney);
        QFETCH(QString, label);
        startGame(QStringLiteral("Вася"), level == 1 ? 0 : 1);
        // A level chosen during a game applies at once.
        SetGameLevel(qint16(level));
        QCOMPARE(Game().GameLevel, qint16(level));
        QCOMPARE(Game().WinMoney, qint16(winMoney));
        QCOMPARE(shown().level, qint16(level));
        QCOMPARE(shown().levelLabel, label);
    }

    void newGameAtEachLevel_data() { levelRows(); }
    void newGameAtEachLevel() {
        QFETCH(int, level);
        QFETCH(int, winMoney);
        QFETCH(QString, label);
        startGame(QStringLiteral("Вася"), level);
        QCOMPARE(Game().GameLevel, qint16(level));
        QCOMPARE(Game().WinMoney, qint16(winMoney));
        QCOMPARE(shown().levelLabel, label);
        QVERIFY(scripted().boxes.isEmpty());
    }

    void noLevelChosenFallsBackToNormal() {
        startGame(QStringLiteral("Вася"), 0);
        SetGameLevel(-1);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("Ты чё, ослеп???"));
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("Вы не выбрали уровень сложности игры. Сложность будет "
                                "установлена по-умелчанию (нормальная)"));
        QCOMPARE(Game().WinMoney, qint16(10000));
        SetGameLevel(5);
        QCOMPARE(Game().GameLevel, qint16(1));
        QCOMPARE(scripted().boxes.size(), 1);
    }

    void computerStartsEmpty() {
        Game().HardLevel = {10, 7, 7, 7, 6, 6, 6, 6, 4};
        Game().SoftLevel = {8, 4, 5, 4, 5, 6};
        Game().SoftSize = 300;
        startGame();
        // The empty rungs cost nothing: the money stays at its start.
        QCOMPARE(Game().Money, 15);
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(Game().HardLevel, (std::array<qint16, 9>{}));
        QCOMPARE(Game().SoftLevel, (std::array<qint16, 6>{}));
        QCOMPARE(Game().SoftSize, qint16(0));
        for (const QString& device : shown().hardware)
            QCOMPARE(device, QStringLiteral("Нет вооще"));
        for (const QString& program : shown().software)
            QCOMPARE(program, QStringLiteral("Нет вооще"));
        QCOMPARE(shown().diskUsage, qint16(0));
    }

    void schoolIsKeptAcrossGames() {
        startGame();
        Game().School = True;
        Game().Courses = False;
        nextPlayer() = {QStringLiteral("Второй"), 1};
        const int asked = namesAsked();
        SetHealth(-50);
        QCOMPARE(namesAsked(), asked + 1);
        QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
        QCOMPARE(Game().School, True);
        QCOMPARE(Game().Courses, False);
    }

    void deathInANestedTickStartsOneNewGame() {
        startGame(QStringLiteral("Первый"));
        scripted().clearRecords();
        int hoursSeenWhileDeathMessageOpen = -1;
        int hours = 0;
        int asked = 0;
        TickHooks().hourly = [&] {
            ++hours;
            if (Game().PlayerName == QStringLiteral("Первый"))
                SetHealth(-100);
        };
        // The first box stands for any message of the game: the player reads it
        // for three seconds, and a tick under it kills. The death message is
        // read for two seconds, with more ticks under it.
        scripted().answerBox(MsgAnswer::Ok, 3000);
        int hoursWhenDeathMessageOpened = -1;
        scripted().answerBox(MsgAnswer::Ok, 2000, [&] { hoursWhenDeathMessageOpened = hours; });
        GameWindows().askPlayer = [&] {
            ++asked;
            hoursSeenWhileDeathMessageOpen = hours;
            return PlayerChoice{QStringLiteral("Второй"), 1};
        };
        Game().GameTime = QTime(10, 0);
        MsgBox(QStringLiteral("Новость"), QStringLiteral("Заголовок"), MsgIcon::Information);

        QCOMPARE(asked, 1);
        QCOMPARE(scripted().boxes.size(), 2);
        QCOMPARE(scripted().boxes.at(1).title, QStringLiteral("Дара Тимина"));
        QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
        QCOMPARE(Game().Health, qint16(40));
        // No events ran while the death message was open.
        QCOMPARE(hoursSeenWhileDeathMessageOpen, hoursWhenDeathMessageOpened);
        // The new game's clock ran on under the first box.
        QVERIFY(hours > hoursSeenWhileDeathMessageOpen);
    }
};

QTEST_MAIN(TestNewGame)
#include "test_newGame.moc"
