// The one chronicle of the running life, how it is recorded, and who is told
// when it grows.
#include "chronicle/chronicle.h"

#include "chronicle/chronicleFile.h"
#include "chronicle/lives.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// What the player is shown now, by value, as the view was told.
using Shown = std::array<qint32, PlayerValueCount>;

qint32& shownValue(Shown& shown, PlayerValue value) {
    return shown[std::size_t(value)];
}

// Texts that the log holds again and again (the same event's message, the
// boss's words to the same player) share their characters. Texts that differ
// in a number each keep their own; the pool is emptied when it fills, so it
// never holds more than a few hundred.
constexpr qsizetype PooledTexts = 256;

struct Recorder {
    LifeChronicle chronicle;
    std::function<void()> listener;
    Shown shown{};
    // A game has started and not ended: the first game's start and a death
    // already counted are no lives to end.
    bool lifeRunning = false;
    QSet<QString> pool;
};

Recorder& recorder() {
    static Recorder state;
    return state;
}

LifeChronicle& record() {
    return recorder().chronicle;
}

QString pooled(const QString& text) {
    QSet<QString>& pool = recorder().pool;
    if (const auto found = pool.constFind(text); found != pool.cend())
        return *found;
    if (pool.size() >= PooledTexts)
        pool.clear();
    pool.insert(text);
    return text;
}

DaySample sampleAt(const QDate& date, const QTime& time) {
    Shown& now = recorder().shown;
    const auto percent = [&now](PlayerValue value) { return qint16(shownValue(now, value)); };
    return {date,
            time,
            shownValue(now, PlayerValue::Money),
            percent(PlayerValue::Happy),
            percent(PlayerValue::EatLevel),
            percent(PlayerValue::Health),
            percent(PlayerValue::Education)};
}

void addSample(const DaySample& sample) {
    std::vector<DaySample>& days = record().days;
    // One sample a day: a load on a day already sampled shows the day as it
    // is now, so that loading again and again never adds to the days.
    if (!days.empty() && days.back().date == sample.date) {
        days.back() = sample;
        ChronicleChanged();
        return;
    }
    // The list grows a year at a time, never to twice its need as a century
    // of days would by doubling.
    if (days.size() == days.capacity())
        days.reserve(days.size() + 366);
    days.push_back(sample);
    ChronicleChanged();
}

void addEntry(const QDate& date, const QTime& time, LogKind kind, const QString& title,
              const QString& text) {
    LifeChronicle& chronicle = record();
    chronicle.log.push_back({date, time, kind, pooled(title), pooled(text)});
    while (chronicle.log.size() > std::size_t(MaxLogEntries)) {
        chronicle.log.pop_front();
        ++chronicle.droppedLogEntries;
    }
    ChronicleChanged();
}

// The lives file writes its dates in ISO form, which ends with the year
// 9999; the clock runs on past 31 December 9999, and a life that ends there
// keeps that day as its last, so that its row reads back.
QDate rowDate(const QDate& date) {
    return std::clamp(date, QDate(1, 1, 1), QDate(9999, 12, 31));
}

// The running life's row, if one is running, in the lives file.
void endLife(const LifeEnding& ending) {
    Recorder& state = recorder();
    if (!state.lifeRunning)
        return;
    state.lifeRunning = false;
    const LifeChronicle& chronicle = state.chronicle;
    const QDate last = rowDate(ending.date);
    LifeRow row;
    row.player = ending.player;
    row.level = ending.level;
    row.firstDate = rowDate(chronicle.firstDate);
    row.lastDate = last;
    row.daysLived = qint32(chronicle.firstDate.daysTo(last));
    row.end = ending.end;
    row.highestMoney = chronicle.highestMoney;
    row.bestJob = chronicle.bestJob;
    // A row that can't be written is lost; the game goes on all the same.
    AppendLife(row);
}

// The chronicle of a life that begins now, or goes on from a save.
void beginLife(const LifeStart& start, LifeChronicle chronicle) {
    Recorder& state = recorder();
    chronicle.life = start.life;
    chronicle.highestMoney =
        std::max(chronicle.highestMoney, shownValue(state.shown, PlayerValue::Money));
    chronicle.bestJob =
        std::max(chronicle.bestJob, qint16(shownValue(state.shown, PlayerValue::Work)));
    state.chronicle = std::move(chronicle);
    state.lifeRunning = true;
    addSample(sampleAt(start.date, start.time));
}

