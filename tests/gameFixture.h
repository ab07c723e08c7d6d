// Set-up for tests of the windows: the whole game as the program wires it,
// on the scripted backend with its scripted windows (see rulesFixture.h).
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
#include "rulesFixture.h"
#include "saves/saveFile.h"
#include "support/random.h"
#include "support/tableWindow.h"
#include "ui/forms.h"
#include "ui/language.h"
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

// What the player does in the name dialog: types a name, picks a level, presses OK.
inline void scriptNameDialog(const QString& name, int level = 1) {
    scripted().onModal([name, level](QWidget& window) {
        auto& dialog = static_cast<frmPlayerName&>(window);
        nameBox(dialog)->setText(name);
        levelList(dialog)->setCurrentIndex(level);
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    });
}

// The whole game in place of the rules alone: the scripted windows, the
// program's wiring, every window closed before a reset, and a new game's
// player who names himself in the name dialog.
inline const bool WholeGameUnderTest = [] {
    testGame() = {
        .makeBackend = []() -> std::unique_ptr<ScriptedBackend> {
            return std::make_unique<ScriptedWindowBackend>();
        },
        .wire = WireGame,
        .closeWindows = DeleteAllForms,
        .namePlayer = [](const QString& name, int level) { scriptNameDialog(name, level); }};
    return true;
}();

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

// A menu's or an item's design text as the language shown words it, and as
// a screen reader reads it out (without the mark of its letter).
inline QString spokenDesign(const char* designText) {
    return ShownText(QString::fromUtf8(designText)).remove(QLatin1Char('&'));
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
