// Number rules shared by the whole game.
#include "support/numeric.h"

#include "support/errors.h"

#include <cmath>
#include <limits>

qint64 RoundHalfEven(double value) {
    if (!std::isfinite(value) || value >= 9.2e18 || value <= -9.2e18)
        RaiseError(ErrOverflow);
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double result = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        result = floor + 1.0;
    return static_cast<qint64>(result);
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

qint16 CheckedInt16(double value) {
    return CheckedInt16(RoundHalfEven(value));
}

qint32 CheckedInt32(double value) {
    return CheckedInt32(RoundHalfEven(value));
}

QString Dec(qint64 value) {
    return QString::number(value);
}
