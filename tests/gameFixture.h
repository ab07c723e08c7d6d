// Shared set-up for tests that drive the game through the scripted backend.
#pragma once

#include "chronicle/chronicle.h"
#include "chronicle/lives.h"
#include "core/frmMain.h"
#include "core/frmPlayerName.h"
#include "core/gameState.h"
#include "core/newGame.h"
#include "nameDialog.h"
#include "online/dialUp.h"
#include "places/education.h"
#include "saves/saveFile.h"
#include "support/random.h"
#include "support/tableWindow.h"
#include "ui/forms.h"
#include "ui/pictureBox.h"
#include "ui/scriptedBackend.h"
#include "ui/scriptedWindows.h"
#include "wiring.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The scripted backend once it has been set; a test of the real backend sets
// that one instead.
inline ScriptedBackend*& scriptedIfMade() {
    static ScriptedBackend* backend = nullptr;
    return backend;
}

// The scripted backend under the game as the program wires it.
inline ScriptedBackend& scripted() {
    ScriptedBackend*& backend = scriptedIfMade();
    if (!backend) {
        auto owned = std::make_unique<ScriptedWindowBackend>();
        backend = owned.get();
        SetUiBackend(std::move(owned));
        WireGame();
    }
    return *backend;
}

// What the player does in the name dialog: types a name, picks a level, presses OK.
inline void scriptNameDialog(const QString& name, int level = 1) {
    scripted().onModal([name, level](QWidget& window) {
        auto& dialog = static_cast<frmPlayerName&>(window);
        nameBox(dialog)->setText(name);
        levelList(dialog)->setCurrentIndex(level);
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    });
}

// Starts a new game as a player who names himself and picks a level.
inline void startGame(const QString& name = QStringLiteral("Вася"), int level = 1) {
    scriptNameDialog(name, level);
    NewGame();
}

// The text of a menu or of a menu item as a screen reader reads it out, which
// is the design's text: the mark of the letter that Alt or the open menu picks
// it by is not read. Empty for a separator.
inline QString spokenText(QAction* action) {
    for (QObject* object : action->associatedObjects()) {
        auto* holder = qobject_cast<QWidget*>(object);
        if (!qobject_cast<QMenu*>(holder) && !qobject_cast<QMenuBar*>(holder))
            continue;
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(holder);
        const qsizetype index = holder->actions().indexOf(action);
        if (QAccessibleInterface* item = menu ? menu->child(int(index)) : nullptr)
            return item->text(QAccessible::Name);
    }
    return {};
}

// A menu of the main window by its title, and an item of it by its text.
inline QMenu* menuNamed(const QString& title) {
    for (QAction* action : Form<frmMain>().menuBar()->actions())
        if (spokenText(action) == title)
            return action->menu();
    return nullptr;
}

inline QAction* menuItem(const QString& menu, const QString& item) {
    if (QMenu* found = menuNamed(menu))
        for (QAction* action : found->actions())
            if (spokenText(action) == item)
                return action;
    return nullptr;
}

// A fresh game for tests that drive its events by hand: the clock stopped,
// nothing recorded or queued, and no school or courses left over from the
// game before (a new game keeps those).
inline void startStoppedGame() {
    startGame();
    Form<frmMain>().stopClock();
    scripted().clearRecords();
    ClearQueuedRnd();
    Game().School = False;
    Game().Courses = False;
}

// An item of the main window's menu bar, by its menu's title and its own text.
inline QAction* mainMenuItem(const QString& menu, const QString& item) {
    for (QAction* title : Form<frmMain>().menuBar()->actions())
        if (spokenText(title) == menu && title->menu())
            for (QAction* action : title->menu()->actions())
                if (spokenText(action) == item)
                    return action;
    return nullptr;
}

// The main window's label or button of that design name, an element of a row
// by its index, as the player sees it. The window's view operations are the
// only code that writes them.
inline QWidget* mainControl(const frmMain& main, const char* name, int index) {
    QString objectName = QString::fromLatin1(name);
    if (index >= 0)
        objectName += QString::number(index);
    QWidget* control = main.client()->findChild<QWidget*>(objectName);
    if (!control)
        qFatal("The main window has no control %s", qPrintable(objectName));
    return control;
}

inline const QLabel* labelOf(const frmMain& main, const char* name, int index = -1) {
    return qobject_cast<const QLabel*>(mainControl(main, name, index));
}

inline const QLabel* mainLabel(const char* name, int index = -1) {
    return labelOf(Form<frmMain>(), name, index);
}

inline QPushButton* buttonOf(const frmMain& main, const char* name) {
    return qobject_cast<QPushButton*>(mainControl(main, name, -1));
}

inline QPushButton* mainButton(const char* name) {
    return buttonOf(Form<frmMain>(), name);
}

// The row of each software category, in the order of the categories: the
// design lists programming above the antivirus.
inline const QLabel* softwareLabel(int category) {
    static const char* const rows[] = {"lblOs",      "lblAntiv", "lblProg",
                                       "lblGraphic", "lblInet",  "lblGames"};
    return mainLabel(rows[category]);
}

inline QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// Puts back everything a test function may have left behind, as the program
// starts: every test's init() calls it first, so that each test passes alone
// and in any order. Between two test functions no handler of any window is on
// the stack, so every window can be destroyed; the next Form<T>() builds it
// from its design again.
inline void resetGame() {
    // The games that a test ends are lives too: run by hand, outside ctest,
    // a test keeps them out of the player's own data folder all the same.
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        qputenv("XDG_DATA_HOME", QFile::encodeName(QDir::tempPath() + "/quillmoret-test-data"));
    DeleteAllForms();
    ResetGameStateForTest();
    ResetNewGameForTest();
    ResetChronicleForTest();
    ResetLivesForTest();
    ResetGameLinesForTest();
    ForgetFinishedStudies();
    RestartGenerator();
    WireGame();
    SetSavePointHook(nullptr);
    if (!HasUiBackend())
        scripted();
    if (ScriptedBackend* backend = scriptedIfMade())
        backend->reset();
}

// A data folder of the calling test function's own, for the lives that its
// games end: no other test and no other run shares it. It lasts as long as
// the folder returned.
inline std::unique_ptr<QTemporaryDir> ownDataFolder() {
    auto folder = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder->path()));
    return folder;
}

// The run-time errors that the game reported: its error boxes have no title
// and the critical icon.
inline int errorReports() {
    int count = 0;
    for (const ScriptedBackend::Box& box : scripted().boxes)
        if (box.title.isEmpty() && box.icon == MsgIcon::Critical)
            ++count;
    return count;
}

// True when every scripted answer was used: a leftover one would answer a box
// of the next test, with references into this test's stack.
inline bool scriptUsedUp() {
    return scripted().pendingBoxAnswers() == 0 && scripted().pendingModalActions() == 0 &&
           scripted().pendingSaveFileAnswers() == 0;
}

// What the player does in a town place's window: clicks the item, then
// "Назад" if a new game has not closed the window already.
inline void scriptPurchase(const QString& item) {
    scripted().onModal([item](QWidget& window) {
        const auto& place = static_cast<TableWindow&>(window);
        QTest::mouseClick(place.controls().find(qPrintable(item)), Qt::LeftButton);
        if (!window.isHidden())
            QTest::mouseClick(place.controls().find("Command8"), Qt::LeftButton);
    });
}
