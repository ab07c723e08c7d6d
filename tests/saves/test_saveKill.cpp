// Killing the program while it saves: a child process saves and is killed at
// each named step of the save, then again and again at random moments while it
// saves two games in turn, and two children save one name at once. The file
// left always reads as one whole save with its own chronicle beside it, and
// the list of saved games shows nothing else. QUILLMORET_KILLS sets how many
// random kills the loop makes.
#include "chronicle/chronicle.h"
#include "chronicle/chronicleFile.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "saves/saveFile.h"
#include "saves/saveFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(SavePoint)

namespace {

const char* const KillAtFlag = "--save-and-die-at";
const char* const SaveForeverFlag = "--save-forever";
const char* const SaveOneForeverFlag = "--save-one-forever";

// Two games that differ in every line the save writes, and in length.
void makeGame(bool second) {
    GameState& game = Game();
    game.Money = second ? -2147483647 : 15;
    game.Happy = second ? 32767 : 25;
    game.GameTime = second ? QTime(23, 59) : QTime(0, 0);
    game.GameDate = second ? QDate(2099, 12, 31) : QDate(2001, 1, 1);
    game.PlayerName =
        second ? QStringLiteral("Второй игрок с длинным именем") : QStringLiteral("А");
    game.Work = second ? 11 : 0;
    game.Health = second ? 100 : 40;
    game.EatLevel = second ? 99 : 75;
    game.GameSpeed = second ? 60 : 30;
    game.GameLevel = second ? 2 : 1;
    game.SoftSize = second ? 32000 : 0;
    game.Married = second ? True : False;
    game.Sons = second ? 7 : 0;
    // A chronicle that tells the two apart: its one entry is the player's name.
    LifeChronicle& chronicle = Chronicle();
    chronicle = LifeChronicle();
    chronicle.firstDate = game.GameDate;
    chronicle.highestMoney = game.Money;
    chronicle.days = {DaySample{game.GameDate, game.GameTime, game.Money, 0, 0, 0, 0}};
    chronicle.log = {
        LogEntry{game.GameDate, game.GameTime, LogKind::MessageLine, QString(), game.PlayerName}};
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString playerOf(const QByteArray& save) {
    const ParsedSave parsed = ParseSaveFile(save);
    const std::optional<SaveValue>& name = parsed.record.valueOf(LinePlayerName);
    return name ? std::get<QString>(*name) : QString();
}

QDate dateOf(const QByteArray& save) {
    const ParsedSave parsed = ParseSaveFile(save);
    const std::optional<SaveValue>& date = parsed.record.valueOf(LineDate);
    return date ? std::get<QDate>(*date) : QDate();
}

// The entry of the chronicle that the load finds beside the save, or "none".
QString chronicleOf(const QString& file, const QByteArray& save) {
    const std::optional<LifeChronicle> chronicle =
        ReadChronicleFile(QFile::encodeName(file), save, dateOf(save));
    return chronicle && chronicle->log.size() == 1 ? chronicle->log.front().text
                                                   : QStringLiteral("none");
}

// The child's status once it is gone for good. A signal may cut the wait
// short: a child killed is still closing its files, its lock on the folder
// among them, until it has been reaped.
int reaped(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// The files of the folder whose names are none of a save's or a chronicle's.
QStringList strayFiles(const QString& folder) {
    QStringList stray;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!name.endsWith(QStringLiteral(".QZV")) && !name.endsWith(QStringLiteral(".QZL")))
            stray << name;
    return stray;
}

// The save left has its own chronicle beside it: at once, as a load finds
// it, and once the listing has tidied the folder, under its own name alone.
void checkPair(const QString& folder, const QString& file) {
    const QByteArray left = readBytes(file);
    QCOMPARE(chronicleOf(file, left), playerOf(left));
    SavedGameFiles(folder);
    const QStringList stray = strayFiles(folder);
    QVERIFY2(stray.isEmpty(),
             qPrintable(QStringLiteral("left in the folder: ") + stray.join(u' ')));
    QCOMPARE(chronicleOf(file, left), playerOf(left));
}

QByteArray gameBytes(bool second) {
    makeGame(second);
    return ComposeSaveFile(Game());
}

// The child's side: save once and die at the named point.
int saveAndDieAt(int point, const QString& path) {
    static int deadly = point;
    SetSavePointHook([](SavePoint reached) {
        if (int(reached) == deadly)
            std::raise(SIGKILL);
    });
    makeGame(true);
    WriteSaveFile(path);
    return 0;
}

// The child's side of the loop: the second game, then the first, and so on
// until it is killed.
[[noreturn]] void saveForever(const QString& path) {
    for (bool second = true;; second = !second) {
        makeGame(second);
        WriteSaveFile(path);
    }
}

// The other side of two programs at once: the one game, again and again.
[[noreturn]] void saveOneForever(bool second, const QString& path) {
    for (;;) {
        makeGame(second);
        WriteSaveFile(path);
    }
}

// What the list of saved games and the file hold after a kill; fails the test
// unless the file is exactly one of the games, with its own chronicle.
void checkWhole(const QString& folder, const QString& file, const QList<QByteArray>& games) {
    const QByteArray left = readBytes(file);
    QVERIFY2(games.contains(left), "the save is neither of the two games");
    QCOMPARE(ParseSaveFile(left).check, SaveCheck::Readable);
    checkPair(folder, file);
    QCOMPARE(SavedGameFiles(folder), QStringList{QStringLiteral("game.QZV")});
}

// The first game saved as the game saves it, with its chronicle.
void saveFirstGame(const QString& file) {
    makeGame(false);
    WriteSaveFile(file);
}

} // namespace

class TestSaveKill : public GameTest {
    Q_OBJECT
public:
    TestSaveKill() : GameTest(From::ProgramStart) {}

private slots:
    void killedAtAStepLeavesAWholePair_data() {
        QTest::addColumn<SavePoint>("point");
        QTest::addColumn<bool>("replaced"); // the new save has taken the name
        QTest::newRow("after opening") << SavePoint::AfterOpening << false;
        QTest::newRow("after writing") << SavePoint::AfterWriting << false;
        QTest::newRow("before committing") << SavePoint::BeforeCommitting << false;
        QTest::newRow("between the save and its chronicle") << SavePoint::BeforeChronicle << true;
    }
    void killedAtAStepLeavesAWholePair() {
        QFETCH(SavePoint, point);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("game.QZV"));
        saveFirstGame(file);
        const QByteArray previous = gameBytes(false);
        QCOMPARE(readBytes(file), previous);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(KillAtFlag), QString::number(int(point)), file});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(readBytes(file), replaced ? gameBytes(true) : previous);
        checkPair(dir.path(), file);
        QCOMPARE(SavedGameFiles(dir.path()), QStringList{QStringLiteral("game.QZV")});

        // A first save killed on its way leaves no save at all, or a save
        // with its chronicle.
        const QString fresh = dir.filePath(QStringLiteral("fresh.QZV"));
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(KillAtFlag), QString::number(int(point)), fresh});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(QFile::exists(fresh), replaced);
        if (replaced)
            checkPair(dir.path(), fresh);
        const QStringList listed =
            replaced ? QStringList{QStringLiteral("fresh.QZV"), QStringLiteral("game.QZV")}
                     : QStringList{QStringLiteral("game.QZV")};
        QCOMPARE(SavedGameFiles(dir.path()), listed);
    }

    void killedAtRandomMomentsLosesNothing() {
        const int kills = qEnvironmentVariableIsSet("QUILLMORET_KILLS")
                              ? qEnvironmentVariableIntValue("QUILLMORET_KILLS")
                              : 60;
        const QList<QByteArray> games = {gameBytes(false), gameBytes(true)};
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("game.QZV"));
        saveFirstGame(file);
        // The same moments on every run, spread over the child's start and
        // many saves after it.
        QRandomGenerator moments(13);
        int changes = 0;
        QByteArray last = games[0];
        for (int round = 0; round < kills; ++round) {
            const pid_t child = fork();
            if (child == 0) {
                execl(QCoreApplication::applicationFilePath().toLocal8Bit().constData(),
                      "test_saveKill", SaveForeverFlag, file.toLocal8Bit().constData(), nullptr);
                _exit(127);
            }
            QVERIFY(child > 0);
            usleep(useconds_t(moments.bounded(10000, 120000)));
            kill(child, SIGKILL);
            const int status = reaped(child);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                     "the saving child ended by itself");
            checkWhole(dir.path(), file, games);
            if (QTest::currentTestFailed())
                qFatal("after %d kills", round + 1);
            const QByteArray now = readBytes(file);
            changes += now != last;
            last = now;
        }
        // Killed so often that some kills must have come after a save was done.
        if (kills >= 20)
            QVERIFY2(changes > 0, "no kill came after a complete save");
        qInfo("%d kills, the save changed %d times", kills, changes);
    }

    // Two programs save the same name again and again, each its own game,
    // and both are killed at once: the save left always has its own
    // chronicle, as they save one after the other.
    void twoProgramsSavingOneNameLeaveAWholePair() {
        const QList<QByteArray> games = {gameBytes(false), gameBytes(true)};
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("game.QZV"));
        saveFirstGame(file);
        QRandomGenerator moments(29);
        for (int round = 0; round < 30; ++round) {
            pid_t children[2] = {};
            for (int which = 0; which < 2; ++which) {
                children[which] = fork();
                if (children[which] == 0) {
                    execl(QCoreApplication::applicationFilePath().toLocal8Bit().constData(),
                          "test_saveKill", SaveOneForeverFlag, which ? "1" : "0",
                          file.toLocal8Bit().constData(), nullptr);
                    _exit(127);
                }
                QVERIFY(children[which] > 0);
            }
            usleep(useconds_t(moments.bounded(20000, 150000)));
            for (const pid_t child : children)
                kill(child, SIGKILL);
            for (const pid_t child : children)
                reaped(child);
            checkWhole(dir.path(), file, games);
            if (QTest::currentTestFailed())
                qFatal("after %d rounds", round + 1);
        }
    }
};

int main(int argc, char* argv[]) {
    if (argc == 4 && qstrcmp(argv[1], KillAtFlag) == 0)
        return saveAndDieAt(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && qstrcmp(argv[1], SaveForeverFlag) == 0)
        saveForever(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && qstrcmp(argv[1], SaveOneForeverFlag) == 0)
        saveOneForever(qstrcmp(argv[2], "1") == 0, QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    TestSaveKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_saveKill.moc"
