// The file of the lives before: rows kept across runs, the newest thousand,
// and a damaged or unwritable file that never breaks the game.
#include "chronicle/lives.h"
#include "gameTest.h"
#include "rulesFixture.h"
#include "support/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

// Writes and reads the lives file for real: the tests append rows with AppendLife, read them back
// with ReadLives and compare fields, or put raw bytes at LivesFilePath() to see how damage is met.
// The state they share is on disk, in the temporary data folder that setUp takes, so the order of
// appends and reads within a test matters. The executable plays two parts: main runs the tests,
// or, when given the append flag, just appends rows and exits, which lets one test start it twice
// as two rival programs.
Q_DECLARE_METATYPE(LifeEnd)

namespace {

// Shared by main, which looks for it as the first argument, and by the two-program test, which
// passes it. The row count must follow it, since main takes this path with exactly two arguments.
const char* const AppendFlag = "--append-lives";
// Two programs together write 2 * 300 = 600 rows, which must stay within the thousand that are
// kept; above that the oldest rows would be dropped and the count in the test would fail.
constexpr int AppendedEach = 300;

// Derives the dates, the day count and the money from one number, so rows with different days
// differ in several fields. With 10 days the row ends on 2001-01-11 with -110 money, with 400 days
// on 2002-02-05 with 280, so both signs go through the file. A field added to LifeRow needs a
// value here and a line in compareRows to be covered.
LifeRow lifeOf(const QString& player, qint32 days, LifeEnd end = LifeEnd::Health) {
    LifeRow row;
    row.player = player;
    row.level = 2;
    row.firstDate = QDate(2001, 1, 1);
    row.lastDate = row.firstDate.addDays(days);
    row.daysLived = days;
    row.end = end;
    row.highestMoney = -120 + days;
    row.bestJob = 7;
    return row;
}

// A failed QCOMPARE records the failure and leaves this helper, not the test that called it, so
// the caller goes on to its next step.
void compareRows(const LifeRow& read, const LifeRow& written) {
    QCOMPARE(read.player, written.player);
    QCOMPARE(read.level, written.level);
    QCOMPARE(read.firstDate, written.firstDate);
    QCOMPARE(read.lastDate, written.lastDate);
    QCOMPARE(read.daysLived, written.daysLived);
    QCOMPARE(read.end, written.end);
    QCOMPARE(read.highestMoney, written.highestMoney);
    QCOMPARE(read.bestJob, written.bestJob);
}

// Replaces whatever the file held, because WriteOnly truncates. The bytes are flushed when the
// QFile goes out of scope, before the caller reads them back. QFile makes no folders, so the
// parent folder must exist already.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives bare names, not paths. AllEntries brings in folders as well as files, and System is needed
// for a link whose target does not exist, which entryList would otherwise leave out; one test sets
// aside both kinds.
QStringList setAsideFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("lives.damaged-*")},
                                  QDir::AllEntries | QDir::System);
}

} // namespace

class TestLives : public GameTest {
    Q_OBJECT
public:
    TestLives() : GameTest(From::ProgramStart) {}

protected:
    // The QTemporaryDir has to be held in a member: it deletes its folder when destroyed, so a
    // local one would be gone before the test function ran.
    void setUp() override { m_home = ownDataFolder(); }

private:
    // The player's data folder of each test function.
    std::unique_ptr<QTemporaryDir> m_home;

    // Worked out from LivesFilePath() at each call, so it follows a change of the environment made
    // in the middle of a test.
    QString dataFolder() const { return QFileInfo(LivesFilePath()).absolutePath(); }

private slots:
    void livesAreKeptInThePlayersDataFolder() {
        // The folder that the saves fall back on, not the toolkit's.
        QCOMPARE(LivesFilePath(), UserDataFolder() + QStringLiteral("/lives.txt"));
        // The slash keeps a sibling folder whose name merely begins the same, such as /tmp/ab
        // beside /tmp/a, from passing.
        QVERIFY(LivesFilePath().startsWith(m_home->path() + QLatin1Char('/')));
        // Nothing played yet: no rows and nothing to complain of.
        const LivesRead none = ReadLives();
        // A file that does not exist is no damage, unlike one that exists with no bytes in it,
        // which the damaged-file table lists as "empty".
        QVERIFY(none.lives.empty());
        QVERIFY(none.problem.isEmpty());
    }

