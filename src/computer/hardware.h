// Buying hardware: the one operation that changes a slot's level.
#pragma once

#include "support/numeric.h"

#include <QtGlobal>

// Puts the device of the level into the slot and shows it in the main window.
// With buy, the device's price is charged first, and a player short of it is
// told so and nothing changes.
void SetHardware(qint16 slot, qint16 level, Bool16 buy);
