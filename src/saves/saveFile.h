// The saved-game file: the lasting part of the game as 38 lines of
// Windows-1251 text joined by CR LF, scrambled by a byte shift.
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

// Writes the running game to path, replacing a file of that name without a
// question, or a symbolic link itself, never the file it points to, and the
// chronicle beside it. The old file stays whole until the new one is
// complete; a failure is reported with the number of its cause (61 full
// disk, 64 a path too long, 75 access refused or the folder held by another
// save all along, 76 path missing) and leaves the game as it was.
//
// The pair is written in the one folder that was opened, even when another
// takes its name meanwhile, and under the folder's lock, so that two programs
// saving at once save one after the other. The chronicle is complete under
// its temporary name before the save takes its name, and takes its own name
// after it: a program killed at any moment leaves the save before with its
// chronicle, or the new save with a chronicle of it beside it, which the load
// and the next save or listing find by its checksum.
void WriteSaveFile(const QString& path);
// The same for a path in the file system's own bytes, such as a listed name
// that is not UTF-8.
void WriteSaveFile(const QByteArray& nativePath);

// Restores the game from the file, or leaves it as it was after a message.
// fileName is what the player knows the file by, for the message that it is missing.
void ReadSaveFile(const QString& path, const QString& fileName);
// The same for a path in the file system's own bytes, such as a listed name
// that is not UTF-8.
void ReadSaveFile(const QByteArray& nativePath, const QString& fileName);
// The same for a file's bytes once they have been read.
void ReadSaveBytes(const QByteArray& bytes);

// The error number for a failed save, by the system's error code; `atWrite`
// tells a failure while writing or committing from one while opening.
int SaveErrorNumber(int systemError, bool atWrite, bool folderExists);

// The steps of writing a save at which the program may die: the new file is
// open, its bytes are written, it is about to replace the old one, it has
// replaced it and its chronicle has not yet taken its name. A test kills its
// process at each to show that the previous save stays whole, and that the
// save left always has its own chronicle.
enum class SavePoint { AfterOpening, AfterWriting, BeforeCommitting, BeforeChronicle };
void SetSavePointHook(void (*hook)(SavePoint point));
