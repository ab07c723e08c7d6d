// The joke file: its reader, the random joke and the shipped file.
#include "rulesFixture.h"
#include "gameTest.h"
#include "online/jokes.h"
#include "support/codepage.h"
#include "support/files.h"
#include "support/random.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The header as joke files made before had it; still read.
const QByteArray Header =
    QByteArrayLiteral("ANECDOT DATA FILE FOR QUILLMORET BY TARNOVEL SOFTWARE");
// The same text with two asterisks at each end. Both spellings pass without a box, but a mix does
// not: asterisks at one end only, a trailing space or other letter case all give 745. The shipped
// file must carry this form.
const QByteArray DesignedHeader =
    QByteArrayLiteral("**ANECDOT DATA FILE FOR QUILLMORET BY TARNOVEL SOFTWARE**");
// Follows the kept part of a joke that is over 4000 characters, so a cut joke shows longer than
// 4000.
const QString CutMark = QStringLiteral("…\r\n(Анекдот слишком длинный, конец не показан.)");

// A folder of its own for one hand-made joke file.
class JokeFolder {
public:
    JokeFolder() { QVERIFY(m_dir.isValid()); }
    QString folder() const { return QDir::toNativeSeparators(m_dir.path()); }
    // The name on disk is in capitals, while message() spells it in lower case. The two must stay
    // different, since the boxes show the lower-case name.
    QString file() const { return AddBackslash(folder()) + QStringLiteral("ANECDOT.DAT"); }
    // Truncate makes a second call replace the earlier contents, which fileIsReadAgainOnEveryJoke
    // relies on. The QFile closes when the function returns, so the bytes are on disk before the
    // reader opens the file.
    void write(const QByteArray& bytes) const {
        QFile out(file());
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(bytes), bytes.size());
    }
    // The ending must begin with the closing quote of the path, because the text built here only
    // opens it.
    QString message(const QString& ending) const {
        return QStringLiteral("Файл анекдотов '") + AddBackslash(folder()) +
               QStringLiteral("anecdot.dat") + ending;
    }

private:
    // Deletes the folder and what is in it on destruction, so the JokeFolder has to outlive each
    // read of its file.
    QTemporaryDir m_dir;
};

// Joke files hold single-byte code page text, so Cyrillic literals must be converted before they
// are joined to the header bytes.
QByteArray cp(const QString& text) {
    return ToCp1251(text);
}

} // namespace

