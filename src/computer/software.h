// Installing software: the one operation that changes a category's level.
#pragma once

// InstallSoftware (category, level) -> Bool16 is declared with the game core's
// hooks, because the new game calls it. It is True when the program was
// installed; a rung whose prerequisite falls short shows that rule's message
// and is False, and a rung outside the catalogue is False without a word.
#include "core/hooks.h"

class QLabel;

// The main window's label of the category (0..5), which shows its program.
QLabel* SoftLabel(qint16 category);
