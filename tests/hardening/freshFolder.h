// Runs a test program from a copy of itself in a fresh temporary folder, which
// is then the program's own folder, with the game's data files beside it; and
// tells whether anything was written there outside the folder of saved games.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// What the copy may take before it is stopped; zero is no limit.
struct CopyLimits {
    unsigned seconds = 0;
    // The copy's address space; ignored under the address sanitizer, which
    // reserves more than that at start and is held to a resident size instead.
    quint64 memoryBytes = 0;
};

// In the parent: copies the program and the data files (from beside it) into a
// fresh folder, runs the copy there with the same arguments, removes the folder
// and returns the copy's exit code (128 + the signal when it was killed).
// In the copy: returns -1 at once, and the caller goes on with the test.
int RunFromFreshFolder(int argc, char** argv, const QStringList& dataFiles,
                       const CopyLimits& limits = {});
// True in the copy that RunFromFreshFolder started.
bool InFreshFolder();

// Every file under the folder except those under `except` (a folder name at
// the top), by relative path, with its contents' hash; a link by its target,
// a pipe or a device by its kind, without opening it, and a file too large to
// hash by its size and time of change.
QMap<QString, QByteArray> FolderSnapshot(const QString& folder, const QString& except);

// The differences between two snapshots, one line each; empty when none.
QStringList SnapshotChanges(const QMap<QString, QByteArray>& before,
                            const QMap<QString, QByteArray>& after);
