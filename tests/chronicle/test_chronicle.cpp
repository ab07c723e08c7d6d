// The chronicle of the running life as the game records it: a sample a day
// after the day's work, the log of the events' messages with their dates, a
// row in the lives file for each way a game ends, the chronicle beside a save,
// and the day samples as CSV.
#include "chronicle/chronicle.h"
#include "chronicle/chronicleCsv.h"
#include "chronicle/chronicleFile.h"
#include "chronicle/endedLife.h"
#include "chronicle/lives.h"
#include "computer/rating.h"
#include "core/clock.h"
#include "core/hooks.h"
#include "core/messageTicker.h"
#include "events/events.h"
#include "gameTest.h"
#include "online/dialUp.h"
#include "places/jobs.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include <sys/stat.h>

// The ways the player, the rules or the desktop end a game without a window.
enum class Ending { Happy, Health, EatLevel, Victory, NewGame, Load, NameRefused, LoopEnded };

Q_DECLARE_METATYPE(LifeEnd)
Q_DECLARE_METATYPE(Ending)

namespace {

struct Values {
    qint32 money;
    qint16 happy, eatLevel, health, education;
    bool operator==(const Values&) const = default;
};

char* toString(const Values& v) {
    return qstrdup(qPrintable(QStringLiteral("$%1 mood %2 satiety %3 health %4 education %5")
                                  .arg(v.money)
                                  .arg(v.happy)
                                  .arg(v.eatLevel)
                                  .arg(v.health)
                                  .arg(v.education)));
}

Values valuesOf(const DaySample& day) {
    return {day.money, day.happy, day.eatLevel, day.health, day.education};
}

const Values StartingValues{15, 25, 75, 40, 20};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Game days at fast speed: six seconds each.
void playDays(int days) {
    SetGameSpeed(60);
    View().startClock();
    scripted().advance(qint64(days) * 6000);
    View().stopClock();
}

} // namespace

