// The font mapping, the town windows' shared look and the windows' life.
#include "chronicle/frmChronicle.h"
#include "fontRows.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "saves/frmLocGame.h"
#include "support/errors.h"
#include "support/tableWindow.h"
#include "ui/clickLabel.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/pictureBox.h"
#include "ui/textViewer.h"

#include <QAccessible>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace {

// Used both to build the rows and to check the restored colour in newGameReloadsTheDesignState, so
// design and check cannot drift apart.
const QColor Orange(255, 128, 0);
const ControlFont ItemFont{WinFont::Tahoma, 9.75, true};

// A small town window of the tests' own, in the shape of the real ones.
class frmSample : public TableWindow {
public:
    // The QLabel pointers have no initial value. They may be used once build() has run the rows'
    // bind entries, which point them at the created controls.
    frmSample();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Command1;
    QLabel* Command8;
    std::array<QLabel*, 2> cmdItem;
    QStringList clicked;
    // Stays set until the test clears it, so while it is true a click on Command1 raises an error.
    bool failNext = false;
    // Tells a reload from a rebuild: a window loaded again counts on from its old value, while a
    // newly built one starts from 0 and reads 1 after its first load.
    int loads = 0;

    // The click is recorded before the error is raised, so a failing handler still leaves its
    // entry in clicked.
    void Command1_Click() {
        clicked << QStringLiteral("Command1");
        if (failNext)
            RaiseError(ErrOverflow);
    }
    void cmdItem_Click(int index) { clicked << QStringLiteral("cmdItem") + QString::number(index); }
    // Hiding the window is what ends its modal wait. Nothing is recorded, so Back does not appear
    // in the expected click lists.
    void Command8_Click() { hide(); }
    void Form_Load() override { ++loads; }
};

// The order of the rows is the stacking order: Label3, the black shadow, must come before Label2,
// or it would cover the coloured heading. Places are left, top, width and height in units of a
// fifteenth of a pixel, so 360, 720 becomes 24, 48. The two cmdItem rows share one name and one
// handler and differ by index.
const ControlRow SampleRows[] = {
    {.kind = ControlKind::Label,
     .name = "Label3",
     .place = {135, 135, 4440, 375},
     .caption = u"Магазин",
     .font = {WinFont::Verdana, 12, true},
     .fore = Qt::black,
     .bind = Into<&frmSample::Label3>},
    {.kind = ControlKind::Label,
     .name = "Label2",
     .place = {110, 120, 4455, 375},
     .caption = u"Магазин",
     .font = {WinFont::Verdana, 12, true},
     .fore = QColor(255, 192, 128),
     .bind = Into<&frmSample::Label2>},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .place = {600, 480, 1215, 255},
     .caption = u"Заправка",
     .font = ItemFont,
     .fore = Orange,
     .bind = Into<&frmSample::Label1>},
    {.kind = ControlKind::ClickLabel,
     .name = "Command1",
     .place = {360, 720, 3975, 255},
     .caption = u"Хлеб - $5",
     .font = ItemFont,
     .fore = Orange,
     .bind = Into<&frmSample::Command1>,
     .onClick = On<&frmSample::Command1_Click>},
    {.kind = ControlKind::ClickLabel,
     .name = "cmdItem",
     .index = 0,
     .place = {360, 1200, 3975, 255},
     .caption = u"Сыр",
     .font = ItemFont,
     .fore = Orange,
     .bind = IntoElement<&frmSample::cmdItem, 0>,
     .onClick = OnIndex<&frmSample::cmdItem_Click>},
    {.kind = ControlKind::ClickLabel,
     .name = "cmdItem",
     .index = 1,
     .place = {360, 1680, 3975, 255},
     .caption = u"Молоко",
     .font = ItemFont,
     .fore = Orange,
     .bind = IntoElement<&frmSample::cmdItem, 1>,
     .onClick = OnIndex<&frmSample::cmdItem_Click>,
     .enabled = false},
    {.kind = ControlKind::ClickLabel,
     .name = "Command8",
     .place = {3840, 3120, 615, 240},
     .caption = u"Назад",
     .font = ItemFont,
     .fore = Orange,
     .bind = Into<&frmSample::Command8>,
     .onClick = On<&frmSample::Command8_Click>},
};

