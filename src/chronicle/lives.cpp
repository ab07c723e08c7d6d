// The lives before this one, in a text file of the player's data folder.
//
// The file is UTF-8, one line a life after a line that names its version:
//   Quillmoret lives 1
//   name<TAB>level<TAB>first date<TAB>last date<TAB>days<TAB>end<TAB>money<TAB>job
// dates in ISO form (2001-01-01), the end as one word of LifeEndWords, and in
// the name a backslash, a tab, a CR and an LF written as \\, \t, \r and \n.
// Anything else under the file's name is not trusted: it is set aside under a
// name of its own, never read on, never written over, and a new file is begun.
#include "chronicle/lives.h"

#include "chronicle/textFields.h"
#include "support/files.h"
#include "ui/language.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

const QByteArray Header = QByteArrayLiteral("Quillmoret lives 1");
const QString LivesFileName = QStringLiteral("lives.txt");
// How long the file waits for another program that writes it.
constexpr int LockWaitMs = 5000;

// A name longer than this is kept by its start: it is a row of a table, and
// the name dialog takes names far longer than any line can show.
constexpr qsizetype KeptNameLength = 200;
// No row of the file is longer: an escaped character takes at most three
// bytes, and the numbers, dates and words fit easily in the rest.
constexpr qint64 MaxRowBytes = KeptNameLength * 3 + 128;
constexpr qint64 MaxFileBytes = (MaxLives + 1) * MaxRowBytes;

// Indexed by LifeEnd.
const char* const LifeEndWords[] = {"happy", "health", "eat", "victory", "new", "load", "quit"};
static_assert(std::size(LifeEndWords) == std::size_t(LifeEnd::Quit) + 1);

constexpr int FieldCount = 8;

// What was wrong with the file this run, once it has been set aside: the
// window that opens later still says so.
QString& setAsideProblem() {
    static QString problem;
    return problem;
}

QByteArray rowLine(const LifeRow& row) {
    const QStringList fields = {EscapeField(row.player.left(KeptNameLength)),
                                QString::number(row.level),
                                row.firstDate.toString(Qt::ISODate),
                                row.lastDate.toString(Qt::ISODate),
                                QString::number(row.daysLived),
                                QString::fromLatin1(LifeEndWords[int(row.end)]),
                                QString::number(row.highestMoney),
                                QString::number(row.bestJob)};
    return fields.join(QLatin1Char('\t')).toUtf8();
}

std::optional<LifeEnd> endNamed(const QString& word) {
    for (std::size_t index = 0; index < std::size(LifeEndWords); ++index)
        if (word == QLatin1String(LifeEndWords[index]))
            return LifeEnd(index);
    return std::nullopt;
}

std::optional<LifeRow> parseRow(const QByteArray& line) {
    const QString text = QString::fromUtf8(line);
    // Bytes that are not UTF-8 come back as replacement characters.
    if (text.toUtf8() != line)
        return std::nullopt;
    const QStringList fields = text.split(QLatin1Char('\t'));
    if (fields.size() != FieldCount)
        return std::nullopt;
    LifeRow row;
    const std::optional<QString> player = UnescapeField(fields[0]);
    const std::optional<qint16> level = Number16(fields[1]);
    const std::optional<qint32> days = Number32(fields[4]);
    const std::optional<LifeEnd> end = endNamed(fields[5]);
    const std::optional<qint32> money = Number32(fields[6]);
    const std::optional<qint16> job = Number16(fields[7]);
    row.firstDate = QDate::fromString(fields[2], Qt::ISODate);
    row.lastDate = QDate::fromString(fields[3], Qt::ISODate);
    if (!player || !level || !days || !end || !money || !job || !row.firstDate.isValid() ||
        !row.lastDate.isValid())
        return std::nullopt;
    row.player = *player;
    row.level = *level;
    row.daysLived = *days;
    row.end = *end;
    row.highestMoney = *money;
    row.bestJob = *job;
    return row;
}

enum class FileState { Missing, Read, Damaged };

struct FileRead {
    FileState state = FileState::Missing;
    std::vector<LifeRow> lives;
};

