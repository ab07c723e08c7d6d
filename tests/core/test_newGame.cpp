// The name dialog, the starting values, the difficulty and the sound nesting
// of deaths and new games.
#include "core/clock.h"
#include "core/difficulty.h"
#include "core/frmPause.h"
#include "core/hooks.h"
#include "core/startUp.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "recordingView.h"
#include "support/palette.h"
#include "tableControls.h"

#include <QMenuBar>
#include <QScreen>

class TestNewGame : public GameTest {
    Q_OBJECT
public:
    TestNewGame() : GameTest(From::ProgramStart) {}

private slots:
    // The program's very first game: every test starts without one.
    void firstStartShowsNoDateBeforeTheGame() {
        // Guards the premise: with a main window left from an earlier test, the creation tick
        // checked below would not be the first.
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
        // The creation tick ran at the load, on the clock of no game yet.
        QCOMPARE(labelOf(*main, "lblTime")->text(), QStringLiteral("1 января 2001 г. - 00:00"));
        QCOMPARE(labelOf(*main, "lblMoney")->text(), QStringLiteral("$15"));
    }

    // The name dialog lets go of its window system's window once the name is
    // taken, before the main window shows, and of its object and controls
    // once the event loop gets back to it: the level chosen is the game's
    // already. The next new game builds it anew on a window of its own, as a
    // freshly loaded dialog shows: the prompt, selected, and "Нормальный".
    // (It was kept hidden for the whole game, with what the player chose.)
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
        QVERIFY(LoadedForm<frmMain>()->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!taken);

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

    // The main window drawn ahead is told, before OK, what the new game will
    // show it, exactly as the new game's values tell it, and the time; the
    // game's record and the installed view stay as they were.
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