// In the same units as the rows: 4800 by 3600 gives a window of 320 by 240 pixels.
const WindowTable SampleTable{
    .name = "frmSample",
    .caption = u"Магазин",
    .width = 4800,
    .height = 3600,
    .rows = SampleRows,
};

frmSample::frmSample() {
    build(SampleTable);
}

// Opens one kind of window the way the player does.
void openWindow(const QString& kind) {
    if (kind == "table")
        QTest::mouseClick(mainButton("cmdHealth"), Qt::LeftButton);
    else if (kind == "chronicle")
        OpenChronicle();
    else
        SaveGame();
}

// The owner's next showings: shown again, as a new game shows it, and
// restored after being minimised, as the player restores it.
void showOwnerAgain(QWidget& owner) {
    owner.hide();
    owner.show();
    owner.showMinimized();
    owner.showNormal();
}

} // namespace

class TestFontsAndTown : public GameTest {
    Q_OBJECT
public:
    TestFontsAndTown() : GameTest(From::ProgramStart) {}

private slots:
    void initTestCase() {
        m_backend = &scripted();
        // As the game starts: the configuration read on a thread of its own,
        // the fonts installed once it has been read.
        StartReadingFontConfig();
        InstallGameFonts();
        InstallClickLabelAccessibility();
    }

