// The save and load dialog and its commands, as the player meets them: from
// the "Файл" menu, the pause window and the closing question; picking,
// typing, cancelling, hostile names, and loading what was listed.
#include "core/clock.h"
#include "core/frmPause.h"
#include "gameFixture.h"
#include "saves/frmLocGame.h"
#include "saves/player.h"
#include "saves/saveFile.h"
#include "saves/saveFolder.h"
#include "support/codepage.h"
#include "support/files.h"
#include "tableControls.h"
#include "ui/language.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Action = std::function<void(frmLocGame&)>;

// The real folder beside the program, which the tests fill and delete. That is why initTestCase
// first moves the player's own games out of it.
QString saveFolder() {
    return AddBackslash(AppFolder()) + QStringLiteral("SAVE");
}

// Takes the file name with its extension, since the tests need control over the extension's letter
// case.
QString saved(const QString& file) {
    return AddBackslash(saveFolder()) + file;
}

// Hidden files are counted so that a save with a leading dot shows up. Sorting by name lets the
// result be compared with a fixed list, in which a game's QZL stands before its QZV. A folder that
// doesn't exist gives an empty list.
QStringList filesInSave() {
    return QDir(saveFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A failed QVERIFY here marks the test as failed but returns from this helper alone, so the caller
// goes on. The file is flushed and closed when the function ends. The one-byte default does for
// files that are listed or overwritten and not loaded.
void touch(const QString& path, const QByteArray& bytes = "x") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The texts come in the order of the rows, so an index in this list is also the row to give to
// clickEntry.
QStringList entries(const frmLocGame& dialog) {
    QStringList texts;
    for (int row = 0; row < control<QListWidget>(dialog, "List1")->count(); ++row)
        texts << control<QListWidget>(dialog, "List1")->item(row)->text();
    return texts;
}

// A saved game whose player is named after it, so that a load shows which file it read.
QByteArray gameNamed(const QString& name) {
    // The running game is borrowed for the composing: its name is changed, the bytes are made, and
    // the name is put back. Without the last step a test that checks the player's name after a
    // load could pass on a leftover.
    GameState& game = Game();
    const QString kept = game.PlayerName;
    game.PlayerName = name;
    const QByteArray bytes = ComposeSaveFile(game);
    game.PlayerName = kept;
    return bytes;
}

// Nobody has the write bit, and the rights for others matter because, when the tests run as root,
// the game is played as a user who doesn't own the folder. The execute bits are needed to open
// files inside it.
constexpr QFile::Permissions ReadOnlyFolder =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
// The owner's write bit is what lets the tests empty the folder again.
constexpr QFile::Permissions OpenFolder = ReadOnlyFolder | QFile::WriteOwner;

// The click goes to the viewport because the rows are drawn there and visualItemRect answers in
// its coordinates. The row has to exist.
void clickEntry(frmLocGame& dialog, int row) {
    QListWidget* list = control<QListWidget>(dialog, "List1");
    const QRect place = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// What the player does in the dialog, run while it is open.
void inDialog(Action action) {
    // The cast is unchecked, so the next modal window to open must be this dialog. Actions often
    // hold references to a test's locals, and so have to run before that test returns.
    scripted().onModal([action = std::move(action)](QWidget& window) {
        action(static_cast<frmLocGame&>(window));
    });
}

// The name is captured by value because the action runs later, when the dialog opens. Command1 is
// the confirm of both commands, but the name can be typed only when saving.
void typeAndConfirm(const QString& name) {
    inDialog([name](frmLocGame& dialog) {
        control<QLineEdit>(dialog, "Text1")->insert(name);
        QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    });
}

QAction* fileMenuItem(const QString& item) {
    return mainMenuItem(QStringLiteral("Файл"), item);
}

} // namespace

// Drives the real dialog over the real SAVE folder. A test leaves an action for the dialog, calls
// SaveGame, LoadGame or a menu item, and the action runs while the dialog is open. What the action
// sees is copied into locals and checked after the command has returned, because a failed check
// inside a lambda would leave the lambda alone and not the test.
class TestFrmLocGame : public QObject {
    Q_OBJECT

    // Saved games of whoever plays from this folder are put aside meanwhile.
    QString away() const { return saveFolder() + QStringLiteral(".kept-while-testing"); }

private slots:
    // When the put-aside folder exists, the present SAVE was made by an interrupted run and can be
    // deleted. Renaming it would fail on the taken name, and the player's games are in the other
    // folder.
    void initTestCase() {
        // A run that died left the player's games aside already.
        if (QFileInfo::exists(away()))
            QDir(saveFolder()).removeRecursively();
        else if (QFileInfo::exists(saveFolder()))
            QVERIFY(QDir().rename(saveFolder(), away()));
    }
    // The order matters: the write permission comes back first so that the folder can be emptied,
    // and the folder has to be gone before the player's own can be renamed into its place.
    void cleanupTestCase() {
        QFile::setPermissions(saveFolder(), OpenFolder);
        QDir(saveFolder()).removeRecursively();
        if (QFileInfo::exists(away()))
            QDir().rename(away(), saveFolder());
    }
    // Gives a test function a fresh game and no SAVE folder. The clock is stopped so that the
    // state stays as it was saved and can be composed again for comparison, and the records are
    // cleared last so that the boxes and windows of the start aren't counted as the test's.
    void init() {
        resetGame();
        // The test of a folder that can't be written leaves it closed, and its files couldn't be
        // removed while it is.
        QFile::setPermissions(saveFolder(), OpenFolder);
        QDir(saveFolder()).removeRecursively();
        startGame(QStringLiteral("Вася"));
        Form<frmMain>().stopClock();
        scripted().clearRecords();
    }
    // The wiring is restored before the check, which may return early. The check catches a dialog
    // that was scripted but didn't open: its action is still waiting, even when the test's other
    // checks passed.
    void cleanup() {
        WireGame();
        QVERIFY(scriptUsedUp());
    }

    // The flags start false and the texts empty, so an action that didn't run fails the checks
    // below.
    void savingFromTheMenu() {
        bool folderMade = false;
        QString caption, heading, confirm;
        bool editable = false;
        inDialog([&](frmLocGame& dialog) {
            // The folder was deleted before the test, so finding it here shows that the command
            // makes it before the name is confirmed.
            folderMade = QFileInfo(saveFolder()).isDir();
            caption = dialog.windowTitle();
            heading = control<QLabel>(dialog, "Label1")->text();
            confirm = control<QPushButton>(dialog, "Command1")->text();
            editable = control<QLineEdit>(dialog, "Text1")->isEnabled() &&
                       control<QLineEdit>(dialog, "Text1")->text().isEmpty();
            control<QLineEdit>(dialog, "Text1")->insert(QStringLiteral("Первая"));
            // Enter in the name presses "Сохранить".
            QTest::keyClick(control<QLineEdit>(dialog, "Text1"), Qt::Key_Return);
        });
        fileMenuItem(QStringLiteral("Сохранить игру..."))->trigger();
        QVERIFY(folderMade);
        QCOMPARE(caption, QStringLiteral("Сохранение игры"));
        QCOMPARE(heading, QStringLiteral("Доступные игры:"));
        QCOMPARE(confirm, QStringLiteral("Сохранить"));
        QVERIFY(editable);
        QCOMPARE(scripted().modalsShown, QStringList{"frmLocGame"});
        QVERIFY(scripted().boxes.isEmpty());
        // The chronicle of the life goes beside the save.
        QCOMPARE(filesInSave(), QStringList({"Первая.QZL", "Первая.QZV"}));
        QFile file(saved(QStringLiteral("Первая.QZV")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The clock stands still, so composing the game now gives the bytes that were saved a
        // moment ago.
        QCOMPARE(file.readAll(), ComposeSaveFile(Game()));
    }

    void designHeading() {
        frmLocGame& dialog = Form<frmLocGame>();
        // A command puts its own heading, «Доступные игры:», on the dialog. Unloading makes the
        // next Form call load it afresh, so that the design's text can be seen.
        dialog.unload();
        QCOMPARE(control<QLabel>(Form<frmLocGame>(), "Label1")->text(),
                 QStringLiteral("Сохранённые игры:"));
        QCOMPARE(control<QPushButton>(dialog, "Command2")->text(), QStringLiteral("Отмена"));
        QCOMPARE(dialog.size(), QSize(321, 205));
    }

    void theClockRunsAndTheConfirmedStateIsSaved() {
        // The clock was stopped before the test, so it has to be started again for time to pass
        // under the dialog.
        Form<frmMain>().startClock();
        QByteArray atConfirm;
        inDialog([&](frmLocGame& dialog) {
            control<QLineEdit>(dialog, "Text1")->insert(QStringLiteral("later"));
            scripted().advance(1000);
            // Taken after the clock has run and just before the confirm. A save that kept the
            // state from the dialog's opening would differ from these bytes.
            atConfirm = ComposeSaveFile(Game());
            QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        });
        SaveGame();
        // Shows that the second of scripted time did move the game on; with a still clock the
        // comparison below would hold for a state taken at any moment.
        QVERIFY(Game().GameTime >= QTime(2, 0));
        QFile file(saved(QStringLiteral("later.QZV")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), atConfirm);
    }

    void pickingFromTheList() {
        QVERIFY(QDir().mkpath(saveFolder()));
        // The five files try the listing rules. The extension counts in either letter case, just
        // the last one is cut off, so «game.qzv.QZV» shows as «game.qzv», and neither a bare
        // «.qzv» nor another extension is listed. Alpha before beta is the list's order, not that
        // of creation.
        touch(saved(QStringLiteral("beta.QZV")));
        touch(saved(QStringLiteral("Alpha.qzv")));
        touch(saved(QStringLiteral("game.qzv.QZV")));
        touch(saved(QStringLiteral(".qzv")));
        touch(saved(QStringLiteral("notes.txt")));
        QStringList listed;
        QString afterClick, afterKey;
        inDialog([&](frmLocGame& dialog) {
            listed = entries(dialog);
            // Row 1 is beta, and the Down key then moves to row 2, «game.qzv». The name field has
            // to follow the mouse and the keyboard alike, since the confirm saves under the name
            // in it.
            clickEntry(dialog, 1);
            afterClick = control<QLineEdit>(dialog, "Text1")->text();
            control<QListWidget>(dialog, "List1")->setFocus();
            QTest::keyClick(control<QListWidget>(dialog, "List1"), Qt::Key_Down);
            afterKey = control<QLineEdit>(dialog, "Text1")->text();
            QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        });
        SaveGame();
        QCOMPARE(listed, QStringList({"Alpha", "beta", "game.qzv"}));
        QCOMPARE(afterClick, QStringLiteral("beta"));
        QCOMPARE(afterKey, QStringLiteral("game.qzv"));
        // The picked game is replaced without a question.
        QVERIFY(scripted().boxes.isEmpty());
        QFile file(saved(QStringLiteral("game.qzv.QZV")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), ComposeSaveFile(Game()));
    }

    void nothingIsSaved_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Отмена") << "cancel";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("the title bar's close") << "close";
        QTest::newRow("confirmed with no name") << "empty";
        QTest::newRow("a new game under the dialog") << "new game";
    }
    void nothingIsSaved() {
        QFETCH(QString, how);
        inDialog([how](frmLocGame& dialog) {
            // A name is typed in so that a way out that did save would leave a file to be found.
            // The row that confirms without a name has to leave the field blank.
            if (how != "empty")
                control<QLineEdit>(dialog, "Text1")->insert(QStringLiteral("typed"));
            if (how == "cancel")
                QTest::mouseClick(control<QPushButton>(dialog, "Command2"), Qt::LeftButton);
            else if (how == "escape")
                QTest::keyClick(control<QLineEdit>(dialog, "Text1"), Qt::Key_Escape);
            else if (how == "close")
                dialog.close();
            else if (how == "empty")
                QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
            else {
                // The new game asks for a name through a window of its own, so its answer is
                // scripted first. Nothing here closes the save dialog: the new game has to do
                // that, as the check for a hidden dialog confirms.
                scriptNameDialog(QStringLiteral("Петя"));
                NewGame();
            }
        });
        SaveGame();
        QVERIFY(scripted().boxes.isEmpty());
        QVERIFY(filesInSave().isEmpty());
        QVERIFY(Form<frmLocGame>().isHidden());
    }

    // A refused name is refused in words that say what is wrong with it,
    // and stays in the open dialog to be corrected.
    void hostileNamesAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        // The shared end of two messages. What comes before it is the device's name without an
        // extension: «com1.txt» is refused as «com1».
        const QString device = QStringLiteral("— имя устройства Windows, так игру не назвать");
        QTest::newRow("a folder above") << "../escape"
                                        << "В имени не может быть знака «/»";
        QTest::newRow("an absolute path") << "/tmp/escape"
                                          << "В имени не может быть знака «/»";
        QTest::newRow("a backslash") << "..\\escape"
                                     << "В имени не может быть знака «\\»";
        QTest::newRow("a control character")
            << "bell\a"
            << "В имени не может быть управляющих знаков (табуляции, перевода строки)";
        QTest::newRow("a colon") << "C:game"
                                 << "В имени не может быть знака «:»";
        QTest::newRow("a star") << "game*"
                                << "В имени не может быть знака «*»";
        QTest::newRow("a device of Windows") << "NUL"
                                             << "«NUL» " + device;
        QTest::newRow("a device with an extension") << "com1.txt"
                                                    << "«com1» " + device;
        // 300 characters are more than the 255 bytes that common file systems allow for one name.
        QTest::newRow("too long") << QString(300, QLatin1Char('x'))
                                  << "Имя слишком длинное для файла, сократите его";
        // With no slash in it, this name is caught by the rule on trailing dots, just as the name
        // of spaces is caught by the rule on trailing spaces.
        QTest::newRow("the folder above itself") << ".."
                                                 << "Имя не может кончаться точкой";
        QTest::newRow("spaces only") << "   "
                                     << "Имя не может кончаться пробелом";
        QTest::newRow("a trailing space") << "escape "
                                          << "Имя не может кончаться пробелом";
        QTest::newRow("a trailing dot") << "escape."
                                        << "Имя не может кончаться точкой";
    }
    void hostileNamesAreRefused() {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        bool openAfterRefusal = false;
        QString keptName;
        bool nameFocused = false;
        inDialog([&](frmLocGame& dialog) {
            // The name is set whole and not typed, so that a control character and three hundred
            // letters reach the check as they are.
            control<QLineEdit>(dialog, "Text1")->setText(name);
            QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
            openAfterRefusal = dialog.isVisible();
            keptName = control<QLineEdit>(dialog, "Text1")->text();
            // hasFocus needs the window to be the active one, which isn't certain under a test.
            // focusWidget names the child that would get the focus when it is, so either answer
            // will do.
            nameFocused = control<QLineEdit>(dialog, "Text1")->hasFocus() ||
                          dialog.focusWidget() == control<QLineEdit>(dialog, "Text1");
            // The player puts it right and saves.
            control<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("исправлено"));
            // Correcting the name in the same dialog shows that a refusal leaves it working, and
            // it also ends the dialog so that SaveGame returns.
            QTest::keyClick(control<QLineEdit>(dialog, "Text1"), Qt::Key_Return);
        });
        SaveGame();
        // One box for two confirms: the refused name raised it and the corrected one raised none.
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].text, problem + QStringLiteral(". Введите корректное имя"));
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Внимание"));
        QCOMPARE(scripted().boxes[0].icon, MsgIcon::Exclamation);
        QVERIFY(openAfterRefusal);
        QCOMPARE(keptName, name);
        QVERIFY(nameFocused);
        QCOMPARE(filesInSave(), QStringList({"исправлено.QZL", "исправлено.QZV"}));
        // Where two of the names would have landed if taken as paths: «../escape» leads from SAVE
        // to the program's folder, and «/tmp/escape» to the path checked next.
        QVERIFY(!QFileInfo::exists(AppFolder() + QStringLiteral("/escape.QZV")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/escape.QZV")));
    }

    void namesAreRefusedInEnglish_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a colon") << "C:game"
                                 << "A name can't contain the character “:”. Enter a valid name";
        QTest::newRow("a control character")
            << "bell\a"
            << "A name can't contain control characters (tabs, line breaks). Enter a valid name";
        QTest::newRow("a device of Windows")
            << "com1.txt"
            << "“com1” is a Windows device name, a game can't be called that. Enter a valid name";
        QTest::newRow("too long") << QString(300, QLatin1Char('x'))
                                  << "The name is too long for a file, shorten it. Enter a valid "
                                     "name";
        QTest::newRow("a trailing dot") << "escape."
                                        << "A name can't end with a dot. Enter a valid name";
        QTest::newRow("a trailing space") << "escape "
                                          << "A name can't end with a space. Enter a valid name";
    }
    // The reason and the request around it are one message, shown whole in English.
    void namesAreRefusedInEnglish() {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        SetGameLanguage(Language::English);
        // The guard puts Russian back on whichever way the function is left, including the early
        // return of a failed check.
        const auto russianAgain = qScopeGuard([] { SetGameLanguage(Language::Russian); });
        inDialog([&](frmLocGame& dialog) {
            control<QLineEdit>(dialog, "Text1")->setText(name);
            QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
            // The refusal leaves the dialog open, so it has to be cancelled for SaveGame to
            // return.
            QTest::mouseClick(control<QPushButton>(dialog, "Command2"), Qt::LeftButton);
        });
        SaveGame();
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].text, refusal);
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Warning"));
        QVERIFY(filesInSave().isEmpty());
    }

    void commandShownAnewInTheLanguageChosen_data() {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("russianTitle");
        QTest::addColumn<QString>("russianConfirm");
        QTest::newRow("saving") << true << "Save Game"
                                << "Save"
                                << "Сохранение игры"
                                << "Сохранить";
        QTest::newRow("loading") << false << "Load Game"
                                 << "Load"
                                 << "Загрузка игры"
                                 << "Загрузить";
    }
    // The title, the confirm and the heading are the dialog's own for its
    // command: a change of language while it is open shows them anew, and
    // back again, without losing the command.
    void commandShownAnewInTheLanguageChosen() {
        QFETCH(bool, saving);
        QFETCH(QString, title);
        QFETCH(QString, confirm);
        QFETCH(QString, russianTitle);
        QFETCH(QString, russianConfirm);
        const auto russianAgain = qScopeGuard([] { SetGameLanguage(Language::Russian); });
        QStringList seen;
        // Adds four texts in a fixed order: title, confirm, heading, cancel. The expected lists
        // below are written in the same order.
        const auto look = [&seen](const frmLocGame& dialog) {
            seen << dialog.windowTitle() << control<QPushButton>(dialog, "Command1")->text()
                 << control<QLabel>(dialog, "Label1")->text()
                 << control<QPushButton>(dialog, "Command2")->text();
        };
        // The windows hear of a change through the event queue.
        const auto choose = [](Language language) {
            SetGameLanguage(language);
            // Posted events would wait for the event loop to turn. Sending them now, to whichever
            // object they were posted for, makes the new texts visible to the look that follows at
            // once.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        };
        inDialog([&](frmLocGame& dialog) {
            look(dialog);
            choose(Language::English);
            look(dialog);
            choose(Language::Russian);
            look(dialog);
            QTest::mouseClick(control<QPushButton>(dialog, "Command2"), Qt::LeftButton);
        });
        if (saving)
            SaveGame();
        else
            LoadGame();
        const QStringList russian = {russianTitle, russianConfirm,
                                     QStringLiteral("Доступные игры:"), QStringLiteral("Отмена")};
        const QStringList english = {title, confirm, QStringLiteral("Available games:"),
                                     QStringLiteral("Cancel")};
        // Three looks of four texts make twelve. The last four equal the first, so the dialog
        // still knew its command after two changes of language.
        QCOMPARE(seen, russian + english + russian);
    }

    void allowedNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("its own extension") << "game.qzv"
                                           << "game.qzv.QZV";
        QTest::newRow("spaces and Cyrillic") << "Мой сейв 1"
                                             << "Мой сейв 1.QZV";
        QTest::newRow("a dot-file") << ".тайная"
                                    << ".тайная.QZV";
    }
    void allowedNames() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        typeAndConfirm(name);
        SaveGame();
        QVERIFY(scripted().boxes.isEmpty());
        // Cutting three letters keeps the dot: «game.qzv.QZV» becomes «game.qzv.» and then
        // «game.qzv.QZL», the chronicle beside the save.
        QCOMPARE(filesInSave(), QStringList({file.chopped(3) + QStringLiteral("QZL"), file}));
        // And it is listed under its name.
        QStringList listed;
        // A second save command is opened just to read the list, and closed without saving, so the
        // files stay as they were.
        inDialog([&](frmLocGame& dialog) {
            listed = entries(dialog);
            dialog.close();
        });
        SaveGame();
        QCOMPARE(listed, QStringList{name});
    }

    void loadingWhatWasListed_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("loaded"); // the file whose game comes back
        QTest::newRow("upper-case extension") << QStringList{"Дача.QZV"} << 0 << "Дача.QZV";
        QTest::newRow("lower-case extension alone") << QStringList{"Дача.qzv"} << 0 << "Дача.qzv";
        // Listed twice as "Дача", each entry is a game of its own.
        QTest::newRow("both cases: the upper entry opens its file")
            << QStringList{"Дача.QZV", "Дача.qzv"} << 0 << "Дача.QZV";
        // Both entries read «Дача», so the text can't tell them apart and the row picked has to
        // lead to its own file. The two files can stand side by side only where the file system
        // heeds letter case.
        QTest::newRow("both cases: the lower entry opens its file")
            << QStringList{"Дача.QZV", "Дача.qzv"} << 1 << "Дача.qzv";
    }
    void loadingWhatWasListed() {
        QFETCH(QStringList, files);
        QFETCH(int, pick);
        QFETCH(QString, loaded);
        QVERIFY(QDir().mkpath(saveFolder()));
        GameState& game = Game();
        for (const QString& file : files) {
            // The player is named after the file, extension and all, so the name that comes back
            // tells which of two like-named files was read.
            game.PlayerName = file;
            touch(saved(file), ComposeSaveFile(game));
        }
        // The loop leaves the last file's name in the running game. A new game as another player
        // clears it, so that a load that did nothing can't pass.
        scriptNameDialog(QStringLiteral("Петя"));
        NewGame();
        Form<frmMain>().stopClock();
        QString caption, confirm;
        bool nameLocked = false;
        inDialog([&](frmLocGame& dialog) {
            caption = dialog.windowTitle();
            confirm = control<QPushButton>(dialog, "Command1")->text();
            // When loading, the name field is closed to typing, so the choice comes from the list.
            nameLocked = !control<QLineEdit>(dialog, "Text1")->isEnabled();
            clickEntry(dialog, pick);
            QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        });
        fileMenuItem(QStringLiteral("Загрузить игру..."))->trigger();
        QCOMPARE(caption, QStringLiteral("Загрузка игры"));
        QCOMPARE(confirm, QStringLiteral("Загрузить"));
        QVERIFY(nameLocked);
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(Game().PlayerName, loaded);
        // The window's title is checked as well as the state, since a load has to show the new
        // player too.
        QCOMPARE(Form<frmMain>().windowTitle(),
                 QStringLiteral("Tarnovel Quillmoret 1.5 - ") + loaded);
    }

    // The entry with the current-item frame is the one chosen: the load
    // dialog opens at the first game, framed and named, so that Enter loads
    // it; the keyboard moves frame and name together; a double-click loads.
    void loadingTheFramedEntry_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("Enter at once") << "enter"
                                       << "Alpha.QZV";
        QTest::newRow("down, then Enter") << "down"
                                          << "beta.QZV";
        QTest::newRow("a double-click") << "double-click"
                                        << "gamma.QZV";
        QTest::newRow("a click, then Загрузить") << "click"
                                                 << "gamma.QZV";
    }
    void loadingTheFramedEntry() {
        QFETCH(QString, how);
        QFETCH(QString, loaded);
        QVERIFY(QDir().mkpath(saveFolder()));
        // The files are made out of order, so that «Alpha» in front is the list's doing and not
        // that of creation.
        for (const char* file : {"beta.QZV", "Alpha.QZV", "gamma.QZV"})
            touch(saved(QString::fromUtf8(file)), gameNamed(QString::fromUtf8(file)));
        // The last two are filled by the down and click rows. The other two rows leave both empty,
        // and they compare as equal.
        QString framed, named, framedBefore, namedBefore;
        bool hiddenByIt = false;
        inDialog([&](frmLocGame& dialog) {
            QListWidget* list = control<QListWidget>(dialog, "List1");
            // An empty text stands for no current item, which keeps a missing frame a failed check
            // and not a crash.
            framed = list->currentItem() ? list->currentItem()->text() : QString();
            named = control<QLineEdit>(dialog, "Text1")->text();
            if (how == "enter") {
                QTest::keyClick(list, Qt::Key_Return);
            } else if (how == "down") {
                QTest::keyClick(list, Qt::Key_Down);
                framedBefore = list->currentItem()->text();
                namedBefore = control<QLineEdit>(dialog, "Text1")->text();
                QTest::keyClick(list, Qt::Key_Return);
            } else if (how == "double-click") {
                // Through the window, as the window system's presses come.
                const QPoint centre = list->visualItemRect(list->item(2)).center();
                // The press is given to the window and not to the list, so the row's centre has to
                // be mapped from the viewport to the dialog. Row 2 is gamma.
                QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {},
                                   list->viewport()->mapTo(&dialog, centre));
            } else {
                clickEntry(dialog, 2);
                framedBefore = list->currentItem()->text();
                namedBefore = control<QLineEdit>(dialog, "Text1")->text();
                QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
            }
            // Noted before the close that follows, which is there so that a key or click that
            // failed to load ends in a failed check and not in a dialog left open.
            hiddenByIt = dialog.isHidden();
            if (!hiddenByIt)
                dialog.close();
        });
        LoadGame();
        // The first game in the list's order.
        QCOMPARE(framed, QStringLiteral("Alpha"));
        QCOMPARE(named, QStringLiteral("Alpha"));
        // Frame and name move together.
        QCOMPARE(framedBefore, namedBefore);
        QVERIFY(hiddenByIt);
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(Game().PlayerName, loaded);
    }

    // An empty list has nothing framed and nothing to load.
    void loadingFromAnEmptyList() {
        // Starts as true, the wrong answer, so that an action that didn't run can't pass.
        bool framed = true;
        inDialog([&](frmLocGame& dialog) {
            framed = control<QListWidget>(dialog, "List1")->currentItem() != nullptr;
            QTest::keyClick(control<QListWidget>(dialog, "List1"), Qt::Key_Return);
        });
        // The load has to leave the running game alone, so its player is noted just before.
        const QString player = Game().PlayerName;
        LoadGame();
        QVERIFY(!framed);
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(Game().PlayerName, player);
    }

    // In the save dialog the name typed is the choice: the list frames the
    // entry of that very name or none, and the focus coming to the list frames
    // nothing of its own accord, so that no framed entry is what the confirm
    // would not save.
    void savingFramesOnlyTheTypedName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("framed");
        QTest::addColumn<QString>("file");
        QTest::newRow("a new name") << "fresh"
                                    << ""
                                    << "fresh.QZV";
        QTest::newRow("a listed name") << "beta"
                                       << "beta"
                                       << "beta.QZV";
        // «bet» is the start of the listed «beta». A frame on a partial match would show one game
        // while the confirm saved another.
        QTest::newRow("a listed name begun") << "bet"
                                             << ""
                                             << "bet.QZV";
    }
    void savingFramesOnlyTheTypedName() {
        QFETCH(QString, typed);
        QFETCH(QString, framed);
        QFETCH(QString, file);
        QVERIFY(QDir().mkpath(saveFolder()));
        for (const char* name : {"Alpha.QZV", "beta.QZV"})
            touch(saved(QString::fromUtf8(name)), gameNamed(QString::fromUtf8(name)));
        // Starts as a text that the check refuses, because the right answer is the empty one that
        // an unset variable would also have.
        QString framedAtOpening = QStringLiteral("none");
        QString framedAfterTyping, framedWithFocus, nameWithFocus;
        inDialog([&](frmLocGame& dialog) {
            QListWidget* list = control<QListWidget>(dialog, "List1");
            auto framedText = [list] {
                return list->currentItem() ? list->currentItem()->text() : QString();
            };
            framedAtOpening = framedText();
            // The keys come one at a time, so on its way to «beta» the field passes through «bet»
            // and the frame has to follow along.
            QTest::keyClicks(control<QLineEdit>(dialog, "Text1"), typed);
            framedAfterTyping = framedText();
            // Tab brings the focus to the list.
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            // Sent straight to the list, so that the test doesn't depend on the window system
            // making the dialog active.
            QApplication::sendEvent(list, &focusIn);
            framedWithFocus = framedText();
            nameWithFocus = control<QLineEdit>(dialog, "Text1")->text();
            // Enter is pressed in the list and not in the field, where a framed entry could most
            // easily be taken in place of the typed name.
            QTest::keyClick(list, Qt::Key_Return);
        });
        SaveGame();
        QCOMPARE(framedAtOpening, QString());
        QCOMPARE(framedAfterTyping, framed);
        QCOMPARE(framedWithFocus, framed);
        QCOMPARE(nameWithFocus, typed);
        QVERIFY(filesInSave().contains(file));
        // This local hides the helper of the same name for the rest of the function, so the path
        // is put together by hand.
        QFile saved(AddBackslash(saveFolder()) + file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The listed «beta» held a game of another player's name, so equal bytes show that it was
        // replaced by the running game.
        QCOMPARE(saved.readAll(), ComposeSaveFile(Game()));
    }

    void loadingAFileThatWentAway() {
        QVERIFY(QDir().mkpath(saveFolder()));
        touch(saved(QStringLiteral("gone.QZV")), ComposeSaveFile(Game()));
        inDialog([](frmLocGame& dialog) {
            clickEntry(dialog, 0);
            // The file goes between the pick and the confirm, so the dialog still lists a game
            // that the load can no longer find.
            QFile::remove(saved(QStringLiteral("gone.QZV")));
            QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        });
        LoadGame();
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].text, QStringLiteral("Файл игры gone.QZV не найден!"));
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Ошибка"));
    }

    // SAVE beside the program holds games but can't be written, as for a game
    // installed for all users: its games stay listed and load, and a save goes
    // to the player's own folder, whose game of the same name is the one listed.
    void aFolderThatCantBeWritten_data() {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("a game left beside the program") << "старая"
                                                        << "beside";
        QTest::newRow("the same name in both: the player's own") << "общая"
                                                                 << "own";
        QTest::newRow("the player's alone") << "новая"
                                            << "own";
    }
    void aFolderThatCantBeWritten() {
        QFETCH(QString, pick);
        QFETCH(QString, loaded);
        // Stands in for the player's home, so that the real one is neither read nor written. It is
        // deleted with everything in it when the function ends.
        QTemporaryDir home;
        QVERIFY(QFile::setPermissions(home.path(), OpenFolder));
        const QString own = home.filePath(QStringLiteral(".local/share/Quillmoret/SAVE"));
        QVERIFY(QDir().mkpath(own));
        QVERIFY(QDir().mkpath(saveFolder()));
        // The player's name in the saved bytes tells the folders apart: «beside» for the
        // program's, «own» for the player's. «общая» is put in both to show which one wins.
        for (const char* name : {"старая", "общая"})
            touch(saved(QString::fromUtf8(name) + SaveExtension), gameNamed("beside"));
        for (const char* name : {"общая", "новая"})
            touch(own + QLatin1Char('/') + QString::fromUtf8(name) + SaveExtension,
                  gameNamed("own"));
        // Closed only now, as the games above had to be written into it first.
        QVERIFY(QFile::setPermissions(saveFolder(), ReadOnlyFolder));
        // As root, the test made these folders for itself. They are handed over, contents and all,
        // to 65534, the same user that the game is played as below, or its save there would fail.
        if (geteuid() == 0)
            QVERIFY(QProcess::execute(
                        QStringLiteral("chown"),
                        {QStringLiteral("-R"), QStringLiteral("65534:65534"), home.path()}) == 0);
        const ScopedVariable homeVariable("HOME", QFile::encodeName(home.path()));
        // A null value unsets the variable. The reset points it at a test folder, and while it is
        // set the saves wouldn't go to the home made above.
        const ScopedVariable dataHome("XDG_DATA_HOME", QByteArray());

        QStringList loadList, saveList;
        {
            // Root could write to the closed folder regardless, so the game is played as another
            // user. For an ordinary user this does nothing and the permissions are enough. The
            // block ends the switch before the checks run.
            const OtherUser player(NobodyId);
            // An inactive switch is a reason to skip only for root; an ordinary user is also not
            // active, and goes on.
            if (geteuid() == 0 && !player.active())
                QSKIP("the superuser can't become another user here");
            if (!QFileInfo(saveFolder()).isReadable())
                QSKIP("another user can't reach the program's folder here");
            // Only now: a skipped row leaves nothing of the player's script behind.
            inDialog([&](frmLocGame& dialog) {
                loadList = entries(dialog);
                // The row is looked up in the list just read: «новая» is 0, «общая» 1 and «старая»
                // 2.
                clickEntry(dialog, int(loadList.indexOf(pick)));
                QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
            });
            LoadGame();
            // The program's folder is closed, so this save has to go to the player's own, and the
            // third dialog then has to list it among the games of both.
            typeAndConfirm(QStringLiteral("свежая"));
            SaveGame();
            inDialog([&](frmLocGame& dialog) {
                saveList = entries(dialog);
                dialog.close();
            });
            SaveGame();
        }
        // Four files in two folders give three entries, because the name that both hold is listed
        // once.
        QCOMPARE(loadList, QStringList({"новая", "общая", "старая"}));
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(Game().PlayerName, loaded);
        QCOMPARE(saveList, QStringList({"новая", "общая", "свежая", "старая"}));
        QVERIFY(QFileInfo(own + QStringLiteral("/свежая.QZV")).isFile());
        // The program's folder has its two games and nothing more, neither the new save nor a
        // chronicle.
        QCOMPARE(filesInSave(), QStringList({"общая.QZV", "старая.QZV"}));
    }

    // With the program's folder closed and no home, there is nowhere to save:
    // the player is told so before naming the game, and nothing is written
    // anywhere else, such as under the current folder or the root folder.
    void nowhereToSave_data() {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("dataHome");
        QTest::newRow("HOME unset") << QByteArray() << QByteArray();
        // Empty and unset are different cases: a null value makes ScopedVariable unset the
        // variable, while this one sets it to nothing.
        QTest::newRow("HOME empty") << QByteArray("") << QByteArray();
        // Taken literally, a relative path would lead under the current folder, which the test
        // later checks for being empty.
        QTest::newRow("and a relative XDG_DATA_HOME") << QByteArray() << QByteArray("relative/dir");
    }
    void nowhereToSave() {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, dataHome);
        QTemporaryDir current;
        // Others may write here, so the folder stays empty because the game chose not to use it
        // and not because it was held back.
        QVERIFY(QFile::setPermissions(current.path(), OpenFolder | QFile::WriteOther));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        const ScopedVariable homeVariable("HOME", home);
        const ScopedVariable dataHomeVariable("XDG_DATA_HOME", dataHome);
        {
            // A user whom the system's user database doesn't know has no home there.
            const OtherUser stranger(UnknownUserId);
            if (!stranger.active()) {
                // QSKIP returns from the function, and unlike the variables the current folder has
                // no guard to put it back.
                QDir::setCurrent(before);
                QSKIP("only the superuser can become a user without an account");
            }
            SaveGame();
        }
        // Done before the checks, as a failed one would return with the process still in a folder
        // that is about to be deleted.
        QDir::setCurrent(before);
        QVERIFY(scripted().modalsShown.isEmpty());
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].text,
                 QStringLiteral("Игру здесь не сохранить: в папку программы писать нельзя, а "
                                "домашней папки у вас нет!"));
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Сохранение игры"));
        QCOMPARE(scripted().boxes[0].icon, MsgIcon::Critical);
        // Hidden entries count too, because a stray data folder would begin with «.local».
        QVERIFY(
            QDir(current.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // Where the data path would lead if the missing home were joined to it as an empty text.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/.local/share/Quillmoret")));
        QVERIFY(!QFileInfo::exists(saveFolder()));
    }

    // A file copied as it was from a Windows machine has its name in
    // Windows-1251 bytes: it is listed under the name they spell and loads.
    void namesInWindowsBytes_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("upper-case extension") << "Дача Ёжика.QZV";
        QTest::newRow("lower-case extension") << "Дача Ёжика.qzv";
    }
    void namesInWindowsBytes() {
        QFETCH(QString, file);
        QVERIFY(QDir().mkpath(saveFolder()));
        // The folder is encoded as the system expects and the file name alone is in Windows-1251,
        // so the two parts are joined as bytes and not as text.
        const QByteArray path = QFile::encodeName(AddBackslash(saveFolder())) + ToCp1251(file);
        // The toolkit can't see such a name, so it can't clear it away either.
        const auto remove = qScopeGuard([&] { ::unlink(path.constData()); });
        // The system's own call takes the bytes as they are, where QFile would encode the name
        // again.
        const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(descriptor >= 0);
        // The player's name differs from the file's, so finding it after the load shows that the
        // contents were read and not just the name.
        const QByteArray bytes = gameNamed(QStringLiteral("из Windows"));
        QCOMPARE(::write(descriptor, bytes.constData(), size_t(bytes.size())),
                 ssize_t(bytes.size()));
        ::close(descriptor);
        QStringList listed;
        inDialog([&](frmLocGame& dialog) {
            listed = entries(dialog);
            clickEntry(dialog, 0);
            QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        });
        LoadGame();
        QCOMPARE(listed, QStringList{"Дача Ёжика"});
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(Game().PlayerName, QStringLiteral("из Windows"));
        QCOMPARE(Form<frmMain>().windowTitle(),
                 QStringLiteral("Tarnovel Quillmoret 1.5 - из Windows"));
    }

    void savingFromThePauseLeavesItPaused() {
        bool pausedAfterSaving = false, pauseOpen = false;
        scripted().onModal([&](QWidget& window) {
            auto& pause = static_cast<frmPause&>(window);
            // Scripted inside the pause window's action, because the save dialog opens from there:
            // the click on Command2 runs it and returns once the save is done.
            typeAndConfirm(QStringLiteral("пауза"));
            QTest::mouseClick(control(pause, "Command2"), Qt::LeftButton);
            // Read after the dialog has closed, when a save that restarted the clock would show.
            pausedAfterSaving = !Form<frmMain>().clockRunning();
            pauseOpen = pause.isVisible();
            QTest::mouseClick(control(pause, "Command1"), Qt::LeftButton);
        });
        // The clock was stopped before the test. It has to run here, or finding it still after the
        // save would say nothing of the pause.
        Form<frmMain>().startClock();
        PauseGame();
        QCOMPARE(scripted().modalsShown, QStringList({"frmPause", "frmLocGame"}));
        QVERIFY(pausedAfterSaving);
        QVERIFY(pauseOpen);
        QCOMPARE(filesInSave(), QStringList({"пауза.QZL", "пауза.QZV"}));
    }

    void closingQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("name"); // typed in the dialog; empty: cancelled
        QTest::addColumn<QStringList>("files");
        QTest::newRow("yes, then saved") << int(MsgAnswer::Yes) << "напоследок"
                                         << QStringList({"напоследок.QZL", "напоследок.QZV"});
        // Cancelling the save doesn't call off the closing: this row expects the program to end
        // like the others, with no file left.
        QTest::newRow("yes, then cancelled") << int(MsgAnswer::Yes) << "" << QStringList{};
        QTest::newRow("no") << int(MsgAnswer::No) << "" << QStringList{};
    }
    void closingQuestion() {
        QFETCH(int, answer);
        QFETCH(QString, name);
        QFETCH(QStringList, files);
        scripted().answerBox(MsgAnswer(answer));
        // Only a yes opens the save dialog. An action scripted for a no would stay unused and fail
        // the cleanup.
        if (answer == int(MsgAnswer::Yes)) {
            if (name.isEmpty())
                inDialog([](frmLocGame& dialog) { dialog.close(); });
            else
                typeAndConfirm(name);
        }
        // The end of the program reaches the test as an exception, so the test can go on to look
        // at what was saved.
        QVERIFY_THROWS_EXCEPTION(ProgramExit, Form<frmMain>().Form_Unload());
        QCOMPARE(scripted().modalsShown,
                 answer == int(MsgAnswer::Yes) ? QStringList{"frmLocGame"} : QStringList{});
        QCOMPARE(filesInSave(), files);
    }
};

QTEST_MAIN(TestFrmLocGame)
#include "test_frmLocGame.moc"
