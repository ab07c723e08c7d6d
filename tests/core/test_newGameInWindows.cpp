// A new game in the windows: the name dialog, the main window built while the
// name is typed, its title, place and colours, and the difficulty menu.
#include "core/clock.h"
#include "core/difficulty.h"
#include "core/frmPause.h"
#include "core/hooks.h"
#include "core/levelRows.h"
#include "core/startUp.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "support/palette.h"
#include "tableControls.h"

#include <QMenuBar>
#include <QScreen>

namespace {

bool centredOnItsScreen(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    return qAbs(window.geometry().center().x() - area.center().x()) <= 4 &&
           qAbs(window.geometry().center().y() - area.center().y()) <= 4;
}

} // namespace

class TestNewGameInWindows : public GameTest {
    Q_OBJECT
public:
    TestNewGameInWindows() : GameTest(From::ProgramStart) {}

private slots:
    // The program's very first game: every test starts without one.
    void firstStartShowsNoDateBeforeTheGame() {
        QVERIFY(!LoadedForm<frmMain>());
        startGame();
        // The tick that created the window ran on the clock of no game yet.
        QCOMPARE(mainLabel("lblTime")->text(), QStringLiteral("1 января 2001 г. - 00:00"));
    }

    // The first game builds the main window while the player types his name,
    // once the dialog has been painted, and then draws it unseen; it is
    // loaded, ticks and is shown only after OK, exactly as a window built at
    // OK is. A player who presses OK at once finds it built, not yet drawn.
    void mainWindowIsBuiltWhileTheNameIsTyped_data() {
        QTest::addColumn<bool>("painted");
        QTest::addColumn<bool>("typed");
        QTest::newRow("OK after the dialog has been painted") << true << true;
        QTest::newRow("OK the moment the dialog has been painted") << true << false;
        QTest::newRow("OK before the dialog has been painted") << false << false;
    }
    void mainWindowIsBuiltWhileTheNameIsTyped() {
        QFETCH(bool, painted);
        QFETCH(bool, typed);
        bool builtBeforeEvents = true, builtAhead = false, loadedAhead = true, shownAhead = true,
             clockAhead = true, drawnAhead = false;
        const frmMain* ahead = nullptr;
        scripted().onModal([&](QWidget& window) {
            auto& dialog = static_cast<frmPlayerName&>(window);
            builtBeforeEvents = FormCreated<frmMain>();
            if (painted) {
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                dialog.repaint();
                QCoreApplication::processEvents();
                builtAhead = FormCreated<frmMain>();
                if (builtAhead) {
                    frmMain& main = FormObject<frmMain>();
                    ahead = &main;
                    // The drawing follows from the queue, while the player
                    // is still typing: it has made the window's own window.
                    for (int turn = 0; typed && turn < 5 && !drawnAhead; ++turn) {
                        QCoreApplication::processEvents();
                        drawnAhead = main.testAttribute(Qt::WA_WState_Created);
                    }
                    loadedAhead = LoadedForm<frmMain>() != nullptr;
                    shownAhead = main.isVisible();
                    clockAhead = main.clockRunning();
                }
            }
            nameBox(dialog)->setText(QStringLiteral("Вася"));
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
        Main();
        QVERIFY(!builtBeforeEvents);
        if (painted) {
            QVERIFY(builtAhead);
            QCOMPARE(drawnAhead, typed);
            QVERIFY(!loadedAhead);
            QVERIFY(!shownAhead);
            QVERIFY(!clockAhead);
        }
        // Whatever was still queued finds the window built and builds no other.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        frmMain* main = LoadedForm<frmMain>();
        QVERIFY(main);
        if (painted)
            QCOMPARE(main, ahead);
        QVERIFY(main->isVisible());
        QVERIFY(main->clockRunning());
        QCOMPARE(main->windowTitle(), QStringLiteral("Tarnovel Quillmoret 1.5 - Вася"));
        QCOMPARE(main->size(), main->fixedSize());
        // Its place worked out while the name was typed, or at OK.
        QVERIFY(centredOnItsScreen(*main));
        // The creation tick ran at the load, on the clock of no game yet.
        QCOMPARE(labelOf(*main, "lblTime")->text(), QStringLiteral("1 января 2001 г. - 00:00"));
        QCOMPARE(labelOf(*main, "lblMoney")->text(), QStringLiteral("$15"));
    }

    // The name dialog lets go of its window system's window once the name is
    // taken, before the main window shows, and of its object and controls
    // once the main window's first frame is on the screen, which their
    // deletion would only hold up: the level chosen is the game's already. The next new game builds
    // it anew on a window of its own, as a freshly loaded dialog shows: the prompt, selected, and
    // "Нормальный". (It was kept hidden for the whole game, with what the player chose.)
    void nameDialogLetsGoOfItselfOnceTheNameIsTaken() {
        QPointer<frmPlayerName> taken;
        bool windowGoneAtOnce = false;
        scripted().onModal([&](QWidget& window) {
            auto& dialog = static_cast<frmPlayerName&>(window);
            taken = &dialog;
            nameBox(dialog)->setText(QStringLiteral("Вася"));
            levelList(dialog)->setCurrentIndex(2);
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
        GameWindows().showMainWindow = [&, shown = GameWindows().showMainWindow] {
            windowGoneAtOnce = taken && taken->isHidden() && !taken->windowHandle() &&
                               !taken->testAttribute(Qt::WA_WState_Created);
            shown();
        };
        NewGame();
        QVERIFY(windowGoneAtOnce);
        QVERIFY(!FormCreated<frmPlayerName>());
        QCOMPARE(Game().GameLevel, qint16(2));
        frmMain* main = LoadedForm<frmMain>();
        QVERIFY(main->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(taken);
        QVERIFY(taken->isHidden());
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // Gone once the main window's first frame is on the screen.
        QVERIFY(QTest::qWaitFor([&] { return !taken; }));

        bool shownAnew = false;
        scripted().onModal([&](QWidget& window) {
            auto& shown = static_cast<frmPlayerName&>(window);
            shownAnew = shown.isVisible() && shown.windowHandle() &&
                        shown.testAttribute(Qt::WA_WState_Created) &&
                        nameBox(shown)->text() == QStringLiteral("Введите Ваше имя") &&
                        nameBox(shown)->selectedText() == nameBox(shown)->text() &&
                        levelList(shown)->currentIndex() == 1;
            nameBox(shown)->setText(QStringLiteral("Петя"));
            QTest::mouseClick(okButton(shown), Qt::LeftButton);
        });
        NewGame();
        QVERIFY(shownAnew);
        QVERIFY(!FormCreated<frmPlayerName>());
        QCOMPARE(Game().PlayerName, QStringLiteral("Петя"));
        QCOMPARE(Game().GameLevel, qint16(1));
    }

    // The main window built ahead and drawn unseen stands at its design when
    // it loads for the first time, which does not apply the design again: it
    // looks as it does at a later load, which does.
    void firstLoadFindsTheMainWindowAtItsDesign() {
        auto looks = [] {
            QStringList all;
            for (const QWidget* control : Form<frmMain>().client()->findChildren<QWidget*>()) {
                QString text;
                if (auto* label = qobject_cast<const QLabel*>(control))
                    text = label->text();
                else if (auto* button = qobject_cast<const QPushButton*>(control))
                    text = button->text();
                // The load's tick writes the time.
                if (control->objectName() == QLatin1String("lblTime"))
                    text.clear();
                const QPalette palette = control->palette();
                all << QStringLiteral("%1 [%2] %3 %4 %5 %6 %7 %8")
                           .arg(control->objectName(), text)
                           .arg(QVariant(control->geometry()).toString(),
                                control->font().toString(),
                                palette.color(QPalette::WindowText).name(),
                                palette.color(QPalette::Window).name())
                           .arg(control->isEnabled())
                           .arg(control->isVisibleTo(control->parentWidget()));
            }
            return all;
        };
        QVERIFY(!FormCreated<frmMain>());
        FormObject<frmMain>().prepareFirstPaint();
        const QStringList first = looks();
        QVERIFY(first.size() > 40);
        Form<frmMain>().unload();
        QCOMPARE(looks(), first);
    }

    void nameValidation_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("rejected");
        QTest::newRow("untouched prompt") << "Введите Ваше имя" << true;
        QTest::newRow("prompt with something added") << "Введите Ваше имя!" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("prompt in small letters") << "введите ваше имя" << false;
        QTest::newRow("one space") << " " << false;
        QTest::newRow("ordinary name") << "Петя" << false;
    }
    void nameValidation() {
        QFETCH(QString, typed);
        QFETCH(bool, rejected);
        QString textOnSecondShow, selectionOnSecondShow;
        scriptNameDialog(typed);
        if (rejected) {
            scripted().onModal([&](QWidget& window) {
                auto& dialog = static_cast<frmPlayerName&>(window);
                textOnSecondShow = nameBox(dialog)->text();
                selectionOnSecondShow = nameBox(dialog)->selectedText();
                nameBox(dialog)->setText(QStringLiteral("Вася"));
                QTest::mouseClick(okButton(dialog), Qt::LeftButton);
            });
        }
        NewGame();
        if (rejected) {
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().title, QStringLiteral("Внимание"));
            QCOMPARE(scripted().boxes.first().text, QStringLiteral("Введите корректное имя"));
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Exclamation);
            QCOMPARE(textOnSecondShow, typed);
            QCOMPARE(selectionOnSecondShow, typed);
            QCOMPARE(Game().PlayerName, QStringLiteral("Вася"));
        } else {
            QVERIFY(scripted().boxes.isEmpty());
            QCOMPARE(Game().PlayerName, typed);
        }
        QCOMPARE(scripted().modalsShown.size(), rejected ? 2 : 1);
    }

    void nameDropsControlsAndBidiMarks_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("name");
        QTest::newRow("line breaks") << "Ва\r\nся\n"
                                     << "Вася";
        QTest::newRow("tab and NUL") << QString("Ва\tс") + QChar(0) + "я"
                                     << "Вася";
        QTest::newRow("other controls") << QString("\x1b[31mВася\x7f") + QChar(0x85) << "[31mВася";
        QTest::newRow("right-to-left override")
            << QString(QChar(0x202E)) + "ясаВ" + QChar(0x202C) << "ясаВ";
        QTest::newRow("isolates and marks")
            << QString(QChar(0x2067)) + "Ва" + QChar(0x200F) + "ся" + QChar(0x2069) << "Вася";
        QTest::newRow("line separator") << QString("Ва") + QChar(0x2028) + "ся"
                                        << "Вася";
        QTest::newRow("letters of any script stay") << "Ёж Zoë 李"
                                                    << "Ёж Zoë 李";
    }
    void nameDropsControlsAndBidiMarks() {
        QFETCH(QString, pasted);
        QFETCH(QString, name);
        QString shown;
        scripted().onModal([&](QWidget& window) {
            auto& dialog = static_cast<frmPlayerName&>(window);
            // Pasting replaces the selected prompt, as typing does.
            nameBox(dialog)->selectAll();
            nameBox(dialog)->insert(pasted);
            shown = nameBox(dialog)->text();
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
        NewGame();
        QCOMPARE(shown, name);
        QCOMPARE(Game().PlayerName, name);
        QCOMPARE(Form<frmMain>().windowTitle(),
                 QStringLiteral("Tarnovel Quillmoret 1.5 - ") + name);
    }

    void nameOfControlsOnlyIsRejected() {
        scriptNameDialog(QStringLiteral("\t\r\n"));
        scriptNameDialog(QStringLiteral("Вася"));
        NewGame();
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().text, QStringLiteral("Введите корректное имя"));
        QCOMPARE(Game().PlayerName, QStringLiteral("Вася"));
    }

    void newGameShowsTheWindowRestoredAndCentred_data() {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("minimised from the pause window") << true;
        QTest::newRow("moved by the player") << false;
    }
    void newGameShowsTheWindowRestoredAndCentred() {
        QFETCH(bool, minimised);
        startGame();
        frmMain& main = Form<frmMain>();
        main.move(main.pos() + QPoint(70, -40));
        if (minimised) {
            scripted().onModal([](QWidget& window) {
                auto& pause = static_cast<frmPause&>(window);
                QTest::mouseClick(control(pause, "Command3"), Qt::LeftButton);
                QTest::mouseClick(control(pause, "Command1"), Qt::LeftButton);
            });
            PauseGame();
            QVERIFY(main.isMinimized());
        }
        startGame(QStringLiteral("Второй"));
        QVERIFY(main.isVisible());
        QVERIFY(!main.isMinimized());
        QCOMPARE(main.windowState(), Qt::WindowNoState);
        QVERIFY(centredOnItsScreen(main));
    }

    void startingValues() {
        QString initialText, initialSelection, initialLevel;
        bool mainWindowClosed = false;
        QTime timeWhileAsking;
        startGame(QStringLiteral("Прежний"));
        Game().GameTime = QTime(7, 0);
        scripted().onModal([&](QWidget& window) {
            auto& dialog = static_cast<frmPlayerName&>(window);
            initialText = nameBox(dialog)->text();
            initialSelection = nameBox(dialog)->selectedText();
            initialLevel = levelList(dialog)->currentText();
            mainWindowClosed = LoadedForm<frmMain>() == nullptr;
            scripted().advance(2000);
            timeWhileAsking = Game().GameTime;
            nameBox(dialog)->setText(QStringLiteral("Маша"));
            levelList(dialog)->setCurrentIndex(2);
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
        NewGame();
        QCOMPARE(initialText, QStringLiteral("Введите Ваше имя"));
        QCOMPARE(initialSelection, initialText);
        QCOMPARE(initialLevel, QStringLiteral("Нормальный"));
        QVERIFY(mainWindowClosed);
        QCOMPARE(timeWhileAsking, QTime(7, 0)); // no clock while the dialog is open

        frmMain& main = Form<frmMain>();
        QVERIFY(main.isVisible());
        QCOMPARE(main.windowTitle(), QStringLiteral("Tarnovel Quillmoret 1.5 - Маша"));
        const QList<std::pair<const QLabel*, QString>> labels = {
            {labelOf(main, "lblMoney"), "$15"},
            {labelOf(main, "lblHappy"), "25%"},
            {labelOf(main, "lblEat"), "75%"},
            {labelOf(main, "lblHealth"), "40%"},
            {labelOf(main, "lblEducation"), "20%"},
            {labelOf(main, "lblStatus"), "BEGIN"},
            {labelOf(main, "lblGameSpeed"), "Скорость игры: Нормальная"},
            {labelOf(main, "lblGameLevel"), "Сложность: Лёгкая"},
            {labelOf(main, "lblCurrWork"), "Работа: Безработный ($0/день)"},
            {labelOf(main, "lblFamily"), "NO WIFE"},
        };
        for (const auto& [label, text] : labels) {
            QCOMPARE(label->text(), text);
            QCOMPARE(textColour(label), NormalColour);
        }
        // The creation tick ran on the previous game's clock.
        QCOMPARE(labelOf(main, "lblTime")->text().right(5), QStringLiteral("07:30"));
        scripted().advance(250);
        QCOMPARE(labelOf(main, "lblTime")->text(), QStringLiteral("1 января 2001 г. - 00:30"));
    }

    void difficultyMenu_data() { levelRows(); }
    void difficultyMenu() {
        QFETCH(int, level);
        QFETCH(int, winMoney);
        QFETCH(QString, label);
        startGame(QStringLiteral("Вася"), level == 1 ? 0 : 1);
        // The difficulty menu applies the level at once during a game.
        QMenu* menu = menuNamed(QStringLiteral("Уровень игры"));
        QVERIFY(menu);
        menu->actions().at(level)->trigger();
        QCOMPARE(Game().GameLevel, qint16(level));
        QCOMPARE(Game().WinMoney, qint16(winMoney));
        QCOMPARE(mainLabel("lblGameLevel")->text(), label);
    }

    void nameDialogListsTheLevels_data() { levelRows(); }
    void nameDialogListsTheLevels() {
        QFETCH(int, level);
        const int index = level;
        QFETCH(QString, label);
        QStringList items;
        scripted().onModal([&](QWidget& window) {
            auto& dialog = static_cast<frmPlayerName&>(window);
            for (int item = 0; item < levelList(dialog)->count(); ++item)
                items << levelList(dialog)->itemText(item);
            nameBox(dialog)->setText(QStringLiteral("Вася"));
            levelList(dialog)->setCurrentIndex(index);
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
        NewGame();
        QCOMPARE(items, (QStringList{"Сложный", "Нормальный", "Простой"}));
        // The item's place in the list is the level it gives.
        QCOMPARE(Game().GameLevel, qint16(index));
        QCOMPARE(mainLabel("lblGameLevel")->text(), label);
    }

    void cancelEndsTheProgram() {
        startGame();
        // The handler is called directly: the scripted exit unwinds as an
        // exception, which must not pass through Qt's event delivery.
        scripted().onModal(
            [](QWidget& window) { static_cast<frmPlayerName&>(window).Command2_Click(); });
        QVERIFY_THROWS_EXCEPTION(ProgramExit, NewGame());
        // Nothing asked whether to save.
        QVERIFY(scripted().boxes.isEmpty());
    }

    void newGameFromInsideTheTickKeepsTheWindow() {
        startGame(QStringLiteral("Первый"));
        QPointer<frmMain> before(&Form<frmMain>());
        TickHooks().rating = [] { return qint16(59); };
        Game().Money = 20000;
        Game().Work = 12;
        scriptNameDialog(QStringLiteral("Второй"));
        scripted().advance(250);
        Game().Work = 0;
        QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
        QVERIFY(before);
        QCOMPARE(before.data(), &Form<frmMain>());
        QVERIFY(Form<frmMain>().isVisible());
    }
};

QTEST_MAIN(TestNewGameInWindows)
#include "test_newGameInWindows.moc"
