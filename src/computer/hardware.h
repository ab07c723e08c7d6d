// Buying hardware: the one operation that changes a slot's level.
#pragma once

// SetHardware (slot, level, buy) is declared with the game core's hooks,
// because the new game calls it: buy charges the device's price, and a
// player short of it is told so and nothing changes.
#include "core/hooks.h"
