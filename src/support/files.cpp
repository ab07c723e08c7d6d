// Paths and files.
#include "support/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;
// How often a temporary name is drawn again when another file has it.
constexpr int NameAttempts = 100;
// The letters of a temporary name, after a dot.
constexpr char NameLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int NameLength = TemporarySuffixLength - 1;
// When the file system does not say.
constexpr long DefaultNameMax = 255;
// The game's folder in the player's data folder.
const QString DataFolderName = QStringLiteral("Quillmoret");
// How long a lock that another holds is tried again.
constexpr long LockRetryNanoseconds = 10 * 1000 * 1000;

bool isRegularFileAt(int folder, const QByteArray& path, struct stat& status) {
    return ::fstatat(folder, path.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode);
}

bool isHome(const QString& path) {
    return QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

// The folder part of a path, "." for a bare name.
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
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

QString AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return QString();
    return QFile::decodeName(found->pw_dir);
}

QString UserDataFolder(QString (*accountHome)()) {
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome))
        return QDir::toNativeSeparators(AddBackslash(dataHome) + DataFolderName);
    // Without a home the toolkit would take the root folder for one.
    QString home = qEnvironmentVariable("HOME");
    if (!isHome(home))
        home = accountHome();
    if (!isHome(home))
        return QString();
    return QDir::toNativeSeparators(AddBackslash(home) + QStringLiteral(".local/share/") +
                                    DataFolderName);
}

long NameMax(const QString& folder) {
    const long max = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return max > 0 ? max : DefaultNameMax;
}

namespace {

// Six letters and digits with each kind among them: a word or a number of a
// player's own naming has not.
bool isTemporarySuffix(const QByteArray& letters) {
    bool small = false, capital = false, digit = false;
    for (const char letter : letters) {
        if (letter == '\0' || !std::strchr(NameLetters, letter))
            return false;
        small = small || (letter >= 'a' && letter <= 'z');
        capital = capital || (letter >= 'A' && letter <= 'Z');
        digit = digit || (letter >= '0' && letter <= '9');
    }
    return letters.size() == NameLength && small && capital && digit;
}

} // namespace

QByteArray TemporaryNameBase(const QByteArray& candidate) {
    const qsizetype dot = candidate.size() - TemporarySuffixLength;
    if (dot < 1 || candidate.at(dot) != '.' || !isTemporarySuffix(candidate.mid(dot + 1)))
        return QByteArray();
    return candidate.left(dot);
}

bool IsTemporaryNameOf(const QByteArray& candidate, const QByteArray& name) {
    return !name.isEmpty() && TemporaryNameBase(candidate) == name;
}

FolderLock::FolderLock(const QString& folder, int waitMs)
    : FolderLock(QFile::encodeName(folder), waitMs) {}

FolderLock::FolderLock(const QByteArray& nativeFolder, int waitMs) {
    m_handle = ::open(nativeFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_handle < 0)
        return;
    for (long waited = 0;; waited += LockRetryNanoseconds / 1000000) {
        if (::flock(m_handle, LOCK_EX | LOCK_NB) == 0) {
            m_locked = true;
            return;
        }
        // A file system without locks: the folder is used all the same.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_locked = true;
            return;
        }
        if (waited >= waitMs)
            break;
        const timespec pause{0, LockRetryNanoseconds};
        ::nanosleep(&pause, nullptr);
    }
    errno = EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    // Closing the folder lets go of the lock.
    if (m_handle >= 0)
        ::close(m_handle);
}

bool OpenRegularFile(QFile& file, const QString& path) {
    return OpenRegularFile(file, QFile::encodeName(path));
}

bool OpenRegularFile(QFile& file, const QByteArray& name) {
    return OpenRegularFile(file, AT_FDCWD, name);
}

bool OpenRegularFile(QFile& file, int folder, const QByteArray& name) {
    if (name.isEmpty())
        return false;
    // A pipe or a device is not even opened: opening a pipe waits for a
    // writer, and a device may act on being opened.
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, 0) != 0 || !S_ISREG(status.st_mode))
        return false;
    // Something else may have taken the name since: the open must not wait
    // for it, and what was opened is checked again.
    const int handle =
        ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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
    return ReadRegularFile(AT_FDCWD, nativePath, limit);
}

