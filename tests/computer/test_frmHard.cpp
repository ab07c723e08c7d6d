// The hardware window: its captions from the levels, its purchases and
// refusals, its refresh on a hidden window, and the real window opened from
// the main window and used with the mouse and the keyboard.
#include "computer/frmHard.h"
#include "computer/hardware.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "tableControls.h"
#include "ui/clickLabel.h"
#include "ui/pictureBox.h"

#include <QAccessible>

// Sets levels and money in the running game, drives the hardware window, and reads the results
// from its labels and from the main window. Most tests call Form_Load or cmdUpggrade_Click
// directly on a hidden window; the last two open it from the main window and act inside a handler
// that runs while it is open. A label offers the rung above the owned level, or the top rung,
// disabled, once that is owned. Answers to boxes and dialogs must be scripted before the call that
// opens them.
class TestFrmHard : public GameTest {
    Q_OBJECT
public:
    TestFrmHard() : GameTest(From::StoppedGame) {}

private slots:
    // Qt Test calls this once, before the first test. Without it the labels would not be announced
    // as buttons, which the look test checks.
    void initTestCase() { InstallClickLabelAccessibility(); }

    // Every test starts before the window has been created, let alone shown.
    void refreshWorksOnAWindowNeverShown() {
        // Must come before Form<frmHard>(), which creates the window if there is none.
        QVERIFY(!LoadedForm<frmHard>());
        SetHardware(PRINTER, 4, False);
        frmHard& window = Form<frmHard>();
        window.Form_Load();
        QVERIFY(window.isHidden());
        // Level 4 is the printer's top, so there is no next rung to offer: the label keeps the top
        // rung with its price, and being disabled is what tells that it is owned.
        QCOMPARE(control<QLabel>(window, "cmdUpggrade", int(PRINTER))->text(),
                 QStringLiteral("Принтер - Lexmark T610 - $1000"));
        QVERIFY(!control<QLabel>(window, "cmdUpggrade", int(PRINTER))->isEnabled());
        // A breakdown knocks the slot back to nothing and refreshes the window.
        SetHardware(PRINTER, 0, False);
        // The label must be switched on again as well as renamed: at level 0 it offers rung 1 for
        // $50.
        window.Form_Load();
        QCOMPARE(control<QLabel>(window, "cmdUpggrade", int(PRINTER))->text(),
                 QStringLiteral("Принтер - Epson LX400 - $50"));
        QVERIFY(control<QLabel>(window, "cmdUpggrade", int(PRINTER))->isEnabled());
        QVERIFY(window.isHidden());
        QVERIFY(scripted().boxes.isEmpty());
    }

