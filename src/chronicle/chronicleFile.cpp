// The chronicle beside a saved game.
//
// The text inside, one record a line, fields separated by tabs:
//   life  first date  highest money  best job  dropped entries  days  entries
//   d     date  time  money  mood  satiety  health  education      (a sample)
//   m|b   date  time  title  text                                  (an entry)
// dates in ISO form, times as HH:mm, texts escaped as in the lives file; "m"
// is a text of the message line, "b" a message box.
//
// A file is taken only as the game writes it: every line and every text no
// longer than the game makes them, one sample a day at most, in the order of
// the days, from the first date of the life to the day of the save, and the
// log in the order of its moments.
#include "chronicle/chronicleFile.h"

#include "chronicle/textFields.h"
#include "core/gameState.h"
#include "support/files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <limits>

#include <dirent.h>
// The stream reads from the packed bytes without changing them.
#define ZLIB_CONST
#include <zlib.h>

namespace {

const QByteArray Header = QByteArrayLiteral("Quillmoret chronicle 1");
const QString TimeFormat = QStringLiteral("HH:mm");
const QByteArray SaveExtensionLower = QByteArrayLiteral(".qzv");
const QByteArray ChronicleExtensionLower = QByteArrayLiteral(".qzl");

// A century of play is some 36,500 samples and a full log: some megabytes as
// text. A file may hold ten times that; no more is read or unpacked.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
constexpr qint64 MaxTextBytes = 64 * 1024 * 1024;
// The longest text of an entry: the longest of the game's messages, with the
// longest name that the name dialog takes in it.
constexpr qsizetype MaxEntryTextLength = PlayerNameMaxLength + 4096;
// An escaped character takes at most two, each at most three bytes of UTF-8
// for every character of the text; the kind, the moment and the tabs fit in
// the rest.
constexpr qsizetype MaxEntryLineBytes = 2 * 2 * 3 * MaxEntryTextLength + 64;
// "d", the date and time and five numbers at their widest.
constexpr qsizetype MaxDayLineBytes = 128;
// The calendar of the game's dates, as the saves read them.
const QDate EarliestDate(100, 1, 1);
const QDate LatestDate(9999, 12, 31);
// How many candidates beside a save are read at most.
constexpr int MaxCandidates = 16;

QByteArray checksumOf(const QByteArray& saveBytes) {
    return QCryptographicHash::hash(saveBytes, QCryptographicHash::Sha256).toHex();
}

QByteArray startOf(const QByteArray& saveBytes) {
    return Header + '\n' + checksumOf(saveBytes) + '\n';
}

// The part of a save's name before its ".qzv", or the whole name.
qsizetype baseLength(const QByteArray& saveName) {
    return saveName.toLower().endsWith(SaveExtensionLower)
               ? saveName.size() - SaveExtensionLower.size()
               : saveName.size();
}

QString dayLine(const DaySample& day) {
    return QStringList{QStringLiteral("d"),           day.date.toString(Qt::ISODate),
                       day.time.toString(TimeFormat), QString::number(day.money),
                       QString::number(day.happy),    QString::number(day.eatLevel),
                       QString::number(day.health),   QString::number(day.education)}
        .join(QLatin1Char('\t'));
}

QString entryLine(const LogEntry& entry) {
    return QStringList{entry.kind == LogKind::MessageBox ? QStringLiteral("b")
                                                         : QStringLiteral("m"),
                       entry.date.toString(Qt::ISODate), entry.time.toString(TimeFormat),
                       EscapeField(entry.title), EscapeField(entry.text)}
        .join(QLatin1Char('\t'));
}

// The fields of one line; nothing for a line longer than limit or not UTF-8.
std::optional<QStringList> fieldsOf(QByteArrayView line, qsizetype limit) {
    if (line.size() > limit)
        return std::nullopt;
    const QString text = QString::fromUtf8(line);
    if (text.toUtf8() != line)
        return std::nullopt;
    return text.split(QLatin1Char('\t'));
}

bool readDay(const QStringList& fields, DaySample& day) {
    const std::optional<qint32> money = Number32(fields.value(3));
    const std::optional<qint16> happy = Number16(fields.value(4));
    const std::optional<qint16> eatLevel = Number16(fields.value(5));
    const std::optional<qint16> health = Number16(fields.value(6));
    const std::optional<qint16> education = Number16(fields.value(7));
    day.date = QDate::fromString(fields.value(1), Qt::ISODate);
    day.time = QTime::fromString(fields.value(2), TimeFormat);
    if (fields.size() != 8 || fields[0] != QLatin1String("d") || !day.date.isValid() ||
        !day.time.isValid() || !money || !happy || !eatLevel || !health || !education)
        return false;
    day.money = *money;
    day.happy = *happy;
    day.eatLevel = *eatLevel;
    day.health = *health;
    day.education = *education;
    return true;
}

bool readEntry(const QStringList& fields, LogEntry& entry) {
    if (fields.size() != 5)
        return false;
    if (fields[0] == QLatin1String("m"))
        entry.kind = LogKind::MessageLine;
    else if (fields[0] == QLatin1String("b"))
        entry.kind = LogKind::MessageBox;
    else
        return false;
    entry.date = QDate::fromString(fields[1], Qt::ISODate);
    entry.time = QTime::fromString(fields[2], TimeFormat);
    const std::optional<QString> title = UnescapeField(fields[3]);
    const std::optional<QString> text = UnescapeField(fields[4]);
    if (!entry.date.isValid() || !entry.time.isValid() || !title || !text ||
        title->size() > MaxEntryTextLength || text->size() > MaxEntryTextLength)
        return false;
    entry.title = *title;
    entry.text = *text;
    return true;
}

// The lines of a text one after the other, each without its break; a text
// whose last line has no break has no last line.
class LineCursor {
public:
    explicit LineCursor(const QByteArray& text) : m_text(text) {}
    std::optional<QByteArrayView> next() {
        const qsizetype end = m_text.indexOf('\n', m_from);
        if (end < 0)
            return std::nullopt;
        const QByteArrayView line = QByteArrayView(m_text).sliced(m_from, end - m_from);
        m_from = end + 1;
        return line;
    }
    bool atEnd() const { return m_from == m_text.size(); }

private:
    const QByteArray& m_text;
    qsizetype m_from = 0;
};

bool before(const QDate& date, const QTime& time, const QDate& laterDate, const QTime& laterTime) {
    return date < laterDate || (date == laterDate && time < laterTime);
}

std::optional<LifeChronicle> parseText(const QByteArray& text, const QDate& lastDate) {
    LineCursor lines(text);
    const std::optional<QByteArrayView> first = lines.next();
    const std::optional<QStringList> life =
        first ? fieldsOf(*first, MaxDayLineBytes) : std::nullopt;
    if (!life)
        return std::nullopt;
    LifeChronicle chronicle;
    chronicle.firstDate = QDate::fromString(life->value(1), Qt::ISODate);
    const std::optional<qint32> highestMoney = Number32(life->value(2));
    const std::optional<qint16> bestJob = Number16(life->value(3));
    const std::optional<qint64> dropped = Number64(life->value(4));
    const std::optional<qint32> days = Number32(life->value(5));
    const std::optional<qint32> entries = Number32(life->value(6));
    if (life->size() != 7 || life->at(0) != QLatin1String("life") ||
        !chronicle.firstDate.isValid() || chronicle.firstDate < EarliestDate ||
        chronicle.firstDate > lastDate || lastDate > LatestDate || !highestMoney || !bestJob ||
        *bestJob < 0 || !dropped || *dropped < 0 || !days || *days < 1 || !entries ||
        *entries < 0 || *entries > MaxLogEntries ||
        // One sample a day of the life at most.
        *days > chronicle.firstDate.daysTo(lastDate) + 1)
        return std::nullopt;
    chronicle.highestMoney = *highestMoney;
    chronicle.bestJob = *bestJob;
    chronicle.droppedLogEntries = *dropped;
    // No more room than the text can fill.
    chronicle.days.reserve(std::size_t(std::min<qint64>(*days, text.size() / 20 + 1)));
    QDate previous = chronicle.firstDate.addDays(-1);
    for (qint32 index = 0; index < *days; ++index) {
        DaySample day;
        const std::optional<QByteArrayView> line = lines.next();
        const std::optional<QStringList> fields =
            line ? fieldsOf(*line, MaxDayLineBytes) : std::nullopt;
        // Each a day of its own, later than the one before, within the life;
        // the highest money is the highest that was ever shown.
        if (!fields || !readDay(*fields, day) || day.date <= previous || day.date > lastDate ||
            day.money > chronicle.highestMoney)
            return std::nullopt;
        previous = day.date;
        chronicle.days.push_back(day);
    }
    QDate entryDate = chronicle.firstDate;
    QTime entryTime(0, 0);
    for (qint32 index = 0; index < *entries; ++index) {
        LogEntry entry;
        const std::optional<QByteArrayView> line = lines.next();
        const std::optional<QStringList> fields =
            line ? fieldsOf(*line, MaxEntryLineBytes) : std::nullopt;
        // In the order of their moments. A message of the midnight after the
        // last day may carry the date it ends in.
        if (!fields || !readEntry(*fields, entry) ||
            before(entry.date, entry.time, entryDate, entryTime) ||
            entry.date > lastDate.addDays(1))
            return std::nullopt;
        entryDate = entry.date;
        entryTime = entry.time;
        chronicle.log.push_back(std::move(entry));
    }
    if (!lines.atEnd())
        return std::nullopt;
    return chronicle;
}

// The packed text of qCompress (its length in four bytes, big-endian, then a
// zlib stream) unpacked into exactly the length it claims, never more than
// limit: a stream that holds more than it claims is refused when the claimed
// length is full, however much more it would unpack to.
std::optional<QByteArray> unpack(QByteArrayView packed, qint64 limit) {
    if (packed.size() < 4)
        return std::nullopt;
    const quint32 claimed = qFromBigEndian<quint32>(packed.data());
    if (claimed == 0 || claimed > limit ||
        packed.size() - 4 > qsizetype(std::numeric_limits<uInt>::max()))
        return std::nullopt;
    QByteArray text(qsizetype(claimed), Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data() + 4);
    stream.avail_in = uInt(packed.size() - 4);
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = uInt(claimed);
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.avail_out == 0 && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole)
        return std::nullopt;
    return text;
}

