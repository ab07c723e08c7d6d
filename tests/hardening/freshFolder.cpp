// The program's folder for a test is a fresh copy, so that what the game
// writes beside itself can be checked file by file.
#include "freshFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLMORET_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLMORET_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef QUILLMORET_ADDRESS_SANITIZER
#define QUILLMORET_ADDRESS_SANITIZER 0
#endif

namespace {

const char* const CopyMark = "QUILLMORET_FRESH_FOLDER";

// Files above this are told by their size and time of change.
constexpr qint64 LargestHashed = 64 * 1024 * 1024;

std::filesystem::path ownPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

// Opening a pipe would wait for a writer, and reading a device or a huge file
// would never end: only regular files of a sensible size are read.
QByteArray fingerprint(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (lstat(name.constData(), &status) != 0)
        return "gone";
    if (S_ISLNK(status.st_mode))
        return "link to " + QFile::encodeName(QFile::symLinkTarget(path));
    if (!S_ISREG(status.st_mode))
        return "kind " + QByteArray::number(uint(status.st_mode & S_IFMT), 8);
    if (status.st_size > LargestHashed)
        return "size " + QByteArray::number(qint64(status.st_size)) + " changed " +
               QByteArray::number(qint64(status.st_mtim.tv_sec)) + "." +
               QByteArray::number(qint64(status.st_mtim.tv_nsec));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
}

} // namespace

bool InFreshFolder() {
    return std::getenv(CopyMark) != nullptr;
}

int RunFromFreshFolder(int argc, char** argv, const QStringList& dataFiles,
                       const CopyLimits& limits) {
    if (InFreshFolder())
        return -1;
    namespace fs = std::filesystem;
    const fs::path self = ownPath();
    std::string pattern = (fs::temp_directory_path() / "quillmoret-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root = pattern;
    const fs::path program = root / "program";
    const fs::path home = root / "home";
    fs::create_directories(program);
    fs::create_directories(home);
    const fs::path copy = program / self.filename();
    fs::copy_file(self, copy);
    for (const QString& name : dataFiles)
        fs::copy_file(self.parent_path() / name.toStdString(), program / name.toStdString());

    const pid_t child = fork();
    if (child == 0) {
        // The copy runs in its own folder, with a home of its own, so that a
        // path taken from the current folder or the home lands where it is seen.
        setenv(CopyMark, "1", 1);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        // QHash's order then stays the same from run to run, as a replay needs.
        setenv("QT_HASH_SEED", "0", 1);
        if (chdir(program.c_str()) != 0)
            _exit(126);
        if (limits.memoryBytes > 0) {
#if QUILLMORET_ADDRESS_SANITIZER
            const std::string options =
                std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                ":hard_rss_limit_mb=" + std::to_string(limits.memoryBytes >> 20);
            setenv("ASAN_OPTIONS", options.c_str(), 1);
#else
            const rlimit memory{limits.memoryBytes, limits.memoryBytes};
            setrlimit(RLIMIT_AS, &memory);
#endif
        }
        // The alarm outlives exec: a copy that hangs dies of it.
        alarm(limits.seconds);
        std::vector<char*> args(argv, argv + argc);
        std::string copyPath = copy.string();
        args[0] = copyPath.data();
        args.push_back(nullptr);
        execv(copyPath.c_str(), args.data());
        _exit(127);
    }
    int status = 0;
    // A signal may cut the wait short before the copy has ended.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        std::fprintf(stderr, "Stopped after %u s: the run hangs\n", limits.seconds);
    // Whatever the game made in the home, bar the toolkit's caches and the
    // lives before in the player's data folder, is a file written outside its
    // folder.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(home, ignored)) {
        const fs::path relative = fs::relative(entry.path(), home);
        const bool lives = relative.parent_path().parent_path() == fs::path(".local/share") &&
                           relative.filename() == "lives.txt";
        if (entry.is_regular_file() && *relative.begin() != ".cache" && !lives) {
            std::fprintf(stderr, "Written outside the program's folder: %s\n",
                         entry.path().c_str());
            if (code == 0)
                code = 1;
        }
    }
    fs::remove_all(root, ignored);
    return code;
}

QMap<QString, QByteArray> FolderSnapshot(const QString& folder, const QString& except) {
    QMap<QString, QByteArray> files;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        if (relative.section(QLatin1Char('/'), 0, 0) == except)
            continue;
        files.insert(relative, fingerprint(path));
    }
    return files;
}

QStringList SnapshotChanges(const QMap<QString, QByteArray>& before,
                            const QMap<QString, QByteArray>& after) {
    QStringList changes;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            changes << QStringLiteral("new file ") + it.key();
        else if (before.value(it.key()) != it.value())
            changes << QStringLiteral("changed file ") + it.key();
    }
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()))
            changes << QStringLiteral("removed file ") + it.key();
    return changes;
}