    // Nothing is left once the controls are dropped, so the entry is refused like an empty one and
    // the second scripted name is used.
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
        const QRect area = main.screen()->availableGeometry();
        QVERIFY(qAbs(main.geometry().center().x() - area.center().x()) <= 4);
        QVERIFY(qAbs(main.geometry().center().y() - area.center().y()) <= 4);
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
        QCOMPARE(Game().WinMoney, qint16(5000));
        QCOMPARE(Game().GameDate, QDate(2001, 1, 1));
        QCOMPARE(Game().GameTime, QTime(0, 0));
        // The creation tick ran on the previous game's clock.
        QCOMPARE(labelOf(main, "lblTime")->text().right(5), QStringLiteral("07:30"));
        scripted().advance(250);
        QCOMPARE(labelOf(main, "lblTime")->text(), QStringLiteral("1 января 2001 г. - 00:30"));
    }

    void difficulty_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("winMoney");
        QTest::addColumn<QString>("label");
        QTest::newRow("hard") << 0 << 30000 << "Сложность: Сложная";
        QTest::newRow("normal") << 1 << 10000 << "Сложность: Нормальная";
        QTest::newRow("easy") << 2 << 5000 << "Сложность: Лёгкая";
    }
    void difficulty() {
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

    void nameDialogListsTheLevels_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::newRow("hard") << 0 << "Сложность: Сложная";
        QTest::newRow("normal") << 1 << "Сложность: Нормальная";
        QTest::newRow("easy") << 2 << "Сложность: Лёгкая";
    }
    void nameDialogListsTheLevels() {
        QFETCH(int, index);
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

    // Starting at hard makes the fallback visible: 30000 has to become 10000. In Qt, -1 is a combo
    // box's index when nothing is selected.
    void noLevelChosenFallsBackToNormal() {
        startGame(QStringLiteral("Вася"), 0);
        SetGameLevel(-1);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("Ты чё, ослеп???"));
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("Вы не выбрали уровень сложности игры. Сложность будет "
                                "установлена по-умелчанию (нормальная)"));
        QCOMPARE(Game().WinMoney, qint16(10000));
        // An index past the last level also ends at normal, but without a message: the box count
        // stays at 1.
        SetGameLevel(5);
        QCOMPARE(Game().GameLevel, qint16(1));
        QCOMPARE(scripted().boxes.size(), 1);
    }

    // Non-zero values go in first, so the zeros found afterwards must come from the start of the
    // game.
    void computerStartsEmpty() {
        Game().HardLevel = {10, 7, 7, 7, 6, 6, 6, 6, 4};
        Game().SoftLevel = {8, 4, 5, 4, 5, 6};
        Game().SoftSize = 300;
        startGame();
        frmMain& main = Form<frmMain>();
        // The empty rungs cost nothing: the money stays at its start.
        QCOMPARE(Game().Money, 15);
        QVERIFY(scripted().boxes.isEmpty());
        // Empty braces give an array of zeros. The outer parentheses keep the comma in the
        // template arguments from splitting the macro's arguments.
        QCOMPARE(Game().HardLevel, (std::array<qint16, 9>{}));
        QCOMPARE(Game().SoftLevel, (std::array<qint16, 6>{}));
        QCOMPARE(Game().SoftSize, qint16(0));
        for (int slot = 0; slot < HardSlotCount; ++slot)
            QCOMPARE(labelOf(main, "lblhard", slot)->text(), QStringLiteral("Нет вооще"));
        for (const QLabel* label :
             {labelOf(main, "lblOs"), labelOf(main, "lblProg"), labelOf(main, "lblAntiv"),
              labelOf(main, "lblGraphic"), labelOf(main, "lblInet"), labelOf(main, "lblGames")})
            QCOMPARE(label->text(), QStringLiteral("Нет вооще"));
        QCOMPARE(labelOf(main, "lblOther")->text(), QStringLiteral("0 Мб"));
    }

    void cancelEndsTheProgram() {
        startGame();
        // The handler is called directly: the scripted exit unwinds as an
        // exception, which must not pass through Qt's event delivery.
        scripted().onModal(
            [](QWidget& window) { static_cast<frmPlayerName&>(window).Command2_Click(); });
        // NewGame() does not return here: the exit leaves it as a ProgramExit, so no new game is
        // set up after Cancel.
        QVERIFY_THROWS_EXCEPTION(ProgramExit, NewGame());
        // Nothing asked whether to save.
        QVERIFY(scripted().boxes.isEmpty());
    }

    // The flags get opposite values, so resetting both to the same value would fail. The new game
    // is reached through a death, -50 being the highest health that kills.
    void schoolIsKeptAcrossGames() {
        startGame();
        Game().School = True;
        Game().Courses = False;
        scriptNameDialog(QStringLiteral("Второй"));
        SetHealth(-50);
        QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
        QCOMPARE(Game().School, True);
        QCOMPARE(Game().Courses, False);
    }

    void deathInANestedTickStartsOneNewGame() {
        startGame(QStringLiteral("Первый"));
        scripted().clearRecords();
        int hoursSeenWhileDeathMessageOpen = -1;
        int hours = 0;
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
        scripted().onModal([&](QWidget& window) {
            hoursSeenWhileDeathMessageOpen = hours;
            auto& dialog = static_cast<frmPlayerName&>(window);
            nameBox(dialog)->setText(QStringLiteral("Второй"));
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
        Game().GameTime = QTime(10, 0);
        MsgBox(QStringLiteral("Новость"), QStringLiteral("Заголовок"), MsgIcon::Information);

        QCOMPARE(scripted().modalsShown, QStringList{"frmPlayerName"});
        QCOMPARE(scripted().boxes.size(), 2);
        QCOMPARE(scripted().boxes.at(1).title, QStringLiteral("Дара Тимина"));
        QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
        QCOMPARE(Game().Health, qint16(40));
        // No events ran while the death message was open.
        QCOMPARE(hoursSeenWhileDeathMessageOpen, hoursWhenDeathMessageOpened);
        // The new game's clock ran on under the first box.
        QVERIFY(hours > hoursSeenWhileDeathMessageOpen);
    }

    void newGameFromInsideTheTickKeepsTheWindow() {
        startGame(QStringLiteral("Первый"));
        // QPointer turns null when its object is deleted, so a new window at the same address
        // could not pass for the old one.
        QPointer<frmMain> before(&Form<frmMain>());
        TickHooks().rating = [] { return qint16(59); };
        Game().Money = 20000;
        Game().Work = 12;
        scriptNameDialog(QStringLiteral("Второй"));
        // One tick is enough: with the rating, money and work set above, it leads to the new game
        // while the tick is still running.
        scripted().advance(250);
        Game().Work = 0;
        QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
        QVERIFY(before);
        QCOMPARE(before.data(), &Form<frmMain>());
        QVERIFY(Form<frmMain>().isVisible());
    }
};

// As the class lives in a .cpp file, the .moc include must follow it to supply the meta-object
// code that Q_OBJECT declares.
QTEST_MAIN(TestNewGame)
#include "test_newGame.moc"
