// A splitmix64 generator: small, fast, and good enough for a game's chances.
#include "support/random.h"

#include "support/numeric.h"
#include "ui/ui.h"

#include <deque>

namespace {

// Supplies the game's chances from one shared 64-bit state, which Rnd steps by a constant and
// scrambles with mix. Queued values come first and leave that state untouched; Draw takes its
// value from Rnd, so they steer it as well.
constexpr quint64 StartState = 0x853C49E6748FEA9BULL;
quint64 state = StartState;
std::deque<double> queued;

quint64 mix(quint64 z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

void Randomize(qint64 number) {
    state = mix(state ^ mix(static_cast<quint64>(number) + 0x9E3779B97F4A7C15ULL));
}

void RandomizeFromClock() {
    Randomize(Ui().systemClock().toMSecsSinceEpoch());
}

double Rnd() {
    if (!queued.empty()) {
        const double value = queued.front();
        queued.pop_front();
        return value;
    }
    state += 0x9E3779B97F4A7C15ULL;
    // Keeps the top 53 bits, as many as a double holds exactly, so the result can be 0 but never
    // 1.
    return static_cast<double>(mix(state) >> 11) * 0x1.0p-53;
}

int Draw(int k) {
    // The end outcomes get half the share of an inner one: for k = 2, u up to 0.25 gives 0, from
    // 0.75 gives 2, and between them 1.
    return static_cast<int>(RoundHalfEven(k * Rnd()));
}

void QueueRnd(double u) {
    queued.push_back(u);
}

void QueueDraw(int outcome, int k) {
    // With k = 0 a draw gives 0 whatever the value, so 0.0 stands in for the division.
    queued.push_back(k == 0 ? 0.0 : double(outcome) / double(k));
}

int QueuedRndLeft() {
    return int(queued.size());
}

void ClearQueuedRnd() {
    queued.clear();
}

void RestartGenerator() {
    state = StartState;
    queued.clear();
}
