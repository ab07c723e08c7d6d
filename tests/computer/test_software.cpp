// Installing software: every prerequisite row at its boundary, the equality
// row, rungs outside the catalogue, and the main window's label of each category.
#include "computer/software.h"
#include "rulesFixture.h"
#include "ui/language.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace {

// One prerequisite read from a data row. The index points into the hardware or the software levels
// depending on the first flag, and exactly asks for that very level instead of at least that
// level.
struct Need {
    bool hardware;
    int index;
    bool exactly;
    int value;
};

// Reads "CPU>=1 OS=8 ..." into needs.
QList<Need> parseNeeds(const QString& text) {
    // The position of a name in this list is used directly as its hardware slot, so the order must
    // stay that of slots 0 to 3.
    static const QStringList hardware = {"CPU", "RAM", "VIDEO", "HDD"};
    QList<Need> needs;
    // The anchors make the whole part match, so a mistyped need cannot be read by halves. "CPU>=1"
    // splits into the name CPU, the sign >= and the value 1.
    const QRegularExpression form(QStringLiteral("^(\\w+)(>=|=)(\\d+)$"));
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto match = form.match(part);
        // A malformed row stops the run here in a debug build, before its empty captures could
        // turn into a need with index -1.
        Q_ASSERT(match.hasMatch());
        const QString what = match.captured(1);
        // "VIDEO>=2" becomes hardware slot 2 with a minimum of 2, and "OS=8" becomes software
        // category 0 at exactly 8. OS is the one software name the rows use, so any other name is
        // looked up as hardware.
        needs.append({what != "OS", what == "OS" ? 0 : int(hardware.indexOf(what)),
                      match.captured(2) == "=", match.captured(3).toInt()});
    }
    return needs;
}

// The result is a reference into the live game state, so assigning to it or subtracting from it
// changes the level directly, with no installation and no prerequisite check.
qint16& levelOf(const Need& need) {
    return need.hardware ? Game().HardLevel[std::size_t(need.index)]
                         : Game().SoftLevel[std::size_t(need.index)];
}

void clearComputer() {
    Game().HardLevel.fill(0);
    Game().SoftLevel.fill(0);
}

// Nothing installed but what the needs ask for, each just met.
void meetJust(const QList<Need>& needs) {
    // Clearing first matters: a level left over from an earlier set of needs could satisfy
    // something the current row forgot to list.
    clearComputer();
    for (const Need& need : needs)
        levelOf(need) = qint16(need.value);
}

} // namespace

