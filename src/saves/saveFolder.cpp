// The SAVE folder, safe names for saved games, and listing them.
#include "saves/saveFolder.h"

#include "chronicle/chronicleFile.h"
#include "saves/saveFile.h"
#include "support/codepage.h"
#include "support/errors.h"
#include "support/files.h"
#include "ui/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <compare>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString SaveFolderName = QStringLiteral("SAVE");

// Names Windows keeps for its devices, with or without an extension.
const char* const ReservedNames[] = {
    "CON",  "PRN",  "AUX",  "NUL",  "CONIN$", "CONOUT$", "COM0", "COM1", "COM2", "COM3", "COM4",
    "COM5", "COM6", "COM7", "COM8", "COM9",   "COM¹",    "COM²", "COM³", "LPT0", "LPT1", "LPT2",
    "LPT3", "LPT4", "LPT5", "LPT6", "LPT7",   "LPT8",    "LPT9", "LPT¹", "LPT²", "LPT³",
};

const QString ForbiddenCharacters = QStringLiteral("/\\<>:\"|?*");

// A writable SAVE inside base, made if it is missing; empty when there is none.
QString usableFolder(const QString& base) {
    if (base.isEmpty())
        return QString();
    const QString folder = AddBackslash(base) + SaveFolderName;
    if (!FolderExists(folder) && !QDir().mkpath(folder))
        return QString();
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() ? folder : QString();
}

// The names, in their own bytes, of the regular files of a folder being
// listed, which is closed after.
QList<QByteArray> regularFilesIn(DIR* dir) {
    QList<QByteArray> names;
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        struct stat info {};
        if (name != "." && name != ".." && fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 &&
            S_ISREG(info.st_mode))
            names.append(name);
    }
    closedir(dir);
    return names;
}

// The names, in their own bytes, of the regular files in the folder (a link
// counts as what it leads to). Read from the system itself: the toolkit's
// listing leaves out a name that isn't UTF-8.
QList<QByteArray> regularFilesIn(const QString& folder) {
    return regularFilesIn(opendir(QFile::encodeName(folder).constData()));
}

QString readableName(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString name = utf8.decode(bytes);
    return utf8.hasError() ? FromCp1251(bytes) : name;
}

// The part of the name that Windows reads as a device's: "nul.txt" and
// "NUL .x" are the device too.
QString reservedPart(const QString& name) {
    QString base = name.section(QLatin1Char('.'), 0, 0);
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    return base;
}

bool isReservedName(const QString& name) {
    const QString base = reservedPart(name);
    return std::any_of(
        std::begin(ReservedNames), std::end(ReservedNames), [&](const char* reserved) {
            return base.compare(QString::fromUtf8(reserved), Qt::CaseInsensitive) == 0;
        });
}

// A letter's place in the list's order, case aside. Letters go by their codes,
// which already hold the Russian alphabet from "а" to "я", except "ё": its code
// lies beyond "я", and a Russian reader looks for it right after "е", as the
// alphabet has it. Doubled codes leave that place free for it.
int letterWeight(QChar letter) {
    const char16_t folded = letter.toCaseFolded().unicode();
    if (folded == u'ё')
        return 2 * int(u'е') + 1;
    return 2 * int(folded);
}

// By letters regardless of case first, then by case, upper before lower; the
// same on every machine, whatever its locale says.
bool listedBefore(const QString& a, const QString& b) {
    const auto folded = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(),
        [](QChar x, QChar y) { return letterWeight(x) <=> letterWeight(y); });
    if (folded != 0)
        return folded < 0;
    return a.compare(b, Qt::CaseSensitive) < 0;
}

} // namespace

SaveFolders FindSaveFolders(const QString& programFolder, const QString& userFolder) {
    SaveFolders folders;
    folders.homeless = userFolder.isEmpty();
    folders.writable = usableFolder(programFolder);
    if (!folders.writable.isEmpty()) {
        folders.listed = {folders.writable};
        return folders;
    }
    folders.writable = usableFolder(userFolder);
    if (!folders.writable.isEmpty())
        folders.listed.append(folders.writable);
    const QString beside = AddBackslash(programFolder) + SaveFolderName;
    if (!programFolder.isEmpty() && FolderExists(beside))
        folders.listed.append(beside);
    return folders;
}

QString ChooseSaveFolder(const QString& programFolder, const QString& userFolder) {
    const QString folder = FindSaveFolders(programFolder, userFolder).writable;
    if (folder.isEmpty())
        RaiseError(ErrPathFileAccess);
    return folder;
}

