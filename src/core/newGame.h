// Start-up and the new game: the name dialog, the starting values, the difficulty.
#pragma once

#include "core/hooks.h"
#include "ui/ui.h"

#include <QString>
#include <QtGlobal>

void Main();
void NewGame();
QString AskPlayerName();
// Every value of a new game through its setter, at the given difficulty; the
// name, the windows and the clock are the new game's own business.
void GiveStartingValues(qint16 level);
void SetGameLevel(qint16 level);
// Titles the main window with the player's name, as a new game and a loaded game do.
void ShowPlayerInCaption();

// Ends the running game with a death or victory message, then starts a new one.
void EndGame(GameEnd end, const QString& title, const QString& text, MsgIcon icon);

// True while a game's death or victory message is open or a new game is being
// set up. Deaths, victories and further new games are ignored meanwhile.
bool GameIsEnding();
// Counts the games started; code that waited can tell that its game is over.
quint64 GameGeneration();
// For tests: as before the program's first game, none ending and none counted.
void ResetNewGameForTest();