    void rowsComeBackAsTheyWereWritten_data() {
        QTest::addColumn<QString>("player");
        QTest::addColumn<LifeEnd>("end");
        QTest::newRow("mood death") << QStringLiteral("Вася") << LifeEnd::Happy;
        QTest::newRow("health death") << QStringLiteral("Пётр Ильич") << LifeEnd::Health;
        // The tab separates fields and the backslash begins an escape, so both must be escaped in
        // the name for the row to keep its eight fields.
        QTest::newRow("hunger death") << QStringLiteral("a\tb\\c") << LifeEnd::EatLevel;
        QTest::newRow("victory") << QStringLiteral("line\nbreak\r") << LifeEnd::Victory;
        // A name of one space would come back empty if the reader trimmed its fields.
        QTest::newRow("new game") << QStringLiteral(" ") << LifeEnd::NewGame;
        // This name holds a backslash and the letter t. If the writer left the backslash
        // unescaped, the reader would take the pair for a tab.
        QTest::newRow("load") << QStringLiteral("\\t not a tab") << LifeEnd::Load;
        QTest::newRow("quit") << QStringLiteral("Выход") << LifeEnd::Quit;
    }
    void rowsComeBackAsTheyWereWritten() {
        QFETCH(QString, player);
        QFETCH(LifeEnd, end);
        const LifeRow first = lifeOf(QStringLiteral("Первый"), 10);
        const LifeRow second = lifeOf(player, 400, end);
        QVERIFY(AppendLife(first));
        QVERIFY(AppendLife(second));
        const LivesRead read = ReadLives();
        QVERIFY(read.problem.isEmpty());
        QCOMPARE(read.lives.size(), std::size_t(2));
        compareRows(read.lives[0], first);
        compareRows(read.lives[1], second);
        // One line a life, whatever the name holds.
        QFile file(LivesFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One header line and two rows make 3. A raw line break from the "victory" name would make
        // it 4.
        QCOMPARE(file.readAll().count('\n'), 3);
    }

    void endsHaveWordsThePlayerReads() {
        QCOMPARE(LifeEndName(LifeEnd::Happy), QStringLiteral("Умер: настроение"));
        QCOMPARE(LifeEndName(LifeEnd::Health), QStringLiteral("Умер: здоровье"));
        QCOMPARE(LifeEndName(LifeEnd::EatLevel), QStringLiteral("Умер: сытость"));
        QCOMPARE(LifeEndName(LifeEnd::Victory), QStringLiteral("Победа"));
        QCOMPARE(LifeEndName(LifeEnd::NewGame), QStringLiteral("Новая игра"));
        QCOMPARE(LifeEndName(LifeEnd::Load), QStringLiteral("Загрузка"));
        QCOMPARE(LifeEndName(LifeEnd::Quit), QStringLiteral("выход из игры"));
    }

    void aVeryLongNameIsKeptByItsStart() {
        // Each of these characters takes two bytes in UTF-8, so the name is 10000 bytes long. A
        // cut between the two bytes would leave invalid UTF-8, which counts as damage; the empty
        // problem below rules that out.
        const QString name(5000, QChar(0x0416));
        QVERIFY(AppendLife(lifeOf(name, 3)));
        const LivesRead read = ReadLives();
        QCOMPARE(read.lives.size(), std::size_t(1));
        QVERIFY(read.problem.isEmpty());
        QVERIFY(read.lives[0].player.size() < 1000);
        QVERIFY(name.startsWith(read.lives[0].player));
    }

    void theThousandAndFirstLifeDropsTheOldest() {
        for (int life = 0; life < MaxLives; ++life)
            QVERIFY(AppendLife(lifeOf(QString::number(life), life)));
        // A file filled exactly to the limit has lost nothing yet; the drop begins with the next
        // append.
        QCOMPARE(ReadLives().lives.size(), std::size_t(MaxLives));
        QVERIFY(AppendLife(lifeOf(QStringLiteral("newest"), 5)));
        const LivesRead read = ReadLives();
        QVERIFY(read.problem.isEmpty());
        QCOMPARE(read.lives.size(), std::size_t(MaxLives));
        QCOMPARE(read.lives.front().player, QStringLiteral("1"));
        // With a limit of 1000 the names were "0" to "999". Once "0" is gone each row has moved
        // down by one, so index 998 holds "999" and the last place holds the newest.
        QCOMPARE(read.lives[std::size_t(MaxLives) - 2].player, QString::number(MaxLives - 1));
        QCOMPARE(read.lives.back().player, QStringLiteral("newest"));
    }

    void aDamagedFileIsSetAsideAndANewOneBegun_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray header = "Quillmoret lives 1\n";
        // Eight fields parted by tabs. The rows below break one thing at a time in this line;
        // replace works in place, so they edit a copy of it.
        const QByteArray good = "Вася\t1\t2001-01-01\t2001-02-01\t31\thealth\t500\t3\n";
        QTest::newRow("another version") << QByteArray("Quillmoret lives 2\n" + good);
        QTest::newRow("not a lives file") << QByteArray("PK\x03\x04 zipped");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a field missing") << QByteArray(header + "Вася\t1\t2001-01-01\n");
        QTest::newRow("a field too many") << QByteArray(header + good.chopped(1) + "\t9\n");
        QTest::newRow("unknown end")
            << QByteArray(header + QByteArray(good).replace("health", "drowned"));
        // Well formed as text, but February has no 30th day, so checking the pattern of digits is
        // not enough.
        QTest::newRow("a bad date")
            << QByteArray(header + QByteArray(good).replace("2001-02-01", "2001-02-30"));
        // More than a 32-bit number can hold; it must be refused rather than wrapped or clamped.
        QTest::newRow("money too large")
            << QByteArray(header + QByteArray(good).replace("\t500\t", "\t99999999999\t"));
        QTest::newRow("a spaced number")
            << QByteArray(header + QByteArray(good).replace("\t31\t", "\t 31\t"));
        QTest::newRow("a stray backslash")
            << QByteArray(header + QByteArray(good).replace("Вася", "Ва\\ся"));
        QTest::newRow("not UTF-8") << QByteArray(header + QByteArray(good).replace("Вася", "\xc2"));
        // All eight fields are present, but the final line break is missing, so the row counts as
        // cut short.
        QTest::newRow("cut in a row") << QByteArray(header + good.chopped(1));
        // The good row in front does not save the file: it is refused as a whole, and no rows are
        // returned from it.
        QTest::newRow("too big") << QByteArray(header + good + QByteArray(4 * 1024 * 1024, 'x') +
                                               "\n");
    }
    void aDamagedFileIsSetAsideAndANewOneBegun() {
        QFETCH(QByteArray, bytes);
        QVERIFY(QDir().mkpath(dataFolder()));
        writeBytes(LivesFilePath(), bytes);

        const LivesRead read = ReadLives();
        QVERIFY(read.lives.empty());
        QVERIFY(read.problem.contains(QStringLiteral("повреждён")));
        // The message has to stay on one line.
        QVERIFY(!read.problem.contains(QLatin1Char('\n')));
        const QStringList aside = setAsideFiles(dataFolder());
        QCOMPARE(aside.size(), 1);
        QVERIFY(read.problem.contains(aside.first()));
        QFile kept(QDir(dataFolder()).filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Setting aside keeps the damaged bytes exactly as they were, so nothing the player had is
        // lost.
        QCOMPARE(kept.readAll(), bytes);

        // The next life begins a new file, and the window still says why.
        QVERIFY(AppendLife(lifeOf(QStringLiteral("Вася"), 3)));
        const LivesRead again = ReadLives();
        QCOMPARE(again.lives.size(), std::size_t(1));
        // The problem outlives the new, healthy file and still names the same file set aside.
        // Reading the healthy file must not set anything aside again, hence the count of 1 below.
        QCOMPARE(again.problem, read.problem);
        QCOMPARE(setAsideFiles(dataFolder()).size(), 1);
    }

    void aDamagedFileMetAtALifesEndIsSetAsideToo() {
        QVERIFY(QDir().mkpath(dataFolder()));
        writeBytes(LivesFilePath(), "garbage\n");
        // Nothing has read the file before this append, so AppendLife itself must notice the
        // damage and move the file away before writing. The later read still has to report it.
        QVERIFY(AppendLife(lifeOf(QStringLiteral("Вася"), 3)));
        const LivesRead read = ReadLives();
        QCOMPARE(read.lives.size(), std::size_t(1));
        QVERIFY(!read.problem.isEmpty());
        QCOMPARE(setAsideFiles(dataFolder()).size(), 1);
    }

    void somethingElseInTheFilesPlaceIsSetAside() {
        // A folder, and a link that leads nowhere, are never read as lives.
        QVERIFY(QDir().mkpath(LivesFilePath()));
        QVERIFY(ReadLives().lives.empty());
        QVERIFY(AppendLife(lifeOf(QStringLiteral("Вася"), 3)));
        QCOMPARE(ReadLives().lives.size(), std::size_t(1));
        // The path must be free first, because QFile::link does not replace an existing file.
        QVERIFY(QFile::remove(LivesFilePath()));
        QVERIFY(QFile::link(QStringLiteral("/nonexistent/lives"), LivesFilePath()));
        const LivesRead read = ReadLives();
        QVERIFY(read.lives.empty());
        QVERIFY(!read.problem.isEmpty());
        // The folder and the link are both still there, so the second one must get a name of its
        // own instead of replacing the first.
        QCOMPARE(setAsideFiles(dataFolder()).size(), 2);
        QVERIFY(AppendLife(lifeOf(QStringLiteral("Петя"), 3)));
        QCOMPARE(ReadLives().lives.size(), std::size_t(1));
    }

    void anUnwritableFolderLeavesTheGameAlone() {
        // A file where the data folder would be: nothing can be made there.
        const QString blocked = m_home->filePath(QStringLiteral("blocked"));
        writeBytes(blocked, "in the way");
        // A regular file in the path stops folders from being made even for root, whom missing
        // permissions would not stop.
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
        QVERIFY(!AppendLife(lifeOf(QStringLiteral("Вася"), 3)));
        const LivesRead read = ReadLives();
        QVERIFY(read.lives.empty());
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("in the way"));
    }

