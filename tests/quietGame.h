// The real game set up for a check that drives it: the application, the
// wiring, and days that pass without their events, so that no message of the
// day stands over the windows the check works with.
#pragma once

#include "core/hooks.h"
#include "ui/application.h"
#include "wiring.h"

inline void SetUpQuietGame() {
    SetUpApplication();
    WireGame();
    TickHooks().daily = [] {};
    TickHooks().lifeEvents = [](Bool16) {};
    TickHooks().yearly = [] {};
}