class TestSoftware : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetRules();
        // The order counts. The clock is stopped so that game time cannot interfere, the levels
        // are cleared after the start so that nothing the new game sets survives, and the records
        // are emptied last so that only the test's own boxes are counted.
        startGame();
        View().stopClock();
        clearComputer();
        scripted().clearRecords();
    }
    void cleanup() { QVERIFY(scriptUsedUp()); }

    void prerequisites_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("needs");
        QTest::addColumn<QString>("message");
        // The shared opening of the hardware refusals. Each system row adds its own list of parts,
        // and the full text is compared.
        const QString weak = QStringLiteral("Слабая машинка!!!! Нужен ");
        // The needs column drives the levels and the message column is plain expected text.
        // Neither is derived from the other, so a changed rule has to be updated in both.
        QTest::newRow("OS 1") << 0 << 1 << "Microsoft Windows 3.1"
                              << "CPU>=1 RAM>=1 VIDEO>=1 HDD>=1"
                              << weak + "486 DX2-66, 850 Mb IDE, 8 Mb RAM, S3 Trio 64V+";
        QTest::newRow("OS 2") << 0 << 2 << "Microsoft Windows 95"
                              << "CPU>=2 RAM>=1 VIDEO>=1 HDD>=1"
                              << weak + "Pentium 133, 850 Mb IDE, 8 Mb RAM, S3 Trio 64V+";
        QTest::newRow("OS 3") << 0 << 3 << "Microsoft Windows 98"
                              << "CPU>=2 RAM>=2 VIDEO>=1 HDD>=2"
                              << weak + "Pentium 133, 1.3 Gb IDE, 16 Mb RAM, S3 Trio 64V+";
        QTest::newRow("OS 4") << 0 << 4 << "Microsoft Windows Millenium"
                              << "CPU>=3 RAM>=2 VIDEO>=1 HDD>=3"
                              << weak + "Celeron 300A, 4.8 Gb IDE, 32 Mb RAM, S3 Trio 64V+";
        QTest::newRow("OS 5") << 0 << 5 << "Microsoft Windows NT4"
                              << "CPU>=3 RAM>=2 VIDEO>=1 HDD>=3"
                              << weak + "Celeron 300A, 4.8 Gb IDE, 32 Mb RAM, S3 Trio 64V+";
        QTest::newRow("OS 6") << 0 << 6 << "Microsoft Windows 2000"
                              << "CPU>=4 RAM>=3 VIDEO>=2 HDD>=3"
                              << weak + "Intel Pentium II 350 MHz MMX,10 Gb IDE, 64 Mb RAM, "
                                        "nVidia Riva 128";
        QTest::newRow("OS 7") << 0 << 7 << "Linux (Last Version)"
                              << "CPU>=3 RAM>=2 VIDEO>=1 HDD>=3"
                              << weak + "Celeron 300A, 10 Gb IDE, 32 Mb RAM, S3 Trio 64V+";
        QTest::newRow("OS 8") << 0 << 8 << "Unix Professional"
                              << "CPU>=5 RAM>=3 VIDEO>=3 HDD>=4"
                              << weak + "Intel Pentium III 650 MHz SSE2, 32 Gb EIDE, 64 Mb RAM, "
                                        "nVidia Riva TNT";
        QTest::newRow("ANTIVIRUS 1") << 1 << 1 << "Doctor Web"
                                     << "OS>=1"
                                     << "Установи Windows 3.1!!!!";
        QTest::newRow("ANTIVIRUS 2") << 1 << 2 << "Antivirial Toolkit Pro"
                                     << "OS>=2"
                                     << "Установи Windows 95!!!!";
        QTest::newRow("ANTIVIRUS 3") << 1 << 3 << "Norton Anti-Virus 2001"
                                     << "OS>=6"
                                     << "Установи Windows 2000!!!!";
        QTest::newRow("ANTIVIRUS 4") << 1 << 4 << "AVP 3.5 Gold for Servers"
                                     << "OS>=6"
                                     << "Установи Windows 2000!!!!";
        QTest::newRow("PROGRAMMING 1") << 2 << 1 << "Borland Pascal 7.0"
                                       << "OS>=1"
                                       << "Установи Windows 3.1!!!!";
        QTest::newRow("PROGRAMMING 2") << 2 << 2 << "Microsoft Visual Basic"
                                       << "OS>=2"
                                       << "Установи Windows 95!!!!";
        QTest::newRow("PROGRAMMING 3") << 2 << 3 << "Borland Delphi 5.0"
                                       << "OS>=3"
                                       << "Установи Windows 98!!!!";
        QTest::newRow("PROGRAMMING 4") << 2 << 4 << "Microsoft Visual C++"
                                       << "OS>=5"
                                       << "Установи Windows NT4!!!!";
        // The one row with an exact need. One level short is 7, which the loop in prerequisites
        // tries and expects to be refused; levels above 8 are covered by equalityIsNotAMinimum.
        QTest::newRow("PROGRAMMING 5, Unix only") << 2 << 5 << "Assembler PRO"
                                                  << "OS=8"
                                                  << "Установи UNIX!!!!";
        QTest::newRow("GRAPHIC 1") << 3 << 1 << "Microsoft Paint"
                                   << "OS>=2"
                                   << "Установи Windows 95!!!!";
        QTest::newRow("GRAPHIC 2") << 3 << 2 << "Adobe Photoshop 6.0"
                                   << "OS>=3 VIDEO>=2"
                                   << "Установи Windows 98 и nVidia Riva TNT!!!!";
        QTest::newRow("GRAPHIC 3") << 3 << 3 << "3D Studio MAX 4"
                                   << "OS>=3 VIDEO>=4"
                                   << "Установи Windows 98 и nVidia Riva TNT2!!!!";
        QTest::newRow("GRAPHIC 4") << 3 << 4 << "3D DesignStudio 2001"
                                   << "OS>=3 VIDEO>=5"
                                   << "Установи Windows 98 и nVidia GeForce 256!!!!";
        QTest::newRow("BROWSER 1") << 4 << 1 << "Internet Explorer 3.0"
                                   << "OS>=2"
                                   << "Установи Windows 95";
        QTest::newRow("BROWSER 2") << 4 << 2 << "Internet Explorer 4.0"
                                   << "OS>=2"
                                   << "Установи Windows 95";
        QTest::newRow("BROWSER 3") << 4 << 3 << "Internet Explorer 5.0"
                                   << "OS>=3"
                                   << "Установи Windows 98";
        QTest::newRow("BROWSER 4") << 4 << 4 << "Netscape Navigator"
                                   << "OS>=3"
                                   << "Установи Windows 98";
        // Needs do not rise steadily with the level: this top browser is content with system 2,
        // while rungs 3 and 4 ask for 3. Each row therefore carries its own boundary.
        QTest::newRow("BROWSER 5") << 4 << 5 << "Opera 5.1"
                                   << "OS>=2"
                                   << "Установи Windows 95";
        QTest::newRow("GAMES 1") << 5 << 1 << "DOOM-II"
                                 << "OS>=1"
                                 << "Установи Windows 3.1";
        QTest::newRow("GAMES 2") << 5 << 2 << "Duke 3 for MSDOS"
                                 << "OS>=1"
                                 << "Установи Windows 3.1";
        QTest::newRow("GAMES 3") << 5 << 3 << "Quake I"
                                 << "OS>=2"
                                 << "Установи Windows 95";
        QTest::newRow("GAMES 4") << 5 << 4 << "Quake II"
                                 << "OS>=3"
                                 << "Установи Windows 98";
        QTest::newRow("GAMES 5") << 5 << 5 << "Half-Life"
                                 << "OS>=3"
                                 << "Установи Windows 98";
        QTest::newRow("GAMES 6") << 5 << 6 << "Quake III Arena"
                                 << "OS>=3"
                                 << "Установи Windows 98";
    }
    // Each need is tried one level short with every other need just met, then
    // all of them just met, with nothing else installed.
    void prerequisites() {
        QFETCH(int, category);
        QFETCH(int, level);
        QFETCH(QString, name);
        QFETCH(QString, needs);
        QFETCH(QString, message);
        const QList<Need> list = parseNeeds(needs);
        // The label is held by reference, so the comparisons below see whatever InstallSoftware
        // has shown since, without fetching it again.
        const QString& label = shown().software.at(std::size_t(category));
        // Each pass spoils one need. For system 2 the first pass sets the processor to 1 instead
        // of 2 and keeps memory, video card and disk at 1, so the refusal can come from the
        // processor alone.
        for (int short_ = 0; short_ < list.size(); ++short_) {
            meetJust(list);
            levelOf(list[short_]) -= 1;
            // A marker text that no catalogue entry uses. If it is still there after the refusal,
            // the label was not touched at all, not even rewritten with the old name.
            View().showSoftware(qint16(category), QStringLiteral("before"));
            // The records are emptied in each pass because the count of one box below would
            // otherwise include the boxes of earlier passes.
            scripted().clearRecords();
            scripted().answerBox(MsgAnswer::Ok);
            QCOMPARE(InstallSoftware(qint16(category), qint16(level)), False);
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().title, QStringLiteral("Ну у Вас и запросы..."));
            QCOMPARE(scripted().boxes.first().text, message);
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Information);
            QCOMPARE(label, QStringLiteral("before"));
            QCOMPARE(Game().SoftLevel[std::size_t(category)], qint16(0));
        }
        // The last pass left one need a level short, so the levels are built again before the
        // installation that must succeed.
        meetJust(list);
        scripted().clearRecords();
        // The category itself still stands at 0 here, so even the top rung installs directly,
        // without the lower ones.
        QCOMPARE(InstallSoftware(qint16(category), qint16(level)), True);
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(label, name);
        QCOMPARE(Game().SoftLevel[std::size_t(category)], qint16(level));
    }

    void prerequisitesInEnglish_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("message");
        QTest::newRow("OS 6, hardware")
            << 0 << 6
            << "Wimpy machine!!!! Needs an Intel Pentium II 350 MHz MMX,10 Gb IDE, 64 Mb RAM, "
               "nVidia Riva 128";
        QTest::newRow("GRAPHIC 2, a system and a card")
            << 3 << 2 << "Install Windows 98 and nVidia Riva TNT!!!!";
        QTest::newRow("GAMES 1, a system") << 5 << 1 << "Install Windows 3.1";
    }
    // The rules keep the design's message; the box shows it in the language shown.
    void prerequisitesInEnglish() {
        QFETCH(int, category);
        QFETCH(int, level);
        QFETCH(QString, message);
        SetGameLanguage(Language::English);
        // The language outlives a single test, so it is put back by a guard that also runs when a
        // comparison fails and leaves the function early.
        const auto russianAgain = qScopeGuard([] { SetGameLanguage(Language::Russian); });
        scripted().answerBox(MsgAnswer::Ok);
        // The levels are all 0 after init, so each need of the row is unmet. Photoshop lacks both
        // the system and the video card, and the player still gets one box that names the two
        // together.
        QCOMPARE(InstallSoftware(qint16(category), qint16(level)), False);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("My, aren't we demanding..."));
        QCOMPARE(scripted().boxes.first().text, message);
        QCOMPARE(Game().SoftLevel[std::size_t(category)], qint16(0));
    }

    void equalityIsNotAMinimum() {
        Game().SoftLevel[OS] = 9; // above Unix: only a corrupted level reads so
        scripted().answerBox(MsgAnswer::Ok);
        // Read as a minimum, 9 >= 8 would let this through. The refusal shows that the rule
        // compares for equality.
        QCOMPARE(InstallSoftware(PROGRAMMING, 5), False);
        QCOMPARE(scripted().boxes.first().text, QStringLiteral("Установи UNIX!!!!"));
    }

    void systemsAreNumbersNotNames_data() {
        QTest::addColumn<int>("os");
        QTest::newRow("Linux") << 7;
        QTest::newRow("Unix") << 8;
    }
    // The later systems meet what Windows 2000 meets, whatever their kind.
    void systemsAreNumbersNotNames() {
        QFETCH(int, os);
        // Only the system's level is set and the hardware stays at 0. Programs that ask just for a
        // system do not check again the parts that system needed.
        Game().SoftLevel[OS] = qint16(os);
        // This antivirus asks for system 6 and the browser below for system 2. Levels 7 and 8 pass
        // both as plain numbers, whether the system is Linux or Unix.
        QCOMPARE(InstallSoftware(ANTIVIRUS, 4), True);
        QCOMPARE(InstallSoftware(BROWSER, 5), True);
        QVERIFY(scripted().boxes.isEmpty());
    }

    void rungOutsideTheCatalogueIsRefusedSilently_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("level");
        // The rows stand just outside each edge: categories run from 0 to 5, systems end at 8,
        // antivirus programs at 4 and games at 6.
        QTest::newRow("negative category") << -1 << 0;
        QTest::newRow("no seventh category") << 6 << 0;
        QTest::newRow("above the top system") << 0 << 9;
        QTest::newRow("above the top antivirus") << 1 << 5;
        QTest::newRow("above the top game") << 5 << 7;
        QTest::newRow("negative level") << 0 << -1;
    }
    void rungOutsideTheCatalogueIsRefusedSilently() {
        QFETCH(int, category);
        QFETCH(int, level);
        // Everything is met, so only the catalogue can refuse.
        Game().HardLevel = {10, 7, 7, 7, 6, 6, 6, 6, 4};
        // The other categories stand at 1, not 0, so a refusal that wrongly cleared a level would
        // be caught by the comparison below.
        Game().SoftLevel = {8, 1, 1, 1, 1, 1};
        QCOMPARE(InstallSoftware(qint16(category), qint16(level)), False);
        // Unlike SetHardware, which reports a rung outside the catalogue in an error box,
        // InstallSoftware returns False and shows nothing. The caller has just the result to go
        // by.
        QVERIFY(scripted().boxes.isEmpty());
        const std::array<qint16, 6> unchanged{8, 1, 1, 1, 1, 1};
        QCOMPARE(Game().SoftLevel, unchanged);
    }

    void nothingNeedsNothing() {
        for (qint16 category = 0; category < 6; ++category) {
            // Level 3 and the marker text make the removal visible in both the state and the
            // label, since each has to change.
            Game().SoftLevel[std::size_t(category)] = 3;
            View().showSoftware(category, QStringLiteral("before"));
            // Category 0 goes first, so from the second pass on no system is installed and the
            // hardware is empty too. Level 0 must still be accepted, which makes it a way to
            // remove software at any time.
            QCOMPARE(InstallSoftware(category, 0), True);
            QCOMPARE(shown().software.at(std::size_t(category)), QStringLiteral("Нет вооще"));
            QCOMPARE(Game().SoftLevel[std::size_t(category)], qint16(0));
        }
        QVERIFY(scripted().boxes.isEmpty());
    }
};

QTEST_MAIN(TestSoftware)
#include "test_software.moc"
