// Killing the program while it saves: a child process saves and is killed at
// each named step of the save, then again and again at random moments while it
// saves two games in turn. The file left always reads as one whole save, and
// the list of saved games shows nothing else. QUILLMORET_KILLS sets how many
// random kills the loop makes.
#include "gameFixture.h"
#include "saves/saveFile.h"
#include "saves/saveFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(SavePoint)

namespace {

const char* const KillAtFlag = "--save-and-die-at";
const char* const SaveForeverFlag = "--save-forever";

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
}

QByteArray gameBytes(bool second) {
    makeGame(second);
    return ComposeSaveFile(Game());
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// What the list of saved games and the file hold after a kill; fails the test
// unless the file is exactly one of the games.
void checkWhole(const QString& folder, const QString& file, const QList<QByteArray>& games) {
    QCOMPARE(SavedGameFiles(folder), QStringList{QStringLiteral("game.QZV")});
    const QByteArray left = readBytes(file);
    QVERIFY2(games.contains(left), "the save is neither of the two games");
    QCOMPARE(ParseSaveFile(left).check, SaveCheck::Readable);
}

} // namespace

class TestSaveKill : public QObject {
    Q_OBJECT
private slots:
    void init() { resetGame(); }
    void killedAtAStepLeavesThePreviousSave_data() {
        QTest::addColumn<SavePoint>("point");
        QTest::newRow("after opening") << SavePoint::AfterOpening;
        QTest::newRow("after writing") << SavePoint::AfterWriting;
        QTest::newRow("before committing") << SavePoint::BeforeCommitting;
    }
    void killedAtAStepLeavesThePreviousSave() {
        QFETCH(SavePoint, point);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("game.QZV"));
        const QByteArray previous = gameBytes(false);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(previous) == previous.size());
        out.close();
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(KillAtFlag), QString::number(int(point)), file});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(readBytes(file), previous);
        QCOMPARE(SavedGameFiles(dir.path()), QStringList{QStringLiteral("game.QZV")});

        // A first save killed on its way leaves no save at all.
        const QString fresh = dir.filePath(QStringLiteral("fresh.QZV"));
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(KillAtFlag), QString::number(int(point)), fresh});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(!QFile::exists(fresh));
        QCOMPARE(SavedGameFiles(dir.path()), QStringList{QStringLiteral("game.QZV")});
    }

    void killedAtRandomMomentsLosesNothing() {
        const int kills = qEnvironmentVariableIsSet("QUILLMORET_KILLS")
                              ? qEnvironmentVariableIntValue("QUILLMORET_KILLS")
                              : 60;
        const QList<QByteArray> games = {gameBytes(false), gameBytes(true)};
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("game.QZV"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(games[0]) == games[0].size());
        out.close();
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
            int status = 0;
            waitpid(child, &status, 0);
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
};

int main(int argc, char* argv[]) {
    if (argc == 4 && qstrcmp(argv[1], KillAtFlag) == 0)
        return saveAndDieAt(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && qstrcmp(argv[1], SaveForeverFlag) == 0)
        saveForever(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestSaveKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_saveKill.moc"