// Draws are fed in with QueueRnd and message boxes are read back from scripted().boxes, so results
// are repeatable. The checks count boxes from the start of a test function or data row, so that
// list has to be empty at each start: a row that expects no box may follow one that raised one.
class TestJokes : public GameTest {
    Q_OBJECT
public:
    TestJokes() : GameTest(From::ProgramStart, Draws::UsedUp) {}

private slots:
    void linesEndAtCrLfOrLoneLf_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf, final line end adds nothing")
            << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone lf, no final line end") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("mixed ends") << QByteArray("a\nb\r\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("empty line is a line")
            << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        // A CR is dropped only directly before an LF; anywhere else it is part of the text.
        QTest::newRow("lone cr stays in the line") << QByteArray("a\rb\n") << QStringList{"a\rb"};
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
        // No bytes give no lines at all, unlike the row above, where a lone line end gives one
        // empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // 0x98 has no character in code page 1251. It must come out as U+FFFD and not vanish, so
        // the line keeps its length.
        QTest::newRow("cyrillic and the undefined byte")
            << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2 \x98!\r\n")
            << QStringList{QStringLiteral("Привет \uFFFD!")};
    }
    void linesEndAtCrLfOrLoneLf() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        JokeFolder dir;
        dir.write(bytes);
        QCOMPARE(ReadJokeLines(dir.file()), lines);
    }

    void jokeFromHandMadeFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The random draw to queue; -1 queues none, for files that have no joke to choose from.
        QTest::addColumn<double>("u");
        // A null and an empty QString compare equal, so this column cannot tell "no joke" from "an
        // empty joke".
        QTest::addColumn<QString>("joke");
        QTest::addColumn<QString>("boxTitle"); // empty: no box
        const QByteArray h = Header + "\r\n";
        QTest::newRow("header only: no joke, no box") << h << -1.0 << QString() << QString();
        QTest::newRow("empty file: 745 and no joke")
            << QByteArray() << -1.0 << QString() << QStringLiteral("Ошибка 745");
        // A wrong header raises the box but does not stop the choice, and the first line is still
        // skipped as a header. With two jokes, 0.6 * 2 = 1.2 picks index 1, the second.
        QTest::newRow("header with a trailing space: 745, a joke all the same")
            << Header + " \r\n" + cp(QStringLiteral("Один\r\nДва\r\n")) << 0.6
            << QStringLiteral("Два") << QStringLiteral("Ошибка 745");
        QTest::newRow("the designed header with its asterisks")
            << DesignedHeader + "\r\n" + cp(QStringLiteral("Один\r\n")) << 0.0
            << QStringLiteral("Один") << QString();
        QTest::newRow("asterisks at one end only: 745")
            << "**" + Header + "\r\n" + cp(QStringLiteral("Один\r\n")) << 0.0
            << QStringLiteral("Один") << QStringLiteral("Ошибка 745");
        QTest::newRow("designed header with a trailing space: 745")
            << DesignedHeader + " \r\n" + cp(QStringLiteral("Один\r\n")) << 0.0
            << QStringLiteral("Один") << QStringLiteral("Ошибка 745");
        QTest::newRow("header in other letters: 745")
            << Header.toLower() + "\r\n" + cp(QStringLiteral("Один\r\n")) << 0.0
            << QStringLiteral("Один") << QStringLiteral("Ошибка 745");
        QTest::newRow("marker in capitals is a line break")
            << h + cp(QStringLiteral("Тук-тук.<CRLF>Кто там?\r\n")) << 0.0
            << QStringLiteral("Тук-тук.\r\nКто там?") << QString();
        QTest::newRow("marker in other letters shows as typed")
            << h + cp(QStringLiteral("Раз<crlf>два<Crlf>три\r\n")) << 0.0
            << QStringLiteral("Раз<crlf>два<Crlf>три") << QString();
        QTest::newRow("every marker of the line")
            << h + cp(QStringLiteral("<CRLF>а<CRLF><CRLF>б\r\n")) << 0.0
            << QStringLiteral("\r\nа\r\n\r\nб") << QString();
        QTest::newRow("first joke at u = 0") << h + "one\r\ntwo\r\nthree\r\nfour\r\n"
                                             << 0.0 << "one" << QString();
        // The expected index is the whole part of u times the number of jokes, header not counted:
        // 0.5 * 4 = 2, the third joke.
        QTest::newRow("uniform: u = 0.5 of four is the third")
            << h + "one\r\ntwo\r\nthree\r\nfour\r\n"
            << 0.5 << "three" << QString();
        QTest::newRow("last joke just below u = 1") << h + "one\r\ntwo\r\nthree\r\nfour\r\n"
                                                    << 0.9999 << "four" << QString();
        // 0.4 * 3 = 1.2 picks index 1, the empty line. Skipping empty lines would shift the choice
        // to another joke.
        QTest::newRow("an empty line is an empty joke") << h + "one\r\n\r\nthree\r\n"
                                                        << 0.4 << QString() << QString();
        // One word of megabytes would hold up the page for minutes.
        QTest::newRow("a joke of one 3 MB word is cut, with a mark")
            << h + QByteArray(3 * 1024 * 1024, '\xE6') + "\r\n"
            << 0.0 << QString(4000, QChar(u'ж')) + CutMark << QString();
        QTest::newRow("a joke of 4000 letters is whole")
            << h + QByteArray(4000, 'a') + "\r\n"
            << 0.0 << QString(4000, QLatin1Char('a')) << QString();
        QTest::newRow("a joke of 4001 letters is cut")
            << h + QByteArray(4001, 'a') + "\r\n"
            << 0.0 << QString(4000, QLatin1Char('a')) + CutMark << QString();
        // Length is measured after the marker is replaced: 3997 + 2 + 1 = 4000 just fits. Counted
        // with the six characters of the marker it would be 4004 and be cut.
        QTest::newRow("the length counts line breaks as shown")
            << h + QByteArray(3997, 'a') + "<CRLF>b\r\n"
            << 0.0 << QString(3997, QLatin1Char('a')) + "\r\nb" << QString();
        // The joke is 3999 + 2 + 2 = 4003 characters. A plain cut at 4000 would leave a CR without
        // its LF, so the CR goes too and 3999 letters remain before the mark.
        QTest::newRow("a cut never splits a line break")
            << h + QByteArray(3999, 'a') + "<CRLF>bb\r\n"
            << 0.0 << QString(3999, QLatin1Char('a')) + CutMark << QString();
    }
    void jokeFromHandMadeFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(double, u);
        QFETCH(QString, joke);
        QFETCH(QString, boxTitle);
        JokeFolder dir;
        dir.write(bytes);
        if (u >= 0)
            QueueRnd(u);
        QCOMPARE(GetRandomJokeIn(dir.folder()), joke);
        // An empty title demands that no box appeared at all. Any other title demands exactly one,
        // with the "damaged" text, so a row for a different message needs its own test.
        if (boxTitle.isEmpty()) {
            QVERIFY(scripted().boxes.isEmpty());
            return;
        }
        QCOMPARE(scripted().boxes.size(), 1);
        const auto& box = scripted().boxes.first();
        QCOMPARE(box.title, boxTitle);
        QCOMPARE(box.text, dir.message(QStringLiteral("' повреждён или имеет неверный формат")));
        QCOMPARE(box.icon, MsgIcon::Critical);
    }

    void missingFileIs541() {
        JokeFolder dir;
        // The folder is still empty because write() was never called. No draw is queued, as there
        // is nothing to choose from.
        QCOMPARE(GetRandomJokeIn(dir.folder()), QString());
        QCOMPARE(scripted().boxes.size(), 1);
        const auto& box = scripted().boxes.first();
        QCOMPARE(box.title, QStringLiteral("Ошибка 541"));
        // The player is told of the lower-case name, whatever the file is called.
        QCOMPARE(box.text, dir.message(QStringLiteral("' не найден")));
        QCOMPARE(box.icon, MsgIcon::Critical);
    }

    void fileIsReadAgainOnEveryJoke() {
        JokeFolder dir;
        dir.write(Header + "\r\nfirst\r\n");
        QueueRnd(0.0);
        QCOMPARE(GetRandomJokeIn(dir.folder()), QStringLiteral("first"));
        dir.write(Header + "\r\nsecond\r\n");
        QueueRnd(0.0);
        QCOMPARE(GetRandomJokeIn(dir.folder()), QStringLiteral("second"));
        QFile::remove(dir.file());
        // The box count after this call covers all three calls, so it also shows that the first
        // two raised none.
        QCOMPARE(GetRandomJokeIn(dir.folder()), QString());
        QCOMPARE(scripted().boxes.size(), 1);
    }

    void hugeFileIsReadOnlyInPart() {
        // Tens of megabytes of jokes: the reader stops at its limit, keeps the
        // lines read to their end and drops the one cut short.
        JokeFolder dir;
        QByteArray bytes = Header + "\r\n";
        int count = 0;
        while (bytes.size() < 40 * 1024 * 1024)
            bytes += "joke number " + QByteArray::number(++count) + " ends here\r\n";
        dir.write(bytes);
        QElapsedTimer clock;
        // Started after the file is written, so the limit below covers both reads of it but not
        // the making of it.
        clock.start();
        const QStringList lines = ReadJokeLines(dir.file());
        QVERIFY(lines.size() > 1000);
        // The limit is 4 MB of some 40, so about a tenth of the lines is expected; a quarter
        // leaves slack.
        QVERIFY(lines.size() < count / 4);
        QCOMPARE(lines.last(), "joke number " + QString::number(lines.size() - 1) + " ends here");
        // Some 140,000 jokes are read, so u must be very near 1: this value falls short of the
        // count by about 0.014 and still picks the last, while 0.9999 would miss it by about 14.
        QueueRnd(0.9999999);
        QCOMPARE(GetRandomJokeIn(dir.folder()), lines.last());
        // The player is told that the jokes come from the start of the file.
        QCOMPARE(scripted().boxes.size(), 1);
        const auto& box = scripted().boxes.first();
        QCOMPARE(box.title, QStringLiteral("Внимание"));
        QCOMPARE(box.text, dir.message(QStringLiteral("' слишком велик: анекдоты взяты только из "
                                                      "его первых 4 МБ")));
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QVERIFY2(clock.elapsed() < 5000, "reading a huge file must not hold up the game");
    }

    void binaryFileDoesNotHang() {
        JokeFolder dir;
        QByteArray bytes(24 * 1024 * 1024, '\0');
        // A fixed seed and unsigned arithmetic, which wraps modulo 2^32, give the same noise on
        // every run. The top byte is taken because the low bits of such a generator repeat after
        // short periods.
        quint32 x = 12345;
        for (char& byte : bytes) {
            x = x * 1103515245u + 12345u;
            byte = char(x >> 24);
        }
        dir.write(bytes);
        QueueRnd(0.5);
        const QString joke = GetRandomJokeIn(dir.folder());
        // The file is also over the 4 MB limit, yet only the box for the bad header is expected.
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("Ошибка 745"));
        // Lines end at LF, so one could come only from a marker or the cut mark. Random bytes hold
        // an LF about every 256 bytes, which keeps lines far below 4000 characters.
        QVERIFY(!joke.contains(QLatin1Char('\n')));
    }

    void shippedFileIsSound() {
        // The file placed beside the program: the exact header, a good number
        // of jokes, every byte a letter of the code page, and a few line breaks.
        const QString path = AddBackslash(AppFolder()) + QStringLiteral("ANECDOT.DAT");
        // Read raw as well, because ReadJokeLines hides which line ends were used.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        // Each CRLF holds one LF, so equal counts mean that no LF stands alone.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QVERIFY(!bytes.contains('\x98'));
        const QStringList lines = ReadJokeLines(path);
        QCOMPARE(lines.first(),
                 QStringLiteral("**ANECDOT DATA FILE FOR QUILLMORET BY TARNOVEL SOFTWARE**"));
        QVERIFY(lines.size() > 40);
        int withBreaks = 0;
        for (const QString& joke : lines.mid(1)) {
            // Stricter than the reader, which accepts an empty line as a joke: here it would show
            // the player a blank one.
            QVERIFY(!joke.trimmed().isEmpty());
            if (joke.contains(QStringLiteral("<CRLF>")))
                ++withBreaks;
        }
        QVERIFY(withBreaks >= 5);
        QueueRnd(0.0);
        // A draw of 0 picks the joke right after the header. The copy is needed because replace()
        // changes the string in place and lines is const. The first shipped joke must stay within
        // 4000 characters, or the cut would make this differ.
        QCOMPARE(GetRandomJoke(), QString(lines.at(1)).replace("<CRLF>", "\r\n"));
        QVERIFY(scripted().boxes.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestJokes)
#include "test_jokes.moc"