    void aRelativeDataFolderIsNoneOfTheCurrentDirectory() {
        const QByteArray home = qgetenv("HOME");
        // A failed check returns from the test at once; the guard puts HOME back on that path too.
        const auto restore = qScopeGuard([&] { qputenv("HOME", home); });
        qputenv("XDG_DATA_HOME", "relative/data");
        qputenv("HOME", QFile::encodeName(m_home->path()));
        // A relative XDG_DATA_HOME is passed over and the path falls back on .local/share under
        // HOME.
        QCOMPARE(LivesFilePath(),
                 m_home->path() + QStringLiteral("/.local/share/Quillmoret/lives.txt"));
        QVERIFY(AppendLife(lifeOf(QStringLiteral("Вася"), 3)));
        QVERIFY(!QFileInfo::exists(QStringLiteral("relative")));
        QCOMPARE(ReadLives().lives.size(), std::size_t(1));
    }

    // Two programs that end lives at the same time lose none of them.
    void twoProgramsAppendingKeepEveryRow() {
        // Both programs are started before either is waited for, so that their appends overlap.
        // They inherit this process's environment and therefore write to the same data folder.
        QProcess first, second;
        for (QProcess* program : {&first, &second})
            program->start(QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(AppendFlag), QString::number(AppendedEach)});
        for (QProcess* program : {&first, &second}) {
            QVERIFY(program->waitForFinished(120000));
            // The child returns 1 at its first failed append, so 0 means that all its rows were
            // accepted.
            QCOMPARE(program->exitCode(), 0);
        }
        const LivesRead read = ReadLives();
        QVERIFY(read.problem.isEmpty());
        QCOMPARE(read.lives.size(), std::size_t(2 * AppendedEach));
        // Hidden files are listed as well, so a lock or temporary file left beside lives.txt would
        // fail the test.
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("lives.txt")});
    }
};

// Written out instead of using QTEST_MAIN, because the append flag must be caught before Qt Test
// parses the arguments and rejects it as unknown.
int main(int argc, char* argv[]) {
    // The other side of two programs at once: rows appended as fast as they go.
    if (argc == 3 && qstrcmp(argv[1], AppendFlag) == 0) {
        // Text that is no number gives 0, and the program then appends nothing and returns 0.
        const int rows = QByteArray(argv[2]).toInt();
        for (int row = 0; row < rows; ++row)
            if (!AppendLife(lifeOf(QStringLiteral("Гость %1").arg(row), row)))
                return 1;
        return 0;
    }
    // The two-program test needs this object: applicationFilePath() works only once an application
    // object exists.
    QCoreApplication app(argc, argv);
    TestLives test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_lives.moc"