// The names of the regular files in a folder that IsChronicleNameOf takes.
QList<QByteArray> chronicleNamesIn(const QByteArray& folder, const QByteArray& saveName) {
    QList<QByteArray> names;
    DIR* dir = opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (IsChronicleNameOf(name, saveName))
            names.append(name);
        if (names.size() >= MaxCandidates)
            break;
    }
    closedir(dir);
    return names;
}

} // namespace

QString ChronicleFilePath(const QString& savePath) {
    return QFile::decodeName(ChronicleFilePath(QFile::encodeName(savePath)));
}

QByteArray ChronicleFilePath(const QByteArray& nativeSavePath) {
    const qsizetype base = baseLength(nativeSavePath);
    if (base == nativeSavePath.size())
        return nativeSavePath + ChronicleExtension.toLatin1();
    QByteArray path = nativeSavePath;
    // The last letter names the kind; the others stay as they are.
    char& kind = path[path.size() - 1];
    kind = kind == 'v' ? 'l' : 'L';
    return path;
}

bool IsChronicleNameOf(const QByteArray& candidate, const QByteArray& saveName) {
    const QByteArray temporaryOf = TemporaryNameBase(candidate);
    const QByteArray name = temporaryOf.isEmpty() ? candidate : temporaryOf;
    const qsizetype base = baseLength(saveName);
    return name.size() == base + ChronicleExtensionLower.size() &&
           name.startsWith(QByteArrayView(saveName).first(base)) &&
           name.mid(base).toLower() == ChronicleExtensionLower;
}