SaveFolders GameSaveFolders() {
    return FindSaveFolders(AppFolder(), UserDataFolder());
}

QString SaveFolder() {
    return ChooseSaveFolder(AppFolder(), UserDataFolder());
}

QString SaveNameProblem(const QString& name, const QString& folder) {
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return DESIGN_STRING("saves", "В имени не может быть управляющих знаков (табуляции, "
                                          "перевода строки)");
        if (ForbiddenCharacters.contains(c))
            return DESIGN_STRING("saves", "В имени не может быть знака «%1»").arg(c);
    }
    if (isReservedName(name))
        return DESIGN_STRING("saves", "«%1» — имя устройства Windows, так игру не назвать")
            .arg(reservedPart(name));
    // Windows drops a trailing space or dot from a file name, so "game." and
    // "game " would be "game" there, and ".." or "   " no name at all; the list
    // would show them as a row that can't be told from another, or a blank one.
    if (!name.isEmpty() && name.back() == QLatin1Char('.'))
        return DESIGN_STRING("saves", "Имя не может кончаться точкой");
    if (!name.isEmpty() && name.back().isSpace())
        return DESIGN_STRING("saves", "Имя не может кончаться пробелом");
    // A save is written to "<file>.XXXXXX" beside its file, and so is its
    // chronicle: the name must leave room for that.
    const qsizetype length = QFile::encodeName(name + SaveExtension).size() + TemporarySuffixLength;
    if (length > NameMax(folder))
        return DESIGN_STRING("saves", "Имя слишком длинное для файла, сократите его");
    return QString();
}

bool IsSafeSaveName(const QString& name, const QString& folder) {
    return SaveNameProblem(name, folder).isEmpty();
}

void TidySaveFolder(int folder) {
    const int listing = ::dup(folder);
    DIR* dir = listing < 0 ? nullptr : fdopendir(listing);
    if (!dir && listing >= 0)
        ::close(listing);
    // Rewound: the folder's handle is shared with the listing.
    if (dir)
        rewinddir(dir);
    const QList<QByteArray> names = regularFilesIn(dir);
    for (const QByteArray& name : names) {
        // In SAVE a name of this form is the game's own: "<file>.XXXXXX".
        const QByteArray of = TemporaryNameBase(name);
        if (of.isEmpty())
            continue;
        if (of.toLower().endsWith(SaveExtension.toLower().toLatin1())) {
            ::unlinkat(folder, name.constData(), 0);
            continue;
        }
        if (!of.toLower().endsWith(ChronicleExtension.toLower().toLatin1()))
            continue;
        const LimitedRead chronicle = ReadRegularFile(folder, name, MaxChronicleFileBytes());
        bool kept = false;
        for (const QByteArray& save : names) {
            if (!chronicle.complete() || !TemporaryNameBase(save).isEmpty() ||
                ChronicleFilePath(save) != of)
                continue;
            const LimitedRead bytes = ReadRegularFile(folder, save, MaxSaveFileBytes());
            if (bytes.complete() && IsChronicleOf(chronicle.bytes, bytes.bytes)) {
                kept = ::renameat(folder, name.constData(), folder, of.constData()) == 0;
                break;
            }
        }
        if (!kept)
            ::unlinkat(folder, name.constData(), 0);
    }
}

QList<SavedGame> SavedGames(const QStringList& folders) {
    QList<SavedGame> games;
    QSet<QByteArray> seen;
    for (const QString& folder : folders) {
        // Not while another program saves there: what it leaves for a moment
        // under a temporary name is its save in the making.
        if (const FolderLock lock(folder, 0); lock.locked())
            TidySaveFolder(lock.handle());
        const QByteArray prefix = QFile::encodeName(AddBackslash(folder));
        for (const QByteArray& name : regularFilesIn(folder)) {
            const QString file = readableName(name);
            if (!file.endsWith(SaveExtension, Qt::CaseInsensitive) || seen.contains(name))
                continue;
            seen.insert(name);
            games.append({file, folder, prefix + name});
        }
    }
    // Stable: two files that read alike keep their folders' order.
    std::stable_sort(games.begin(), games.end(), [](const SavedGame& a, const SavedGame& b) {
        return listedBefore(a.file, b.file);
    });
    return games;
}

QStringList SavedGameFiles(const QString& folder) {
    QStringList names;
    for (const SavedGame& game : SavedGames({folder}))
        names.append(game.file);
    return names;
}

QString StripExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}
