// Number rules shared by the whole game.
#include "support/numeric.h"

#include "support/errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

qint64 RoundHalfEven(double value) {
    if (!std::isfinite(value) || value >= 9.2e18 || value <= -9.2e18)
        RaiseError(ErrOverflow);
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<qint64>(std::nearbyint(value));
}

qint16 CheckedInt16(qint64 value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        RaiseError(ErrOverflow);
    return static_cast<qint16>(value);
}

qint32 CheckedInt32(qint64 value) {
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        RaiseError(ErrOverflow);
    return static_cast<qint32>(value);
}

// Rounding comes before the range check: 32767.4 fits as 32767, while 32767.5 goes to the even
// 32768 and overflows.
qint16 CheckedInt16(double value) {
    return CheckedInt16(RoundHalfEven(value));
}

qint32 CheckedInt32(double value) {
    return CheckedInt32(RoundHalfEven(value));
}

qint16 CheckedAdd16(qint16 value, qint64 change) {
    return CheckedInt16(qint64(value) + change);
}

qint32 CheckedAdd32(qint32 value, qint64 change) {
    return CheckedInt32(qint64(value) + change);
}

std::size_t CheckedIndex(qint64 index, std::size_t count) {
    if (index < 0 || std::uint64_t(index) >= count)
        RaiseError(ErrSubscript);
    return std::size_t(index);
}

QString Dec(qint64 value) {
    return QString::number(value);
}
