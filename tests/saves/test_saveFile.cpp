// The saved-game file: its layout, the round trip of every field, hand-made
// and damaged files, lenient times and dates, and writing that reports its
// failures (killing a save on its way is test_saveKill).
#include "computer/catalogue.h"
#include "computer/hardware.h"
#include "computer/rating.h"
#include "computer/software.h"
#include "core/clock.h"
#include "core/hooks.h"
#include "events/family.h"
#include "gameTest.h"
#include "places/jobs.h"
#include "rulesFixture.h"
#include "saves/saveFile.h"
#include "saves/saveFolder.h"
#include "support/codepage.h"
#include "support/errors.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <csignal>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder's name of the deep path whose whole is too long.
const QByteArray DeepName(200, 'd');

// A game that uses every field: married with children and alimony, the top
// of every ladder of the computer, money below zero.
void makeVariedGame() {
    // A player with a Cyrillic name lets the tests check Windows-1251 bytes as well as line order.
    startGame(QStringLiteral("Вася Пупкин"), 2);
    // Game time is written to the file, so a clock left running could change the lines between two
    // snapshots that must be equal.
    View().stopClock();
    GameState& game = Game();
    SetMoney(-1234);
    SetHappy(55);
    SetHealth(80);
    SetEatLevel(60);
    SetEducation(150);
    SetStatus(6);
    SetGameLevel(0);
    SetGameSpeed(60);
    SetSoftSize(321);
    // The hardware goes in before the programs, because InstallSoftware can refuse one whose
    // machine is too weak: with the CPU at 0 the stored Unix is turned down in handMadeFiles.
    for (qint16 slot = 0; slot < HardSlotCount; ++slot)
        SetHardware(slot, HardTopLevel(slot), False);
    for (qint16 category = 0; category < SoftCategoryCount; ++category)
        QVERIFY(IsTrue(InstallSoftware(category, SoftTopLevel(category))));
    SetWork(7);
    // These fields are assigned directly, so labels made from them are not refreshed here;
    // initTestCase calls UpdateFamilyLabel for that. Two sons and three daughters differ on
    // purpose of the layout check: swapped lines would show.
    game.GameDate = QDate(2003, 5, 17);
    game.GameTime = QTime(13, 45);
    game.Married = True;
    game.Wife = True;
    game.Sons = 2;
    game.Daughters = 3;
    game.Alimony = 40;
    game.Courses = True;
    game.School = False;
}

// Lines of the file are numbered from 1 and this list from 0, so the text of line n is at n - 1
// throughout the tests.
QStringList linesOf(const GameState& game) {
    QStringList lines;
    for (const QString& line : ComposeSaveLines(game))
        lines << line;
    return lines;
}

// Builds a file from any lines, valid or not, which ComposeSaveFile cannot do since it starts from
// a game. CR LF stands between lines only, with none after the last, as in a composed file.
QByteArray fileOf(const QStringList& lines, quint8 shift = SaveShift) {
    return EncodeSaveText(ToCp1251(lines.join(QStringLiteral("\r\n"))), shift);
}

// Opening for writing alone empties an existing file, so nothing of an earlier row is left behind.
// A failed check returns from this helper only: the test is marked as failed, but its caller goes
// on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty array as an empty one, so compare the result
// with contents that are not empty.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Titles keep the order in which the boxes came up. Comparing the whole list catches a missing
// box, an extra one and a wrong order in one check.
QStringList boxTitles() {
    QStringList titles;
    for (const auto& box : scripted().boxes)
        titles << box.title;
    return titles;
}

// What the game holds after reading: the values of the file, the game that ran before, or a fresh
// game begun because the loaded values killed the player.
enum class Outcome { Saved, Unchanged, NewGame };
// Line number to its text.
using Lines = QMap<int, QString>;

} // namespace

// Outcome is a column type of handMadeFiles_data, and the data table keeps its cells by meta type.
// The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(SaveCheck)

