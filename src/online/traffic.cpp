// The internet's hour count and its charge.
#include "online/traffic.h"

#include "core/gameState.h"
#include "support/errors.h"

void StartTraffic(OnlineLines& lines) {
    lines.InetOnline = True;
}

void StopTraffic(OnlineLines& lines) {
    Guarded([&] {
        lines.InetOnline = False;
        AddToValue(PlayerValue::Money, -qint64(lines.Traffic));
        lines.Traffic = 0;
        lines.TrafficOverflowTold = false;
    });
}

void TrafficEvent(OnlineLines& lines) {
    Guarded([&] {
        if (!IsTrue(lines.InetOnline))
            return;
        if (lines.Traffic >= TrafficLimit) {
            if (lines.TrafficOverflowTold)
                return;
            // Marked before the box: hours keep passing while it is open.
            lines.TrafficOverflowTold = true;
        }
        lines.Traffic = CheckedAdd16(lines.Traffic, 1);
    });
}

void ResetLines(OnlineLines& lines) {
    lines = OnlineLines{};
}
