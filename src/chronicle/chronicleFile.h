// The chronicle of a saved game's life, in a file of its own beside the save:
// the save itself stays the 38 lines that every reader of the format knows.
#pragma once

#include "chronicle/chronicle.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The save's name with this extension in place of its own, which the list of
// saved games ("*.qzv") never matches.
inline const QString ChronicleExtension = QStringLiteral(".QZL");

// Beside the save: its ".qzv" (in any letter case) replaced, or the extension
// added to a name without one.
QString ChronicleFilePath(const QString& savePath);
QByteArray ChronicleFilePath(const QByteArray& nativeSavePath);

// The file is a line that names its version, the SHA-256 of the save's bytes
// in hexadecimal on a line of its own, then the chronicle as UTF-8 text lines
// compressed with zlib (qCompress): a century of days and a full log take
// some megabytes as text and a small part of that compressed.
QByteArray ComposeChronicleFile(const LifeChronicle& chronicle, const QByteArray& saveBytes);
// The chronicle, when the file is whole, of this version and of exactly
// these bytes of the save; nothing for a stale, damaged or oversized one.
std::optional<LifeChronicle> ParseChronicleFile(const QByteArray& file,
                                                const QByteArray& saveBytes);

// Replaces the file beside the save whole, or leaves it as it was.
bool WriteChronicleFile(const QString& savePath, const QByteArray& saveBytes,
                        const LifeChronicle& chronicle);
// Reads no more than a chronicle can take, from a regular file only.
std::optional<LifeChronicle> ReadChronicleFile(const QByteArray& nativeSavePath,
                                               const QByteArray& saveBytes);