    void everyFamilyHoldsCyrillic_data() { addEveryFontRow(); }
    // QFontInfo names the family Qt really picked, which may be a substitute for the one asked
    // for. The checks therefore cover the font the player would see on this machine.
    void everyFamilyHoldsCyrillic() {
        QFETCH(int, font);
        const QFont chosen = GameFont(WinFont(font), 10, false);
        const QString family = QFontInfo(chosen).family();
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic),
                 qPrintable(family));
        QVERIFY(QFontMetrics(chosen).inFont(QChar(0x0416))); // Ж
    }

    // Each comparison depends on its font being installed, so a machine with none of them passes
    // without comparing anything.
    void metricClonesAreUsedWhereInstalled() {
        // On a machine with the clone fonts the designed widths hold.
        if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
            QCOMPARE(QFontInfo(GameFont(WinFont::Arial, 10, false)).family(),
                     QStringLiteral("Liberation Sans"));
        if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
            QCOMPARE(QFontInfo(GameFont(WinFont::Tahoma, 8, false)).family(),
                     QStringLiteral("Tahoma"));
        if (QFontDatabase::families().contains(QStringLiteral("Liberation Serif")))
            QCOMPARE(QFontInfo(GameFont(WinFont::TimesNewRoman, 8, false)).family(),
                     QStringLiteral("Liberation Serif"));
        // At 100 % the bitmap clone, whose strikes match the designed sizes.
        if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")))
            QCOMPARE(QFontInfo(GameFont(WinFont::MsSansSerif, 8, false)).family(),
                     QStringLiteral("MS Sans Serif"));
    }

    // The help files' text is in the fixed-pitch font that the game installs,
    // asked for by its name: "monospace" is another font wherever another is
    // installed, with taller lines, and not always one of fixed pitch.
    void helpTextInTheInstalledFixedPitchFont() {
        const TextViewer viewer;
        const QFont font = viewer.view()->font();
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans Mono"));
        const QFontInfo shown(font);
        QCOMPARE(shown.family(), QStringLiteral("DejaVu Sans Mono"));
        QVERIFY(shown.fixedPitch());
        // 14-pixel lines of 7-pixel letters at 100 %.
        const QFontMetrics metrics(font);
        QCOMPARE(metrics.lineSpacing(), 14);
        QCOMPARE(metrics.horizontalAdvance(QLatin1Char('M')), 7);
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("Жi")), 14);
    }

    void townWindowLook() {
        frmSample& window = Form<frmSample>();
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.windowTitle(), QStringLiteral("Магазин"));
        QCOMPARE(window.size(), QSize(320, 240));
        QCOMPARE(window.Label2->text(), window.Label3->text());
        QCOMPARE(textColour(window.Label3), QColor(Qt::black));
        QCOMPARE(textColour(window.Label2), QColor(255, 192, 128));
        // Each heading has its own shadow control, at its own place.
        QCOMPARE(window.Label3->pos(), QPoint(9, 9));
        // 110 / 15 is 7.33 and lands on 7; 120 / 15 is 8. The shadow at 9, 9 thus lies two pixels
        // right of the heading and one below it.
        QCOMPARE(window.Label2->pos(), QPoint(7, 8));
        // The coloured copy is drawn over the shadow.
        const QObjectList order = window.background()->children();
        // Qt paints sibling widgets in the order of the child list, so the later one ends up on
        // top.
        QVERIFY(order.indexOf(window.Label3) < order.indexOf(window.Label2));
        QCOMPARE(window.Command1->geometry().topLeft(), QPoint(24, 48));
        QCOMPARE(window.Command1->font().pointSizeF(), 9.75);
        // An element of a control array gets its index appended to its name, which keeps the
        // object names distinct.
        QCOMPARE(window.cmdItem[1]->objectName(), QStringLiteral("cmdItem1"));
        QVERIFY(!window.cmdItem[1]->isEnabled());
    }

    void itemsAnswerClicksKeysAndBack() {
        frmSample& window = Form<frmSample>();
        window.clicked.clear();
        m_backend->onModal([&](QWidget&) {
            QTest::mouseClick(window.Label1, Qt::LeftButton);
            QTest::mouseClick(window.Command1, Qt::LeftButton);
            QTest::mouseClick(window.cmdItem[0], Qt::LeftButton);
            // A disabled item does nothing.
            QTest::mouseClick(window.cmdItem[1], Qt::LeftButton);
            window.cmdItem[0]->setFocus();
            QTest::keyClick(window.cmdItem[0], Qt::Key_Space);
            QTest::keyClick(window.Command1, Qt::Key_Return);
            QTest::mouseClick(window.Command8, Qt::LeftButton);
        });
        Modals().showModal(&window);
        QVERIFY(window.isHidden());
        QCOMPARE(window.clicked, QStringList({"Command1", "cmdItem0", "cmdItem0", "Command1"}));
    }

    void clickLabelReadsAsAButton() {
        frmSample& window = Form<frmSample>();
        QVERIFY(window.Command1->focusPolicy() & Qt::TabFocus);
        // The query goes through Qt's own accessibility entry point, as a screen reader's would,
        // so it also proves that the installed support is found.
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(window.Command1);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::Button);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Хлеб - $5"));
        QVERIFY(!item->state().disabled);
        QAccessibleInterface* disabled = QAccessible::queryAccessibleInterface(window.cmdItem[1]);
        QVERIFY(disabled->state().disabled);
        QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(window.Label1);
        QVERIFY(plain->role() != QAccessible::Button);
        window.clicked.clear();
        // Pressing through the accessibility interface must reach the same handler as a click,
        // which the single recorded entry shows.
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window.clicked, QStringList{"Command1"});
    }

    void handlerFailureIsReportedAndEndsOnlyThatHandler() {
        frmSample& window = Form<frmSample>();
        window.failNext = true;
        // Boxes recorded earlier would spoil the count of exactly one below.
        m_backend->clearRecords();
        window.Command1->setFocus();
        // The error must be caught between the handler and this call: the test goes on after it
        // and finds the failure as a recorded message box.
        QTest::keyClick(window.Command1, Qt::Key_Space);
        window.failNext = false;
        QCOMPARE(m_backend->boxes.size(), 1);
        QVERIFY(m_backend->boxes.first().text.contains(QStringLiteral("№ 6 : Переполнение")));
    }

    void escapeActsAsBack() {
        frmSample& window = Form<frmSample>();
        m_backend->onModal([&](QWidget&) { QTest::keyClick(&window, Qt::Key_Escape); });
        Modals().showModal(&window);
        QVERIFY(window.isHidden());
    }

    void newGameReloadsTheDesignState() {
        startGame();
        frmSample& window = Form<frmSample>();
        // Only the difference matters here, so the test does not depend on how often the window
        // was loaded before.
        const int loads = window.loads;
        window.Command1->setText(QStringLiteral("Продано"));
        SetTextColour(window.Command1, Qt::red);
        window.cmdItem[1]->setEnabled(true);
        window.Label1->hide();
        startGame();
        // Must be asked before Form<frmSample>() below, which loads the window again. The equal
        // addresses then show that a new game unloads the window but keeps the object.
        QVERIFY(!LoadedForm<frmSample>());
        frmSample& again = Form<frmSample>();
        QCOMPARE(&again, &window);
        QCOMPARE(window.loads, loads + 1);
        QCOMPARE(window.Command1->text(), QStringLiteral("Хлеб - $5"));
        QCOMPARE(textColour(window.Command1), Orange);
        QVERIFY(!window.cmdItem[1]->isEnabled());
        // isHidden() tells whether the label itself was hidden. isVisible() would be false here
        // anyway, because its window is not shown.
        QVERIFY(!window.Label1->isHidden());
    }

    // Between two tests every window is destroyed. A window opened over the
    // main window is its child while it is open and nobody's once closed;
    // the next Form<T>() of each builds a new window from its design, owned
    // by nothing.
    void destroyedWindowsAreBuiltAgain() {
        startGame();
        frmSample& window = Form<frmSample>();
        QWidget* ownerWhileOpen = nullptr;
        m_backend->onModal([&](QWidget&) {
            ownerWhileOpen = window.parentWidget();
            QTest::mouseClick(window.Command8, Qt::LeftButton);
        });
        Modals().showModal(&window);
        QCOMPARE(ownerWhileOpen, &Form<frmMain>());
        QCOMPARE(window.parentWidget(), nullptr);
        window.Command1->setText(QStringLiteral("Продано"));
        const QPointer<QWidget> sample(&window), main(&Form<frmMain>());

        DeleteAllForms();
        QVERIFY(sample.isNull());
        QVERIFY(main.isNull());
        QVERIFY(!detail::formInstance<frmSample>());
        QVERIFY(!detail::formInstance<frmMain>());
        QCOMPARE(Modals().ownerWindow(), nullptr);
        frmSample& again = Form<frmSample>();
        QCOMPARE(again.loads, 1);
        QCOMPARE(again.Command1->text(), QStringLiteral("Хлеб - $5"));
        QCOMPARE(again.parentWidget(), nullptr);
    }

    // A window the player closes, or that a new game unloads from under its
    // own handler, stays closed whatever the main window does next; of every
    // kind: one built from its table, the chronicle window and the save
    // dialog. Until the wait of a window unloaded under its own handler ends,
    // what opens next stands over the main window.
    void closedWindowStaysClosed_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("newGame");
        const char* const kinds[][2] = {
            {"table", "frmHospital"}, {"chronicle", "frmChronicle"}, {"save dialog", "frmLocGame"}};
        for (const auto& [kind, name] : kinds) {
            QTest::addRow("%s closed by the player", kind) << kind << name << false;
            QTest::addRow("%s under a new game from its handler", kind) << kind << name << true;
        }
    }
    void closedWindowStaysClosed() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, newGame);
        startStoppedGame();
        QPointer<QWidget> opened;
        QWidget* ownerWhileOpen = nullptr;
        QWidget* ownerAfterNewGame = nullptr;
        bool hiddenAfterNewGame = false;
        scripted().onModal([&](QWidget& window) {
            opened = &window;
            ownerWhileOpen = Modals().ownerWindow();
            if (newGame) {
                scriptNameDialog(QStringLiteral("Второй"));
                NewGame();
                hiddenAfterNewGame = window.isHidden() && !window.isVisible();
                ownerAfterNewGame = Modals().ownerWindow();
            } else {
                window.close();
            }
        });
        openWindow(kind);

        QVERIFY(opened);
        QCOMPARE(opened->objectName(), name);
        QCOMPARE(ownerWhileOpen, opened.data());
        if (newGame) {
            QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
            QVERIFY(hiddenAfterNewGame);
            QCOMPARE(ownerAfterNewGame, &Form<frmMain>());
        }
        QVERIFY(opened->isHidden());
        showOwnerAgain(Form<frmMain>());
        QVERIFY(Form<frmMain>().isVisible());
        QVERIFY(opened->isHidden());
        QVERIFY(!opened->isVisible());
        QCOMPARE(Modals().ownerWindow(), &Form<frmMain>());
    }

private:
    ScriptedBackend* m_backend = nullptr;
};

QTEST_MAIN(TestFontsAndTown)
#include "test_fontsAndTown.moc"
