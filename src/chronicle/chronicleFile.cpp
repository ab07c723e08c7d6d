// The chronicle beside a saved game.
//
// The text inside, one record a line, fields separated by tabs:
//   life  first date  highest money  best job  dropped entries  days  entries
//   d     date  time  money  mood  satiety  health  education      (a sample)
//   m|b   date  time  title  text                                  (an entry)
// dates in ISO form, times as HH:mm, texts escaped as in the lives file; "m"
// is a text of the message line, "b" a message box.
#include "chronicle/chronicleFile.h"

#include "chronicle/textFields.h"
#include "support/files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <QtEndian>

namespace {

const QByteArray Header = QByteArrayLiteral("Quillmoret chronicle 1");
const QString TimeFormat = QStringLiteral("HH:mm");

// A century of play is some 36,500 samples and a full log: some megabytes as
// text. A file may hold ten times that; no more is read or unpacked.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
constexpr qint64 MaxTextBytes = 64 * 1024 * 1024;

QByteArray checksumOf(const QByteArray& saveBytes) {
    return QCryptographicHash::hash(saveBytes, QCryptographicHash::Sha256).toHex();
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
    if (!entry.date.isValid() || !entry.time.isValid() || !title || !text)
        return false;
    entry.title = *title;
    entry.text = *text;
    return true;
}

std::optional<LifeChronicle> parseText(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    // Every record ends in a line break, after which nothing follows.
    if (lines.size() < 2 || !lines.takeLast().isEmpty())
        return std::nullopt;
    const QStringList life = lines.takeFirst().split(QLatin1Char('\t'));
    LifeChronicle chronicle;
    chronicle.firstDate = QDate::fromString(life.value(1), Qt::ISODate);
    const std::optional<qint32> highestMoney = Number32(life.value(2));
    const std::optional<qint16> bestJob = Number16(life.value(3));
    const std::optional<qint64> dropped = Number64(life.value(4));
    const std::optional<qint32> days = Number32(life.value(5));
    const std::optional<qint32> entries = Number32(life.value(6));
    if (life.size() != 7 || life[0] != QLatin1String("life") || !chronicle.firstDate.isValid() ||
        !highestMoney || !bestJob || !dropped || *dropped < 0 || !days || *days < 1 || !entries ||
        *entries < 0 || *entries > MaxLogEntries || lines.size() != qsizetype(*days) + *entries)
        return std::nullopt;
    chronicle.highestMoney = *highestMoney;
    chronicle.bestJob = *bestJob;
    chronicle.droppedLogEntries = *dropped;
    chronicle.days.resize(std::size_t(*days));
    for (qsizetype index = 0; index < *days; ++index)
        if (!readDay(lines[index].split(QLatin1Char('\t')), chronicle.days[std::size_t(index)]))
            return std::nullopt;
    for (qsizetype index = *days; index < lines.size(); ++index) {
        LogEntry entry;
        if (!readEntry(lines[index].split(QLatin1Char('\t')), entry))
            return std::nullopt;
        chronicle.log.push_back(std::move(entry));
    }
    return chronicle;
}

} // namespace

QString ChronicleFilePath(const QString& savePath) {
    return QFile::decodeName(ChronicleFilePath(QFile::encodeName(savePath)));
}

QByteArray ChronicleFilePath(const QByteArray& nativeSavePath) {
    const QByteArray extension = QByteArrayLiteral(".qzv");
    QByteArray path = nativeSavePath;
    if (path.toLower().endsWith(extension))
        path.chop(extension.size());
    return path + ChronicleExtension.toLatin1();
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
    return Header + '\n' + checksumOf(saveBytes) + '\n' + qCompress(text);
}

std::optional<LifeChronicle> ParseChronicleFile(const QByteArray& file,
                                                const QByteArray& saveBytes) {
    const QByteArray start = Header + '\n' + checksumOf(saveBytes) + '\n';
    if (!file.startsWith(start))
        return std::nullopt;
    const QByteArray packed = file.mid(start.size());
    // qCompress puts the unpacked size in front; a file that claims more than
    // any chronicle is not unpacked at all.
    if (packed.size() < 4 || qFromBigEndian<quint32>(packed.constData()) > MaxTextBytes)
        return std::nullopt;
    const QByteArray text = qUncompress(packed);
    if (text.isEmpty())
        return std::nullopt;
    return parseText(text);
}

bool WriteChronicleFile(const QString& savePath, const QByteArray& saveBytes,
                        const LifeChronicle& chronicle) {
    ReplacingFile file(ChronicleFilePath(savePath));
    return file.open() && file.write(ComposeChronicleFile(chronicle, saveBytes)) && file.commit();
}

std::optional<LifeChronicle> ReadChronicleFile(const QByteArray& nativeSavePath,
                                               const QByteArray& saveBytes) {
    const LimitedRead read = ReadRegularFile(ChronicleFilePath(nativeSavePath), MaxFileBytes);
    if (!read.complete())
        return std::nullopt;
    return ParseChronicleFile(read.bytes, saveBytes);
}
