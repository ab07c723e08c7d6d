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

// The home that the system's user database gives the player; empty when the
// player has none there.
QString AccountHome();
// The player's own data folder for the game, where every file of the player's
// that is not beside the program goes, by the base-directory rules:
// $XDG_DATA_HOME when it is an absolute path (a relative one is ignored), else
// .local/share in the home. The home is $HOME when that is a folder, else
// the one accountHome gives. Empty when there is no home at all: the root
// folder is never taken for one.
QString UserDataFolder(QString (*accountHome)() = AccountHome);

// The longest name the folder's file system takes, in bytes.
long NameMax(const QString& folder);
// How many bytes a temporary name adds to the name of the file it replaces.
inline constexpr int TemporarySuffixLength = 7;
// True for a name that ReplacingFile gives a file of `name` while it is being
// written: the name, a dot and six letters and digits, among them at least one
// small letter, one capital and one digit, so that a player's own
// "game.qzv.backup" is never taken for one.
bool IsTemporaryNameOf(const QByteArray& candidate, const QByteArray& name);
// The name the temporary name is made from, when candidate is one.
QByteArray TemporaryNameBase(const QByteArray& candidate);

// An exclusive lock on a folder, held while the object lives. Whatever the
// holder does there is done before another holder starts; the system lets go
// of it when the program dies, so a killed program leaves no lock behind.
// The folder stays open: what is done through handle() happens in that very
// folder, even when another takes its name meanwhile.
class FolderLock {
public:
    // Waits at most waitMs for another holder to let go.
    FolderLock(const QByteArray& nativeFolder, int waitMs);
    FolderLock(const QString& folder, int waitMs);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The folder is open and locked. False with errno telling why: EWOULDBLOCK
    // when another held it all the time.
    bool locked() const { return m_locked; }
    int handle() const { return m_handle; }

private:
    int m_handle = -1;
    bool m_locked = false;
};

// Opens a regular file for reading without ever waiting on the open: anything
// else, also when a link leads to it, is refused and leaves `file` closed.
bool OpenRegularFile(QFile& file, const QString& path);
bool OpenRegularFile(QFile& file, const QByteArray& nativePath);
// The same for a name in an open folder (a FolderLock's handle).
bool OpenRegularFile(QFile& file, int folder, const QByteArray& name);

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
LimitedRead ReadRegularFile(int folder, const QByteArray& name, qint64 limit);

// A file written under a temporary name beside its final one and put in its
// place by one rename only once it is complete and on the disk: a program
// killed on the way, a full disk or a failed write leaves whatever had the
// name before. The rename replaces what has the name, a symbolic link itself
// included, and never writes where a link points. Each step returns false
// with errno telling why; a file not committed is thrown away.
//
// The temporary name is the file's name, a dot and six letters; a name too
// long to take them is shortened first, so any name the system takes can be
// written.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString& path);
    explicit ReplacingFile(const QByteArray& nativePath);
    // A file of that name in the open folder (a FolderLock's handle), which
    // must stay open until the file is committed or thrown away.
    ReplacingFile(int folder, const QByteArray& name);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool open();
    // Every byte, or false.
    bool write(const QByteArray& bytes);
    // Complete and on the disk under its temporary name, so that it outlives
    // a program killed before the commit; commit() then only renames it.
    bool prepare();
    bool commit();
    void cancel();

private:
    bool name();
    QByteArray temporaryName() const;

    // AT_FDCWD, or the folder given; never closed here.
    int m_folder;
    QByteArray m_path;
    // Empty while the file has no name of its own yet.
    QByteArray m_temporary;
    int m_handle = -1;
    bool m_prepared = false;
};
