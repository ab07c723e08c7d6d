// A timed wait that keeps the game running: clicks and the clock's ticks go
// on while it waits, so code after it must expect the game may have changed.
#pragma once

#include <QtGlobal>

// Returns once the time since the call, rounded to the nearest whole second
// with halves to the even one, is at least n: n <= 0 at once, 1 after a little
// more than half a second, 2 at a second and a half. The time is a minimum; a
// long tick under the wait makes it longer. A failure is reported and ends the wait.
void WaitSeconds(qint16 n);