LimitedRead ReadRegularFile(int folder, const QByteArray& name, qint64 limit) {
    LimitedRead read;
    QFile file;
    if (!OpenRegularFile(file, folder, name))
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

ReplacingFile::ReplacingFile(const QString& path) : ReplacingFile(QFile::encodeName(path)) {}

ReplacingFile::ReplacingFile(const QByteArray& nativePath)
    : m_folder(AT_FDCWD), m_path(nativePath) {}

ReplacingFile::ReplacingFile(int folder, const QByteArray& name) : m_folder(folder), m_path(name) {}

ReplacingFile::~ReplacingFile() {
    cancel();
}

bool ReplacingFile::open() {
    cancel();
    struct stat status {};
    const bool replacesFile = isRegularFileAt(m_folder, m_path, status);
    // A file the player made read-only stays as it is.
    if (replacesFile && ::faccessat(m_folder, m_path.constData(), W_OK, 0) != 0) {
        errno = EACCES;
        return false;
    }
    // The folder of the path, or the folder given.
    const QByteArray folder = m_folder == AT_FDCWD ? folderOf(m_path) : QByteArrayLiteral(".");
#ifdef O_TMPFILE
    // A file without a name vanishes with a program killed before the commit;
    // it gets a name through /proc when it is complete.
    if (::access("/proc/self/fd", X_OK) == 0) {
        m_handle = ::openat(m_folder, folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_handle < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return false;
    }
#endif
    for (int attempt = 0; m_handle < 0 && attempt < NameAttempts; ++attempt) {
        const QByteArray name = temporaryName();
        // O_EXCL refuses a name that is taken, by a link planted there too.
        m_handle = ::openat(m_folder, name.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
        const QByteArray name = temporaryName();
        if (::linkat(AT_FDCWD, self.constData(), m_folder, name.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            m_temporary = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

QByteArray ReplacingFile::temporaryName() const {
    // Drawn from the system, not from the game's generator, whose draws are the game's.
    QByteArray letters;
    while (!isTemporarySuffix(letters)) {
        letters.clear();
        for (int letter = 0; letter < NameLength; ++letter)
            letters +=
                NameLetters[QRandomGenerator::system()->bounded(int(sizeof NameLetters) - 1)];
    }
    letters.prepend('.');
    const qsizetype slash = m_path.lastIndexOf('/');
    QByteArray base = m_path.mid(slash + 1);
    const long max = m_folder == AT_FDCWD ? ::pathconf(folderOf(m_path).constData(), _PC_NAME_MAX)
                                          : ::fpathconf(m_folder, _PC_NAME_MAX);
    const qsizetype room = (max > 0 ? max : DefaultNameMax) - TemporarySuffixLength;
    if (base.size() > room) {
        // Cut where a character of UTF-8 begins, so the name stays readable.
        qsizetype cut = std::max<qsizetype>(room, 1);
        while (cut > 1 && (quint8(base.at(cut)) & 0xC0) == 0x80)
            --cut;
        base.truncate(cut);
    }
    return m_path.left(slash + 1) + base + letters;
}

bool ReplacingFile::prepare() {
    if (m_handle < 0) {
        errno = EBADF;
        return false;
    }
    // On the disk before it takes the name, so that a crash after the rename
    // can't leave an empty file in place of the old one.
    m_prepared = m_prepared || (::fsync(m_handle) == 0 && name());
    if (!m_prepared) {
        const int cause = errno;
        cancel();
        errno = cause;
    }
    return m_prepared;
}

bool ReplacingFile::commit() {
    bool done = prepare();
    if (done) {
        done = ::close(std::exchange(m_handle, -1)) == 0;
        // rename() puts the new file in place of whatever has the name, a link
        // included, without following it.
        done = done &&
               ::renameat(m_folder, m_temporary.constData(), m_folder, m_path.constData()) == 0;
    }
    if (!done) {
        const int cause = errno;
        cancel();
        errno = cause;
        return false;
    }
    m_temporary.clear();
    m_prepared = false;
    return true;
}

void ReplacingFile::cancel() {
    m_prepared = false;
    if (m_handle >= 0)
        ::close(std::exchange(m_handle, -1));
    if (!m_temporary.isEmpty()) {
        ::unlinkat(m_folder, m_temporary.constData(), 0);
        m_temporary.clear();
    }
}
