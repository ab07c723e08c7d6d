// Number rules shared by the whole game: 16-bit flags, banker's rounding,
// arithmetic that refuses to wrap, and numbers written into texts.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <iterator>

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

// Checked sums of a field and a change: the overflow error (6) when the
// result leaves the field's range; the caller's field is not touched.
qint16 CheckedAdd16(qint16 value, qint64 change);
qint32 CheckedAdd32(qint32 value, qint64 change);

// A table index that came from the state or from a file: the subscript
// error (9) when it lies outside 0 .. count - 1.
std::size_t CheckedIndex(qint64 index, std::size_t count);
template <class Table> auto& CheckedAt(Table& table, qint64 index) {
    return table[CheckedIndex(index, std::size(table))];
}

// Plain decimal, a leading minus when negative, no separators.
QString Dec(qint64 value);
