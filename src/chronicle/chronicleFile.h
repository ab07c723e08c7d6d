// The chronicle of a saved game's life, in a file of its own beside the save:
// the save itself stays the 38 lines that every reader of the format knows.
#pragma once

#include "chronicle/chronicle.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

// The save's name with this extension in place of its own, which the list of
// saved games ("*.qzv") never matches.
inline const QString ChronicleExtension = QStringLiteral(".QZL");

// Beside the save: its ".qzv" replaced letter for letter in the same case
// ("game.QZV" by "game.QZL", "game.qzv" by "game.qzl"), so that two saves
// whose names differ only in case keep a chronicle each; ".QZL" added to a
// name without ".qzv".
QString ChronicleFilePath(const QString& savePath);
QByteArray ChronicleFilePath(const QByteArray& nativeSavePath);
// True for the name of a chronicle of the save named saveName (names without
// their folders) in any letter case of its extension, as a copy from a
// Windows machine may have it, or for the temporary name of one.
bool IsChronicleNameOf(const QByteArray& candidate, const QByteArray& saveName);

// The file is a line that names its version, the SHA-256 of the save's bytes
// in hexadecimal on a line of its own, then the chronicle as UTF-8 text lines
// compressed with zlib (qCompress): a century of days and a full log take
// some megabytes as text and a small part of that compressed.
QByteArray ComposeChronicleFile(const LifeChronicle& chronicle, const QByteArray& saveBytes);
// True when the file names these very bytes of a save, whatever follows.
bool IsChronicleOf(const QByteArray& file, const QByteArray& saveBytes);
// The chronicle, when the file is whole, of this version and of exactly
// these bytes of the save, and holds only what the game could have written
// of a life that has come to lastDate; nothing for a stale, damaged,
// oversized or made-up one.
std::optional<LifeChronicle> ParseChronicleFile(const QByteArray& file, const QByteArray& saveBytes,
                                                const QDate& lastDate);

// No more than this is read of a chronicle's file.
qint64 MaxChronicleFileBytes();
// The chronicle of these bytes of the save: the file of ChronicleFilePath, or
// another of IsChronicleNameOf beside the save whose checksum is theirs (one
// whose save was written by a program that died before it took its name).
// Reads no more than a chronicle can take, from regular files only.
std::optional<LifeChronicle> ReadChronicleFile(const QByteArray& nativeSavePath,
                                               const QByteArray& saveBytes, const QDate& lastDate);
