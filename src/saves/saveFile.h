// The saved-game file on the disk: writing the running game into it, and
// reading one back into the game.
#pragma once

#include "saves/saveFormat.h"

#include <QByteArray>
#include <QString>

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
