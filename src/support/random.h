// The game's one generator of uniform values in [0, 1).
#pragma once

#include <QtGlobal>

// Mixes the number into the generator's state. The sequence is not restarted,
// so re-seeding twice with the same number does not repeat what followed the first.
void Randomize(qint64 number);
// Mixes the system clock into the state.
void RandomizeFromClock();
// The next uniform value in [0, 1); a test may have scripted it.
double Rnd();
// A draw over k outcomes: round-half-to-even(k * u), so 0 to k inclusive.
int Draw(int k);