FileRead readFile(const QString& path) {
    FileRead result;
    // Whatever has the name, a dangling link or a folder included.
    if (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path))
        return result;
    result.state = FileState::Damaged;
    const LimitedRead read = ReadRegularFile(path, MaxFileBytes);
    if (!read.complete())
        return result;
    QList<QByteArray> lines = read.bytes.split('\n');
    // The last row ends in a line break, after which nothing follows.
    if (lines.isEmpty() || lines.takeFirst() != Header || lines.isEmpty() ||
        !lines.takeLast().isEmpty())
        return result;
    for (const QByteArray& line : lines) {
        std::optional<LifeRow> row = parseRow(line);
        if (!row)
            return {FileState::Damaged, {}};
        result.lives.push_back(std::move(*row));
    }
    // Another program's file may hold more; the newest are kept.
    if (result.lives.size() > std::size_t(MaxLives))
        result.lives.erase(result.lives.begin(), result.lives.end() - std::ptrdiff_t(MaxLives));
    result.state = FileState::Read;
    return result;
}

// Renames the damaged file out of the way and tells why in one line. The
// name carries the computer's date and time, not the game's, so that two
// damaged files of one day's play stay apart.
void setAside(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QFileInfo info(path);
    const QString base = info.completeBaseName() + QStringLiteral(".damaged-") + stamp;
    QString aside = info.dir().filePath(base);
    for (int number = 2; QFileInfo(aside).isSymLink() || QFileInfo::exists(aside); ++number)
        aside = info.dir().filePath(base + QLatin1Char('-') + QString::number(number));
    if (QDir().rename(path, aside))
        setAsideProblem() =
            DESIGN_STRING("chronicle",
                          "Файл прежних жизней был повреждён и отложен как %1; начат новый.")
                .arg(QFileInfo(aside).fileName());
    else
        setAsideProblem() =
            DESIGN_STRING("chronicle", "Файл прежних жизней повреждён, и его не отложить: %1")
                .arg(QDir::toNativeSeparators(path));
}

// The file's lives, with a damaged file set aside first.
FileRead readOrSetAside(const QString& path) {
    FileRead read = readFile(path);
    if (read.state == FileState::Damaged)
        setAside(path);
    return read;
}

} // namespace

QString LifeEndName(LifeEnd end) {
    switch (end) {
    case LifeEnd::Happy:
        return DESIGN_STRING("chronicle", "Умер: настроение");
    case LifeEnd::Health:
        return DESIGN_STRING("chronicle", "Умер: здоровье");
    case LifeEnd::EatLevel:
        return DESIGN_STRING("chronicle", "Умер: сытость");
    case LifeEnd::Victory:
        return DESIGN_STRING("chronicle", "Победа");
    case LifeEnd::NewGame:
        return DESIGN_STRING("chronicle", "Новая игра");
    case LifeEnd::Load:
        return DESIGN_STRING("chronicle", "Загрузка");
    case LifeEnd::Quit:
        return DESIGN_STRING("chronicle", "выход из игры");
    }
    return QString();
}

QString LivesFilePath() {
    const QString folder = UserDataFolder();
    if (folder.isEmpty())
        return QString();
    return AddBackslash(folder) + LivesFileName;
}

LivesRead ReadLives() {
    LivesRead result;
    const QString path = LivesFilePath();
    if (!path.isEmpty()) {
        // A damaged file is set aside by one program only, while no other
        // writes a new one in its place.
        const FolderLock lock(QFileInfo(path).absolutePath(), LockWaitMs);
        result.lives = readOrSetAside(path).lives;
    }
    result.problem = setAsideProblem();
    return result;
}

bool AppendLife(const LifeRow& row) {
    const QString path = LivesFilePath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Two programs ending lives at once add a row each: each reads the file
    // that the other wrote.
    const FolderLock lock(QFileInfo(path).absolutePath(), LockWaitMs);
    if (!lock.locked())
        return false;
    std::vector<LifeRow> lives = readOrSetAside(path).lives;
    lives.push_back(row);
    const auto kept = std::min(lives.size(), std::size_t(MaxLives));
    QByteArray bytes = Header + '\n';
    for (auto life = lives.end() - std::ptrdiff_t(kept); life != lives.end(); ++life)
        bytes += rowLine(*life) + '\n';
    ReplacingFile file(path);
    return file.open() && file.write(bytes) && file.commit();
}

void ResetLivesForTest() {
    setAsideProblem().clear();
}
