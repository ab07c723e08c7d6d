// The saved-game file's format: the lasting part of the game as 38 lines of
// Windows-1251 text joined by CR LF, scrambled by a byte shift. Composing and
// parsing touch neither the running game nor the disk.
#pragma once

#include "core/gameState.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <optional>
#include <variant>

// Every byte of a save is stored this much lower than its text's byte. Any
// fixed non-zero value serves; this one never turns a digit or a minus sign
// into CR or LF, so the end of a file can't be mistaken for a line break.
inline constexpr quint8 SaveShift = 0x4B;

inline constexpr int SaveLineCount = 38;
// Line 1 of every save; a file that begins otherwise belongs to another version.
inline const QString SaveTitle = QStringLiteral("Quillmoret 1.5 for Windows");

// The lines of the file, numbered from 1 as in the file. Hardware and
// software run in slot and category order; mind that ANTIVIRUS comes before
// PROGRAMMING, Daughters before Sons and Wife before Married.
enum SaveLineNumber {
    LineTitle = 1,
    LineMoney,
    LineHappy,
    LineTime,
    LineDate,
    LinePlayerName,
    LineWorkPay,
    LineWork,
    LineWorkTitle,
    LineHard,                            // 10..18, slot CPU first
    LineSoft = LineHard + HardSlotCount, // 19..24, category OS first
    LineHealth = LineSoft + SoftCategoryCount,
    LineEatLevel,
    LineCourses,
    LineSchool,
    LineStatus,
    LineEducation,
    LineGameLevel,
    LineGameSpeed,
    LineSoftSize,
    LineWife,
    LineMarried,
    LineDaughters,
    LineSons,
    LineAlimony,
};
static_assert(LineAlimony == SaveLineCount);

constexpr int HardLine(int slot) {
    return LineHard + slot;
}
constexpr int SoftLine(int category) {
    return LineSoft + category;
}

// Pure, byte for byte, same length: encoding lowers every byte by the shift
// (mod 256), decoding raises it again.
QByteArray EncodeSaveText(const QByteArray& text, quint8 shift = SaveShift);
QByteArray DecodeSaveText(const QByteArray& scrambled, quint8 shift = SaveShift);

// The 38 lines for a game, as they are written; CR and LF inside the two text
// lines become spaces, since they would split the line.
std::array<QString, SaveLineCount> ComposeSaveLines(const GameState& game);
// The whole file's bytes for a game: the lines joined, in Windows-1251, scrambled.
QByteArray ComposeSaveFile(const GameState& game);

// One line as read: a number (flags as -1 or 0), a text, a time or a date.
using SaveValue = std::variant<qint64, QString, QTime, QDate>;

struct SaveRecord {
    // Index 0 is line 1. An empty entry is a line that did not convert at its
    // field's width or by its field's rule; loading skips it.
    std::array<std::optional<SaveValue>, SaveLineCount> lines;

    const std::optional<SaveValue>& valueOf(int line) const { return lines[std::size_t(line - 1)]; }
    std::optional<qint64> numberOf(int line) const;
};

enum class SaveCheck {
    Readable,
    // The title is wrong: another version's file, or not a save at all.
    WrongVersion,
    // More than 38 lines: refused without a word.
    TooManyLines,
    // Larger than any save the game writes: refused without a word, and read
    // no further than that.
    TooLarge,
};

struct ParsedSave {
    SaveCheck check = SaveCheck::Readable;
    SaveRecord record;
};

// No save the game writes is larger: every line at its widest, the player's
// name as long as the name dialog takes, the line breaks and a CR LF that
// some writer put after the last line.
qint64 MaxSaveFileBytes();

// Reads a file's bytes without touching the game. The shift is worked out from
// the first byte, which is always the title's first letter, so a file written
// with another shift reads too; then the whole title is checked.
ParsedSave ParseSaveFile(QByteArray bytes);

// Stores a converted line's value in its field of the record as it is, past
// every setter; the title line stores nothing.
void StoreSaveValue(GameState& game, int line, const SaveValue& value);
