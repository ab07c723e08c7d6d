// The home computer's rating: the sum of its nine hardware levels.
#include "core/gameState.h"
#include "core/hooks.h"
#include "support/errors.h"

qint16 ComputerRating() {
    return GuardedResult<qint16>(0, [](qint16& rating) {
        qint64 sum = 0;
        for (const qint16 level : Game().HardLevel)
            sum += level;
        rating = CheckedInt16(sum);
    });
}
