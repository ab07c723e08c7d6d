// Where the saved games live, which names may become their files, and the
// list of saved games as the save and load dialog shows it.
#pragma once

#include "support/files.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The extension a game is saved with; any letter case is listed and loaded.
inline const QString SaveExtension = QStringLiteral(".QZV");

struct SaveFolders {
    // Where a save goes; empty when no folder can be written.
    QString writable;
    // The folders whose games the list shows, the writable one first.
    QStringList listed;
    // No home to fall back on: the player is told so in words, not by an
    // error's number.
    bool homeless = false;
};
// SAVE in the program's folder when it is writable there or can be made
// there; otherwise SAVE in the player's own data folder, which a program
// installed for all users falls back on. Then the games already in a SAVE
// beside the program that can't be written stay listed with the player's own.
SaveFolders FindSaveFolders(const QString& programFolder, const QString& userFolder);
// The writable one of them; raises the game's error when there is none.
QString ChooseSaveFolder(const QString& programFolder, const QString& userFolder);
// The folders of the running game: beside it, and the player's own.
SaveFolders GameSaveFolders();
// The writable folder of saved games, made when it is missing. Raises the
// game's error when no folder can be made.
QString SaveFolder();

// False for a name that must not become a file name: one with a separator, a
// control character or one of <>:"|?*, a reserved device name of Windows, one
// that ends in a space or a dot (so "..", "." and names of spaces only), or
// one too long for the folder's file system once the extension and the
// temporary suffix of a save in progress are added.
bool IsSafeSaveName(const QString& name, const QString& folder);
// What keeps IsSafeSaveName from taking the name, in the words the player
// is told; empty for a name it takes.
QString SaveNameProblem(const QString& name, const QString& folder);

// One saved game's file as the list knows it.
struct SavedGame {
    // The file's name as the player reads it: its bytes as UTF-8, or as
    // Windows-1251 when they aren't UTF-8 (a file copied as it was from a
    // Windows machine).
    QString file;
    QString folder;
    // The file as the system knows it, its name in its own bytes, which the
    // name read as text may not give back.
    QByteArray path;
};

// The saved games' files in the folders, in the order the list shows them: by
// name regardless of letter case, ties by case, whatever the locale; Russian
// letters in the order of the alphabet, "ё" right after "е". Dot-files are
// included; folders are not. A file of a later folder is left out when an
// earlier folder holds one of the very same name, which a save under its name
// would replace, so that the list shows only the game that loading gives.
QList<SavedGame> SavedGames(const QStringList& folders);
// Tidies the open folder of saved games (a FolderLock's handle, locked): what
// a program killed while it saved left under temporary names goes. A save's
// temporary file is never its save; a chronicle's takes its own name when it
// is the chronicle of its save as it is, which a program killed between the
// save and its chronicle leaves, and is removed otherwise. SavedGames tidies
// each folder that no other program is saving in.
void TidySaveFolder(int folder);
// The names of one folder's files as SavedGames lists them.
QStringList SavedGameFiles(const QString& folder);

// The name without the part from its last "." on; a name without "." whole.
QString StripExtension(const QString& name);
