// Paths and files. Paths are built from the program's own folder, never from
// the current directory, with the platform's own separator.
#pragma once

#include <QString>

// The separator that these helpers add and remove: "/" here, "\" on Windows.
QChar PathSeparator();
// The path followed by one separator, unless it already ends in one.
QString AddBackslash(const QString& path);
// The path without its last character if that is a separator; only one is removed.
QString StripBackslash(const QString& path);
// True when the file can be opened for reading; never for a folder.
bool FileExists(const QString& path);
// False exactly when the folder is not found.
bool FolderExists(const QString& path);
// The folder that holds the program, without a trailing separator.
QString AppFolder();

// Reads a whole file; raises the platform's error when it cannot be read.
QByteArray ReadWholeFile(const QString& path);