LifeChronicle freshChronicle(const LifeStart& start) {
    LifeChronicle chronicle;
    chronicle.firstDate = start.date;
    Shown& now = recorder().shown;
    chronicle.highestMoney = shownValue(now, PlayerValue::Money);
    chronicle.bestJob = qint16(shownValue(now, PlayerValue::Work));
    return chronicle;
}

void clearChronicle() {
    recorder().chronicle = LifeChronicle();
    recorder().pool.clear();
    ChronicleChanged();
}

} // namespace

LifeChronicle& Chronicle() {
    return record();
}

void SetChronicleListener(std::function<void()> function) {
    recorder().listener = std::move(function);
}

void ChronicleChanged() {
    // A copy: the listener may replace itself while it runs.
    if (const std::function<void()> function = recorder().listener)
        function();
}

void RecordShown(PlayerValue value, qint32 shown) {
    Recorder& state = recorder();
    if (std::exchange(shownValue(state.shown, value), shown) == shown)
        return;
    // The money and the job make the life's row; the window's way to victory
    // shows both as they change.
    LifeChronicle& chronicle = state.chronicle;
    if (value == PlayerValue::Money) {
        if (state.lifeRunning)
            chronicle.highestMoney = std::max(chronicle.highestMoney, shown);
        ChronicleChanged();
    } else if (value == PlayerValue::Work) {
        if (state.lifeRunning)
            chronicle.bestJob = std::max(chronicle.bestJob, qint16(shown));
        ChronicleChanged();
    }
}

void RecordMessageLine(const QDate& date, const QTime& time, const QString& text) {
    addEntry(date, time, LogKind::MessageLine, QString(), text);
}

void RecordEventBox(const QDate& date, const QTime& time, const QString& title,
                    const QString& text) {
    addEntry(date, time, LogKind::MessageBox, title, text);
}

void RecordDayDone(const QDate& day, const QDate& today) {
    if (!recorder().lifeRunning)
        return;
    // The morning after the day. A game loaded while the day's work waited
    // has days of its own: one outside them is not its day.
    const QDate morning = day.addDays(1);
    const std::vector<DaySample>& days = record().days;
    if ((!days.empty() && days.back().date >= morning) || morning > today)
        return;
    addSample(sampleAt(morning, QTime(0, 0)));
}

void RecordLifeEnded(const LifeEnding& ending) {
    endLife(ending);
}

void RecordLifeReplaced(const LifeEnding& ending) {
    endLife(ending);
    clearChronicle();
}

void RecordGameStarted(const LifeStart& start) {
    beginLife(start, freshChronicle(start));
}

void RecordLoadDone(const LifeStart& start, const QByteArray& nativeSavePath,
                    const QByteArray& saveBytes) {
    std::optional<LifeChronicle> saved;
    if (!nativeSavePath.isEmpty())
        saved = ReadChronicleFile(nativeSavePath, saveBytes, start.date);
    beginLife(start, saved ? std::move(*saved) : freshChronicle(start));
}

QByteArray RecordedChronicleFile(const QByteArray& saveBytes) {
    return ComposeChronicleFile(record(), saveBytes);
}

qint64 ChronicleMemoryBytes() {
    const LifeChronicle& chronicle = record();
    qint64 bytes = qint64(sizeof(LifeChronicle)) +
                   qint64(chronicle.days.capacity() * sizeof(DaySample)) +
                   qint64(chronicle.log.size() * sizeof(LogEntry));
    // Each text's characters once, with the header that each allocation carries.
    QSet<const QChar*> counted;
    auto count = [&](const QString& text) {
        if (!text.isEmpty() && !counted.contains(text.constData())) {
            counted.insert(text.constData());
            bytes += qint64((text.capacity() + 1) * qsizetype(sizeof(QChar))) + 32;
        }
    };
    for (const LogEntry& entry : chronicle.log) {
        count(entry.title);
        count(entry.text);
    }
    return bytes;
}

void ResetChronicleForTest() {
    recorder() = Recorder();
}