    void captions_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        // With level 0 in a slot the label shows rung 1 and its price, not the empty rung.
        const QStringList start = {
            "Процессор - 486 DX2-66 MHz - $25", "ОЗУ - 8 Mb - $10",
            "Видеокарта - S3 Trio 1 Mb - $8",   "Винчестер - 850 Mb IDE - $40",
            "CD-ROM - 4x Speed - $8",           "Модем - 9600 bps - $10",
            "Звук - 22 kHz 8 bit ESS - $5",     "Сканер - Agfa Home-4 Manual - $20",
            "Принтер - Epson LX400 - $50",
        };
        for (int slot = 0; slot < 9; ++slot)
            QTest::addRow("slot %d at the start", slot) << slot << 0 << start[slot] << true;
        // The caption is the same as at level 10, since both show the top rung. Just the enabled
        // state tells "can be bought" from "already owned", so this row guards against disabling
        // the label one level too early.
        QTest::newRow("processor one rung below its top")
            << 0 << 9 << "Процессор - Intel Pentium 4 1500 MHz - $620" << true;
        // The position in the list is the slot, and the number in each pair is that slot's top
        // level.
        const QList<std::pair<int, QString>> top = {
            {10, "Процессор - Intel Pentium 4 1500 MHz - $620"},
            {7, "ОЗУ - 512 Mb DDR SDRAM - $700"},
            {7, "Видеокарта - 3DFX Voodoo V 64 Mb 6 GPU - $250"},
            {7, "Винчестер - 80 Gb 15000 rpm FC 2GB/S - $650"},
            {6, "CD-ROM - 4x/2x/8x Speed DVD-RW - $850"},
            {6, "Модем - DVB 2 Mb/s Satelette Device - $600"},
            {6, "Звук - 90 kHz 32 bit 3D Hardware Mixer Device - $250"},
            {6, "Сканер - ProfScan S450 A0 14000 dpi SCSI - $1450"},
            {4, "Принтер - Lexmark T610 - $1000"},
        };
        for (int slot = 0; slot < 9; ++slot)
            QTest::addRow("slot %d at its top", slot)
                << slot << top[slot].first << top[slot].second << false;
    }
    void captions() {
        QFETCH(int, slot);
        QFETCH(int, level);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        // Set before Form_Load, which reads the level when it fills the labels.
        SetHardware(qint16(slot), qint16(level), False);
        frmHard& window = Form<frmHard>();
        window.Form_Load();
        QCOMPARE(control<QLabel>(window, "cmdUpggrade", int(std::size_t(slot)))->text(), caption);
        QCOMPARE(control<QLabel>(window, "cmdUpggrade", int(std::size_t(slot)))->isEnabled(),
                 enabled);
        // Short money never disables a label.
        QCOMPARE(Game().Money, 15);
        QVERIFY(scripted().boxes.isEmpty());
    }

    void look() {
        // Form_Load is not called in this test, yet the processor caption is checked at the end:
        // getting a new window has to fill the labels by itself.
        frmHard& window = Form<frmHard>();
        QCOMPARE(window.windowTitle(), QStringLiteral("Железо"));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.size(), QSize(233, 305));
        QVERIFY(!window.background()->picture().isNull());
        QCOMPARE(control<QLabel>(window, "Label3")->text(),
                 QStringLiteral("Железо оно и на Тайване железо"));
        // Label4 is the drop shadow of Label3: the same words in black, two pixels to the right
        // and down. A change of one text must be made in both.
        QCOMPARE(control<QLabel>(window, "Label4")->text(),
                 control<QLabel>(window, "Label3")->text());
        QCOMPARE(textColour(control<QLabel>(window, "Label4")), QColor(Qt::black));
        QCOMPARE(control<QLabel>(window, "Label4")->pos() -
                     control<QLabel>(window, "Label3")->pos(),
                 QPoint(2, 2));
        QCOMPARE(control<QLabel>(window, "Command8")->text(), QStringLiteral("Назад"));
        // The nine labels stand in slot order, 360 twips apart.
        for (std::size_t slot = 1; slot < 9; ++slot)
            QCOMPARE(control<QLabel>(window, "cmdUpggrade", int(slot))->y() -
                         control<QLabel>(window, "cmdUpggrade", int(slot - 1))->y(),
                     24);
        // The interface comes from the factory installed in initTestCase. The accessible name must
        // be the whole caption with its price, so that a screen reader tells what a press would
        // buy.
        QAccessibleInterface* item =
            QAccessible::queryAccessibleInterface(control<QLabel>(window, "cmdUpggrade", int(CPU)));
        QCOMPARE(item->role(), QAccessible::Button);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Процессор - 486 DX2-66 MHz - $25"));
    }

    void purchase_data() {
        QTest::addColumn<int>("money");
        QTest::addColumn<bool>("bought");
        // The processor is at level 1, so the click buys rung 2 for $60. Money equal to the price
        // is enough, and the purchase may leave exactly $0.
        QTest::newRow("exact money buys") << 60 << true;
        QTest::newRow("one dollar less is refused") << 59 << false;
    }
    void purchase() {
        QFETCH(int, money);
        QFETCH(bool, bought);
        SetHardware(CPU, 1, False);
        SetMoney(money);
        frmHard& window = Form<frmHard>();
        // While the refusal is open the day goes on: a slot reaches its top.
        if (!bought)
            scripted().answerBox(MsgAnswer::Ok, 0, [] { Game().HardLevel[PRINTER] = 4; });
        // With $60 the level goes from 1 to 2, the money to $0, and the label moves on to rung 3,
        // the Celeron for $90. With $59 a box opens inside this call, and the callback scripted
        // above runs before the call returns.
        window.cmdUpggrade_Click(CPU);
        frmMain& main = Form<frmMain>();
        if (bought) {
            QVERIFY(scripted().boxes.isEmpty());
            QCOMPARE(labelOf(main, "lblMoney")->text(), QStringLiteral("$0"));
            QCOMPARE(labelOf(main, "lblhard", CPU)->text(), QStringLiteral("Pentium 133 MHz"));
            QCOMPARE(control<QLabel>(window, "cmdUpggrade", int(CPU))->text(),
                     QStringLiteral("Процессор - Celeron 300A - $90"));
        } else {
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().title, QStringLiteral("Я тоже много хочу!!!"));
            QCOMPARE(scripted().boxes.first().text,
                     QStringLiteral("У вас недостаточно денег на покупку Pentium 133 MHz за $60"));
            // A refusal takes neither money nor level, and the label goes on offering the same
            // rung.
            QCOMPARE(labelOf(main, "lblMoney")->text(), QStringLiteral("$59"));
            QCOMPARE(labelOf(main, "lblhard", CPU)->text(), QStringLiteral("486 DX2-66 MHz"));
            QCOMPARE(Game().HardLevel[CPU], qint16(1));
            QCOMPARE(control<QLabel>(window, "cmdUpggrade", int(CPU))->text(),
                     QStringLiteral("Процессор - Pentium 133 MHz - $60"));
            QVERIFY(control<QLabel>(window, "cmdUpggrade", int(CPU))->isEnabled());
            // The refused click refreshed the window all the same.
            QCOMPARE(control<QLabel>(window, "cmdUpggrade", int(PRINTER))->text(),
                     QStringLiteral("Принтер - Lexmark T610 - $1000"));
            // The callback wrote the level straight into the game and did not touch the window, so
            // the disabled label comes from the refresh that follows the box.
            QVERIFY(!control<QLabel>(window, "cmdUpggrade", int(PRINTER))->isEnabled());
        }
    }

    void deathUnderTheRefusalLeavesTheWindowUnloaded() {
        // The first processor costs $25, so the click is sure to be refused and to open the box in
        // which the player dies.
        SetMoney(0);
        frmHard& window = Form<frmHard>();
        // The order of the scripted answers matters: the first closes the refusal, and the death
        // that its callback causes takes the second and then the name dialog of the new game. All
        // of this happens while cmdUpggrade_Click is still running.
        scripted().answerBox(MsgAnswer::Ok, 0, [] { SetHealth(-100); });
        scripted().answerBox(MsgAnswer::Ok); // the death message
        scriptNameDialog(QStringLiteral("Наследник"));
        window.cmdUpggrade_Click(CPU);
        QCOMPARE(scripted().boxes.size(), 2);
        QCOMPARE(Game().PlayerName, QStringLiteral("Наследник"));
        // When the click resumes after the box, its usual refresh must not load the window again
        // for the new game.
        QVERIFY(!LoadedForm<frmHard>());
        // The old reference is still used here, so unloading has to hide the window without
        // destroying the object.
        QVERIFY(window.isHidden());
        // The new game's own starting money, not the 0 set above.
        QCOMPARE(Game().Money, 15);
        // The next opening shows the new game's empty computer.
        QCOMPARE(control<QLabel>(Form<frmHard>(), "cmdUpggrade", int(CPU))->text(),
                 QStringLiteral("Процессор - 486 DX2-66 MHz - $25"));
    }

    void realWindowBuysWithMouseAndKeyboard() {
        SetMoney(100);
        frmMain& main = Form<frmMain>();
        QString shownCaption;
        bool visible = false;
        // Scripted before the button is clicked, because the window opens inside that click. The
        // handler merely gathers values and the checks come later: a failed QCOMPARE in it would
        // leave the handler and not the test.
        scripted().onModal([&](QWidget& opened) {
            // The cast to a reference throws if some other window was opened.
            auto& window = dynamic_cast<frmHard&>(opened);
            // Must be noted now, as the window is closed again by the time of the checks.
            visible = window.isVisible();
            QTest::mouseClick(control<QLabel>(window, "cmdUpggrade", int(CPU)), Qt::LeftButton);
            shownCaption = control<QLabel>(window, "cmdUpggrade", int(CPU))->text();
            control<QLabel>(window, "cmdUpggrade", int(RAM))->setFocus();
            // Space and Return must both work as a press, so each key buys a different part.
            QTest::keyClick(control<QLabel>(window, "cmdUpggrade", int(RAM)), Qt::Key_Space);
            QTest::keyClick(control<QLabel>(window, "cmdUpggrade", int(VIDEO)), Qt::Key_Return);
            QTest::mouseClick(control<QLabel>(window, "Command8"), Qt::LeftButton);
        });
        QTest::mouseClick(buttonOf(main, "cmdHard"), Qt::LeftButton);
        QCOMPARE(scripted().modalsShown, QStringList{"frmHard"});
        QVERIFY(visible);
        QVERIFY(Form<frmHard>().isHidden());
        QCOMPARE(shownCaption, QStringLiteral("Процессор - Pentium 133 MHz - $60"));
        QCOMPARE(labelOf(main, "lblhard", CPU)->text(), QStringLiteral("486 DX2-66 MHz"));
        QCOMPARE(labelOf(main, "lblhard", RAM)->text(), QStringLiteral("8 Mb"));
        QCOMPARE(labelOf(main, "lblhard", VIDEO)->text(), QStringLiteral("S3 Trio 1 Mb"));
        // The three parts cost $25, $10 and $8, and 100 - 43 = 57. A press that counted twice or
        // not at all would show here.
        QCOMPARE(labelOf(main, "lblMoney")->text(), QStringLiteral("$57"));
        QVERIFY(scripted().boxes.isEmpty());
    }

    void menuItemOpensTheWindowRefreshed() {
        // Created before the level changes, so its labels are filled for an empty scanner slot and
        // are out of date when the menu opens it.
        frmHard& window = Form<frmHard>();
        // Changed while the window is hidden: the opening shows it.
        SetHardware(SCANNER, 6, False);
        QString scanner;
        scripted().onModal([&](QWidget&) {
            // Read while the window is open, so the caption is the one that the player sees after
            // the opening refresh.
            scanner = control<QLabel>(window, "cmdUpggrade", int(SCANNER))->text();
            // Escape has to close the window just as its back label does.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        QAction* item = mainMenuItem(QStringLiteral("Игра"), QStringLiteral("Апгрейд компьютера"));
        // Stops the test with a clear failure if the menu has no such item, before the pointer is
        // used.
        QVERIFY(item);
        item->trigger();
        QCOMPARE(scripted().modalsShown, QStringList{"frmHard"});
        QCOMPARE(scanner, QStringLiteral("Сканер - ProfScan S450 A0 14000 dpi SCSI - $1450"));
        QVERIFY(window.isHidden());
    }
};

QTEST_MAIN(TestFrmHard)
#include "test_frmHard.moc"
