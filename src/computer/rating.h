// The computer's rating and the disk space its downloads take.
#pragma once

// ComputerRating (), TopRating and SetSoftSize (megabytes) are declared with
// the game core's hooks: the clock's victory test asks for the rating, and the
// new game sets the disk usage to 0.
#include "core/hooks.h"
