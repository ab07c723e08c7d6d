// The computer's rating, the sum of its hardware levels, and the disk usage
// shown in the main window's "Прочее:" row.
#include "computer/rating.h"

#include "core/gameState.h"
#include "core/view.h"
#include "support/errors.h"

qint16 ComputerRating() {
    return GuardedResult<qint16>(0, [](qint16& rating) {
        qint16 sum = 0;
        for (const qint16 level : Game().HardLevel)
            sum = CheckedAdd16(sum, level);
        rating = sum;
    });
}

void SetSoftSize(qint16 megabytes) {
    Guarded([&] {
        // A failure while writing the label leaves the old size stored.
        View().showDiskUsage(megabytes);
        Game().SoftSize = megabytes;
    });
}
