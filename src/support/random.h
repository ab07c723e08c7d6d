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

// The generator's seam for tests: queued values are what Rnd returns next,
// in order, before it goes back to the generator.
void QueueRnd(double u);
// A draw over k that gives `outcome`: queues the value outcome / k.
void QueueDraw(int outcome, int k);
int QueuedRndLeft();
void ClearQueuedRnd();
// Puts the generator back to where a program starts it, queue emptied: a
// test that replays a game from its seed starts every run from here.
void RestartGenerator();
