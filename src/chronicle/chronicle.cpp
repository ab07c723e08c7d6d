// The one chronicle of the running life, how it is recorded, and who is told
// when it grows.
#include "chronicle/chronicle.h"

#include "chronicle/chronicleFile.h"
#include "chronicle/lives.h"
#include "core/clock.h"
#include "core/gameState.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// What the main window shows now, as its view operations said.
struct Shown {
    qint32 money = 0;
    qint16 happy = 0;
    qint16 eatLevel = 0;
    qint16 health = 0;
    qint16 education = 0;
    qint16 job = 0;
};

// Texts that the log holds again and again (the same event's message, the
// boss's words to the same player) share their characters. Texts that differ
// in a number each keep their own; the pool is emptied when it fills, so it
// never holds more than a few hundred.
constexpr qsizetype PooledTexts = 256;

struct Recorder {
    LifeChronicle chronicle;
    std::function<void()> listener;
    Shown shown;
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
    const Shown& now = recorder().shown;
    return {date, time, now.money, now.happy, now.eatLevel, now.health, now.education};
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

void addEntry(LogKind kind, const QString& title, const QString& text) {
    LifeChronicle& chronicle = record();
    chronicle.log.push_back({MomentDate(), Game().GameTime, kind, pooled(title), pooled(text)});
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
void endLife(LifeEnd end) {
    Recorder& state = recorder();
    if (!state.lifeRunning)
        return;
    state.lifeRunning = false;
    const GameState& game = Game();
    const LifeChronicle& chronicle = state.chronicle;
    const QDate last = rowDate(MomentDate());
    LifeRow row;
    row.player = game.PlayerName;
    row.level = game.GameLevel;
    row.firstDate = rowDate(chronicle.firstDate);
    row.lastDate = last;
    row.daysLived = qint32(chronicle.firstDate.daysTo(last));
    row.end = end;
    row.highestMoney = chronicle.highestMoney;
    row.bestJob = chronicle.bestJob;
    // A row that can't be written is lost; the game goes on all the same.
    AppendLife(row);
}

// The chronicle of a life that begins now, or goes on from a save.
void beginLife(LifeChronicle chronicle) {
    Recorder& state = recorder();
    const GameState& game = Game();
    chronicle.highestMoney = std::max(chronicle.highestMoney, state.shown.money);
    chronicle.bestJob = std::max(chronicle.bestJob, state.shown.job);
    state.chronicle = std::move(chronicle);
    state.lifeRunning = true;
    addSample(sampleAt(game.GameDate, game.GameTime));
}

LifeChronicle freshChronicle() {
    LifeChronicle chronicle;
    chronicle.firstDate = Game().GameDate;
    chronicle.highestMoney = recorder().shown.money;
    chronicle.bestJob = recorder().shown.job;
    return chronicle;
}

void clearChronicle() {
    recorder().chronicle = LifeChronicle();
    recorder().pool.clear();
    ChronicleChanged();
}

LifeEnd lifeEndOf(GameEnd end) {
    switch (end) {
    case GameEnd::Happy:
        return LifeEnd::Happy;
    case GameEnd::Health:
        return LifeEnd::Health;
    case GameEnd::EatLevel:
        return LifeEnd::EatLevel;
    case GameEnd::Victory:
        break;
    }
    return LifeEnd::Victory;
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

void RecordShown(ShownValue value, qint32 shown) {
    Recorder& state = recorder();
    Shown& now = state.shown;
    switch (value) {
    case ShownValue::Money:
        if (std::exchange(now.money, shown) == shown)
            return;
        if (state.lifeRunning)
            state.chronicle.highestMoney = std::max(state.chronicle.highestMoney, shown);
        // The window's way to victory shows the money as it changes.
        ChronicleChanged();
        return;
    case ShownValue::Happy:
        now.happy = qint16(shown);
        return;
    case ShownValue::Health:
        now.health = qint16(shown);
        return;
    case ShownValue::EatLevel:
        now.eatLevel = qint16(shown);
        return;
    case ShownValue::Education:
        now.education = qint16(shown);
        return;
    case ShownValue::Job:
        if (std::exchange(now.job, qint16(shown)) == qint16(shown))
            return;
        if (state.lifeRunning)
            state.chronicle.bestJob = std::max(state.chronicle.bestJob, now.job);
        ChronicleChanged();
        return;
    }
}

void RecordMessageLine(const QString& text) {
    addEntry(LogKind::MessageLine, QString(), text);
}

void RecordEventBox(const QString& title, const QString& text) {
    addEntry(LogKind::MessageBox, title, text);
}

void RecordDayDone(const QDate& day) {
    if (!recorder().lifeRunning)
        return;
    // The morning after the day. A game loaded while the day's work waited
    // has days of its own: one outside them is not its day.
    const QDate morning = day.addDays(1);
    const std::vector<DaySample>& days = record().days;
    if ((!days.empty() && days.back().date >= morning) || morning > Game().GameDate)
        return;
    addSample(sampleAt(morning, QTime(0, 0)));
}

void RecordGameEnded(GameEnd end) {
    endLife(lifeEndOf(end));
}

void RecordGameStarting() {
    endLife(LifeEnd::NewGame);
    clearChronicle();
}

void RecordGameStarted() {
    beginLife(freshChronicle());
}

void RecordProgramEnding() {
    endLife(LifeEnd::Quit);
}

void RecordLoadStarting() {
    endLife(LifeEnd::Load);
    clearChronicle();
}

void RecordLoadDone(const QByteArray& nativeSavePath, const QByteArray& saveBytes) {
    std::optional<LifeChronicle> saved;
    if (!nativeSavePath.isEmpty())
        saved = ReadChronicleFile(nativeSavePath, saveBytes, Game().GameDate);
    beginLife(saved ? std::move(*saved) : freshChronicle());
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
