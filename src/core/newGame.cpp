// Start-up, the new game and the difficulty levels.
#include "core/newGame.h"

#include "core/clock.h"
#include "core/difficulty.h"
#include "core/frmMain.h"
#include "core/frmPlayerName.h"
#include "core/gameState.h"
#include "core/hooks.h"
#include "support/errors.h"
#include "ui/forms.h"
#include "ui/modal.h"
#include "ui/printableText.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// The clock keeps running under every message box, so a second death, a
// victory found again by the next tick, or a death in the tick that creates the
// main window could each start a new game from inside another. While a game is
// ending (its death or victory message is open, or the next game is being set
// up) those are ignored and the clock runs no events: one ending, one new game.
bool ending = false;
quint64 generation = 0;

// Marks a game as ending for as long as it is in scope.
class EndingScope {
public:
    EndingScope() { ending = true; }
    ~EndingScope() { ending = false; }
    EndingScope(const EndingScope&) = delete;
    EndingScope& operator=(const EndingScope&) = delete;
};

const QString NamePrompt = QStringLiteral("Введите Ваше имя");

// The player takes seconds over his name in the first game: meanwhile, once
// the name dialog is on the screen, the main window's object is built and
// drawn where nobody sees it, so that OK brings the window up at once. It is
// only built: the new game loads and shows it where it always did.
class MainWindowAhead : public QObject {
public:
    MainWindowAhead() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (FormCreated<frmMain>()) {
            stopWatching();
        } else if (event->type() == QEvent::Paint && watched->isWidgetType() &&
                   dynamic_cast<frmPlayerName*>(static_cast<QWidget*>(watched)->window())) {
            // From the event queue, after the dialog's paint has reached the
            // screen; the drawing from the queue once more, after what the
            // player did meanwhile. One who has already pressed OK has the
            // window shown and drawn for real: drawing it unseen as well would
            // only keep it from the screen.
            QTimer::singleShot(0, qApp, [] {
                if (FormCreated<frmMain>())
                    return;
                frmMain& main = FormObject<frmMain>();
                QTimer::singleShot(0, &main, [&main] {
                    if (!main.isVisible())
                        main.prepareFirstPaint();
                });
            });
            stopWatching();
        }
        return false;
    }

private:
    void stopWatching() {
        qApp->removeEventFilter(this);
        deleteLater();
    }
};

void startNewGame() {
    ++generation;
    const QString name = AskPlayerName();
    // The game before is over only once the new one has its player: "Отмена"
    // in the name dialog ends the program instead.
    Chronicling().gameStarting();
    Game().PlayerName = name;
    GiveStartingValues(static_cast<qint16>(Form<frmPlayerName>().Combo1->currentIndex()));
    Chronicling().gameStarted();
    frmMain& main = Form<frmMain>();
    ShowPlayerInCaption();
    // Restored and centred, wherever the last game left the window: minimised
    // from the pause window, maximised, or moved by the player.
    RestoreWindowState(&main);
    CentreOnScreen(&main);
    main.show();
    Modals().setOwnerWindow(&main);
}

} // namespace

// The core's own values and the other subsystems' setters interleave; this
// is the one list of their order, which the design fixes.
void GiveStartingValues(qint16 level) {
    GameState& game = Game();
    const StartingHooks& others = NewGameHooks();
    SetMoney(15);
    SetHappy(25);
    others.setWork(0);
    SetEatLevel(75);
    SetHealth(40);
    SetGameSpeed(30);
    SetGameLevel(level);
    others.setSoftSize(0);
    SetStatus(1);
    SetEducation(20);
    game.Married = False;
    game.Wife = False;
    game.Sons = 0;
    game.Daughters = 0;
    game.Alimony = 0;
    others.updateFamilyLabel();
    game.GameDate = GameStartDate;
    game.GameTime = QTime(0, 0);
    // Level 0 costs nothing, so buying it never refuses.
    for (qint16 slot = 0; slot < HardSlotCount; ++slot)
        others.setHardware(slot, 0, True);
    for (qint16 category = 0; category < SoftCategoryCount; ++category)
        others.installSoftware(category, 0);
}

bool GameIsEnding() {
    return ending;
}

quint64 GameGeneration() {
    return generation;
}

void ResetNewGameForTest() {
    ending = false;
    generation = 0;
}

void Main() {
    Guarded([] {
        if (!FormCreated<frmMain>()) {
            frmMain::decodePictureAhead();
            new MainWindowAhead;
        }
        NewGame();
        // The outer size is the window manager's; what the game fixes is the
        // client area under the menu bar, which gives the same layout.
        Form<frmMain>().fixSize();
    });
}

void NewGame() {
    if (ending)
        return;
    EndingScope scope;
    Guarded(startNewGame);
}

void EndGame(GameEnd end, const QString& title, const QString& text, MsgIcon icon) {
    if (ending)
        return;
    {
        EndingScope scope;
        // The life is over when its message appears, at the date of its end.
        Chronicling().gameEnded(end);
        EventBox(text, title, icon);
    }
    NewGame();
}

QString AskPlayerName() {
    GameState& game = Game();
    Silently([&] {
        game.UnloadingAll = True;
        UnloadAllForms();
    });
    game.UnloadingAll = False;
    Modals().setOwnerWindow(nullptr);
    frmPlayerName& dialog = Form<frmPlayerName>();
    for (;;) {
        Silently([&] { dialog.Text1->selectAll(); });
        Silently([&] { Modals().showModal(&dialog); });
        // The box drops what the player types or pastes of these; text put
        // there some other way is cleaned all the same.
        const QString name = PrintableText(dialog.Text1->text());
        if (name.contains(NamePrompt) || name.isEmpty()) {
            MsgBox(QStringLiteral("Введите корректное имя"), QStringLiteral("Внимание"),
                   MsgIcon::Exclamation);
            continue;
        }
        dialog.releaseWindow();
        return name;
    }
}

void ShowPlayerInCaption() {
    Form<frmMain>().setWindowTitle(QStringLiteral("Tarnovel Quillmoret 1.5 - ") +
                                   Game().PlayerName);
}

void SetGameLevel(qint16 level) {
    Guarded([&] {
        if (level == -1) {
            MsgBox(QStringLiteral("Вы не выбрали уровень сложности игры. Сложность будет "
                                  "установлена по-умелчанию (нормальная)"),
                   QStringLiteral("Ты чё, ослеп???"), MsgIcon::Exclamation);
            level = NormalLevel;
        }
        if (level < 0 || level >= qint16(Difficulties.size()))
            return;
        const Difficulty& row = Difficulties[std::size_t(level)];
        GameState& game = Game();
        game.WinMoney = row.winMoney;
        game.GameLevel = level;
        Form<frmMain>().showGameLevel(level, QString::fromUtf16(row.label));
    });
}
