// The new game: the player's name, the starting values, the difficulty, and
// the end of a game.
#pragma once

#include "core/hooks.h"
#include "core/view.h"
#include "ui/ui.h"

#include <QString>
#include <QtGlobal>

void NewGame();
// Closes every window and asks the player's name and the difficulty.
PlayerChoice AskPlayerName();
// Every value of a new game through its setter, at the given difficulty; the
// name, the windows and the clock are the new game's own business.
void GiveStartingValues(qint16 level);
// Tells `view` what a new game at the normal level shows, its date and time
// included, without starting one: the game record and the installed view are
// as they were afterwards.
void RehearseStartingValues(GameView& view);
void SetGameLevel(qint16 level);
// Shows the player's name, as a new game and a loaded game do.
void ShowPlayerInCaption();

// Ends the running game with a death or victory message, then starts a new one.
void EndGame(LifeEnd end, const QString& title, const QString& text, MsgIcon icon);

// True while a game's death or victory message is open or a new game is being
// set up. Deaths, victories and further new games are ignored meanwhile.
bool GameIsEnding();
// The running life as it ends now, in the way given.
LifeEnding EndingNow(LifeEnd end);
// A life that begins now, with the next number of the running program's lives:
// a new game once it has its values, or a game loaded from a save.
LifeStart LifeStartingNow();
// Counts the games started; code that waited can tell that its game is over.
quint64 GameGeneration();
// For tests: as before the program's first game, none ending and no game or
// life counted.
void ResetNewGameForTest();
