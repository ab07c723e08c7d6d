// The saved-game file: its 38 lines as a table, writing through a file that
// replaces the old one only once it is complete, and reading that converts
// every line before it changes anything.
#include "saves/saveFile.h"

#include "chronicle/chronicle.h"
#include "chronicle/chronicleFile.h"
#include "saves/saveFolder.h"

#include "computer/catalogue.h"
#include "computer/hardware.h"
#include "computer/rating.h"
#include "computer/software.h"
#include "core/clock.h"
#include "core/newGame.h"
#include "core/view.h"
#include "events/family.h"
#include "places/jobs.h"
#include "support/codepage.h"
#include "support/errors.h"
#include "support/files.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>

#include <sys/stat.h>

namespace {

enum class LineKind {
    Title,
    Number, // at the field's width: 32 bits for Money, 16 for the rest
    Flag,   // True for any non-zero number, stored as -1
    Time,
    Date,
    Name, // a text of one to PlayerNameMaxLength characters
    Text,
};

struct HardElement {
    int slot;
};
struct SoftElement {
    int category;
};

using Field =
    std::variant<std::monostate, qint32 GameState::*, qint16 GameState::*, QString GameState::*,
                 QTime GameState::*, QDate GameState::*, HardElement, SoftElement>;

// How a converted line reaches the game when it is not stored directly.
using Apply = void (*)(qint64 value);
// A value the game never writes, and that would break it if stored.
using Rule = bool (*)(qint64 value, const Field& field);

template <class F> struct SetterArgument;
template <class T> struct SetterArgument<void (*)(T)> { using Type = T; };
// A setter as a line's Apply; the value already fits the setter's width.
template <auto Setter>
constexpr Apply Through = [](qint64 value) {
    Setter(static_cast<typename SetterArgument<decltype(Setter)>::Type>(value));
};

bool isHardLevel(qint64 level, const Field& field) {
    return level >= 0 && level <= HardTopLevel(qint16(std::get<HardElement>(field).slot));
}
bool isSoftLevel(qint64 level, const Field& field) {
    return level >= 0 && level <= SoftTopLevel(qint16(std::get<SoftElement>(field).category));
}
bool isWorkLevel(qint64 level, const Field&) {
    return level >= 0 && level <= TopJob;
}
bool isGameSpeed(qint64 speed, const Field&) {
    return FindGameSpeed(speed) != nullptr;
}

struct SaveLine {
    LineKind kind;
    Field field = {};
    // Null: the value is stored in its field directly.
    Apply apply = nullptr;
    // Null: every value of the field's width is accepted.
    Rule accepts = nullptr;
};

#define HARD(slot)                                                                                 \
    SaveLine {                                                                                     \
        LineKind::Number, HardElement{slot}, nullptr, isHardLevel                                  \
    }
#define SOFT(category)                                                                             \
    SaveLine {                                                                                     \
        LineKind::Number, SoftElement{category}, nullptr, isSoftLevel                              \
    }

// In file order. The setters run in this order too when a file is read.
const SaveLine SaveLines[] = {
    {LineKind::Title},
    {LineKind::Number, &GameState::Money, Through<SetMoney>},
    {LineKind::Number, &GameState::Happy, Through<SetHappy>},
    {LineKind::Time, &GameState::GameTime},
    {LineKind::Date, &GameState::GameDate},
    {LineKind::Name, &GameState::PlayerName},
    {LineKind::Number, &GameState::WorkPay},
    {LineKind::Number, &GameState::Work, nullptr, isWorkLevel},
    {LineKind::Text, &GameState::WorkTitle},
    HARD(CPU),
    HARD(RAM),
    HARD(VIDEO),
    HARD(HDD),
    HARD(CDROM),
    HARD(COMM),
    HARD(SOUND),
    HARD(SCANNER),
    HARD(PRINTER),
    SOFT(OS),
    SOFT(ANTIVIRUS),
    SOFT(PROGRAMMING),
    SOFT(GRAPHIC),
    SOFT(BROWSER),
    SOFT(GAMES),
    {LineKind::Number, &GameState::Health, Through<SetHealth>},
    {LineKind::Number, &GameState::EatLevel, Through<SetEatLevel>},
    {LineKind::Flag, &GameState::Courses},
    {LineKind::Flag, &GameState::School},
    {LineKind::Number, &GameState::Status, Through<SetStatus>},
    {LineKind::Number, &GameState::Education, Through<SetEducation>},
    {LineKind::Number, &GameState::GameLevel, Through<SetGameLevel>},
    {LineKind::Number, &GameState::GameSpeed, Through<SetGameSpeed>, isGameSpeed},
    {LineKind::Number, &GameState::SoftSize, Through<SetSoftSize>},
    {LineKind::Flag, &GameState::Wife},
    {LineKind::Flag, &GameState::Married},
    {LineKind::Number, &GameState::Daughters},
    {LineKind::Number, &GameState::Sons},
    {LineKind::Number, &GameState::Alimony},
};
static_assert(std::size(SaveLines) == SaveLineCount);

#undef HARD
#undef SOFT

template <class... F> struct Overloaded : F... { using F::operator()...; };
// Compilers before C++20's deduction for aggregates need the guide spelled out.
template <class... F> Overloaded(F...) -> Overloaded<F...>;

const QString TimeFormat = QStringLiteral("H:mm:ss");
const QString DateFormat = QStringLiteral("dd.MM.yyyy");
// Only the pair ends a line: a lone CR or LF belongs to its line.
const QString LineBreak = QStringLiteral("\r\n");

// What the player can type into a text line but the file can't hold.
QString oneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString lineText(const SaveLine& line, const GameState& game) {
    return std::visit(
        Overloaded{
            [](std::monostate) { return SaveTitle; },
            [&](qint32 GameState::*field) { return Dec(game.*field); },
            [&](qint16 GameState::*field) { return Dec(game.*field); },
            [&](QString GameState::*field) { return oneLine(game.*field); },
            [&](QTime GameState::*field) { return (game.*field).toString(TimeFormat); },
            [&](QDate GameState::*field) { return (game.*field).toString(DateFormat); },
            [&](HardElement element) { return Dec(game.HardLevel[std::size_t(element.slot)]); },
            [&](SoftElement element) { return Dec(game.SoftLevel[std::size_t(element.category)]); },
        },
        line.field);
}

std::optional<qint64> toNumber(const QString& text, qint64 lowest, qint64 highest) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Any whole number, however long: every one but zero is True.
std::optional<bool> toFlag(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[+-]?([0-9]+)$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QStringView digits = match.capturedView(1);
    return std::any_of(digits.begin(), digits.end(), [](QChar digit) { return digit != u'0'; });
}

std::optional<QTime> toTime(const QString& text) {
    // Hours with one or two digits, seconds optional: what other clocks write.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int seconds = match.capturedView(3).isEmpty() ? 0 : match.capturedView(3).toInt();
    if (!QTime::isValid(match.capturedView(1).toInt(), match.capturedView(2).toInt(), seconds))
        return std::nullopt;
    // Only hours and minutes are kept.
    return QTime(match.capturedView(1).toInt(), match.capturedView(2).toInt());
}

std::optional<QDate> toDate(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    int year = match.capturedView(3).toInt();
    if (match.capturedView(3).size() == 2)
        year += 2000;
    // The calendar the game's dates were made for runs from year 100 to 9999.
    if (year < 100 || year > 9999)
        return std::nullopt;
    const QDate date(year, match.capturedView(2).toInt(), match.capturedView(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::pair<qint64, qint64> widthOf(const Field& field) {
    if (std::holds_alternative<qint32 GameState::*>(field))
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    return {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
}

std::optional<SaveValue> convertLine(const SaveLine& line, const QString& text) {
    switch (line.kind) {
    case LineKind::Title:
        return text;
    case LineKind::Number: {
        const auto [lowest, highest] = widthOf(line.field);
        const std::optional<qint64> value = toNumber(text, lowest, highest);
        if (!value || (line.accepts && !line.accepts(*value, line.field)))
            return std::nullopt;
        return *value;
    }
    case LineKind::Flag:
        if (const std::optional<bool> flag = toFlag(text))
            return qint64(ToBool16(*flag));
        return std::nullopt;
    case LineKind::Time:
        if (const std::optional<QTime> time = toTime(text))
            return *time;
        return std::nullopt;
    case LineKind::Date:
        if (const std::optional<QDate> date = toDate(text))
            return *date;
        return std::nullopt;
    case LineKind::Name:
        // No name the dialog can't take: a caption of millions of letters
        // would be more than the window system takes in one request.
        if (text.isEmpty() || text.size() > PlayerNameMaxLength)
            return std::nullopt;
        return text;
    case LineKind::Text:
        return text;
    }
    return std::nullopt;
}

// The longest text the game writes on the line.
qsizetype widestText(const SaveLine& line) {
    switch (line.kind) {
    case LineKind::Title:
        return SaveTitle.size();
    case LineKind::Number: {
        const auto [lowest, highest] = widthOf(line.field);
        return std::max(Dec(lowest).size(), Dec(highest).size());
    }
    case LineKind::Flag:
        return Dec(ToBool16(true)).size();
    case LineKind::Time:
        return QTime(23, 59, 59).toString(TimeFormat).size();
    case LineKind::Date:
        return QDate(9999, 12, 31).toString(DateFormat).size();
    case LineKind::Name:
        return PlayerNameMaxLength;
    case LineKind::Text: {
        // The job's title; the reader takes it from the job table anyway.
        qsizetype widest = 0;
        for (const JobRow& job : JobTable)
            widest = std::max(widest, QStringView(job.title).size());
        return widest;
    }
    }
    return 0;
}

void store(const SaveLine& line, const SaveValue& value) {
    GameState& game = Game();
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](qint32 GameState::*field) { game.*field = qint32(std::get<qint64>(value)); },
                   [&](qint16 GameState::*field) { game.*field = qint16(std::get<qint64>(value)); },
                   [&](QString GameState::*field) { game.*field = std::get<QString>(value); },
                   [&](QTime GameState::*field) { game.*field = std::get<QTime>(value); },
                   [&](QDate GameState::*field) { game.*field = std::get<QDate>(value); },
                   [&](HardElement element) {
                       game.HardLevel[std::size_t(element.slot)] = qint16(std::get<qint64>(value));
                   },
                   [&](SoftElement element) {
                       game.SoftLevel[std::size_t(element.category)] =
                           qint16(std::get<qint64>(value));
                   },
               },
               line.field);
}

void (*savePointHook)(SavePoint) = nullptr;

void reachSavePoint(SavePoint point) {
    if (savePointHook)
        savePointHook(point);
}

struct ErrorCause {
    int systemError;
    int number;
};
const ErrorCause ErrorCauses[] = {
    {ENOSPC, ErrDiskFull},          {EDQUOT, ErrDiskFull},       {EFBIG, ErrDiskFull},
    {EACCES, ErrPathFileAccess},    {EPERM, ErrPathFileAccess},  {EROFS, ErrPathFileAccess},
    {ETXTBSY, ErrPathFileAccess},   {EISDIR, ErrPathFileAccess}, {EWOULDBLOCK, ErrPathFileAccess},
    {ENAMETOOLONG, ErrPathTooLong}, {ENOENT, ErrPathNotFound},   {ENOTDIR, ErrPathNotFound},
};

// How long a save waits for another program that saves in the same folder.
constexpr int FolderWaitMs = 5000;

QByteArray folderPart(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

[[noreturn]] void raiseSaveError(const QByteArray& path, bool atWrite) {
    const int systemError = errno;
    struct stat status {};
    const bool folderExists =
        ::stat(folderPart(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
    RaiseError(SaveErrorNumber(systemError, atWrite, folderExists));
}

// A game that began while loading waited (a death in a setter, or in a tick
// under a refusal box) is the new game: nothing more of the file belongs on it.
class GameWatch {
public:
    bool gameEnded() const { return GameGeneration() != m_generation; }

private:
    quint64 m_generation = GameGeneration();
};

// False when a new game began while the file was being applied.
bool applySave(const SaveRecord& record) {
    const GameWatch watch;
    for (int line = LineMoney; line <= SaveLineCount; ++line) {
        const std::optional<SaveValue>& value = record.valueOf(line);
        if (!value)
            continue;
        const SaveLine& row = SaveLines[line - 1];
        if (row.apply)
            row.apply(std::get<qint64>(*value));
        else
            store(row, *value);
        if (watch.gameEnded())
            return false;
    }
    for (int slot = 0; slot < HardSlotCount; ++slot) {
        if (const std::optional<qint64> level = record.numberOf(HardLine(slot))) {
            SetHardware(qint16(slot), qint16(*level), False);
            if (watch.gameEnded())
                return false;
        }
    }
    for (int category = 0; category < SoftCategoryCount; ++category) {
        if (const std::optional<qint64> level = record.numberOf(SoftLine(category))) {
            const Bool16 installed = InstallSoftware(qint16(category), qint16(*level));
            if (watch.gameEnded())
                return false;
            // A refused program stays installed, as it was when the game was saved
            // (a breakdown takes hardware and leaves the software): its name is shown.
            if (!IsTrue(installed))
                View().showSoftware(qint16(category), SoftName(qint16(category), qint16(*level)));
        }
    }
    UpdateFamilyLabel();
    if (watch.gameEnded())
        return false;
    SetWork(Game().Work);
    if (watch.gameEnded())
        return false;
    ShowPlayerInCaption();
    return true;
}

} // namespace

QByteArray EncodeSaveText(const QByteArray& text, quint8 shift) {
    QByteArray scrambled(text);
    for (char& byte : scrambled)
        byte = char(quint8(quint8(byte) - shift));
    return scrambled;
}

QByteArray DecodeSaveText(const QByteArray& scrambled, quint8 shift) {
    QByteArray text(scrambled);
    for (char& byte : text)
        byte = char(quint8(quint8(byte) + shift));
    return text;
}

std::array<QString, SaveLineCount> ComposeSaveLines(const GameState& game) {
    std::array<QString, SaveLineCount> lines;
    for (int index = 0; index < SaveLineCount; ++index)
        lines[std::size_t(index)] = lineText(SaveLines[index], game);
    return lines;
}

QByteArray ComposeSaveFile(const GameState& game) {
    const std::array<QString, SaveLineCount> lines = ComposeSaveLines(game);
    const QString text = QStringList(lines.begin(), lines.end()).join(LineBreak);
    return EncodeSaveText(ToCp1251(text));
}

std::optional<qint64> SaveRecord::numberOf(int line) const {
    const std::optional<SaveValue>& value = valueOf(line);
    if (!value || !std::holds_alternative<qint64>(*value))
        return std::nullopt;
    return std::get<qint64>(*value);
}

qint64 MaxSaveFileBytes() {
    static const qint64 bytes = [] {
        // The breaks between the lines, and one after the last that some writer added.
        qint64 total = qint64(LineBreak.size()) * SaveLineCount;
        for (const SaveLine& line : SaveLines)
            total += widestText(line);
        return total;
    }();
    return bytes;
}

ParsedSave ParseSaveFile(QByteArray bytes) {
    ParsedSave parsed;
    if (bytes.size() > MaxSaveFileBytes()) {
        parsed.check = SaveCheck::TooLarge;
        return parsed;
    }
    // A break that some writer put after the scrambled text is not part of it.
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    const quint8 titleLetter = quint8(SaveTitle.at(0).toLatin1());
    const quint8 shift = bytes.isEmpty() ? SaveShift : quint8(titleLetter - quint8(bytes.at(0)));
    // Windows-1251 is one byte a character, so the breaks are where they were.
    const QStringList lines = FromCp1251(DecodeSaveText(bytes, shift)).split(LineBreak);
    if (lines.size() > SaveLineCount) {
        parsed.check = SaveCheck::TooManyLines;
        return parsed;
    }
    if (lines.value(0) != SaveTitle) {
        parsed.check = SaveCheck::WrongVersion;
        return parsed;
    }
    for (int index = 0; index < SaveLineCount; ++index) {
        // Lines beyond the end of the file count as empty.
        parsed.record.lines[std::size_t(index)] = convertLine(SaveLines[index], lines.value(index));
    }
    return parsed;
}

int SaveErrorNumber(int systemError, bool atWrite, bool folderExists) {
    for (const ErrorCause& cause : ErrorCauses) {
        if (cause.systemError == systemError)
            return cause.number;
    }
    // No telling code: a missing folder, then what fails where.
    if (!folderExists)
        return ErrPathNotFound;
    return atWrite ? ErrDiskFull : ErrPathFileAccess;
}

void SetSavePointHook(void (*hook)(SavePoint)) {
    savePointHook = hook;
}

void WriteSaveFile(const QString& path) {
    WriteSaveFile(QFile::encodeName(path));
}

void WriteSaveFile(const QByteArray& path) {
    Guarded([&] {
        const QByteArray bytes = ComposeSaveFile(Game());
        // The path of each file as it is being written must be one the
        // system takes, however short the name alone is.
        if (path.size() + TemporarySuffixLength >= PATH_MAX)
            RaiseError(ErrPathTooLong);
        const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
        errno = 0;
        const FolderLock folder(folderPart(path), FolderWaitMs);
        if (!folder.locked())
            raiseSaveError(path, false);
        TidySaveFolder(folder.handle());
        // The chronicle first, complete on the disk under its temporary name.
        // It may fail: the save is whole without it, and the chronicle of the
        // save before, which no longer matches, is never taken for this one.
        ReplacingFile chronicle(folder.handle(), ChronicleFilePath(name));
        const bool chronicleReady = chronicle.open() &&
                                    chronicle.write(RecordedChronicleFile(bytes)) &&
                                    chronicle.prepare();
        // Written beside the old file and renamed over it when complete, so a
        // crash or a full disk never leaves half a save, nor destroys the last
        // one; and a link of that name is replaced, never written through.
        ReplacingFile file(folder.handle(), name);
        errno = 0;
        if (!file.open())
            raiseSaveError(path, false);
        reachSavePoint(SavePoint::AfterOpening);
        errno = 0;
        const bool written = file.write(bytes);
        reachSavePoint(SavePoint::AfterWriting);
        if (!written) {
            const int systemError = errno;
            file.cancel();
            errno = systemError;
            raiseSaveError(path, true);
        }
        reachSavePoint(SavePoint::BeforeCommitting);
        errno = 0;
        // The bytes reach the disk before the new file takes the name: a file
        // cut short by a full disk never takes the old one's place.
        if (!file.commit())
            raiseSaveError(path, true);
        reachSavePoint(SavePoint::BeforeChronicle);
        if (chronicleReady)
            chronicle.commit();
    });
}

namespace {

// The save's bytes applied to the game; the chronicle beside the file at
// path, when there is a path, comes with them if it belongs to these bytes.
void loadSave(const QByteArray& bytes, const QByteArray& path) {
    Guarded([&] {
        const ParsedSave parsed = ParseSaveFile(bytes);
        switch (parsed.check) {
        case SaveCheck::TooLarge:
        case SaveCheck::TooManyLines:
            return;
        case SaveCheck::WrongVersion:
            MsgBox(QStringLiteral("Некорректная версия"), QStringLiteral("Загрузка игры"),
                   MsgIcon::Critical);
            return;
        case SaveCheck::Readable:
            break;
        }
        // The game that the save replaces ends here, and its chronicle with it.
        RecordLifeReplaced(EndingNow(LifeEnd::Load));
        if (applySave(parsed.record))
            RecordLoadDone(LifeStartingNow(), path, bytes);
    });
}

} // namespace

void ReadSaveFile(const QString& path, const QString& fileName) {
    ReadSaveFile(QFile::encodeName(path), fileName);
}

void ReadSaveFile(const QByteArray& path, const QString& fileName) {
    Guarded([&] {
        if (!FileExists(path)) {
            MsgBox(QStringLiteral("Файл игры ") + fileName + QStringLiteral(" не найден!"),
                   QStringLiteral("Ошибка"), MsgIcon::Critical);
            return;
        }
        // A file that can't be read to its end is left alone without a word,
        // and so is one larger than any save, of which no more is read.
        const LimitedRead read = ReadRegularFile(path, MaxSaveFileBytes());
        if (!read.complete())
            return;
        loadSave(read.bytes, path);
    });
}

void ReadSaveBytes(const QByteArray& bytes) {
    loadSave(bytes, QByteArray());
}
