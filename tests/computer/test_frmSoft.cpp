// The software window: its captions from the levels, installing and refusing
// from its labels, and the real window opened from the main window.
#include "computer/frmSoft.h"
#include "computer/hardware.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "tableControls.h"
#include "ui/pictureBox.h"

namespace {

// What Windows 3.1 needs: the first rung of the processor, memory, video card and disk.
void buildFirstComputer() {
    // False means no purchase, so the player's money plays no part. The four levels of 1 meet the
    // needs of the first system exactly, and lowering any one of them makes its installation fail.
    for (qint16 slot : {CPU, RAM, VIDEO, HDD})
        SetHardware(slot, 1, False);
}

} // namespace

class TestFrmSoft : public GameTest {
    Q_OBJECT
public:
    TestFrmSoft() : GameTest(From::StoppedGame) {}

private slots:
    void captions_data() {
        // The level column is what is installed now, while the caption column is what the label
        // should offer next. The two differ by one rung until the top is reached.
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        const QStringList start = {"ОС - Microsoft Windows 3.1",       "Антивирус - Doctor Web",
                                   "Прог-е - Borland Pascal 7.0",      "Графика - Microsoft Paint",
                                   "Интернет - Internet Explorer 3.0", "Игра - DOOM-II"};
        // At level 0 each label names rung 1 of its category, the one a click would install, and
        // stays enabled.
        for (int category = 0; category < 6; ++category)
            QTest::addRow("category %d at the start", category)
                << category << 0 << start[category] << true;
        QTest::newRow("after DOOM-II") << 5 << 1 << "Игра - Duke 3 for MSDOS" << true;
        // Each pair holds the highest level of a category and the caption expected there. With no
        // next rung to offer, the label names the installed one and is disabled: games at level 6
        // show rung 6, not a seventh.
        const QList<std::pair<int, QString>> top = {
            {8, "ОС - Unix Professional"}, {4, "Антивирус - AVP 3.5 Gold for Servers"},
            {5, "Прог-е - Assembler PRO"}, {4, "Графика - 3D DesignStudio 2001"},
            {5, "Интернет - Opera 5.1"},   {6, "Игра - Quake III Arena"},
        };
        for (int category = 0; category < 6; ++category)
            QTest::addRow("category %d at its top", category)
                << category << top[category].first << top[category].second << false;
    }
    void captions() {
        QFETCH(int, category);
        QFETCH(int, level);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        // The level is written straight into the game state, which skips the prerequisite check.
        // Nothing tells the window about it, so Form_Load is called by hand below to work out the
        // captions again.
        Game().SoftLevel[std::size_t(category)] = qint16(level);
        frmSoft& window = Form<frmSoft>();
        window.Form_Load();
        QCOMPARE(control<QLabel>(window, "cmdUpgrade", int(std::size_t(category)))->text(),
                 caption);
        // An unmet prerequisite never disables a label: nothing is installed here.
        QCOMPARE(control<QLabel>(window, "cmdUpgrade", int(std::size_t(category)))->isEnabled(),
                 enabled);
        // Loading the window must only read the levels. A box here would mean that a prerequisite
        // was checked before the player clicked anything.
        QVERIFY(scripted().boxes.isEmpty());
    }

