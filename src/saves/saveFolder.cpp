// The SAVE folder, safe names for saved games, and listing them.
#include "saves/saveFolder.h"

#include "support/errors.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <compare>

#include <unistd.h>

namespace {

const QString SaveFolderName = QStringLiteral("SAVE");
// A save is written to "<file>.XXXXXX" beside its file when the system can't
// write an unnamed one; the name must leave room for that.
constexpr int TemporarySuffixLength = 7;
// When the file system does not say.
constexpr long DefaultNameMax = 255;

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

bool isReservedName(const QString& name) {
    // Windows reads "nul.txt" and "NUL .x" as the device too.
    QString base = name.section(QLatin1Char('.'), 0, 0);
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    return std::any_of(
        std::begin(ReservedNames), std::end(ReservedNames), [&](const char* reserved) {
            return base.compare(QString::fromUtf8(reserved), Qt::CaseInsensitive) == 0;
        });
}

long nameMax(const QString& folder) {
    const long max = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return max > 0 ? max : DefaultNameMax;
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

QString ChooseSaveFolder(const QString& programFolder, const QString& userFolder) {
    QString folder = usableFolder(programFolder);
    if (folder.isEmpty())
        folder = usableFolder(userFolder);
    if (folder.isEmpty())
        RaiseError(ErrPathFileAccess);
    return folder;
}

QString SaveFolder() {
    return ChooseSaveFolder(AppFolder(), QDir::toNativeSeparators(QStandardPaths::writableLocation(
                                             QStandardPaths::AppDataLocation)));
}

bool IsSafeSaveName(const QString& name, const QString& folder) {
    for (const QChar c : name) {
        if (ForbiddenCharacters.contains(c) || c.category() == QChar::Other_Control)
            return false;
    }
    if (isReservedName(name))
        return false;
    // Windows drops a trailing space or dot from a file name, so "game." and
    // "game " would be "game" there, and ".." or "   " no name at all; the list
    // would show them as a row that can't be told from another, or a blank one.
    if (!name.isEmpty() && (name.back() == QLatin1Char('.') || name.back().isSpace()))
        return false;
    const qsizetype length = QFile::encodeName(name + SaveExtension).size() + TemporarySuffixLength;
    return length <= nameMax(folder);
}

QStringList SavedGameFiles(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    names.removeIf(
        [](const QString& name) { return !name.endsWith(SaveExtension, Qt::CaseInsensitive); });
    std::sort(names.begin(), names.end(), listedBefore);
    return names;
}

QString StripExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}
