// The saved-game file's 38 lines as a table: composing them from the game's
// record, and parsing a file's bytes that converts every line at its field's
// width and by its field's rule.
#include "saves/saveFormat.h"

#include "computer/catalogue.h"
#include "core/clock.h"
#include "places/jobs.h"
#include "support/codepage.h"
#include "support/numeric.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <limits>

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

// A value the game never writes, and that would break it if stored.
using Rule = bool (*)(qint64 value, const Field& field);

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
    // Null: every value of the field's width is accepted.
    Rule accepts = nullptr;
};

SaveLine hardRow(int slot) {
    return {LineKind::Number, HardElement{slot}, isHardLevel};
}
SaveLine softRow(int category) {
    return {LineKind::Number, SoftElement{category}, isSoftLevel};
}

// In file order.
const SaveLine SaveLines[] = {
    {LineKind::Title},
    {LineKind::Number, &GameState::Money},
    {LineKind::Number, &GameState::Happy},
    {LineKind::Time, &GameState::GameTime},
    {LineKind::Date, &GameState::GameDate},
    {LineKind::Name, &GameState::PlayerName},
    {LineKind::Number, &GameState::WorkPay},
    {LineKind::Number, &GameState::Work, isWorkLevel},
    {LineKind::Text, &GameState::WorkTitle},
    hardRow(CPU),
    hardRow(RAM),
    hardRow(VIDEO),
    hardRow(HDD),
    hardRow(CDROM),
    hardRow(COMM),
    hardRow(SOUND),
    hardRow(SCANNER),
    hardRow(PRINTER),
    softRow(OS),
    softRow(ANTIVIRUS),
    softRow(PROGRAMMING),
    softRow(GRAPHIC),
    softRow(BROWSER),
    softRow(GAMES),
    {LineKind::Number, &GameState::Health},
    {LineKind::Number, &GameState::EatLevel},
    {LineKind::Flag, &GameState::Courses},
    {LineKind::Flag, &GameState::School},
    {LineKind::Number, &GameState::Status},
    {LineKind::Number, &GameState::Education},
    {LineKind::Number, &GameState::GameLevel},
    {LineKind::Number, &GameState::GameSpeed, isGameSpeed},
    {LineKind::Number, &GameState::SoftSize},
    {LineKind::Flag, &GameState::Wife},
    {LineKind::Flag, &GameState::Married},
    {LineKind::Number, &GameState::Daughters},
    {LineKind::Number, &GameState::Sons},
    {LineKind::Number, &GameState::Alimony},
};
static_assert(std::size(SaveLines) == SaveLineCount);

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

void StoreSaveValue(GameState& game, int line, const SaveValue& value) {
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
               SaveLines[line - 1].field);
}
