// Installing software: the one operation that changes a category's level.
#pragma once

#include "support/numeric.h"

#include <QtGlobal>

// True when the program was installed; a rung whose prerequisite falls short
// shows that rule's message and is False, and a rung outside the catalogue is
// False without a word.
Bool16 InstallSoftware(qint16 category, qint16 level);
