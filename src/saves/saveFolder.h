// Where the saved games live, which names may become their files, and the
// list of saved games as the save and load dialog shows it.
#pragma once

#include <QString>
#include <QStringList>

// The extension a game is saved with; any letter case is listed and loaded.
inline const QString SaveExtension = QStringLiteral(".QZV");

// The folder of saved games, made when it is missing. Raises the game's error
// when no folder can be made.
QString SaveFolder();
// SAVE in the program's folder when it is writable there or can be made
// there; otherwise SAVE in the player's own data folder, which a program
// installed for all users falls back on.
QString ChooseSaveFolder(const QString& programFolder, const QString& userFolder);

// False for a name that must not become a file name: one with a separator, a
// control character or one of <>:"|?*, a reserved device name of Windows, one
// that ends in a space or a dot (so "..", "." and names of spaces only), or
// one too long for the folder's file system once the extension and the
// temporary suffix of a save in progress are added.
bool IsSafeSaveName(const QString& name, const QString& folder);

// The saved games' file names in the folder, in the order the list shows
// them: by name regardless of letter case, ties by case, whatever the locale;
// Russian letters in the order of the alphabet, "ё" right after "е".
// Dot-files are included; folders are not.
QStringList SavedGameFiles(const QString& folder);

// The name without the part from its last "." on; a name without "." whole.
QString StripExtension(const QString& name);