class TestChronicle : public GameTest {
    Q_OBJECT
public:
    TestChronicle() : GameTest(From::ProgramStart) {}

protected:
    void setUp() override {
        m_folder = std::make_unique<QTemporaryDir>();
        // The lives of each test function in a data folder of its own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;

    QString path(const QString& name) const { return m_folder->filePath(name); }

private slots:
    void aNewGameBeginsWithItsStartSample() {
        startStoppedGame();
        const LifeChronicle& chronicle = Chronicle();
        QCOMPARE(chronicle.days.size(), std::size_t(1));
        QCOMPARE(chronicle.days[0].date, QDate(2001, 1, 1));
        QCOMPARE(chronicle.days[0].time, QTime(0, 0));
        QCOMPARE(valuesOf(chronicle.days[0]), StartingValues);
        QCOMPARE(chronicle.firstDate, QDate(2001, 1, 1));
        QVERIFY(chronicle.log.empty());
        // The program's first game ended nothing.
        QVERIFY(ReadLives().lives.empty());
    }

    // However long a day's box stands, the day is sampled once, after all of
    // its work, and dated the morning after it.
    void aSampleOnceADayAfterItsWork_data() {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("every");
        QTest::newRow("no box") << 0 << 1;
        QTest::newRow("a box spans a day and a half every third day") << 9000 << 3;
        QTest::newRow("a box spans half a day every day") << 3000 << 1;
    }
    void aSampleOnceADayAfterItsWork() {
        QFETCH(int, holdMs);
        QFETCH(int, every);
        startStoppedGame();
        int worked = 0;
        // Each day's work adds a dollar, then may hold a box while ticks go on.
        TickHooks().daily = [&] {
            SetMoney(Game().Money + 1);
            if (++worked % every == 0 && holdMs > 0) {
                scripted().answerBox(MsgAnswer::Ok, holdMs);
                MsgBox(QStringLiteral("Полночь"), QString(), MsgIcon::Information);
            }
        };
        TickHooks().lifeEvents = [](Bool16) {};
        TickHooks().yearly = [] {};
        playDays(60);

        // Sample k follows the k-th day's work, whatever time it took.
        const std::vector<DaySample>& days = Chronicle().days;
        QCOMPARE(worked, int(Game().Money) - 15);
        QVERIFY(worked >= 60);
        QCOMPARE(days.size(), std::size_t(worked) + 1);
        for (std::size_t index = 0; index < days.size(); ++index) {
            QCOMPARE(days[index].date, QDate(2001, 1, 1).addDays(qint64(index)));
            QCOMPARE(days[index].time, QTime(0, 0));
            QCOMPARE(days[index].money, qint32(15 + index));
        }
        QVERIFY(scriptUsedUp());
    }

    void aDeathAtMidnightLeavesTheNewLifeItsOwnStart() {
        startStoppedGame();
        SetMoney(900);
        Game().Married = True;
        Game().Wife = True;
        SetHappy(-70);
        Game().GameDate = QDate(2001, 3, 10);
        Game().GameTime = QTime(23, 30);
        const std::size_t sampled = Chronicle().days.size();
        QCOMPARE(sampled, std::size_t(1));
        // She throws him out: mood -15 ends the life at midnight.
        QueueDraw(10, 50);
        QueueDraw(1, 25);
        nextPlayer() = {QStringLiteral("Наследник"), 1};
        SetGameSpeed(60);
        tmrTime_Timer();
        QCOMPARE(Game().PlayerName, QStringLiteral("Наследник"));

        // The day that killed him is no day of the new life, though the rest
        // of its work acted on it: the new life has its start sample alone.
        const LifeChronicle& chronicle = Chronicle();
        QCOMPARE(chronicle.days.size(), std::size_t(1));
        QCOMPARE(chronicle.days[0].date, QDate(2001, 1, 1));
        QCOMPARE(valuesOf(chronicle.days[0]), StartingValues);
        QVERIFY(Game().Happy != StartingValues.happy);
        const LivesRead lives = ReadLives();
        QCOMPARE(lives.lives.size(), std::size_t(1));
        QCOMPARE(lives.lives[0].end, LifeEnd::Happy);
        QCOMPARE(lives.lives[0].lastDate, QDate(2001, 3, 11));
        QCOMPARE(lives.lives[0].highestMoney, 900);

        // Its first midnight samples the new life's values after its own work.
        TickHooks().daily = [] {};
        TickHooks().lifeEvents = [](Bool16) {};
        Game().GameTime = QTime(23, 30);
        tmrTime_Timer();
        QCOMPARE(chronicle.days.size(), std::size_t(2));
        QCOMPARE(chronicle.days[1].date, QDate(2001, 1, 2));
        QCOMPARE(chronicle.days[1].happy, Game().Happy);
        QCOMPARE(errorReports(), 0);
    }

    // The player loads a game while a midnight's message is being typed: the
    // rest of that midnight's work gives the loaded life no sample.
    void aDayOfTheGameBeforeALoadIsNoDayOfTheLoadedOne() {
        startStoppedGame();
        const QString save = path(QStringLiteral("early.QZV"));
        WriteSaveFile(save);
        Game().GameDate = QDate(2001, 6, 10);
        Game().GameTime = QTime(23, 30);
        TickHooks().daily = [] { ShowMessage(QStringLiteral("Полночь")); };
        TickHooks().lifeEvents = [](Bool16) {};
        bool loaded = false;
        const std::unique_ptr<UiTimer> player = scripted().createTimer(300, [&] {
            if (!loaded) {
                loaded = true;
                ReadSaveFile(save, QStringLiteral("early.QZV"));
            }
        });
        player->setEnabled(true);
        tmrTime_Timer();
        QVERIFY(loaded);
        QCOMPARE(Game().GameDate, QDate(2001, 1, 1));
        const std::vector<DaySample>& days = Chronicle().days;
        // One sample a day: the load's takes the place of the saved start of
        // that very day.
        QCOMPARE(days.size(), std::size_t(1));
        QCOMPARE(days[0].date, QDate(2001, 1, 1));
        QCOMPARE(ReadLives().lives.back().lastDate, QDate(2001, 6, 11));
    }

    void theLogKeepsTheEventsWithTheirMoments() {
        startStoppedGame();
        SetGameSpeed(60);
        Game().GameDate = QDate(2001, 12, 31);
        Game().GameTime = QTime(23, 0);
        // The year's last midnight: no day's event, the wedding, then at the
        // month's end an assault; then the tax.
        QueueDraw(0, 50);
        QueueDraw(24, 25);
        QueueDraw(10, 25);
        tmrTime_Timer();
        // A refusal in the town and a weak computer are no events.
        TakeJob(TopJob);
        GoOnline([] { QFAIL("A computer without a modem went online"); });
        QCOMPARE(scripted().boxes.size(), 3);

        const std::deque<LogEntry>& log = Chronicle().log;
        QCOMPARE(log.size(), std::size_t(3));
        QCOMPARE(log[0].kind, LogKind::MessageBox);
        QCOMPARE(log[0].title, QStringLiteral("Жениться или не жениться... Поздно!!!"));
        QVERIFY(log[0].text.startsWith(QStringLiteral("Поздравляю! Вчера ты нашел свою жену!")));
        QCOMPARE(log[1].kind, LogKind::MessageLine);
        QVERIFY(log[1].title.isEmpty());
        QCOMPARE(log[1].text, QStringLiteral("Сообщение от хирурга Лисова П.Р.: Кто-то напал на "
                                             "Вас и сломал ребро!"));
        QCOMPARE(log[2].kind, LogKind::MessageLine);
        QVERIFY(log[2].text.startsWith(
            QStringLiteral("Сообщение от Налогового Инспектора: Пора платить налоги!!!")));
        // Midnight's work belongs to the morning after the day it ends.
        for (const LogEntry& entry : log) {
            QCOMPARE(entry.date, QDate(2002, 1, 1));
            QCOMPARE(entry.time, QTime(0, 0));
        }
        QCOMPARE(Chronicle().days.back().date, QDate(2002, 1, 1));
    }

    void theLogKeepsItsNewestEntries() {
        startStoppedGame();
        int changes = 0;
        SetChronicleListener([&changes] { ++changes; });
        for (int entry = 0; entry < MaxLogEntries + 7; ++entry)
            WriteMessageLine(QString::number(entry));
        const LifeChronicle& chronicle = Chronicle();
        QCOMPARE(chronicle.log.size(), std::size_t(MaxLogEntries));
        QCOMPARE(chronicle.droppedLogEntries, 7);
        QCOMPARE(chronicle.log.front().text, QStringLiteral("7"));
        QCOMPARE(chronicle.log.back().text, QString::number(MaxLogEntries + 6));
        QCOMPARE(changes, MaxLogEntries + 7);
    }

    void aRowForEachWayAGameEnds_data() {
        QTest::addColumn<Ending>("way");
        QTest::addColumn<LifeEnd>("end");
        QTest::newRow("mood") << Ending::Happy << LifeEnd::Happy;
        QTest::newRow("health") << Ending::Health << LifeEnd::Health;
        QTest::newRow("satiety") << Ending::EatLevel << LifeEnd::EatLevel;
        QTest::newRow("victory") << Ending::Victory << LifeEnd::Victory;
        QTest::newRow("a new game") << Ending::NewGame << LifeEnd::NewGame;
        QTest::newRow("a loaded game") << Ending::Load << LifeEnd::Load;
        QTest::newRow("a new game's player leaving when asked his name")
            << Ending::NameRefused << LifeEnd::Quit;
        QTest::newRow("the toolkit's loop ending") << Ending::LoopEnded << LifeEnd::Quit;
    }
    // The menu, the main window's close and the name dialog end a life too:
    // their rows are the windows' test's.
    void aRowForEachWayAGameEnds() {
        QFETCH(Ending, way);
        QFETCH(LifeEnd, end);
        const QString save = path(QStringLiteral("early.QZV"));
        liveALifeToEnd(save);
        // A life left with the program has no next one.
        const bool nextLife = end != LifeEnd::Quit;
        // A loaded game is the next life already: nobody is asked a name.
        if (nextLife && way != Ending::Load)
            nextPlayer() = {QStringLiteral("Петя"), 1};
        qint16 bestJob = 3;
        switch (way) {
        case Ending::Happy:
            SetHappy(-75);
            break;
        case Ending::Health:
            SetHealth(-50);
            break;
        case Ending::EatLevel:
            SetEatLevel(-35);
            break;
        case Ending::Victory:
            SetWork(TopJob);
            bestJob = TopJob;
            TickHooks().rating = [] { return TopRating; };
            SetMoney(Game().WinMoney + 1);
            tmrTime_Timer();
            break;
        case Ending::NewGame:
            NewGame();
            break;
        case Ending::Load:
            ReadSaveFile(save, QStringLiteral("early.QZV"));
            break;
        case Ending::NameRefused:
            GameWindows().askPlayer = []() -> PlayerChoice { Ui().exitProgram(); };
            QVERIFY_THROWS_EXCEPTION(ProgramExit, NewGame());
            break;
        case Ending::LoopEnded:
            RunProgramEndHook();
            // The hook runs once, however the end goes on.
            RunProgramEndHook();
            break;
        }
        checkEndedLife(end, bestJob);
    }

    // The clock runs on past the last day that the lives file can write; a
    // life that ends there still leaves a row that reads back.
    void aLifeEndingPastTheYear9999ReadsBack() {
        startStoppedGame();
        TickHooks().daily = [] {};
        Game().GameDate = QDate(9999, 12, 31);
        Game().GameTime = QTime(23, 30);
        SetGameSpeed(30);
        tmrTime_Timer();
        QCOMPARE(Game().GameDate, QDate(10000, 1, 1));
        nextPlayer() = {QStringLiteral("Петя"), 1};
        NewGame();
        const LivesRead read = ReadLives();
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.lives.size(), std::size_t(1));
        QCOMPARE(read.lives[0].lastDate, QDate(9999, 12, 31));
        QCOMPARE(read.lives[0].end, LifeEnd::NewGame);
    }

