// The lives file's row for a life that the player ends in a window: a new
// game from the menu, quitting from the menu, closing the main window after
// saving, and cancelling a new game's name dialog.
#include "chronicle/endedLife.h"
#include "gameFixture.h"
#include "gameTest.h"

enum class WindowEnding { NewGameMenu, ExitMenu, CloseSaved, NameDialogCancelled };

Q_DECLARE_METATYPE(LifeEnd)
Q_DECLARE_METATYPE(WindowEnding)

class TestLifeEndsInWindows : public GameTest {
    Q_OBJECT
public:
    TestLifeEndsInWindows() : GameTest(From::ProgramStart) {}

protected:
    void setUp() override { m_folder = ownDataFolder(); }

private:
    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    void aRowForEachWayAGameEnds_data() {
        QTest::addColumn<WindowEnding>("way");
        QTest::addColumn<LifeEnd>("end");
        QTest::newRow("a new game from the menu") << WindowEnding::NewGameMenu << LifeEnd::NewGame;
        QTest::newRow("quitting from the menu without saving")
            << WindowEnding::ExitMenu << LifeEnd::Quit;
        QTest::newRow("closing the window after saving")
            << WindowEnding::CloseSaved << LifeEnd::Quit;
        QTest::newRow("a new game's name dialog cancelled")
            << WindowEnding::NameDialogCancelled << LifeEnd::Quit;
    }
    void aRowForEachWayAGameEnds() {
        QFETCH(WindowEnding, way);
        QFETCH(LifeEnd, end);
        liveALifeToEnd(m_folder->filePath(QStringLiteral("early.QZV")));
        if (end != LifeEnd::Quit)
            scriptNameDialog(QStringLiteral("Петя"));
        switch (way) {
        case WindowEnding::NewGameMenu:
            mainMenuItem(QStringLiteral("Файл"), QStringLiteral("Новая игра"))->trigger();
            break;
        case WindowEnding::ExitMenu:
            scripted().answerBox(MsgAnswer::No);
            QVERIFY_THROWS_EXCEPTION(
                ProgramExit,
                mainMenuItem(QStringLiteral("Файл"), QStringLiteral("Выход"))->trigger());
            break;
        case WindowEnding::CloseSaved: {
            // The save comes first; the life ends after it, as the program does.
            std::optional<std::size_t> rowsAtSave;
            GameSaving().saveGame = [&rowsAtSave] { rowsAtSave = ReadLives().lives.size(); };
            scripted().answerBox(MsgAnswer::Yes);
            // What closing the window calls; the scripted end of the program
            // must not unwind through the toolkit's event delivery.
            QVERIFY_THROWS_EXCEPTION(ProgramExit, Form<frmMain>().Form_Unload());
            QCOMPARE(rowsAtSave, std::optional<std::size_t>(0));
            break;
        }
        case WindowEnding::NameDialogCancelled:
            scripted().onModal(
                [](QWidget& window) { static_cast<frmPlayerName&>(window).Command2_Click(); });
            QVERIFY_THROWS_EXCEPTION(ProgramExit, NewGame());
            break;
        }
        checkEndedLife(end, 3);
    }
};

QTEST_MAIN(TestLifeEndsInWindows)
#include "test_lifeEndsInWindows.moc"
