// The monkey test: random play of the whole game from fixed seeds, some runs
// from saved games that reach deep states at once, in a fresh program folder
// in which nothing may be written outside SAVE. QUILLMORET_MONKEY_SEEDS
// ("7" or "1-50"), QUILLMORET_MONKEY_ACTIONS and QUILLMORET_MONKEY_START
// replace the fixed rows, for long runs and for replaying a failure.
#include "freshFolder.h"
#include "gameFixture.h"
#include "monkey.h"
#include "saves/saveFolder.h"
#include "support/files.h"
#include "ui/clickLabel.h"

#include <QApplication>
#include <QDir>

Q_DECLARE_METATYPE(MonkeyStart)

namespace {

const QString SaveFolderName = QStringLiteral("SAVE");

std::optional<MonkeyStart> startNamed(const QString& name) {
    const std::pair<const char*, MonkeyStart> starts[] = {
        {"new game", MonkeyStart::NewGame},
        {"family", MonkeyStart::Family},
        {"fullComputer", MonkeyStart::FullComputer},
        {"online", MonkeyStart::Online},
    };
    for (const auto& [text, start] : starts)
        if (name == QLatin1String(text))
            return start;
    return std::nullopt;
}

// Empties the folder of saved games, so that every run of a seed finds the
// same files in it.
QString freshSaveFolder() {
    const QString folder = SaveFolder();
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
    return folder;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        InstallClickLabelAccessibility();
        scripted();
        m_before = FolderSnapshot(AppFolder(), SaveFolderName);
    }
    void init() { resetGame(); }

    void cleanup() {
        const QStringList changes =
            SnapshotChanges(m_before, FolderSnapshot(AppFolder(), SaveFolderName));
        QVERIFY2(changes.isEmpty(), qPrintable(changes.join(QStringLiteral("; "))));
    }

    void play_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<MonkeyStart>("start");
        QTest::addColumn<int>("actions");
        const QByteArray seeds = qgetenv("QUILLMORET_MONKEY_SEEDS");
        if (!seeds.isEmpty()) {
            const int actions = qEnvironmentVariableIntValue("QUILLMORET_MONKEY_ACTIONS");
            const std::optional<MonkeyStart> only =
                startNamed(QString::fromLocal8Bit(qgetenv("QUILLMORET_MONKEY_START")));
            const QList<QByteArray> range = seeds.split('-');
            const quint64 first = range.value(0).toULongLong();
            const quint64 last = range.size() > 1 ? range.value(1).toULongLong() : first;
            for (quint64 seed = first; seed <= last; ++seed) {
                // Each seed starts in turn from a new game and from each saved game.
                const MonkeyStart start = only ? *only : MonkeyStart(seed % 4);
                QTest::addRow("seed %llu", static_cast<unsigned long long>(seed))
                    << seed << start << (actions > 0 ? actions : 5000);
            }
            return;
        }
        QTest::newRow("a new game") << quint64(1) << MonkeyStart::NewGame << 5000;
        QTest::newRow("married with children") << quint64(2) << MonkeyStart::Family << 5000;
        QTest::newRow("a full computer") << quint64(3) << MonkeyStart::FullComputer << 5000;
        QTest::newRow("online, the disk nearly full") << quint64(4) << MonkeyStart::Online << 5000;
    }
    void play() {
        QFETCH(quint64, seed);
        QFETCH(MonkeyStart, start);
        QFETCH(int, actions);
        Monkey monkey(seed, start, freshSaveFolder());
        monkey.play(actions);
        QCOMPARE_GE(monkey.actionsDone(), actions);
        qInfo("seed %llu: %d actions, %d restarts, %d expected error boxes; windows: %s",
              static_cast<unsigned long long>(seed), monkey.actionsDone(), monkey.restarts(),
              monkey.errorBoxes(), qPrintable(monkey.windowsSeen()));
    }

    // One seed plays one game: the same seed after other games gives the
    // same actions at the same times.
    void replaysASeedExactly() {
        if (!qEnvironmentVariableIsEmpty("QUILLMORET_MONKEY_SEEDS"))
            QSKIP("long runs replay their failures by seed");
        QByteArray first;
        for (int run = 0; run < 2; ++run) {
            Monkey monkey(11, MonkeyStart::Family, freshSaveFolder());
            monkey.play(1500);
            if (run == 0)
                first = monkey.fingerprint();
            else
                QCOMPARE(monkey.fingerprint(), first);
        }
    }

private:
    QMap<QString, QByteArray> m_before;
};

int main(int argc, char* argv[]) {
    const int parent =
        RunFromFreshFolder(argc, argv,
                           {QStringLiteral("Readme.txt"), QStringLiteral("License.txt"),
                            QStringLiteral("ANECDOT.DAT")});
    if (parent >= 0)
        return parent;
    QApplication app(argc, argv);
    TestMonkey test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_monkey.moc"