    void aSaveCarriesItsChronicle() {
        startStoppedGame();
        TickHooks().daily = [] {
            SetMoney(Game().Money + 10);
            if (Game().GameDate.day() == 2)
                WriteMessageLine(QStringLiteral("Строка\tс табом и \\ чертой"));
        };
        TickHooks().lifeEvents = [](Bool16) {};
        EventBox(QStringLiteral("Первая строка\nвторая"), QStringLiteral("Заголовок"),
                 MsgIcon::Information);
        playDays(5);
        SetWork(4);
        SetMoney(700);
        SetMoney(20);
        const LifeChronicle saved = Chronicle();
        const QString save = path(QStringLiteral("Игра.QZV"));
        WriteSaveFile(save);
        QVERIFY(QFileInfo(path(QStringLiteral("Игра.QZL"))).isFile());
        // The save itself is as it always was.
        QCOMPARE(readAll(save), ComposeSaveFile(Game()));

        nextPlayer() = {QStringLiteral("Другой"), 1};
        NewGame();
        View().stopClock();
        QCOMPARE(Chronicle().days.size(), std::size_t(1));
        ReadSaveFile(save, QStringLiteral("Игра.QZV"));

        const LifeChronicle& loaded = Chronicle();
        // Every day and entry as saved; the day of the save sampled again at
        // the load, one sample a day as the file takes them.
        QCOMPARE(loaded.days.size(), saved.days.size());
        QCOMPARE(saved.days.back().date, Game().GameDate);
        for (std::size_t index = 0; index + 1 < saved.days.size(); ++index) {
            QCOMPARE(loaded.days[index].date, saved.days[index].date);
            QCOMPARE(loaded.days[index].time, saved.days[index].time);
            QCOMPARE(valuesOf(loaded.days[index]), valuesOf(saved.days[index]));
        }
        QCOMPARE(loaded.days.back().date, Game().GameDate);
        QCOMPARE(loaded.days.back().time, Game().GameTime);
        QCOMPARE(loaded.days.back().money, 20);
        QCOMPARE(loaded.log.size(), std::size_t(2));
        for (std::size_t index = 0; index < saved.log.size(); ++index) {
            QCOMPARE(loaded.log[index].date, saved.log[index].date);
            QCOMPARE(loaded.log[index].time, saved.log[index].time);
            QCOMPARE(loaded.log[index].kind, saved.log[index].kind);
            QCOMPARE(loaded.log[index].title, saved.log[index].title);
            QCOMPARE(loaded.log[index].text, saved.log[index].text);
        }
        QCOMPARE(loaded.firstDate, QDate(2001, 1, 1));
        QCOMPARE(loaded.highestMoney, 700);
        QCOMPARE(loaded.bestJob, qint16(4));
        // The game before ended as replaced by the load.
        const LivesRead lives = ReadLives();
        QCOMPARE(lives.lives.size(), std::size_t(2));
        QCOMPARE(lives.lives[1].end, LifeEnd::Load);
        QCOMPARE(lives.lives[1].player, QStringLiteral("Другой"));
        QCOMPARE(errorReports(), 0);
    }