    void look() {
        frmSoft& window = Form<frmSoft>();
        QCOMPARE(window.windowTitle(), QStringLiteral("Софт"));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.size(), QSize(281, 193));
        QVERIFY(!window.background()->picture().isNull());
        QCOMPARE(control<QLabel>(window, "cmdUpgraded")->text(),
                 QStringLiteral("А Вы удалили MS DOS 1.0?"));
        QCOMPARE(control<QLabel>(window, "Label4")->text(),
                 control<QLabel>(window, "cmdUpgraded")->text());
        QCOMPARE(textColour(control<QLabel>(window, "Label4")), QColor(Qt::black));
        // Label4 repeats the heading in black, two pixels right and two down, which makes it the
        // heading's shadow. Text and offset are compared with cmdUpgraded itself, so the pair has
        // to change together.
        QCOMPARE(control<QLabel>(window, "Label4")->pos() -
                     control<QLabel>(window, "cmdUpgraded")->pos(),
                 QPoint(2, 2));
        QCOMPARE(control<QLabel>(window, "Command8")->text(), QStringLiteral("Назад"));
        // Every control lies inside the window.
        for (QLabel* label : controlRow<QLabel, SoftCategoryCount>(window, "cmdUpgrade"))
            QVERIFY(window.rect().contains(label->geometry()));
        QVERIFY(window.rect().contains(control<QLabel>(window, "Command8")->geometry()));
        // The category captions are dark, under a light heading.
        for (QLabel* label : controlRow<QLabel, SoftCategoryCount>(window, "cmdUpgrade"))
            QVERIFY2(textColour(label).lightness() < 96, qPrintable(label->objectName()));
        // Lightness runs from 0 to 255. The limits of 96 for the captions and 192 for the heading
        // leave room for small colour changes but still catch a swap of dark and light.
        QVERIFY(textColour(control<QLabel>(window, "cmdUpgraded")).lightness() > 192);
    }

    void clickInstallsOrRefuses_data() {
        QTest::addColumn<bool>("hardware");
        QTest::newRow("with the hardware Windows 3.1 needs") << true;
        QTest::newRow("without a processor") << false;
    }
    void clickInstallsOrRefuses() {
        QFETCH(bool, hardware);
        // Both rows start from a computer that is good enough. The refused row then takes away the
        // processor alone, so a single missing need has to be enough for the refusal.
        buildFirstComputer();
        if (!hardware)
            SetHardware(CPU, 0, False);
        frmSoft& window = Form<frmSoft>();
        // While the refusal is open, something else reaches its top.
        if (!hardware)
            scripted().answerBox(MsgAnswer::Ok, 0, [] { Game().SoftLevel[GAMES] = 6; });
        // The refusal box opens inside this call, so its answer has to be queued before it. The
        // handler takes the category as its index, just as the labels are indexed.
        window.cmdUpgrade_Click(OS);
        frmMain& main = Form<frmMain>();
        if (hardware) {
            QVERIFY(scripted().boxes.isEmpty());
            QCOMPARE(labelOf(main, "lblOs")->text(), QStringLiteral("Microsoft Windows 3.1"));
            // Installing rung 1 moves the caption on to rung 2 without another Form_Load from the
            // test, so the click itself must refresh the window.
            QCOMPARE(control<QLabel>(window, "cmdUpgrade", int(OS))->text(),
                     QStringLiteral("ОС - Microsoft Windows 95"));
        } else {
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().title, QStringLiteral("Ну у Вас и запросы..."));
            QCOMPARE(scripted().boxes.first().text,
                     QStringLiteral("Слабая машинка!!!! Нужен 486 DX2-66, 850 Mb IDE, 8 Mb RAM, "
                                    "S3 Trio 64V+"));
            QCOMPARE(labelOf(main, "lblOs")->text(), QStringLiteral("Нет вооще"));
            // A refusal leaves the level at 0, so the label goes on offering the same system and
            // can be clicked again after an upgrade.
            QCOMPARE(Game().SoftLevel[OS], qint16(0));
            QCOMPARE(control<QLabel>(window, "cmdUpgrade", int(OS))->text(),
                     QStringLiteral("ОС - Microsoft Windows 3.1"));
            QVERIFY(control<QLabel>(window, "cmdUpgrade", int(OS))->isEnabled());
            // The refused click refreshed the window all the same.
            QCOMPARE(control<QLabel>(window, "cmdUpgrade", int(GAMES))->text(),
                     QStringLiteral("Игра - Quake III Arena"));
            QVERIFY(!control<QLabel>(window, "cmdUpgrade", int(GAMES))->isEnabled());
        }
    }

    void realWindowInstallsWithMouseAndKeyboard() {
        buildFirstComputer();
        frmMain& main = Form<frmMain>();
        QString gamesCaption;
        // The callback is registered before the click on cmdSoft because that click does not
        // return until the window closes. The cast to a reference throws if some other window was
        // opened.
        scripted().onModal([&](QWidget& opened) {
            auto& window = dynamic_cast<frmSoft&>(opened);
            QTest::mouseClick(control<QLabel>(window, "cmdUpgrade", int(OS)), Qt::LeftButton);
            // The system goes in first because the first game needs Windows 3.1. In the opposite
            // order the game would be refused with a box, and the check for no boxes at the end
            // would fail.
            control<QLabel>(window, "cmdUpgrade", int(GAMES))->setFocus();
            QTest::keyClick(control<QLabel>(window, "cmdUpgrade", int(GAMES)), Qt::Key_Return);
            // The caption is copied out while the window is still open and is compared after it
            // has closed. It should already offer rung 2, since the Return key has just installed
            // rung 1.
            gamesCaption = control<QLabel>(window, "cmdUpgrade", int(GAMES))->text();
            // Space on the back label closes the window, which lets the click on cmdSoft return
            // and the test go on.
            QTest::keyClick(control<QLabel>(window, "Command8"), Qt::Key_Space);
        });
        QTest::mouseClick(buttonOf(main, "cmdSoft"), Qt::LeftButton);
        QCOMPARE(scripted().modalsShown, QStringList{"frmSoft"});
        QVERIFY(Form<frmSoft>().isHidden());
        QCOMPARE(labelOf(main, "lblOs")->text(), QStringLiteral("Microsoft Windows 3.1"));
        QCOMPARE(labelOf(main, "lblGames")->text(), QStringLiteral("DOOM-II"));
        QCOMPARE(gamesCaption, QStringLiteral("Игра - Duke 3 for MSDOS"));
        QVERIFY(scripted().boxes.isEmpty());
    }

    void menuItemOpensTheWindowRefreshed() {
        frmSoft& window = Form<frmSoft>();
        // The level changes after the window has been created, so a caption worked out at creation
        // would be stale. Level 5 is the top browser, hence the caption names the installed one.
        Game().SoftLevel[BROWSER] = 5; // as a loaded game leaves it
        QString browser;
        // The caption is read through the window fetched at the start, so the test relies on the
        // menu opening that same window. Escape then closes it, or the trigger call below would
        // not return.
        scripted().onModal([&](QWidget&) {
            browser = control<QLabel>(window, "cmdUpgrade", int(BROWSER))->text();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        QAction* item = mainMenuItem(QStringLiteral("Игра"), QStringLiteral("Установка ПО"));
        // The item is looked up by its menu and its caption. Checking it first turns a renamed
        // entry into a plain failure instead of a null pointer call.
        QVERIFY(item);
        item->trigger();
        QCOMPARE(scripted().modalsShown, QStringList{"frmSoft"});
        QCOMPARE(browser, QStringLiteral("Интернет - Opera 5.1"));
        QVERIFY(window.isHidden());
    }
};

QTEST_MAIN(TestFrmSoft)
#include "test_frmSoft.moc"