class TestSaveFile : public GameTest {
    Q_OBJECT
public:
    TestSaveFile() : GameTest(From::ProgramStart) {}

protected:
    // Tests compare Game() with m_saved without building the game themselves, so this must make
    // the same game as initTestCase. The records are cleared last, so that nothing shown while the
    // game was built counts against a test.
    void setUp() override {
        makeVariedGame();
        scripted().clearRecords();
    }

private:
    // One folder serves the whole class and is deleted with it. Tests keep apart by using file
    // names of their own, while the rows of one data table overwrite the same file.
    QTemporaryDir m_dir;
    // The lines of the varied game, taken once in initTestCase. Tests that need other lines edit a
    // copy.
    QStringList m_saved;
    // What the window showed for the varied game, kept so that the round trip can check the labels
    // as well as the fields.
    QString m_family, m_jobTitle;
    qint16 m_jobPay = 0;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        makeVariedGame();
        m_saved = linesOf(Game());
        // The marriage and the children were assigned straight into the game, so the label is
        // refreshed before its text is recorded.
        UpdateFamilyLabel();
        m_family = shown().family;
        m_jobTitle = shown().workTitle;
        m_jobPay = shown().workPay;
    }

    // Encoding subtracts the shift from each byte modulo 256 and decoding adds it back: with a
    // shift of 7, byte 3 becomes 252 and returns to 3. All 256 values are tried, so those that
    // wrap round are covered too.
    void scrambleIsAByteShift() {
        // With a shift of 0 the round trips below would pass without any scrambling.
        QVERIFY(SaveShift != 0);
        QByteArray every;
        for (int byte = 0; byte < 256; ++byte)
            every.append(char(byte));
        const QByteArray scrambled = EncodeSaveText(every);
        QCOMPARE(scrambled.size(), every.size());
        // These two bytes fix the direction of the shift. A round trip alone would also pass if
        // encoding added and decoding subtracted. The casts are there because at() gives a char,
        // which may be signed.
        QCOMPARE(quint8(scrambled.at(0)), quint8(256 - SaveShift));
        QCOMPARE(quint8(scrambled.at(0x51)), quint8(0x51 - SaveShift));
        QCOMPARE(DecodeSaveText(scrambled), every);
        QCOMPARE(DecodeSaveText(EncodeSaveText(every, 7), 7), every);
    }

    // Checks the order of the lines against literal values. A round trip cannot do this, since a
    // writer and a reader that both moved a line would still agree.
    void layoutOfTheFile() {
        // Whatever the player's regional formats, the file is the same.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QStringList lines = linesOf(Game());
        // The locale is set back before the first check, because a failing QCOMPARE returns at
        // once and would leave the Arabic one to the tests that follow.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(lines, m_saved);
        QCOMPARE(lines.size(), SaveLineCount);
        // The time is written with seconds although the game was given only 13:45, and the date as
        // day, month and year with dots.
        const QStringList expected = {
            "Quillmoret 1.5 for Windows", "-1234", "55", "13:45:00", "17.05.2003", "Вася Пупкин"};
        QCOMPARE(lines.mid(0, 6), expected);
        QCOMPARE(lines[LineWork - 1], QStringLiteral("7"));
        QCOMPARE(lines[LineWorkTitle - 1], Game().WorkTitle);
        // Each hardware slot is at its top, in slot order: the CPU opens with 10 and the printer
        // closes with 4.
        QCOMPARE(lines.mid(LineHard - 1, 9),
                 QStringList({"10", "7", "7", "7", "6", "6", "6", "6", "4"}));
        // ANTIVIRUS (top 4) comes before PROGRAMMING (top 5).
        QCOMPARE(lines.mid(LineSoft - 1, 6), QStringList({"8", "4", "5", "4", "5", "6"}));
        // True is written as -1 and False as 0. The three daughters come before the two sons. As
        // mid() runs to the end of the list, this also proves that nothing follows the alimony.
        const QStringList tail = {"80", "60",  "-1", "0",  "6", "150", "0",
                                  "60", "321", "-1", "-1", "3", "2",   "40"};
        QCOMPARE(lines.mid(LineHealth - 1), tail);

        const QByteArray bytes = ComposeSaveFile(Game());
        const QByteArray text = DecodeSaveText(bytes);
        // The break separates lines and does not end them, hence one break fewer than there are
        // lines.
        QVERIFY(!text.endsWith("\r\n"));
        QCOMPARE(text.count("\r\n"), SaveLineCount - 1);
        // Windows-1251: "В" is 0xC2.
        QVERIFY(text.contains("\r\n\xC2\xE0\xF1\xFF "));
    }

    // Each break character inside a text becomes one space, so CR LF gives two and a lone LF gives
    // one. Left as it was, a CR LF in the name would push every later line down by one, and the
    // reader would take each for its neighbour.
    void textLinesStayOneLine() {
        GameState& game = Game();
        const QString name = game.PlayerName;
        const QString title = game.WorkTitle;
        game.PlayerName = QStringLiteral("Вася\r\nПупкин");
        game.WorkTitle = QStringLiteral("Босс\nфирмы");
        const QStringList lines = linesOf(game);
        // The texts are put back before the checks, so a failing one does not leave the altered
        // game behind.
        game.PlayerName = name;
        game.WorkTitle = title;
        QCOMPARE(lines[LinePlayerName - 1], QStringLiteral("Вася  Пупкин"));
        QCOMPARE(lines[LineWorkTitle - 1], QStringLiteral("Босс фирмы"));
        // A character that Windows-1251 has no place for is written as "?".
        QCOMPARE(DecodeSaveText(fileOf({QStringLiteral("a\u4E2Db")})), QByteArray("a?b"));
    }

    // Saves the varied game, starts another over it and loads the file. Both the fields, through
    // the composed lines, and what the window shows must come back.
    void roundTripRestoresEveryField() {
        const QString file = path(QStringLiteral("round.QZV"));
        WriteSaveFile(file);
        QVERIFY(scripted().boxes.isEmpty());
        startGame(QStringLiteral("Петя"));
        View().stopClock();
        // Without a difference here, a load that did nothing would pass the comparison below.
        QVERIFY(linesOf(Game()) != m_saved);

        ReadSaveFile(file, QStringLiteral("round.QZV"));
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(linesOf(Game()), m_saved);
        // WinMoney has no line in the file, so comparing the lines says nothing about it and it
        // needs a check of its own.
        QCOMPARE(Game().WinMoney, qint16(30000));
        // From here on the window is checked: a loader that filled the fields but skipped the
        // display would pass everything above.
        QCOMPARE(shown().playerName, QStringLiteral("Вася Пупкин"));
        QCOMPARE(shown().money, -1234);
        QCOMPARE(shown().valueOf(PlayerValue::Health), 80);
        QCOMPARE(StatusName(shown().status), QStringLiteral("ADMIN"));
        QCOMPARE(shown().speed, QStringLiteral("Скорость игры: Быстрая"));
        QCOMPARE(shown().levelLabel, QStringLiteral("Сложность: Сложная"));
        QCOMPARE(shown().diskUsage, qint16(321));
        QCOMPARE(shown().hardware.at(PRINTER), HardName(PRINTER, 4));
        QCOMPARE(shown().software.at(PROGRAMMING), SoftName(PROGRAMMING, 5));
        QCOMPARE(shown().family, m_family);
        QCOMPARE(shown().workTitle, m_jobTitle);
        QCOMPARE(shown().workPay, m_jobPay);
        // The file is not changed by reading it.
        QCOMPARE(readBytes(file), ComposeSaveFile(Game()));
    }

    // The format alone, past the setters and the running game: what is parsed
    // of a composed file, stored line by line into a record of its own,
    // composes the same lines again.
    void parsedLinesStoreIntoARecordAlone() {
        const ParsedSave parsed = ParseSaveFile(ComposeSaveFile(Game()));
        QCOMPARE(parsed.check, SaveCheck::Readable);
        // A record apart from Game(), so that the last check can tell whether storing values
        // reaches the running game.
        const auto record = std::make_unique<GameState>();
        for (int line = LineTitle; line <= SaveLineCount; ++line) {
            const std::optional<SaveValue>& value = parsed.record.valueOf(line);
            // No line of a composed file may be skipped by the parser. The message names the line,
            // which the bare check would not.
            QVERIFY2(value, qPrintable(QStringLiteral("line %1").arg(line)));
            StoreSaveValue(*record, line, *value);
        }
        QCOMPARE(linesOf(*record), m_saved);
        // The running game is left as it was.
        QCOMPARE(linesOf(Game()), m_saved);
    }

    // Each row starts from the varied game's lines: edits replaces lines by number, lineCount cuts
    // the end or pads it with "0", and shift scrambles the result. The expected column lists only
    // lines that differ from the base the outcome picks; an empty text there means the value the
    // game had before loading. Boxes are titles in order.
    void handMadeFiles_data() {
        QTest::addColumn<Lines>("edits");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("shift");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<Lines>("expected");
        QTest::addColumn<QStringList>("boxes");
        // A cell must have exactly the type of its column, so both constants are first copied into
        // int.
        const int all = SaveLineCount;
        const int shift = SaveShift;
        const QString refused = QStringLiteral("Ну у Вас и запросы...");

        QTest::newRow("as written")
            << Lines{} << all << shift << Outcome::Saved << Lines{} << QStringList{};
        // One line short: the alimony is the last line, so it is the one cut off. The running
        // game's 0 stays, not the 40 of the varied game.
        QTest::newRow("37 lines keep the alimony") << Lines{} << 37 << shift << Outcome::Saved
                                                   << Lines{{LineAlimony, "0"}} << QStringList{};
        // One line too many. Unlike a wrong title, this brings up no box.
        QTest::newRow("39 lines are refused silently")
            << Lines{} << 39 << shift << Outcome::Unchanged << Lines{} << QStringList{};
        // Any number but 0 counts as True, and True is written back as -1.
        QTest::newRow("a flag of 5 is True")
            << Lines{{LineWife, "5"}} << all << shift << Outcome::Saved << Lines{{LineWife, "-1"}}
            << QStringList{};
        QTest::newRow("a flag of 0 is False")
            << Lines{{LineCourses, "0"}} << all << shift << Outcome::Saved
            << Lines{{LineCourses, "0"}} << QStringList{};
        // 2147483648 is one more than 32 bits hold. The line is skipped, not cut down, so the 15
        // of the running game stays.
        QTest::newRow("money beyond 32 bits")
            << Lines{{LineMoney, "2147483648"}} << all << shift << Outcome::Saved
            << Lines{{LineMoney, "15"}} << QStringList{};
        QTest::newRow("money at the 32-bit edge")
            << Lines{{LineMoney, "-2147483648"}} << all << shift << Outcome::Saved
            << Lines{{LineMoney, "-2147483648"}} << QStringList{};
        // 32768 is one more than 16 bits hold, so the line is skipped and the new game's 0 sons
        // remain.
        QTest::newRow("sons beyond 16 bits")
            << Lines{{LineSons, "32768"}} << all << shift << Outcome::Saved
            << Lines{{LineSons, "0"}} << QStringList{};
        // The whole line has to be a number; the leading 3 is not picked out of it.
        QTest::newRow("a line that is not a number")
            << Lines{{LineDaughters, "3 girls"}} << all << shift << Outcome::Saved
            << Lines{{LineDaughters, "0"}} << QStringList{};
        // Both edits are ignored: the work level of 7 alone decides the title and the pay, so the
        // expected lines equal the varied game's.
        QTest::newRow("pay and title come from the job table")
            << Lines{{LineWorkPay, "9999"}, {LineWorkTitle, "Президент"}} << all << shift
            << Outcome::Saved << Lines{} << QStringList{};
        QTest::newRow("another version")
            << Lines{{LineTitle, "Quillmoret 1.4 for Windows"}} << all << shift
            << Outcome::Unchanged << Lines{} << QStringList{"Загрузка игры"};
        // The title is compared with regard to case: one small "w" makes it another version.
        QTest::newRow("title in other letters")
            << Lines{{LineTitle, "Quillmoret 1.5 for windows"}} << all << shift
            << Outcome::Unchanged << Lines{} << QStringList{"Загрузка игры"};
        // A file scrambled by 0x11 loads to the same values, so reading must not count on
        // SaveShift alone.
        QTest::newRow("written with another shift")
            << Lines{} << all << 0x11 << Outcome::Saved << Lines{} << QStringList{};
        // Setting the mood while loading runs the rules of the game: the player dies, the box
        // comes up and a new game begins in the middle of the load.
        QTest::newRow("a deadly mood ends the game")
            << Lines{{LineHappy, "-75"}} << all << shift << Outcome::NewGame << Lines{}
            << QStringList{"Критический уровень настроения"};
        QTest::newRow("a deadly health ends the game")
            << Lines{{LineHealth, "-50"}} << all << shift << Outcome::NewGame << Lines{}
            << QStringList{"Дара Тимина"};
        // The stored Unix then lacks its processor: refused, yet kept and shown.
        QTest::newRow("a level of 32767 is skipped")
            << Lines{{HardLine(CPU), "32767"}} << all << shift << Outcome::Saved
            << Lines{{HardLine(CPU), "0"}} << QStringList{refused};
        // 7 is above the top of GAMES, so the line is skipped and the level stays 0. No refusal
        // box comes up, in contrast to the CPU row above.
        QTest::newRow("a level above the top is skipped")
            << Lines{{SoftLine(GAMES), "7"}} << all << shift << Outcome::Saved
            << Lines{{SoftLine(GAMES), "0"}} << QStringList{};
        // The level, the pay and the title stay together as they were before loading: the empty
        // texts stand for the running game's own three lines.
        QTest::newRow("a work level outside the ladder")
            << Lines{{LineWork, "13"}} << all << shift << Outcome::Saved
            << Lines{{LineWork, ""}, {LineWorkPay, ""}, {LineWorkTitle, ""}} << QStringList{};
        // 45 fits in 16 bits but is no speed of the game, so the 30 of the running game stays.
        QTest::newRow("a speed the game has not")
            << Lines{{LineGameSpeed, "45"}} << all << shift << Outcome::Saved
            << Lines{{LineGameSpeed, "30"}} << QStringList{};
        // The year 99 is written with four digits here, so it is not taken as a short form; the
        // line is skipped and the new game's date remains.
        QTest::newRow("a year before 100")
            << Lines{{LineDate, "01.01.0099"}} << all << shift << Outcome::Saved
            << Lines{{LineDate, "01.01.2001"}} << QStringList{};
        QTest::newRow("an empty name")
            << Lines{{LinePlayerName, ""}} << all << shift << Outcome::Saved
            << Lines{{LinePlayerName, "Петя"}} << QStringList{};
        QTest::newRow("a time that is no time")
            << Lines{{LineTime, "25:00"}} << all << shift << Outcome::Saved
            << Lines{{LineTime, "0:00:00"}} << QStringList{};
    }
    // Writes the edited file, loads it over a game of Петя and compares each line. Because that
    // game differs from the varied one, it shows for each line whether the value came from the
    // file or was left alone.
    void handMadeFiles() {
        QFETCH(Lines, edits);
        QFETCH(int, lineCount);
        QFETCH(int, shift);
        QFETCH(Outcome, outcome);
        QFETCH(Lines, expected);
        QFETCH(QStringList, boxes);

        QStringList lines = m_saved;
        // Edits go in while the list still has its full length, so each line number finds its
        // place; only then is the list cut or padded.
        for (auto edit = edits.cbegin(); edit != edits.cend(); ++edit)
            lines[edit.key() - 1] = edit.value();
        while (lines.size() > lineCount)
            lines.removeLast();
        while (lines.size() < lineCount)
            lines << QStringLiteral("0");
        const QString file = path(QStringLiteral("hand.QZV"));
        writeBytes(file, fileOf(lines, quint8(shift)));

        startGame(QStringLiteral("Петя"));
        View().stopClock();
        const QStringList current = linesOf(Game());
        scripted().clearRecords();
        // The death happens inside ReadSaveFile and starts the new game there, so the next player
        // must be ready before the call.
        if (outcome == Outcome::NewGame)
            nextPlayer() = {QStringLiteral("Новичок"), 1};
        ReadSaveFile(file, QStringLiteral("hand.QZV"));

        QCOMPARE(boxTitles(), boxes);
        // The base is either the game before loading or the file's lines; the expected entries are
        // then laid over it.
        QStringList want = outcome == Outcome::Unchanged ? current : m_saved;
        for (auto line = expected.cbegin(); line != expected.cend(); ++line)
            want[line.key() - 1] = line.value().isEmpty() ? current[line.key() - 1] : line.value();
        const QStringList got = linesOf(Game());
        if (outcome == Outcome::NewGame) {
            // Nothing of the file after the death reaches the new game.
            QCOMPARE(Game().PlayerName, QStringLiteral("Новичок"));
            // The file's -1234, its top levels and its two sons must be gone, whether they were
            // stored before the death or would have come after it.
            QCOMPARE(got[LineMoney - 1], QStringLiteral("15"));
            QCOMPARE(got.mid(LineHard - 1, 9), QStringList(9, QStringLiteral("0")));
            QCOMPARE(got[LineSons - 1], QStringLiteral("0"));
            QCOMPARE(shown().software.at(OS), QStringLiteral("Нет вооще"));
            QCOMPARE(shown().playerName, QStringLiteral("Новичок"));
            return;
        }
        for (int line = 1; line <= SaveLineCount; ++line)
            QCOMPARE(got[line - 1], want[line - 1]);
        // The label has to follow the game: the old name if the file was refused, otherwise the
        // name now in the game.
        QCOMPARE(shown().playerName,
                 outcome == Outcome::Unchanged ? QStringLiteral("Петя") : got[LinePlayerName - 1]);
        // A skipped level never reaches the rating, and a refused program is shown.
        int rating = 0;
        // The rating is the sum of the nine hardware levels. The varied game gives 10 + 7 + 7 + 7
        // + 6 + 6 + 6 + 6 + 4 = 59, and 49 when the CPU line is skipped.
        for (int slot = 0; slot < HardSlotCount; ++slot)
            rating += got[LineHard - 1 + slot].toInt();
        QCOMPARE(ComputerRating(), qint16(rating));
        // A refused program keeps its stored level, so the window must name that level and not an
        // empty place.
        for (qint16 category = 0; category < SoftCategoryCount; ++category)
            QCOMPARE(shown().software.at(std::size_t(category)),
                     SoftName(category, Game().SoftLevel[std::size_t(category)]));
    }

    // A file that is not there must leave the game and the window alone and say so in a single
    // box. The text uses the short name passed as the second argument, not the full path.
    void missingFile() {
        startGame(QStringLiteral("Петя"));
        View().stopClock();
        const QStringList current = linesOf(Game());
        scripted().clearRecords();
        ReadSaveFile(path(QStringLiteral("none.QZV")), QStringLiteral("none.QZV"));
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Ошибка"));
        QCOMPARE(scripted().boxes[0].text, QStringLiteral("Файл игры none.QZV не найден!"));
        QCOMPARE(scripted().boxes[0].icon, MsgIcon::Critical);
        QCOMPARE(linesOf(Game()), current);
        QCOMPARE(shown().money, 15);
    }

    // Loading shows a refusal box while the clock runs, so the player can die before the box is
    // closed. The load must notice this on its return and leave the new game untouched. That is
    // why, unlike in the other tests, the clock is not stopped after startGame.
    void deathUnderARefusalStopsLoading() {
        QStringList lines = m_saved;
        lines[HardLine(CPU) - 1] = QStringLiteral("0"); // Unix is refused
        const QString file = path(QStringLiteral("tick.QZV"));
        writeBytes(file, fileOf(lines));
        startGame(QStringLiteral("Петя"));
        scripted().clearRecords();
        // The clock runs under the refusal box, and its first hour kills the player.
        TickHooks().hourly = [] { SetHealth(-50); };
        nextPlayer() = {QStringLiteral("Новичок"), 1};
        ReadSaveFile(file, QStringLiteral("tick.QZV"));
        // The deadly hourly hook is replaced before the first check, as a failing check would
        // return and leave it to later tests.
        rewireRules();
        // The refusal comes first and the death second, which shows that the player died under the
        // box and not before it.
        QCOMPARE(boxTitles(), QStringList({"Ну у Вас и запросы...", "Дара Тимина"}));
        QCOMPARE(Game().PlayerName, QStringLiteral("Новичок"));
        // Neither the refused program is shown nor the categories after it.
        QCOMPARE(shown().software.at(OS), QStringLiteral("Нет вооще"));
        QCOMPARE(shown().software.at(ANTIVIRUS), QStringLiteral("Нет вооще"));
        QCOMPARE(Game().SoftLevel[ANTIVIRUS], qint16(0));
    }

    // Each row puts one text into one line of a good file and gives the value the parser should
    // read. Numbers and flags come back as qint64, times, dates and texts as their Qt types.
    void lenientReading_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QVariant>("value"); // invalid: the line is skipped
        QTest::newRow("hour of one digit")
            << int(LineTime) << QByteArray("9:05") << QVariant(QTime(9, 5));
        QTest::newRow("seconds are dropped")
            << int(LineTime) << QByteArray("09:05:59") << QVariant(QTime(9, 5));
        QTest::newRow("hour 24") << int(LineTime) << QByteArray("24:00:00") << QVariant();
        QTest::newRow("time with a date")
            << int(LineTime) << QByteArray("01.01.2001 9:05") << QVariant();
        QTest::newRow("date of one-digit day and month")
            << int(LineDate) << QByteArray("5.3.2003") << QVariant(QDate(2003, 3, 5));
        // A short year is taken into the 2000s: 03 is read as 2003.
        QTest::newRow("two-digit year")
            << int(LineDate) << QByteArray("05.03.03") << QVariant(QDate(2003, 3, 5));
        // 2004 is a leap year, yet its February ends on the 29th. The date is skipped, not moved
        // on to March.
        QTest::newRow("30 February") << int(LineDate) << QByteArray("30.02.2004") << QVariant();
        QTest::newRow("year 9999")
            << int(LineDate) << QByteArray("31.12.9999") << QVariant(QDate(9999, 12, 31));
        QTest::newRow("year 10000") << int(LineDate) << QByteArray("01.01.10000") << QVariant();
        QTest::newRow("spaces round a number")
            << int(LineSons) << QByteArray(" 12 ") << QVariant(qint64(12));
        QTest::newRow("hex is no number") << int(LineSons) << QByteArray("0x10") << QVariant();
        QTest::newRow("fraction is no number") << int(LineSons) << QByteArray("1.5") << QVariant();
        QTest::newRow("empty number") << int(LineAlimony) << QByteArray("") << QVariant();
        QTest::newRow("negative flag is True")
            << int(LineSchool) << QByteArray("-3") << QVariant(qint64(-1));
        // The low 16 bits of 65536 are all zero, so a flag cut to 16 bits before the test would
        // wrongly come out False.
        QTest::newRow("flag beyond 16 bits is True")
            << int(LineSchool) << QByteArray("65536") << QVariant(qint64(-1));
        QTest::newRow("flag of 70000 is True")
            << int(LineWife) << QByteArray("70000") << QVariant(qint64(-1));
        // Too large even for 64 bits, and still True: a flag is not judged by first fitting it
        // into an integer type.
        QTest::newRow("flag beyond 64 bits is True")
            << int(LineMarried) << QByteArray("-99999999999999999999") << QVariant(qint64(-1));
        // The other side of the same rule: more zeros than a 64-bit number has digits, with a sign
        // in front, are still just 0.
        QTest::newRow("flag of many zeros is False")
            << int(LineCourses) << QByteArray("+0000000000000000000000") << QVariant(qint64(0));
        QTest::newRow("flag that is no number")
            << int(LineCourses) << QByteArray("да") << QVariant();
        QTest::newRow("flag of a fraction") << int(LineSchool) << QByteArray("0.5") << QVariant();
        QTest::newRow("empty flag") << int(LineWife) << QByteArray("") << QVariant();
        // Windows-1251 has one byte per character, and 0xC6 is Ж, so 32767 bytes make a name of
        // 32767 characters. One more, in the next row, and the name is skipped whole, not cut.
        QTest::newRow("a name as long as the name dialog takes")
            << int(LinePlayerName) << QByteArray(32767, '\xC6')
            << QVariant(QString(32767, QChar(u'Ж')));
        QTest::newRow("a name longer than the name dialog takes")
            << int(LinePlayerName) << QByteArray(32768, '\xC6') << QVariant();
        QTest::newRow("speed 15") << int(LineGameSpeed) << QByteArray("15") << QVariant(qint64(15));
        QTest::newRow("top CPU") << int(HardLine(CPU)) << QByteArray("10") << QVariant(qint64(10));
        // The CPU ends at 10 and the printer at 4, so each of these rows is one step above its own
        // top.
        QTest::newRow("CPU above the top") << int(HardLine(CPU)) << QByteArray("11") << QVariant();
        QTest::newRow("printer above the top")
            << int(HardLine(PRINTER)) << QByteArray("5") << QVariant();
        QTest::newRow("negative level") << int(SoftLine(OS)) << QByteArray("-1") << QVariant();
        // 0x98 has no character in Windows-1251. It becomes U+FFFD and its neighbours are kept;
        // the line is not skipped.
        QTest::newRow("byte without a character")
            << int(LinePlayerName) << QByteArray("\xC2\x98\xFF")
            << QVariant(QStringLiteral("В\uFFFDя"));
        // Only CR LF splits lines when reading. The writer does turn a lone LF into a space, so
        // this text can only come from a file made elsewhere.
        QTest::newRow("a lone LF stays in the title line")
            << int(LineWorkTitle) << QByteArray("a\nb") << QVariant(QStringLiteral("a\nb"));
    }
    // Works on bytes and not on strings, because some rows hold bytes that no QString would turn
    // into.
    void lenientReading() {
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        QFETCH(QVariant, value);
        QList<QByteArray> lines;
        for (const QString& saved : m_saved)
            lines << ToCp1251(saved);
        lines[line - 1] = text;
        // A break after the scrambled text is dropped before decoding.
        const QByteArray bytes = EncodeSaveText(lines.join("\r\n")) + "\r\n";
        const ParsedSave parsed = ParseSaveFile(bytes);
        QCOMPARE(parsed.check, SaveCheck::Readable);
        const std::optional<SaveValue>& got = parsed.record.valueOf(line);
        QCOMPARE(got.has_value(), value.isValid());
        if (!got)
            return;
        // The value may hold one of several types; the visitor wraps whichever it is in a
        // QVariant, so that it can be compared with the column.
        const QVariant read =
            std::visit([](const auto& v) { return QVariant::fromValue(v); }, *got);
        QCOMPARE(read, value);
        // The last line must still be found: neither the edited text nor the extra break at the
        // end may shift the lines or spoil the alimony.
        QVERIFY(parsed.record.valueOf(LineAlimony).has_value());
    }

    // Ties MaxSaveFileBytes to what the writer can really produce. A new or wider field has to be
    // added here too, or the bound could refuse a proper save.
    void widestSaveIsWithinTheBound() {
        // Every line at its widest: the longest name and job title, the
        // numbers at the far end of their widths, seconds in the time.
        GameState& game = Game();
        const QString name(PlayerNameMaxLength, QChar(u'Ж'));
        game.PlayerName = name;
        game.WorkTitle = QStringLiteral("Спец. по комп. безоп.");
        // The lowest numbers are the longest in text because of their sign: -2147483648 takes 11
        // characters, and the -32768 of the 16-bit fields takes 6.
        game.Money = std::numeric_limits<qint32>::min();
        for (qint16 GameState::*field :
             {&GameState::Happy, &GameState::WorkPay, &GameState::Work, &GameState::Health,
              &GameState::EatLevel, &GameState::Status, &GameState::Education,
              &GameState::GameLevel, &GameState::GameSpeed, &GameState::SoftSize,
              &GameState::Daughters, &GameState::Sons, &GameState::Alimony})
            game.*field = std::numeric_limits<qint16>::min();
        game.HardLevel.fill(std::numeric_limits<qint16>::min());
        game.SoftLevel.fill(std::numeric_limits<qint16>::min());
        game.GameTime = QTime(23, 59, 59);
        game.GameDate = QDate(2001, 12, 31);
        // True is the wider flag: "-1" takes two characters and "0" takes one.
        game.Courses = game.School = game.Wife = game.Married = True;
        // With the CR LF that another writer may put after the last line.
        const QByteArray bytes = ComposeSaveFile(game) + "\r\n";
        QVERIFY2(bytes.size() <= MaxSaveFileBytes(),
                 qPrintable(QStringLiteral("%1 bytes").arg(bytes.size())));
        // The bound must also be tight, with less than 64 bytes to spare, so it cannot simply be
        // raised far above the widest save.
        QVERIFY(bytes.size() > MaxSaveFileBytes() - 64);
        const ParsedSave parsed = ParseSaveFile(bytes);
        QCOMPARE(parsed.check, SaveCheck::Readable);
        QCOMPARE(std::get<QString>(*parsed.record.valueOf(LinePlayerName)), name);
        QCOMPARE(parsed.record.numberOf(LineAlimony), std::numeric_limits<qint16>::min());
    }

    void savesBeyondTheBoundAreRefused_data() {
        QTest::addColumn<int>("over"); // bytes beyond the bound
        QTest::addColumn<bool>("loaded");
        QTest::newRow("a save padded to the bound loads") << 0 << true;
        QTest::newRow("one byte beyond is refused silently") << 1 << false;
        QTest::newRow("a megabyte beyond is refused silently") << 1024 * 1024 << false;
    }
    // Pads a good save with spaces to an exact size and checks the parser first, then the loading.
    // The only thing wrong with a refused file is its length.
    void savesBeyondTheBoundAreRefused() {
        QFETCH(int, over);
        QFETCH(bool, loaded);
        QStringList lines = m_saved;
        // A space is one byte in Windows-1251 and scrambling keeps the length, so the number of
        // spaces added is the number of bytes gained.
        const qint64 padding = MaxSaveFileBytes() - fileOf(lines).size() + over;
        // Spaces round a number are read past.
        lines[LineMoney - 1].prepend(QString(qsizetype(padding), QLatin1Char(' ')));
        const QByteArray bytes = fileOf(lines);
        QCOMPARE(bytes.size(), MaxSaveFileBytes() + over);
        QCOMPARE(ParseSaveFile(bytes).check, loaded ? SaveCheck::Readable : SaveCheck::TooLarge);
        const QString file = path(QStringLiteral("large.QZV"));
        writeBytes(file, bytes);
        startGame(QStringLiteral("Петя"));
        View().stopClock();
        const QStringList current = linesOf(Game());
        scripted().clearRecords();
        ReadSaveFile(file, QStringLiteral("large.QZV"));
        // Holds for both outcomes: a file that is too large is turned down without a box.
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(linesOf(Game()), loaded ? m_saved : current);
    }

    // With no title line there is nothing to match, so the answer is the wrong version and not a
    // readable save without values.
    void emptyFileIsAnotherVersion() {
        QCOMPARE(ParseSaveFile(QByteArray()).check, SaveCheck::WrongVersion);
        QCOMPARE(ParseSaveFile(QByteArray("\r\n")).check, SaveCheck::WrongVersion);
    }

    // The old file is longer than the new save, so bytes left over from it would show in the
    // comparison.
    void savingReplacesWithoutAQuestion() {
        const QString file = path(QStringLiteral("again.QZV"));
        writeBytes(file, QByteArray(5000, 'x'));
        makeVariedGame();
        scripted().clearRecords();
        WriteSaveFile(file);
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(readBytes(file), ComposeSaveFile(Game()));
    }

    void failedWritesReportTheirCause_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("number");
        QTest::newRow("missing folder") << "missing" << 76;
        QTest::newRow("access refused") << "refused" << 75;
        QTest::newRow("full disk") << "full" << 61;
        // Every name of the path short enough, the whole path too long.
        QTest::newRow("a path too long") << "long" << 64;
    }
    // Provokes each failure for real, then checks three things: one box with the right number, the
    // earlier save intact, and the game unchanged. The checks wait until the limits, folders and
    // permissions are restored, so a failing one leaves no mess.
    void failedWritesReportTheirCause() {
        QFETCH(QString, cause);
        QFETCH(int, number);
        QTemporaryDir dir;
        QString file = dir.filePath(QStringLiteral("game.QZV"));
        const QByteArray previous("previous save");
        writeBytes(file, previous);
        // Open descriptors of the deep folders, from the top down. Empty for the other causes, so
        // the clean-up loop then does nothing.
        std::vector<int> folders;
        const QStringList before = linesOf(Game());
        rlimit limit{};
        // The present limit is kept so that it can be put back after the write.
        getrlimit(RLIMIT_FSIZE, &limit);
        if (cause == "missing") {
            file = dir.filePath(QStringLiteral("gone/game.QZV"));
        } else if (cause == "refused") {
            if (geteuid() == 0) {
                // Permissions don't hold the superuser back; a file system that
                // takes no files does.
                file = QStringLiteral("/sys/game.QZV");
            } else {
                // The owner may still list and enter the folder but not create files in it.
                QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            }
        } else if (cause == "long") {
            // Made one step at a time from the step before: the whole path is
            // more than the system takes at once.
            QString deep = dir.path();
            folders.push_back(::open(QFile::encodeName(deep).constData(), O_RDONLY | O_DIRECTORY));
            // Each pass adds a slash and 200 bytes. If the folder's own path has 30 bytes and
            // PATH_MAX is 4096, 20 passes give 4050 and the 21st gives 4251, which ends the loop.
            while (QFile::encodeName(deep).size() < PATH_MAX) {
                // Named relative to the last descriptor, so the system is handed just one short
                // name at a time.
                QVERIFY(::mkdirat(folders.back(), DeepName.constData(), 0700) == 0);
                folders.push_back(
                    ::openat(folders.back(), DeepName.constData(), O_RDONLY | O_DIRECTORY));
                QVERIFY(folders.back() >= 0);
                deep += QLatin1Char('/') + QString::fromLatin1(DeepName);
            }
            file = deep + QStringLiteral("/game.QZV");
        } else {
            // The disk fills after a few bytes.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = limit;
            // Only the soft limit is lowered. The hard one stays, so the process may raise the
            // soft limit again without special rights.
            small.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        WriteSaveFile(file);
        // Put back straight after the write, since the limit holds for all files of the process,
        // including any the test run itself writes.
        setrlimit(RLIMIT_FSIZE, &limit);
        // The deep folders go from the deepest up, each through the one above.
        for (std::size_t level = folders.size(); level-- > 0;) {
            // The deepest folder holds no other, so the first pass only closes it. Each later pass
            // removes the folder below, which is empty by then.
            if (level + 1 < folders.size())
                ::unlinkat(folders[level], DeepName.constData(), AT_REMOVEDIR);
            ::close(folders[level]);
        }
        // Without the right to write, the temporary folder could not be cleared away when dir is
        // destroyed.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(scripted().boxes.size(), 1);
        // The " : " after the number belongs to the match, so a longer number that merely begins
        // with the same digits would fail.
        QVERIFY2(scripted().boxes[0].text.startsWith(QStringLiteral("Возникла непредвиденная "
                                                                    "ошибка № ") +
                                                     QString::number(number) + " : "),
                 qPrintable(scripted().boxes[0].text));
        // For the full disk this is the very path being written, so a save that fails halfway must
        // not have touched the old file.
        QCOMPARE(readBytes(dir.filePath(QStringLiteral("game.QZV"))), previous);
        QCOMPARE(linesOf(Game()), before);
    }

    // The folder is swapped for another while the save is being written: the
    // save and its chronicle both land in the folder that was opened.
    void aSwappedFolderKeepsThePairTogether() {
        QTemporaryDir dir;
        // Static, because the hook below captures nothing and can reach only names that outlive
        // the stack frame.
        static QString folder, away;
        folder = dir.filePath(QStringLiteral("SAVE"));
        away = dir.filePath(QStringLiteral("away"));
        QVERIFY(QDir().mkpath(folder));
        // Once the writing is done, the folder is moved away and an empty one takes its name. If
        // the move fails, no new folder is made.
        SetSavePointHook([](SavePoint point) {
            if (point == SavePoint::AfterWriting && QDir().rename(folder, away))
                QDir().mkpath(folder);
        });
        WriteSaveFile(folder + QStringLiteral("/game.QZV"));
        // Removed before the checks, so that a failing one does not leave the hook in place for
        // later saves.
        SetSavePointHook(nullptr);
        QVERIFY(scripted().boxes.isEmpty());
        // A save that went by the path again after the swap would leave one of its files here.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(away).entryList(QDir::Files),
                 (QStringList{QStringLiteral("game.QZL"), QStringLiteral("game.QZV")}));
    }

    // A system error of 0 means that the system gave no reason. The stage and the folder then
    // decide: 61 if the write fell short, 76 if the folder is gone, and 75 otherwise.
    void errorNumbers_data() {
        QTest::addColumn<int>("systemError");
        QTest::addColumn<bool>("atWrite");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<int>("number");
        QTest::newRow("no space") << ENOSPC << true << true << 61;
        QTest::newRow("quota") << EDQUOT << true << true << 61;
        QTest::newRow("permission") << EACCES << false << true << 75;
        QTest::newRow("read-only file system") << EROFS << false << true << 75;
        QTest::newRow("no such folder") << ENOENT << false << false << 76;
        QTest::newRow("a path too long") << ENAMETOOLONG << false << true << 64;
        QTest::newRow("silent, folder gone") << 0 << false << false << 76;
        QTest::newRow("silent open") << 0 << false << true << 75;
        QTest::newRow("silent short write") << 0 << true << true << 61;
    }
    // Checks the mapping alone, for errors such as a quota or a read-only file system that
    // failedWritesReportTheirCause does not provoke.
    void errorNumbers() {
        QFETCH(int, systemError);
        QFETCH(bool, atWrite);
        QFETCH(bool, folderExists);
        QFETCH(int, number);
        QCOMPARE(SaveErrorNumber(systemError, atWrite, folderExists), number);
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so its generated moc
// code has to be included after it.
QTEST_MAIN(TestSaveFile)

#include "test_saveFile.moc"
