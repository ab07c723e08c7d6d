// Connects the game core to the subsystems' rules, without any window.
#pragma once

#include <functional>

class GameView;

// Fills the hooks by which the rules reach one another (the clock's events,
// the new game's starting values, the chronicle) and shows the game on the
// view given, with the chronicle recording what it is shown. The view is
// asked for anew each time, so a window behind it is built when first told
// something. The hooks by which the rules reach the windows are the game's
// wiring's to fill (WireGame), or a test's.
void WireRules(std::function<GameView&()> shownOn);
