// The timed wait, measured on the monotonic clock so that midnight or a
// change of the system time cannot stretch or cut it.
#include "support/waitSeconds.h"

#include "support/errors.h"
#include "support/numeric.h"
#include "ui/ui.h"

#include <algorithm>

void WaitSeconds(qint16 n) {
    Guarded([n] {
        UiBackend& ui = Ui();
        const qint64 start = ui.monotonicMs();
        for (;;) {
            const qint64 elapsed = ui.monotonicMs() - start;
            if (RoundHalfEven(double(elapsed) / 1000.0) >= n)
                return;
            // Nothing can be due before n - 0.5 seconds; past that, a millisecond
            // at a time settles which way the half rounds.
            ui.wait(std::max<qint64>(1, qint64(n) * 1000 - 500 - elapsed));
        }
    });
}
