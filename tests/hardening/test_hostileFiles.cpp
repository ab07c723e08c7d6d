// Hostile files beside the program and in SAVE: named pipes, links to a
// device and to files outside, files of gigabytes, a name of millions of
// letters. Each row runs in a copy of this program of its own, in a fresh
// program folder, under a time and a memory limit, so that a hang or a read
// without bound fails its row instead of holding up the run. Every row ends
// in a clear message or a quiet refusal, and nothing outside SAVE changes.
#include "chronicle/chronicle.h"
#include "chronicle/chronicleFile.h"
#include "freshFolder.h"
#include "gameFixture.h"
#include "online/jokes.h"
#include "saves/frmLocGame.h"
#include "saves/saveFile.h"
#include "saves/saveFolder.h"
#include "support/codepage.h"
#include "support/files.h"
#include "tableControls.h"
#include "ui/textViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>

#include <QtEndian>

#include <fcntl.h>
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
// A path's last name after "{1251}" is in Windows-1251 bytes, as a file
// copied from a Windows machine has it.
struct Plant {
    enum Kind {
        Fifo,      // a named pipe
        Link,      // a symbolic link to `target`
        Sparse,    // `bytes`, then zeros up to `size` without taking the disk
        Save,      // a save of the guest, named `name`, `size` bytes when larger
        File,      // `bytes`; must be the same after the row
        Absent,    // nothing; must still be nothing after the row
        Chronicle, // the start of a chronicle of the save of `name`, then `bytes`
        Litter,    // `bytes`; must be gone after the row
        Present,   // nothing yet; a regular file after the row
        Pending,   // as Chronicle; must be gone after the row
        Bomb,      // as Chronicle, a zlib stream of 512 MiB that claims `size` bytes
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
Plant chronicle(const QString& path, const QByteArray& packed, const QString& name = Guest) {
    return {Plant::Chronicle, path, {}, packed, 0, name};
}
Plant litter(const QString& path, const QByteArray& bytes) {
    return {Plant::Litter, path, {}, bytes};
}
Plant pending(const QString& path, const QByteArray& packed) {
    return {Plant::Pending, path, {}, packed, 0, Guest};
}
Plant bomb(const QString& path, quint32 claimed) {
    return {Plant::Bomb, path, {}, {}, qint64(claimed), Guest};
}
Plant present(const QString& path) {
    return {Plant::Present, path};
}

using Plants = QList<Plant>;

// LoadFile and SaveFile pick the entry of the file named (a path in SAVE).
enum class Act { Readme, License, Joke, Load, Save, LoadFile, SaveFile };

enum class Outcome {
    Told,       // the box, and nothing else
    Unchanged,  // the game as it was, the player's name in the caption
    Loaded,     // the guest's money; the name given as the result
    Afresh,     // loaded as Loaded, the chronicle begun at the load
    Chronicled, // loaded as Loaded, with the log of the chronicle beside it
    Saved,      // SAVE holds the game in a regular file of the name
    SavedOver,  // the file that the result names holds the game, its chronicle beside it
    Shown,      // the joke, or the end of the help viewer's text, is the result
};

// The one entry of the chronicles that the rows plant whole.
const QString LoggedText = QStringLiteral("Из летописи");

QString outsideFolder() {
    return QDir::cleanPath(AppFolder() + QStringLiteral("/.."));
}

QString resolved(QString path) {
    path.replace(QStringLiteral("%program%"), AppFolder());
    path.replace(QStringLiteral("%save%"), SaveFolder());
    path.replace(QStringLiteral("%outside%"), outsideFolder());
    return path;
}

// The path in the file system's bytes, its last name in Windows-1251 after "{1251}".
QByteArray nativeOf(const QString& path) {
    const QString marker = QStringLiteral("{1251}");
    const qsizetype at = path.indexOf(marker);
    if (at < 0)
        return QFile::encodeName(resolved(path));
    return QFile::encodeName(resolved(path.left(at))) + ToCp1251(path.mid(at + marker.size()));
}

QByteArray readBack(const QByteArray& path) {
    const LimitedRead read = ReadRegularFile(path, 64 * 1024 * 1024);
    return read.complete() ? read.bytes : QByteArray("(unreadable)");
}
QByteArray readBack(const QString& path) {
    return readBack(QFile::encodeName(path));
}

bool isRegular(const QByteArray& path) {
    struct stat status {};
    return lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
}
bool exists(const QByteArray& path) {
    struct stat status {};
    return lstat(path.constData(), &status) == 0;
}

// The packed text of a chronicle as the game packs it.
QByteArray packed(const QStringList& lines) {
    return qCompress((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// A chronicle that the game could have written beside a save of the day the
// game begins on, with `days` and `entries` in place of its own when given.
QByteArray lifeText(const QStringList& days = {}, const QStringList& entries = {},
                    const QString& life = QString()) {
    const QStringList ownDays = {QStringLiteral("d\t2001-01-01\t00:00\t777\t25\t75\t40\t20")};
    const QStringList ownEntries = {QStringLiteral("m\t2001-01-01\t00:00\t\t") + LoggedText};
    const QStringList& sampled = days.isEmpty() ? ownDays : days;
    const QStringList& logged = entries.isEmpty() ? ownEntries : entries;
    const QString head = life.isEmpty() ? QStringLiteral("life\t2001-01-01\t777\t0\t0\t%1\t%2")
                                              .arg(sampled.size())
                                              .arg(logged.size())
                                        : life;
    return packed(QStringList{head} + sampled + logged);
}

// A zlib stream of 512 MiB of zeros that claims to unpack to one.
QByteArray zlibBomb(quint32 claimed) {
    QByteArray bomb = qCompress(QByteArray(512 * 1024 * 1024, '\0'), 1);
    qToBigEndian<quint32>(claimed, bomb.data());
    return bomb;
}

// The memory the process takes, resident, in kB: now, or at its peak since
// resetPeak().
qint64 residentKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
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

void writeFile(const QByteArray& path, const QByteArray& bytes, qint64 size) {
    const int handle = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY2(handle >= 0, path.constData());
    QFile out;
    QVERIFY(out.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(out.write(bytes), bytes.size());
    if (size > bytes.size())
        QVERIFY(out.resize(size));
}

// The first two lines of a chronicle: its version and the save's checksum.
QByteArray chronicleStart(const QByteArray& save) {
    const QByteArray whole = ComposeChronicleFile(LifeChronicle(), save);
    return whole.left(whole.indexOf('\n', whole.indexOf('\n') + 1) + 1);
}

void plant(const Plant& what) {
    const QString path = resolved(what.path);
    const QByteArray name = nativeOf(what.path);
    ::unlink(name.constData());
    switch (what.kind) {
    case Plant::Fifo:
        QVERIFY2(mkfifo(name.constData(), 0644) == 0, qPrintable(path));
        break;
    case Plant::Link:
        QVERIFY2(QFile::link(resolved(what.target), path), qPrintable(path));
        break;
    case Plant::Sparse:
    case Plant::File:
    case Plant::Litter:
        writeFile(name, what.bytes, what.size);
        break;
    case Plant::Save:
        writeFile(name, guestSave(what.name), what.size);
        break;
    case Plant::Chronicle:
    case Plant::Pending:
        writeFile(name, chronicleStart(guestSave(what.name)) + what.bytes, 0);
        break;
    case Plant::Bomb:
        writeFile(name, chronicleStart(guestSave(what.name)) + zlibBomb(quint32(what.size)), 0);
        break;
    case Plant::Absent:
    case Plant::Present:
        break;
    }
}

// What the player does in the save or load dialog: picks the name from the
// list, or types it where the list does not have it.
void chooseInDialog(const QString& name) {
    scripted().onModal([name](QWidget& window) {
        auto& dialog = static_cast<frmLocGame&>(window);
        const QList<QListWidgetItem*> listed =
            control<QListWidget>(dialog, "List1")->findItems(name, Qt::MatchExactly);
        if (!listed.isEmpty())
            control<QListWidget>(dialog, "List1")->setCurrentItem(listed.first());
        control<QLineEdit>(dialog, "Text1")->setText(name);
        QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    });
}

// The same, picking the entry whose file is the one named.
void chooseFileInDialog(const QByteArray& file) {
    scripted().onModal([file](QWidget& window) {
        auto& dialog = static_cast<frmLocGame&>(window);
        for (int row = 0; row < control<QListWidget>(dialog, "List1")->count(); ++row) {
            control<QListWidget>(dialog, "List1")->setCurrentRow(row);
            const std::optional<SavedGame> game = dialog.chosenGame();
            if (game && game->path.endsWith('/' + file))
                break;
        }
        QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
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
    case Act::LoadFile:
        chooseFileInDialog(nativeOf(name));
        LoadGame();
        return QString();
    case Act::SaveFile:
        chooseFileInDialog(nativeOf(name));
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

        // Each entry of the list is its own file.
        const QString other = QStringLiteral("Другой");
        QTest::newRow("game.QZV and game.qzv: the lower entry loads its own")
            << Plants{save("%save%/game.QZV", other), save("%save%/game.qzv")} << Act::LoadFile
            << QStringLiteral("game.qzv") << QString() << QString() << Outcome::Loaded << Guest;
        QTest::newRow("a Windows-1251 name beside its UTF-8 twin loads its own")
            << Plants{save("%save%/Дача.QZV", other), save("%save%/{1251}Дача.QZV")}
            << Act::LoadFile << QStringLiteral("{1251}Дача.QZV") << QString() << QString()
            << Outcome::Loaded << Guest;
        QTest::newRow("saving over a listed Windows-1251 save replaces it")
            << Plants{save("%save%/{1251}Дача.QZV"), absent("%save%/Дача.QZV"),
                      absent("%save%/Дача.QZL")}
            << Act::SaveFile << QStringLiteral("{1251}Дача.QZV") << QString() << QString()
            << Outcome::SavedOver << QStringLiteral("%save%/{1251}Дача.QZV");
        QTest::newRow("saving over game.qzv beside game.QZV replaces it")
            << Plants{save("%save%/game.QZV", other), save("%save%/game.qzv")} << Act::SaveFile
            << QStringLiteral("game.qzv") << QString() << QString() << Outcome::SavedOver
            << QStringLiteral("%save%/game.qzv");

        // Chronicles that no game writes begin the chronicle afresh, quickly
        // and in little memory.
        QTest::newRow("a chronicle that unpacks to 512 MiB, claiming 1 MiB")
            << Plants{save("%save%/bomb.QZV"), bomb("%save%/bomb.QZL", 1 << 20)} << Act::Load
            << QStringLiteral("bomb") << QString() << QString() << Outcome::Afresh << Guest;
        QTest::newRow("a chronicle that unpacks to 512 MiB, claiming 63 MiB")
            << Plants{save("%save%/bomb.QZV"), bomb("%save%/bomb.QZL", 63 << 20)} << Act::Load
            << QStringLiteral("bomb") << QString() << QString() << Outcome::Afresh << Guest;
        QTest::newRow("a chronicle that claims 4 GiB")
            << Plants{save("%save%/bomb.QZV"), bomb("%save%/bomb.QZL", 0xFFFFFFFFU)} << Act::Load
            << QStringLiteral("bomb") << QString() << QString() << Outcome::Afresh << Guest;
        const QString day = QStringLiteral("d\t%1\t00:00\t%2\t25\t75\t40\t20");
        const QString entry = QStringLiteral("m\t%1\t%2\t\t%3");
        QTest::newRow("a whole chronicle loads")
            << Plants{save("%save%/whole.QZV"), chronicle("%save%/whole.QZL", lifeText())}
            << Act::Load << QStringLiteral("whole") << QString() << QString() << Outcome::Chronicled
            << Guest;
        QTest::newRow("a log entry of 20 MB")
            << Plants{save("%save%/long.QZV"),
                      chronicle("%save%/long.QZL",
                                lifeText({}, {entry.arg(QStringLiteral("2001-01-01"),
                                                        QStringLiteral("00:00"),
                                                        QString(20 << 20, QLatin1Char('x')))}))}
            << Act::Load << QStringLiteral("long") << QString() << QString() << Outcome::Afresh
            << Guest;
        const QString earlier = QStringLiteral("life\t2000-12-30\t777\t0\t0\t2\t1");
        const struct {
            const char* row;
            QByteArray text;
        } madeUp[] = {
            {"samples out of date order", lifeText({day.arg(QStringLiteral("2000-12-31")).arg(1),
                                                    day.arg(QStringLiteral("2000-12-30")).arg(1)},
                                                   {}, earlier)},
            {"a sample dated 0001", lifeText({day.arg(QStringLiteral("0001-01-01")).arg(1)})},
            {"a sample dated 9999", lifeText({day.arg(QStringLiteral("9999-01-01")).arg(1)})},
            {"a life begun in 0001", lifeText({day.arg(QStringLiteral("0001-01-01")).arg(1)}, {},
                                              QStringLiteral("life\t0001-01-01\t777\t0\t0\t1\t1"))},
            {"money at 2^31",
             lifeText({day.arg(QStringLiteral("2001-01-01")).arg(QStringLiteral("2147483648"))})},
            {"money above the highest ever shown",
             lifeText({day.arg(QStringLiteral("2001-01-01")).arg(778)})},
            {"1.5 million samples in a life of one day",
             lifeText({}, {}, QStringLiteral("life\t2001-01-01\t777\t0\t0\t1500000\t1"))},
            {"two samples of one day", lifeText({day.arg(QStringLiteral("2001-01-01")).arg(1),
                                                 day.arg(QStringLiteral("2001-01-01")).arg(1)})},
            {"the log out of order",
             lifeText(
                 {},
                 {entry.arg(QStringLiteral("2001-01-01"), QStringLiteral("00:30"), LoggedText),
                  entry.arg(QStringLiteral("2001-01-01"), QStringLiteral("00:00"), LoggedText)})},
            {"a log entry after the day of the save",
             lifeText({}, {entry.arg(QStringLiteral("2001-01-05"), QStringLiteral("00:00"),
                                     LoggedText)})},
            {"a best job below the ladder",
             lifeText({}, {}, QStringLiteral("life\t2001-01-01\t777\t-1\t0\t1\t1"))},
        };
        for (const auto& made : madeUp)
            QTest::newRow(made.row)
                << Plants{save("%save%/made.QZV"), chronicle("%save%/made.QZL", made.text)}
                << Act::Load << QStringLiteral("made") << QString() << QString() << Outcome::Afresh
                << Guest;

        // Saves match in any letter case, and so do their chronicles.
        QTest::newRow("game.qzv with game.qzl")
            << Plants{save("%save%/game.qzv"), chronicle("%save%/game.qzl", lifeText())}
            << Act::Load << QStringLiteral("game") << QString() << QString() << Outcome::Chronicled
            << Guest;
        QTest::newRow("game.qzv with game.QZL as copied from Windows")
            << Plants{save("%save%/game.qzv"), chronicle("%save%/game.QZL", lifeText())}
            << Act::Load << QStringLiteral("game") << QString() << QString() << Outcome::Chronicled
            << Guest;
        QTest::newRow("game.QZV and game.qzv with a chronicle each")
            << Plants{save("%save%/game.QZV", other),
                      chronicle("%save%/game.QZL", lifeText({}, {}, earlier), other),
                      save("%save%/game.qzv"), chronicle("%save%/game.qzl", lifeText())}
            << Act::LoadFile << QStringLiteral("game.qzv") << QString() << QString()
            << Outcome::Chronicled << Guest;

        // What a program killed while it saved leaves is tidied at the next
        // listing: a chronicle of the save as it is takes its own name.
        QTest::newRow("temporary files of a killed save go")
            << Plants{save("%save%/game.QZV"),
                      litter("%save%/game.QZV.Ab12cd", "half a save"),
                      litter("%save%/game.QZL.Xy98zz", "a stale chronicle"),
                      file("%save%/notes.txt.Ab12cd", "not the game's"),
                      file("%save%/game.qzv.backup", "the player's own copy"),
                      file("%save%/game.QZV.old123", "the player's own copy")}
            << Act::Load << QStringLiteral("game") << QString() << QString() << Outcome::Loaded
            << Guest;
        QTest::newRow("a chronicle left under its temporary name takes its own")
            << Plants{save("%save%/game.QZV"),
                      chronicle("%save%/game.QZL", lifeText({}, {}, earlier), other),
                      pending("%save%/game.QZL.Qw12er", lifeText()), present("%save%/game.QZL")}
            << Act::Load << QStringLiteral("game") << QString() << QString() << Outcome::Chronicled
            << Guest;
        QTest::newRow("saving tidies the folder too")
            << Plants{litter("%save%/k.QZV.HMf5b2", "half a save"),
                      litter("%save%/k.QZL.HMf5b2", "a stale chronicle")}
            << Act::Save << QStringLiteral("k") << QString() << QString() << Outcome::Saved
            << QString();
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
        const qint64 residentBefore = residentKb("VmRSS:");
        resetPeak();

        const QString got = act(action, name);

        // No file makes the game take much more memory than it had, however
        // much it would unpack to.
        const qint64 grown = residentKb("VmHWM:") - residentBefore;
        QVERIFY2(grown < 256 * 1024, qPrintable(QStringLiteral("%1 kB more").arg(grown)));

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
        case Outcome::Afresh:
        case Outcome::Chronicled:
            QCOMPARE(Game().Money, GuestMoney);
            QCOMPARE(Game().PlayerName, result);
            QCOMPARE(Form<frmMain>().windowTitle(),
                     QStringLiteral("Tarnovel Quillmoret 1.5 - ") + result);
            if (outcome == Outcome::Afresh) {
                QCOMPARE(Chronicle().days.size(), std::size_t(1));
                QVERIFY(Chronicle().log.empty());
            }
            if (outcome == Outcome::Chronicled) {
                QCOMPARE(Chronicle().log.size(), std::size_t(1));
                QCOMPARE(Chronicle().log.front().text, LoggedText);
            }
            break;
        case Outcome::SavedOver: {
            const QByteArray saved = nativeOf(result);
            QVERIFY(isRegular(saved));
            QCOMPARE(readBack(saved), ComposeSaveFile(Game()));
            QVERIFY(IsChronicleOf(readBack(ChronicleFilePath(saved)), ComposeSaveFile(Game())));
            break;
        }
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
                QCOMPARE(readBack(nativeOf(what.path)), what.bytes);
            if (what.kind == Plant::Absent || what.kind == Plant::Litter ||
                what.kind == Plant::Pending)
                QVERIFY2(!exists(nativeOf(what.path)), qPrintable(what.path));
            if (what.kind == Plant::Present)
                QVERIFY2(isRegular(nativeOf(what.path)), qPrintable(what.path));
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
