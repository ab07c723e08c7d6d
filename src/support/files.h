// Paths and files. Paths are built from the program's own folder, never from
// the current directory, with the platform's own separator. Whatever the game
// reads or writes beside itself may have been replaced by a named pipe, a
// device or a symbolic link: reading takes regular files only, never waits
// and never reads without bound, and writing never goes through a link.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// The separator that these helpers add and remove: "/" here, "\" on Windows.
QChar PathSeparator();
// The path followed by one separator, unless it already ends in one.
QString AddBackslash(const QString& path);
// The path without its last character if that is a separator; only one is removed.
QString StripBackslash(const QString& path);
// True when the path leads to a regular file that can be opened for reading;
// never for a folder, a named pipe or a device.
bool FileExists(const QString& path);
// The same for a path in the file system's own bytes, which need not be text.
bool FileExists(const QByteArray& nativePath);
// False exactly when the folder is not found.
bool FolderExists(const QString& path);
// The folder that holds the program, without a trailing separator.
QString AppFolder();

// Opens a regular file for reading without ever waiting on the open: anything
// else, also when a link leads to it, is refused and leaves `file` closed.
bool OpenRegularFile(QFile& file, const QString& path);
bool OpenRegularFile(QFile& file, const QByteArray& nativePath);

struct LimitedRead {
    // A regular file that could be opened.
    bool opened = false;
    // The file goes on beyond the limit; `bytes` holds the limit's worth.
    bool cut = false;
    // Reading failed before the end or the limit; `bytes` holds what came before.
    bool failed = false;
    QByteArray bytes;

    bool complete() const { return opened && !cut && !failed; }
};
// At most `limit` bytes from the start of a regular file.
LimitedRead ReadRegularFile(const QString& path, qint64 limit);
LimitedRead ReadRegularFile(const QByteArray& nativePath, qint64 limit);

// A file written under a temporary name beside its final one and put in its
// place by one rename only once it is complete and on the disk: a program
// killed on the way, a full disk or a failed write leaves whatever had the
// name before. The rename replaces what has the name, a symbolic link itself
// included, and never writes where a link points. Each step returns false
// with errno telling why; a file not committed is thrown away.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString& path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool open();
    // Every byte, or false.
    bool write(const QByteArray& bytes);
    bool commit();
    void cancel();

private:
    bool name();

    QByteArray m_path;
    // Empty while the file has no name of its own yet.
    QByteArray m_temporary;
    int m_handle = -1;
};
