// Hostile files beside the program and in SAVE: named pipes, links to a
// device and to files outside, files of gigabytes, a name of millions of
// letters. Each row runs in a copy of this program of its own, in a fresh
// program folder, under a time and a memory limit, so that a hang or a read
// without bound fails its row instead of holding up the run. Every row ends
// in a clear message or a quiet refusal, and nothing outside SAVE changes.
#include "freshFolder.h"
#include "gameFixture.h"
#include "online/jokes.h"
#include "saves/frmLocGame.h"
#include "saves/saveFile.h"
#include "saves/saveFolder.h"
#include "support/codepage.h"
#include "support/files.h"
#include "ui/textViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString SaveFolderName = QStringLiteral("SAVE");
const QString Player = QStringLiteral("Хозяин");
// The player of the saves that the rows plant, and his money.
const QString Guest = QStringLiteral("Гость");
constexpr qint32 GuestMoney = 777;
// Larger than the memory a copy may take, so that reading one whole fails.
constexpr qint64 Huge = 8LL * 1024 * 1024 * 1024;
const CopyLimits Limits{.seconds = 30, .memoryBytes = 4ULL * 1024 * 1024 * 1024};

// A file the row puts in place before the player acts. Paths and link targets
// begin with %program% (the program's folder), %save% (the folder of saved
// games) or %outside% (the folder that holds the program's folder).
struct Plant {
    enum Kind {
        Fifo,   // a named pipe
        Link,   // a symbolic link to `target`
        Sparse, // `bytes`, then zeros up to `size` without taking the disk
        Save,   // a save of the guest, named `name`, `size` bytes when larger
        File,   // `bytes`; must be the same after the row
        Absent, // nothing; must still be nothing after the row
    };
    Kind kind;
    QString path;
    QString target = {};
    QByteArray bytes = {};
    qint64 size = 0;
    QString name = {};
};

Plant fifo(const QString& path) {
    return {Plant::Fifo, path};
}
Plant linkTo(const QString& path, const QString& target) {
    return {Plant::Link, path, target};
}
Plant sparse(const QString& path, const QByteArray& start) {
    return {Plant::Sparse, path, {}, start, Huge};
}
Plant save(const QString& path, const QString& name = Guest, qint64 size = 0) {
    return {Plant::Save, path, {}, {}, size, name};
}
Plant file(const QString& path, const QByteArray& bytes) {
    return {Plant::File, path, {}, bytes};
}
Plant absent(const QString& path) {
    return {Plant::Absent, path};
}

using Plants = QList<Plant>;

enum class Act { Readme, License, Joke, Load, Save };

enum class Outcome {
    Told,      // the box, and nothing else
    Unchanged, // the game as it was, the player's name in the caption
    Loaded,    // the guest's money; the name given as the result
    Saved,     // SAVE holds the game in a regular file of the name
    Shown,     // the joke, or the end of the help viewer's text, is the result
};

QString outsideFolder() {
    return QDir::cleanPath(AppFolder() + QStringLiteral("/.."));
}

QString resolved(QString path) {
    path.replace(QStringLiteral("%program%"), AppFolder());
    path.replace(QStringLiteral("%save%"), SaveFolder());
    path.replace(QStringLiteral("%outside%"), outsideFolder());
    return path;
}

QByteArray readBack(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
}

QByteArray guestSave(const QString& name) {
    GameState& game = Game();
    const QString player = game.PlayerName;
    const qint32 money = game.Money;
    game.PlayerName = name;
    game.Money = GuestMoney;
    const QByteArray bytes = ComposeSaveFile(game);
    game.PlayerName = player;
    game.Money = money;
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes, qint64 size) {
    QFile out(path);
    QVERIFY2(out.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(out.write(bytes), bytes.size());
    if (size > bytes.size())
        QVERIFY(out.resize(size));
}

void plant(const Plant& what) {
    const QString path = resolved(what.path);
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    switch (what.kind) {
    case Plant::Fifo:
        QVERIFY2(mkfifo(name.constData(), 0644) == 0, qPrintable(path));
        break;
    case Plant::Link:
        QVERIFY2(QFile::link(resolved(what.target), path), qPrintable(path));
        break;
    case Plant::Sparse:
    case Plant::File:
        writeFile(path, what.bytes, what.size);
        break;
    case Plant::Save:
        writeFile(path, guestSave(what.name), what.size);
        break;
    case Plant::Absent:
        break;
    }
}

// What the player does in the save or load dialog: picks the name from the
// list, or types it where the list does not have it.
void chooseInDialog(const QString& name) {
    scripted().onModal([name](QWidget& window) {
        auto& dialog = static_cast<frmLocGame&>(window);
        const QList<QListWidgetItem*> listed = dialog.List1->findItems(name, Qt::MatchExactly);
        if (!listed.isEmpty())
            dialog.List1->setCurrentItem(listed.first());
        dialog.Text1->setText(name);
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    });
}

QString act(Act what, const QString& name) {
    switch (what) {
    case Act::Readme:
        menuItem(QStringLiteral("Справка"), QStringLiteral("Справка"))->trigger();
        return TextViewerFor(QStringLiteral("Readme.txt")).view()->toPlainText();
    case Act::License:
        menuItem(QStringLiteral("Справка"), QStringLiteral("Лицензионное соглашение"))->trigger();
        return TextViewerFor(QStringLiteral("License.txt")).view()->toPlainText();
    case Act::Joke:
        return GetRandomJoke();
    case Act::Load:
        chooseInDialog(name);
        LoadGame();
        return QString();
    case Act::Save:
        chooseInDialog(name);
        SaveGame();
        return QString();
    }
    return QString();
}

QString boxTexts() {
    QStringList texts;
    for (const ScriptedBackend::Box& box : scripted().boxes)
        texts << box.title + QStringLiteral(": ") + box.text;
    return texts.join(QStringLiteral("; "));
}

} // namespace

