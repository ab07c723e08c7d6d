// The chronicle's pages written as CSV tables.
#include "chronicle/chronicleCsv.h"

#include "chronicle/chronicle.h"
#include "chronicle/lives.h"
#include "core/difficulty.h"
#include "places/jobs.h"
#include "support/files.h"
#include "support/numeric.h"
#include "ui/language.h"

#include <QStringList>

#include <iterator>
#include <vector>

namespace {

// The order here is the order of the cells that WriteLivesCsv pushes for each life, so a column
// added or moved in one must be changed in the other. The texts stay in the design's language;
// LivesHeadings translates them at each call.
const char16_t* const LivesColumns[] = {
    DESIGN_TEXT("chronicle", "Игрок"),        DESIGN_TEXT("chronicle", "Сложность"),
    DESIGN_TEXT("chronicle", "Начало"),       DESIGN_TEXT("chronicle", "Конец"),
    DESIGN_TEXT("chronicle", "Дней"),         DESIGN_TEXT("chronicle", "Как окончилась"),
    DESIGN_TEXT("chronicle", "Макс. бюджет"), DESIGN_TEXT("chronicle", "Лучшая работа")};

// A field in quotes when it holds a separator, a quote or a line break,
// its quotes doubled.
QString quoted(const QString& field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    // Inner quotes are doubled before the outer pair is added, so the outer pair stays single: a"b
    // becomes "a""b".
    QString doubled = field;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// A text of the game or of the player (a name, a message) in a cell. A
// spreadsheet takes a cell that begins with one of these for a formula and
// may run it: a player's name such as "=HYPERLINK(...)" stays a text.
QString textCell(const QString& text) {
    static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
    // The empty test comes first because front() needs at least one character. The apostrophe goes
    // in before quoting and so lands inside the quotes: =A,B is written as "'=A,B".
    if (!text.isEmpty() && FormulaStarts.contains(text.front()))
        return quoted(QLatin1Char('\'') + text);
    return quoted(text);
}

// Joins the cells as they come, without quoting, so a caller must pass text through quoted() or
// textCell() first. With no rows the table is the heading line alone.
bool writeTable(const QString& path, const QStringList& headings,
                const std::vector<QStringList>& rows) {
    QStringList lines{headings.join(QLatin1Char(','))};
    for (const QStringList& row : rows)
        lines += row.join(QLatin1Char(','));
    ReplacingFile file(path);
    // The chain stops at the first failure, so commit() is reached only after the whole text was
    // written.
    return file.open() &&
           file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) &&
           file.commit();
}

} // namespace

QString LifeDifficultyName(qint16 level) {
    if (const Difficulty* row = FindDifficulty(level))
        return QString::fromUtf16(row->name);
    return Dec(level);
}

QString LifeJobTitle(qint16 level) {
    // The lower bound is tested before the cast to size_t, where a negative level would turn into
    // a huge index.
    if (level >= 0 && level < qint16(std::size(JobTable)))
        return QString::fromUtf16(JobTable[std::size_t(level)].title);
    return Dec(level);
}

QStringList LivesHeadings() {
    QStringList headings;
    for (const char16_t* column : LivesColumns)
        headings << ShownText(QString::fromUtf16(column));
    return headings;
}

bool WriteChronicleCsv(const QString& path) {
    std::vector<QStringList> rows;
    // Dates and numbers hold no separator or quote and go in bare. A negative amount must not pass
    // through textCell, which would put an apostrophe before its minus and make it text.
    for (const DaySample& day : Chronicle().days)
        rows.push_back({day.date.toString(Qt::ISODate), Dec(day.money), Dec(day.happy),
                        Dec(day.eatLevel), Dec(day.health), Dec(day.education)});
    return writeTable(path,
                      {translate("chronicle", "Дата"), translate("chronicle", "Бюджет"),
                       translate("chronicle", "Настроение"), translate("chronicle", "Сытость"),
                       translate("chronicle", "Здоровье"), translate("chronicle", "Образование")},
                      rows);
}

bool WriteLogCsv(const QString& path) {
    std::vector<QStringList> rows;
    // Translation comes before textCell, so the first character tested is that of the words really
    // written. A message with line breaks stays one quoted field, and its row then spans several
    // lines of the file.
    for (const LogEntry& entry : Chronicle().log)
        rows.push_back({entry.date.toString(Qt::ISODate),
                        entry.time.toString(QStringLiteral("HH:mm")),
                        textCell(ShownText(entry.title)), textCell(ShownText(entry.text))});
    return writeTable(path,
                      {translate("chronicle", "Дата"), translate("chronicle", "Время"),
                       translate("chronicle", "Заголовок"), translate("chronicle", "Текст")},
                      rows);
}

bool WriteLivesCsv(const QString& path, std::span<const LifeRow> lives) {
    std::vector<QStringList> rows;
    // The player's name skips ShownText, so it is not translated.
    for (const LifeRow& life : lives)
        rows.push_back({textCell(life.player), quoted(ShownText(LifeDifficultyName(life.level))),
                        life.firstDate.toString(Qt::ISODate), life.lastDate.toString(Qt::ISODate),
                        Dec(life.daysLived), quoted(ShownText(LifeEndName(life.end))),
                        Dec(life.highestMoney), quoted(ShownText(LifeJobTitle(life.bestJob)))});
    return writeTable(path, LivesHeadings(), rows);
}
