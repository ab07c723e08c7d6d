// Saving the running game. The save and load window comes with the saved-game
// file; until then the command has nothing to save to and does nothing.
#include "core/hooks.h"

void SaveGame() {}
