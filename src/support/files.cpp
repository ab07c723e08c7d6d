// Paths and files.
#include "support/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;
// How often a temporary name is drawn again when another file has it.
constexpr int NameAttempts = 100;
// The letters of a temporary name; the save folder leaves room for a dot and six.
constexpr char NameLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int NameLength = 6;

QByteArray temporaryName(const QByteArray& path) {
    // Drawn from the system, not from the game's generator, whose draws are the game's.
    QByteArray name = path + '.';
    for (int letter = 0; letter < NameLength; ++letter)
        name += NameLetters[QRandomGenerator::system()->bounded(int(sizeof NameLetters) - 1)];
    return name;
}

bool isRegularFile(const QByteArray& path, struct stat& status) {
    return ::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

QChar PathSeparator() {
    return QDir::separator();
}

QString AddBackslash(const QString& path) {
    if (path.endsWith(PathSeparator()))
        return path;
    return path + PathSeparator();
}

QString StripBackslash(const QString& path) {
    if (path.endsWith(PathSeparator()))
        return path.chopped(1);
    return path;
}

bool FileExists(const QString& path) {
    return FileExists(QFile::encodeName(path));
}

bool FileExists(const QByteArray& nativePath) {
    QFile file;
    return OpenRegularFile(file, nativePath);
}

bool FolderExists(const QString& path) {
    if (path.isEmpty())
        return false;
    // The root folder is the one whose stripped path would be empty.
    const QString stripped = StripBackslash(path);
    return QFileInfo(stripped.isEmpty() ? path : stripped).isDir();
}

QString AppFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

bool OpenRegularFile(QFile& file, const QString& path) {
    return OpenRegularFile(file, QFile::encodeName(path));
}

bool OpenRegularFile(QFile& file, const QByteArray& name) {
    if (name.isEmpty())
        return false;
    // A pipe or a device is not even opened: opening a pipe waits for a
    // writer, and a device may act on being opened.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // Something else may have taken the name since: the open must not wait
    // for it, and what was opened is checked again.
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return false;
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    return true;
}

LimitedRead ReadRegularFile(const QString& path, qint64 limit) {
    return ReadRegularFile(QFile::encodeName(path), limit);
}

LimitedRead ReadRegularFile(const QByteArray& nativePath, qint64 limit) {
    LimitedRead read;
    QFile file;
    if (!OpenRegularFile(file, nativePath))
        return read;
    read.opened = true;
    while (read.bytes.size() < limit) {
        const QByteArray chunk = file.read(std::min(ChunkBytes, limit - read.bytes.size()));
        if (chunk.isEmpty()) {
            read.failed = file.error() != QFileDevice::NoError || !file.atEnd();
            return read;
        }
        read.bytes += chunk;
    }
    // At the limit: the file is whole only if nothing follows.
    char extra;
    const qint64 more = file.read(&extra, 1);
    read.cut = more == 1;
    read.failed = more < 0;
    return read;
}

ReplacingFile::ReplacingFile(const QString& path) : m_path(QFile::encodeName(path)) {}

ReplacingFile::~ReplacingFile() {
    cancel();
}

bool ReplacingFile::open() {
    cancel();
    struct stat status {};
    const bool replacesFile = isRegularFile(m_path, status);
    // A file the player made read-only stays as it is.
    if (replacesFile && ::access(m_path.constData(), W_OK) != 0) {
        errno = EACCES;
        return false;
    }
    const QByteArray folder =
        QFile::encodeName(QFileInfo(QFile::decodeName(m_path)).absolutePath());
#ifdef O_TMPFILE
    // A file without a name vanishes with a program killed before the commit;
    // it gets a name through /proc when it is complete.
    if (::access("/proc/self/fd", X_OK) == 0) {
        m_handle = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_handle < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return false;
    }
#endif
    for (int attempt = 0; m_handle < 0 && attempt < NameAttempts; ++attempt) {
        const QByteArray name = temporaryName(m_path);
        // O_EXCL refuses a name that is taken, by a link planted there too.
        m_handle =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_handle >= 0)
            m_temporary = name;
        else if (errno != EEXIST)
            return false;
    }
    if (m_handle < 0)
        return false;
    // A save replaced keeps the permissions the player gave it.
    if (replacesFile)
        ::fchmod(m_handle, status.st_mode & 07777);
    return true;
}

bool ReplacingFile::write(const QByteArray& bytes) {
    if (m_handle < 0) {
        errno = EBADF;
        return false;
    }
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t done = ::write(m_handle, data, size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            if (done == 0)
                errno = ENOSPC;
            return false;
        }
        data += done;
        left -= done;
    }
    return true;
}

bool ReplacingFile::name() {
    if (!m_temporary.isEmpty())
        return true;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_handle);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray name = temporaryName(m_path);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            m_temporary = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool ReplacingFile::commit() {
    if (m_handle < 0) {
        errno = EBADF;
        return false;
    }
    // On the disk before it takes the name, so that a crash after the rename
    // can't leave an empty file in place of the old one.
    bool done = ::fsync(m_handle) == 0 && name();
    if (done) {
        done = ::close(std::exchange(m_handle, -1)) == 0;
        // rename() puts the new file in place of whatever has the name, a link
        // included, without following it.
        done = done && ::rename(m_temporary.constData(), m_path.constData()) == 0;
    }
    if (!done) {
        const int cause = errno;
        cancel();
        errno = cause;
        return false;
    }
    m_temporary.clear();
    return true;
}

void ReplacingFile::cancel() {
    if (m_handle >= 0)
        ::close(std::exchange(m_handle, -1));
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}
