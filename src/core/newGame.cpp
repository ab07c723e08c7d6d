// The new game, the end of a game and the difficulty levels.
#include "core/newGame.h"

#include "core/clock.h"
#include "core/difficulty.h"
#include "core/gameState.h"
#include "core/hooks.h"
#include "core/messageTicker.h"
#include "core/view.h"
#include "support/errors.h"

#include <utility>

namespace {

// The clock keeps running under every message box, so a second death, a
// victory found again by the next tick, or a death in the tick that creates the
// main window could each start a new game from inside another. While a game is
// ending (its death or victory message is open, or the next game is being set
// up) those are ignored and the clock runs no events: one ending, one new game.
bool ending = false;
quint64 generation = 0;
quint64 lives = 0;

// Marks a game as ending for as long as it is in scope.
class EndingScope {
public:
    EndingScope() { ending = true; }
    ~EndingScope() { ending = false; }
    EndingScope(const EndingScope&) = delete;
    EndingScope& operator=(const EndingScope&) = delete;
};

void startNewGame() {
    ++generation;
    const PlayerChoice player = AskPlayerName();
    // The game before is over only once the new one has its player: "Отмена"
    // in the name dialog ends the program instead.
    ChronicleEvents().gameStarting(EndingNow(LifeEnd::NewGame));
    Game().PlayerName = player.name;
    GiveStartingValues(player.level);
    ChronicleEvents().gameStarted(LifeStartingNow());
    ShowPlayerInCaption();
    GameWindows().showMainWindow();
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

void RehearseStartingValues(GameView& view) {
    // The record is moved aside and back, never copied; the rehearsal runs
    // on a fresh one, as the first game's values do.
    GameState kept = std::move(Game());
    Game() = GameState();
    {
        ScopedView scoped(view);
        GiveStartingValues(NormalLevel);
        const GameState& game = Game();
        view.showTime(game.GameDate, game.GameTime);
    }
    Game() = std::move(kept);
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
    lives = 0;
}

void NewGame() {
    if (ending)
        return;
    EndingScope scope;
    Guarded(startNewGame);
}

void EndGame(LifeEnd end, const QString& title, const QString& text, MsgIcon icon) {
    if (ending)
        return;
    {
        EndingScope scope;
        // The life is over when its message appears, at the date of its end.
        ChronicleEvents().gameEnded(EndingNow(end));
        EventBox(text, title, icon);
    }
    NewGame();
}

PlayerChoice AskPlayerName() {
    GameState& game = Game();
    // The main window's closing question is not asked of this closing.
    game.UnloadingAll = True;
    Silently([] { GameWindows().closeAll(); });
    game.UnloadingAll = False;
    // The main window shows its design's empty line when it opens again.
    ForgetMessageLine();
    return GameWindows().askPlayer();
}

void ShowPlayerInCaption() {
    View().showPlayerName(Game().PlayerName);
}

LifeEnding EndingNow(LifeEnd end) {
    const GameState& game = Game();
    return {end, game.PlayerName, game.GameLevel, MomentDate()};
}

LifeStart LifeStartingNow() {
    const GameState& game = Game();
    return {++lives, game.GameDate, game.GameTime};
}

void SetGameLevel(qint16 level) {
    Guarded([&] {
        if (level == -1) {
            MsgBox(DESIGN_STRING("core", "Вы не выбрали уровень сложности игры. Сложность будет "
                                         "установлена по-умелчанию (нормальная)"),
                   DESIGN_STRING("core", "Ты чё, ослеп???"), MsgIcon::Exclamation);
            level = NormalLevel;
        }
        const Difficulty* found = FindDifficulty(level);
        if (!found)
            return;
        const Difficulty& row = *found;
        GameState& game = Game();
        game.WinMoney = row.winMoney;
        game.GameLevel = level;
        View().showGameLevel(level, QString::fromUtf16(row.label));
    });
}