Q_DECLARE_METATYPE(Plants)
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Outcome)

class TestHostileFiles : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetGame();
        if (!InFreshFolder())
            return;
        startGame(Player);
        Form<frmMain>().stopClock();
        scripted().clearRecords();
    }
    void cleanup() {
        if (InFreshFolder())
            QVERIFY(scriptUsedUp());
    }

    void survives_data() {
        QTest::addColumn<Plants>("plants");
        QTest::addColumn<Act>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("boxTitle"); // empty: no box
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("result");

        const QString error = QStringLiteral("Ошибка");
        const QString noLicense = QStringLiteral("Файл лицензионного соглашения '%program%/"
                                                 "License.txt' не найден или ошибка доступа!");
        const QString noReadme = QStringLiteral("Файл справочной информации '%program%/"
                                                "Readme.txt' не найден или ошибка доступа!");
        const QString noJokes = QStringLiteral("Файл анекдотов '%program%/anecdot.dat' не найден");
        const QByteArray jokes = "**ANECDOT DATA FILE FOR QUILLMORET BY TARNOVEL SOFTWARE**\r\n" +
                                 ToCp1251(QStringLiteral("Один\r\n"));

        QTest::newRow("License.txt a named pipe")
            << Plants{fifo("%program%/License.txt")} << Act::License << QString() << error
            << noLicense << Outcome::Told << QString();
        QTest::newRow("Readme.txt a named pipe")
            << Plants{fifo("%program%/Readme.txt")} << Act::Readme << QString() << error << noReadme
            << Outcome::Told << QString();
        QTest::newRow("ANECDOT.DAT a named pipe")
            << Plants{fifo("%program%/ANECDOT.DAT")} << Act::Joke << QString()
            << QStringLiteral("Ошибка 541") << noJokes << Outcome::Shown << QString();
        QTest::newRow("a save linking to a named pipe")
            << Plants{fifo("%outside%/pipe"), linkTo("%save%/pipe.QZV", "%outside%/pipe")}
            << Act::Load << QStringLiteral("pipe") << error
            << QStringLiteral("Файл игры pipe.QZV не найден!") << Outcome::Unchanged << QString();
        QTest::newRow("an unlisted pipe beside a listed save")
            << Plants{save("%save%/game.qzv"), fifo("%save%/game.QZV")} << Act::Load
            << QStringLiteral("game") << QString() << QString() << Outcome::Loaded << Guest;

        QTest::newRow("a save linking to /dev/zero")
            << Plants{linkTo("%save%/zero.QZV", "/dev/zero")} << Act::Load << QStringLiteral("zero")
            << error << QStringLiteral("Файл игры zero.QZV не найден!") << Outcome::Unchanged
            << QString();
        QTest::newRow("Readme.txt linking to /dev/zero")
            << Plants{linkTo("%program%/Readme.txt", "/dev/zero")} << Act::Readme << QString()
            << error << noReadme << Outcome::Told << QString();
        QTest::newRow("ANECDOT.DAT linking to /dev/zero")
            << Plants{linkTo("%program%/ANECDOT.DAT", "/dev/zero")} << Act::Joke << QString()
            << QStringLiteral("Ошибка 541") << noJokes << Outcome::Shown << QString();

        QTest::newRow("a save of eight gigabytes")
            << Plants{save("%save%/huge.QZV", Guest, Huge)} << Act::Load << QStringLiteral("huge")
            << QString() << QString() << Outcome::Unchanged << QString();
        QTest::newRow("Readme.txt of eight gigabytes")
            << Plants{sparse("%program%/Readme.txt", ToCp1251(QStringLiteral("Справка\r\n")))}
            << Act::Readme << QString() << QString() << QString() << Outcome::Shown
            << QStringLiteral("…\n\n(Файл слишком велик: показаны только первые 64 КБ.)");
        QTest::newRow("ANECDOT.DAT of eight gigabytes")
            << Plants{sparse("%program%/ANECDOT.DAT", jokes)} << Act::Joke << QString()
            << QStringLiteral("Внимание")
            << QStringLiteral("Файл анекдотов '%program%/anecdot.dat' слишком велик: анекдоты "
                              "взяты только из его первых 4 МБ")
            << Outcome::Shown << QStringLiteral("Один");

        QTest::newRow("saving through a link to a file outside")
            << Plants{file("%outside%/victim.txt", "precious"),
                      linkTo("%save%/victim.QZV", "%outside%/victim.txt")}
            << Act::Save << QStringLiteral("victim") << QString() << QString() << Outcome::Saved
            << QString();
        QTest::newRow("saving through a dangling link")
            << Plants{absent("%outside%/created.txt"),
                      linkTo("%save%/victim.QZV", "%outside%/created.txt")}
            << Act::Save << QStringLiteral("victim") << QString() << QString() << Outcome::Saved
            << QString();
        QTest::newRow("saving over a named pipe")
            << Plants{fifo("%save%/pipe.QZV")} << Act::Save << QStringLiteral("pipe") << QString()
            << QString() << Outcome::Saved << QString();

        QTest::newRow("a name of 8.4 million letters")
            << Plants{save("%save%/long.QZV", QString(8400000, QChar(u'Ж')))} << Act::Load
            << QStringLiteral("long") << QString() << QString() << Outcome::Unchanged << QString();
        QTest::newRow("a name longer than the name dialog takes")
            << Plants{save("%save%/longer.QZV", QString(32768, QChar(u'Ж')))} << Act::Load
            << QStringLiteral("longer") << QString() << QString() << Outcome::Loaded << Player;
    }
    void survives() {
        if (!InFreshFolder()) {
            // The copy runs this row alone, and this process waits for it.
            QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
            QByteArray row =
                QByteArray(QTest::currentTestFunction()) + ':' + QTest::currentDataTag();
            char* args[] = {self.data(), row.data()};
            const int code = RunFromFreshFolder(2, args, DataFiles(), Limits);
            QVERIFY2(code == 0,
                     qPrintable(QStringLiteral("the row's copy ended with %1").arg(code)));
            return;
        }
        QFETCH(Plants, plants);
        QFETCH(Act, action);
        QFETCH(QString, name);
        QFETCH(QString, boxTitle);
        QFETCH(QString, boxText);
        QFETCH(Outcome, outcome);
        QFETCH(QString, result);

        for (const Plant& what : plants) {
            plant(what);
            if (QTest::currentTestFailed())
                return;
        }
        const QMap<QString, QByteArray> before = FolderSnapshot(AppFolder(), SaveFolderName);
        const QString caption = Form<frmMain>().windowTitle();

        const QString got = act(action, name);

        if (boxTitle.isEmpty()) {
            QVERIFY2(scripted().boxes.isEmpty(), qPrintable(boxTexts()));
        } else {
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().title, boxTitle);
            QCOMPARE(scripted().boxes.first().text, resolved(boxText));
        }
        switch (outcome) {
        case Outcome::Told:
            break;
        case Outcome::Unchanged:
            QCOMPARE(Game().PlayerName, Player);
            QCOMPARE(Game().Money, qint32(15));
            QCOMPARE(Form<frmMain>().windowTitle(), caption);
            break;
        case Outcome::Loaded:
            QCOMPARE(Game().Money, GuestMoney);
            QCOMPARE(Game().PlayerName, result);
            QCOMPARE(Form<frmMain>().windowTitle(),
                     QStringLiteral("Tarnovel Quillmoret 1.5 - ") + result);
            break;
        case Outcome::Saved: {
            const QString saved = AddBackslash(SaveFolder()) + name + SaveExtension;
            struct stat status {};
            QVERIFY(lstat(QFile::encodeName(saved).constData(), &status) == 0);
            QVERIFY2(S_ISREG(status.st_mode), "the save is not a file of its own");
            QCOMPARE(readBack(saved), ComposeSaveFile(Game()));
            break;
        }
        case Outcome::Shown:
            QVERIFY2(got.endsWith(result), qPrintable(got.right(200)));
            // The help viewer shows no more than it read.
            QVERIFY(got.size() < 70 * 1024);
            break;
        }

        // Nothing outside SAVE changed: the program's folder, the files beside
        // it, and no file where a link pointed.
        const QStringList changes =
            SnapshotChanges(before, FolderSnapshot(AppFolder(), SaveFolderName));
        QVERIFY2(changes.isEmpty(), qPrintable(changes.join(QStringLiteral("; "))));
        for (const Plant& what : plants) {
            if (what.kind == Plant::File)
                QCOMPARE(readBack(resolved(what.path)), what.bytes);
            if (what.kind == Plant::Absent)
                QVERIFY2(!QFileInfo::exists(resolved(what.path)), qPrintable(what.path));
        }
    }

private:
    static QStringList DataFiles() {
        return {QStringLiteral("Readme.txt"), QStringLiteral("License.txt"),
                QStringLiteral("ANECDOT.DAT")};
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestHostileFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hostileFiles.moc"
