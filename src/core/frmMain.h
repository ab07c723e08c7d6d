// The dashboard: the game's one non-modal window, with every value of the
// game in labels, the clock's timer, eight buttons and the menu bar.
#pragma once

#include "core/view.h"
#include "ui/controlTable.h"
#include "ui/forms.h"
#include "ui/language.h"
#include "ui/ui.h"

#include <QDate>
#include <QKeySequence>
#include <QMainWindow>
#include <QString>
#include <QTime>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QLabel;
class QPushButton;
class PictureBox;

// The key of the "Игра" menu's "Летопись...".
inline const QKeySequence ChronicleShortcut{Qt::CTRL | Qt::Key_L};
// The keys of the "Файл" menu, as the desktop's programs have them.
inline const QKeySequence NewGameShortcut{Qt::CTRL | Qt::Key_N};
inline const QKeySequence SaveGameShortcut{Qt::CTRL | Qt::Key_S};
inline const QKeySequence LoadGameShortcut{Qt::CTRL | Qt::Key_O};
inline const QKeySequence ExitShortcut{Qt::CTRL | Qt::Key_Q};

class frmMain : public QMainWindow, public GameForm, public GameView {
public:
    frmMain();

    // What the player sees of the game. These are the one place where a
    // value's label changes; each shows one kind of value in its format.
    void showMoney(qint32 dollars) override;
    void showVital(PlayerValue vital, qint16 percent, bool alarm) override;
    void showEducation(qint16 percent) override;
    void showStatus(qint16 status) override;
    void showJob(qint16 work, const QString& title, qint16 pay) override;
    void showFamily(const QString& family) override;
    void showHardware(qint16 slot, const QString& device) override;
    void showSoftware(qint16 category, const QString& program) override;
    void showDiskUsage(qint16 megabytes) override;
    // The label of the speed or the difficulty, and the check mark at its
    // item of the menu.
    void showGameSpeed(qint16 minutesPerTick, const QString& speed) override;
    void showGameLevel(qint16 level, const QString& label) override;
    void showTime(const QDate& date, const QTime& time) override;
    // The window's title carries the player's name.
    void showPlayerName(const QString& name) override;
    // The message line, which the message ticker types into letter by letter.
    void showMessageLine(const QString& text) override;
    QString messageLine() const;

    // The clock's timer.
    void startClock() override;
    void stopClock() override;
    bool clockRunning() const;

    // A new game's window: restored and centred, wherever the last game left
    // it (minimised from the pause window, maximised, or moved by the
    // player), shown, and the owner of the windows that open next.
    void showForNewGame();
    // Builds the window's object, unless it exists, and draws it unseen from
    // the event queue unless it is shown by then.
    static void drawAhead();

    // Draws the window once where nobody sees it, neither loaded nor shown,
    // so that its first showing finds its fonts, glyphs and button faces ready.
    void prepareFirstPaint();
    // Has the window's picture decoded on another thread before the window
    // is even built, for the screens' device pixel ratio.
    static void decodePictureAhead();
    // Runs the action once the window's next frame is on the screen, or as
    // the window goes, should it go first.
    void afterNextFrame(std::function<void()> action);

    // Fixes the window at its designed size.
    void fixSize();
    QSize fixedSize() const;
    // The client area under the menu bar, where the controls and the picture sit.
    PictureBox* client() const { return m_client; }

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    // True when the key did something.
    bool Form_KeyPress(QChar key);
    void cmdInInet_Click();

protected:
    void loadForm() override;
    void unloadForm() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The menus and every value shown anew in the language now shown.
    void changeEvent(QEvent* event) override;

private:
    // Keys typed into any control of this window reach its key handler.
    bool keyTyped(QObject* watched, QEvent* event);
    // The design: every control in twips, in the order it is built.
    static const ControlRow Rows[];
    template <int Slot> static ControlRow hardRow(const char16_t* caption);
    // The software categories' rows, indexed by category.
    static QLabel* frmMain::*const SoftRows[];

    void buildMenus();
    void buildFileMenu();
    void buildPlayMenu();
    void buildLevelAndSpeedMenus();
    void buildHelpMenu();
    void buildLanguageMenu(QMenu* help);
    // A menu or an item shown in the language shown, and again when it changes.
    QMenu* addMenu(const QString& designText);
    QAction* addItem(QMenu* menu, const QString& designText);
    void showMenusAnew();
    void resetToDesign();
    // Centred on the screen the first time it is drawn or loaded, whichever
    // comes first; a new game centres it again as it shows it.
    void centreOnce();

    QLabel* lblGameSpeed;
    QLabel* lblGameLevel;
    QLabel* lblTime;
    QLabel* lblCurrWork;
    std::array<QLabel*, 9> lblhard;
    QLabel* lblOs;
    QLabel* lblProg;
    QLabel* lblAntiv;
    QLabel* lblGraphic;
    QLabel* lblInet;
    QLabel* lblGames;
    QLabel* lblOther;
    QLabel* lblMoney;
    QLabel* lblHappy;
    QLabel* lblEat;
    QLabel* lblHealth;
    QLabel* lblEducation;
    QLabel* lblStatus;
    QLabel* lblFamily;
    QLabel* lblMessage;
    QPushButton* cmdHard;
    QPushButton* cmdSoft;
    QPushButton* cmdHappy;
    QPushButton* cmdHealth;
    QPushButton* cmdShop;
    QPushButton* cmdWork;
    QPushButton* cmdSchool;
    QPushButton* cmdInInet;
    std::unique_ptr<UiTimer> tmrTime;
    // The items of the level and speed menus, in the order of their tables.
    std::vector<QAction*> m_levelItems;
    std::vector<QAction*> m_speedItems;
    // Each menu and item with its design text.
    std::vector<std::pair<QAction*, QString>> m_menuTexts;
    std::vector<std::pair<QAction*, Language>> m_languageItems;
    Language m_shownLanguage = GameLanguage();

    PictureBox* m_client;
    ControlSet m_controls;
    bool m_centred = false;
    // Minimised, by the player or the program, since a new game last showed
    // it normally.
    bool m_minimisedBefore = false;
    // Built from the table and not loaded since: the controls stand at their
    // design, and the first load need not apply it again.
    bool m_atDesign = true;
    // Set by Form_Unload when the closing question was withdrawn.
    bool m_closeWithdrawn = false;
};