QByteArray ComposeChronicleFile(const LifeChronicle& chronicle, const QByteArray& saveBytes) {
    QStringList lines;
    lines.reserve(qsizetype(chronicle.days.size() + chronicle.log.size()) + 1);
    lines += QStringList{QStringLiteral("life"),
                         chronicle.firstDate.toString(Qt::ISODate),
                         QString::number(chronicle.highestMoney),
                         QString::number(chronicle.bestJob),
                         QString::number(chronicle.droppedLogEntries),
                         QString::number(chronicle.days.size()),
                         QString::number(chronicle.log.size())}
                 .join(QLatin1Char('\t'));
    for (const DaySample& day : chronicle.days)
        lines += dayLine(day);
    for (const LogEntry& entry : chronicle.log)
        lines += entryLine(entry);
    const QByteArray text = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    return startOf(saveBytes) + qCompress(text);
}

bool IsChronicleOf(const QByteArray& file, const QByteArray& saveBytes) {
    return file.startsWith(startOf(saveBytes));
}

std::optional<LifeChronicle> ParseChronicleFile(const QByteArray& file, const QByteArray& saveBytes,
                                                const QDate& lastDate) {
    if (!IsChronicleOf(file, saveBytes))
        return std::nullopt;
    const std::optional<QByteArray> text =
        unpack(QByteArrayView(file).sliced(startOf(saveBytes).size()), MaxTextBytes);
    if (!text)
        return std::nullopt;
    return parseText(*text, lastDate);
}

qint64 MaxChronicleFileBytes() {
    return MaxFileBytes;
}

std::optional<LifeChronicle> ReadChronicleFile(const QByteArray& nativeSavePath,
                                               const QByteArray& saveBytes, const QDate& lastDate) {
    const qsizetype slash = nativeSavePath.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArrayLiteral(".") : nativeSavePath.left(slash + 1);
    const QByteArray saveName = nativeSavePath.mid(slash + 1);
    const QByteArray own = ChronicleFilePath(saveName);
    // Its own name first; the others only when that is not this save's.
    QList<QByteArray> names = chronicleNamesIn(folder, saveName);
    names.removeAll(own);
    names.prepend(own);
    for (const QByteArray& name : names) {
        const QByteArray path = slash < 0 ? name : folder + name;
        const LimitedRead read = ReadRegularFile(path, MaxFileBytes);
        if (read.complete() && IsChronicleOf(read.bytes, saveBytes))
            return ParseChronicleFile(read.bytes, saveBytes, lastDate);
    }
    return std::nullopt;
}
