// Number rules shared by the whole game: 16-bit flags, banker's rounding,
// arithmetic that refuses to wrap, and numbers written into texts.
#pragma once

#include <QString>
#include <QtGlobal>

// Flags are stored as 16-bit numbers, True = -1 and False = 0, because the
// saved-game file writes those numbers.
using Bool16 = qint16;
inline constexpr Bool16 True = -1;
inline constexpr Bool16 False = 0;

constexpr Bool16 ToBool16(bool value) {
    return value ? True : False;
}
constexpr bool IsTrue(Bool16 value) {
    return value != False;
}

// Rounds to the nearest integer, halves to the even one: 2.5 gives 2, 1.5 gives 2.
// Raises the overflow error when the result does not fit 64 bits.
qint64 RoundHalfEven(double value);

// Raise the overflow error (6) when a game value does not fit its field.
qint16 CheckedInt16(qint64 value);
qint32 CheckedInt32(qint64 value);
qint16 CheckedInt16(double value);
qint32 CheckedInt32(double value);

// Plain decimal, a leading minus when negative, no separators.
QString Dec(qint64 value);