    void aChronicleNotOfTheSaveIsRefused_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("the save rewritten by another reader") << "rewritten";
        QTest::newRow("missing") << "missing";
        QTest::newRow("a byte changed") << "byte";
        QTest::newRow("cut short") << "cut";
        QTest::newRow("another version") << "version";
        QTest::newRow("claims to unpack to a gigabyte") << "huge";
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("a pipe in its place") << "pipe";
        QTest::newRow("too large to read") << "large";
    }
    void aChronicleNotOfTheSaveIsRefused() {
        QFETCH(QString, damage);
        startStoppedGame();
        TickHooks().daily = [] { SetMoney(Game().Money + 10); };
        playDays(4);
        WriteMessageLine(QStringLiteral("Событие"));
        const QString save = path(QStringLiteral("game.QZV"));
        const QString beside = path(QStringLiteral("game.QZL"));
        WriteSaveFile(save);
        QByteArray file = readAll(beside);
        const qsizetype packed = file.indexOf('\n', file.indexOf('\n') + 1) + 1;
        QVERIFY(packed > 0 && packed + 4 < file.size());
        if (damage == QLatin1String("rewritten")) {
            // Another program saves the same game under the name: the same
            // values but one, and the chronicle is no longer this save's.
            Game().Sons = 1;
            writeAll(save, ComposeSaveFile(Game()));
            Game().Sons = 0;
        } else if (damage == QLatin1String("missing")) {
            QVERIFY(QFile::remove(beside));
        } else if (damage == QLatin1String("byte")) {
            file[file.size() - 5] = char(file[file.size() - 5] ^ 0x20);
            writeAll(beside, file);
        } else if (damage == QLatin1String("cut")) {
            writeAll(beside, file.chopped(10));
        } else if (damage == QLatin1String("version")) {
            writeAll(beside, file.replace("chronicle 1", "chronicle 9"));
        } else if (damage == QLatin1String("huge")) {
            file[packed] = char(0x40);
            writeAll(beside, file);
        } else if (damage == QLatin1String("folder")) {
            QVERIFY(QFile::remove(beside));
            QVERIFY(QDir().mkdir(beside));
        } else if (damage == QLatin1String("pipe")) {
            // Never opened: opening a pipe would wait for a writer.
            QVERIFY(QFile::remove(beside));
            QCOMPARE(::mkfifo(QFile::encodeName(beside).constData(), 0600), 0);
        } else if (damage == QLatin1String("large")) {
            writeAll(beside, file + QByteArray(17 * 1024 * 1024, 'x'));
        }
        SetMoney(1);
        Game().GameDate = QDate(2003, 1, 1);
        ReadSaveFile(save, QStringLiteral("game.QZV"));

        // The life goes on from the load, with nothing of before.
        const LifeChronicle& chronicle = Chronicle();
        QCOMPARE(chronicle.days.size(), std::size_t(1));
        QCOMPARE(chronicle.days[0].date, QDate(2001, 1, 5));
        QCOMPARE(chronicle.days[0].money, 55);
        QVERIFY(chronicle.log.empty());
        QCOMPARE(chronicle.firstDate, QDate(2001, 1, 5));
        QCOMPARE(chronicle.highestMoney, 55);
        QCOMPARE(errorReports(), 0);
    }

    void theChroniclesFileIsNeverListedAsASave() {
        QCOMPARE(ChronicleFilePath(QStringLiteral("/s/Игра.QZV")), QStringLiteral("/s/Игра.QZL"));
        // In the letter case of the save's own extension, so that "game.qzv"
        // and "game.QZV" keep a chronicle each.
        QCOMPARE(ChronicleFilePath(QStringLiteral("/s/game.qzv.qZv")),
                 QStringLiteral("/s/game.qzv.qZl"));
        QCOMPARE(ChronicleFilePath(QStringLiteral("/s/game.qzv")), QStringLiteral("/s/game.qzl"));
        QCOMPARE(ChronicleFilePath(QStringLiteral("/s/plain")), QStringLiteral("/s/plain.QZL"));
        QVERIFY(!ChronicleExtension.endsWith(QStringLiteral(".qzv"), Qt::CaseInsensitive));
        QCOMPARE(ChronicleExtension.size(), QStringLiteral(".QZV").size());
    }

    void theDaysAsCsv() {
        startStoppedGame();
        TickHooks().daily = [] { SetMoney(Game().Money - 20); };
        playDays(2);
        const QString csv = path(QStringLiteral("дни.csv"));
        QVERIFY(WriteChronicleCsv(csv));
        const QStringList lines = QString::fromUtf8(readAll(csv)).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0),
                 QStringLiteral("Дата,Бюджет,Настроение,Сытость,Здоровье,Образование"));
        QCOMPARE(lines.value(1), QStringLiteral("2001-01-01,15,25,75,40,20"));
        QCOMPARE(lines.value(2), QStringLiteral("2001-01-02,-5,25,75,40,20"));
        QCOMPARE(lines.value(3), QStringLiteral("2001-01-03,-25,25,75,40,20"));
        QCOMPARE(lines.size(), int(Chronicle().days.size()) + 2);
        QVERIFY(lines.last().isEmpty());
        // A folder that isn't there: false, and nothing made.
        QVERIFY(!WriteChronicleCsv(path(QStringLiteral("нет/дни.csv"))));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("нет"))));
    }

    // Any name the system takes: the temporary name of a file being written
    // would be 7 bytes beyond the longest, and is shortened to fit.
    void theDaysAsCsvUnderTheLongestNames_data() {
        QTest::addColumn<int>("bytes");
        QTest::newRow("249 bytes") << 249;
        QTest::newRow("252 bytes") << 252;
        QTest::newRow("255 bytes, the longest") << 255;
        QTest::newRow("255 bytes of two-byte letters") << -255;
    }
    void theDaysAsCsvUnderTheLongestNames() {
        QFETCH(int, bytes);
        startStoppedGame();
        QTemporaryDir folder;
        const QString ending = QStringLiteral(".csv");
        // Two-byte letters, and one byte more where the count is odd.
        const int length = std::abs(bytes) - int(ending.size());
        const QString name = bytes < 0 ? QString(length / 2, QChar(u'д')) +
                                             QString(length % 2, QLatin1Char('x')) + ending
                                       : QString(length, QLatin1Char('x')) + ending;
        QCOMPARE(QFile::encodeName(name).size(), std::abs(bytes));
        QVERIFY(std::abs(bytes) <= NameMax(folder.path()));
        QVERIFY(WriteChronicleCsv(folder.filePath(name)));
        QVERIFY(readAll(folder.filePath(name)).startsWith("Дата,"));
        // Nothing else left in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // A century of play, the log full of texts that each differ, stays small
    // in memory and beside its save.
    void aCenturyStaysSmall() {
        startGame(QStringLiteral("Долгожитель"), 0);
        View().stopClock();
        ClearQueuedRnd();
        // Each morning the player is fed, cheered up and treated.
        TickHooks().daily = [] {
            SetEatLevel(200);
            SetHappy(200);
            SetHealth(200);
            DailyEvents();
        };
        const quint64 generation = GameGeneration();
        playDays(100 * 365 + 25);
        rewireRules();
        QCOMPARE(GameGeneration(), generation);
        const LifeChronicle& chronicle = Chronicle();
        QVERIFY(chronicle.days.size() >= std::size_t(100 * 365 + 24));
        QVERIFY(!chronicle.log.empty());
        // The worst log: every entry a robbery of its own sum.
        for (int entry = 0; entry < MaxLogEntries; ++entry)
            WriteMessageLine(QStringLiteral("Сообщение от Майора Милиции Сазонова Е.К.: Мне "
                                            "очень жаль, но к вам пробрались грабители и "
                                            "стащили %1 долларов.")
                                 .arg(100000 + entry));
        QCOMPARE(chronicle.log.size(), std::size_t(MaxLogEntries));
        const qint64 memory = ChronicleMemoryBytes();
        qInfo("The chronicle of a century takes %lld bytes in memory", memory);
        QVERIFY(memory < 2 * 1024 * 1024);
        const QString save = path(QStringLiteral("век.QZV"));
        WriteSaveFile(save);
        const qint64 onDisk = QFileInfo(path(QStringLiteral("век.QZL"))).size();
        qInfo("and %lld bytes beside its save", onDisk);
        QVERIFY(onDisk > 0 && onDisk < 2 * 1024 * 1024);
        ReadSaveFile(save, QStringLiteral("век.QZV"));
        QCOMPARE(Chronicle().log.size(), std::size_t(MaxLogEntries));
        QVERIFY(Chronicle().days.size() >= std::size_t(100 * 365 + 25));
    }
};

QTEST_MAIN(TestChronicle)
#include "test_chronicle.moc"
