// The joke site's data: ANECDOT.DAT beside the program, a header line and
// one joke per line, read afresh on every joke.
#pragma once

#include "ui/language.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

inline constexpr char16_t JokeFileHeader[] =
    u"**ANECDOT DATA FILE FOR QUILLMORET BY TARNOVEL SOFTWARE**";
// The same header without its asterisks, as joke files made earlier have it;
// they are read as they are.
inline constexpr char16_t JokeFileHeaderPlain[] =
    u"ANECDOT DATA FILE FOR QUILLMORET BY TARNOVEL SOFTWARE";
inline constexpr char16_t JokeFileName[] = u"ANECDOT.DAT";
// A joke file is a few dozen kilobytes; no more than this is read, so that a
// huge or binary file cannot hold up the game. A longer file with the right
// header is told to the player.
inline constexpr qint64 JokeFileMaxBytes = 4 * 1024 * 1024;
// A joke is a few hundred characters. The page lays out a longer one slowly,
// and one word of megabytes for minutes; a joke beyond this is cut, and the
// mark tells the player so.
inline constexpr qsizetype JokeMaxLength = 4000;
// The mark after a joke cut short: an ellipsis, a line break and the note.
// The note alone is translated; a line break is no part of a catalogue's text.
inline constexpr char16_t JokeCutBreak[] = u"…\r\n";
inline constexpr char16_t JokeCutNote[] =
    DESIGN_TEXT("online", "(Анекдот слишком длинный, конец не показан.)");

// The lines of a joke file, header included, decoded from Windows-1251. A line
// ends at CR LF or a lone LF, and a line end at the end of the file starts no
// line of its own. Reading stops at the first failure or at JokeFileMaxBytes;
// then the lines read to their end are kept and the line cut short is dropped.
QStringList ReadJokeLines(const QString& path);

// One joke from the file in the folder, its "<CRLF>" markers turned into CR LF
// and cut at JokeMaxLength; empty when the file is missing or holds no joke.
// A missing file, a wrong header and a file beyond JokeFileMaxBytes are told
// to the player.
QString GetRandomJokeIn(const QString& folder);
// The same for the program's own folder.
QString GetRandomJoke();
// A joke as the page shows it: the file's text as it is, the cut mark in the
// language shown.
QString ShownJoke(const QString& joke);
