// How the town's and the computer's windows read over their pictures: every
// text stands out from the picture behind it, enabled or greyed, and every
// one-line caption keeps to its one line.
#include "computer/catalogue.h"
#include "computer/frmHard.h"
#include "computer/frmSoft.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "places/frmEducation.h"
#include "places/frmHappy.h"
#include "places/frmHospital.h"
#include "places/frmShop.h"
#include "places/frmWork.h"
#include "support/tableWindow.h"
#include "tableControls.h"
#include "ui/contrast.h"
#include "ui/fonts.h"
#include "ui/pictureBox.h"

#include <QLabel>
#include <QPainter>

namespace {

enum class Ladders { Start, Top };

// A window as it opens, its ladders at the start of a game or at their tops.
using Opener = TableWindow& (*)();

template <class Window> TableWindow& opened() {
    Window& window = Form<Window>();
    window.Form_Load();
    return window;
}

void setLadders(Ladders ladders) {
    if (ladders == Ladders::Top) {
        for (qint16 slot = 0; slot < HardSlotCount; ++slot)
            Game().HardLevel[std::size_t(slot)] = HardTopLevel(slot);
        for (qint16 category = 0; category < SoftCategoryCount; ++category)
            Game().SoftLevel[std::size_t(category)] = SoftTopLevel(category);
    }
}

void addWindowRows() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<Ladders>("ladders");
    QTest::newRow("shop") << Opener(opened<frmShop>) << Ladders::Start;
    QTest::newRow("hospital") << Opener(opened<frmHospital>) << Ladders::Start;
    QTest::newRow("entertainment") << Opener(opened<frmHappy>) << Ladders::Start;
    QTest::newRow("employment") << Opener(opened<frmWork>) << Ladders::Start;
    QTest::newRow("education") << Opener(opened<frmEducation>) << Ladders::Start;
    QTest::newRow("hardware") << Opener(opened<frmHard>) << Ladders::Start;
    QTest::newRow("hardware, every slot at its top") << Opener(opened<frmHard>) << Ladders::Top;
    QTest::newRow("software") << Opener(opened<frmSoft>) << Ladders::Start;
    QTest::newRow("software, every category at its top") << Opener(opened<frmSoft>) << Ladders::Top;
}

// The window's picture alone, without the texts drawn over it.
QImage pictureOf(const TableWindow& window) {
    PictureBox* box = window.background();
    QImage image(box->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    box->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// The labels that stand on the picture and show a text: the headings' black
// shadows only back their coloured copies, and are left out.
QList<QLabel*> textsOnThePicture(const TableWindow& window) {
    QList<QLabel*> texts;
    for (const ControlSet::Built& built : window.controls().controls()) {
        auto* label = qobject_cast<QLabel*>(built.control);
        if (!label || label->isHidden() || label->text().isEmpty() || label->autoFillBackground())
            continue;
        if (label->palette().color(QPalette::WindowText) == QColor(Qt::black))
            continue;
        texts << label;
    }
    return texts;
}

// Where the label's letters stand, in the picture's coordinates.
QRect letters(const QLabel* label) {
    const QRect inside = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text = label->fontMetrics().boundingRect(inside, flags, label->text());
    return (text & inside)
        .translated(label->mapTo(label->window(), QPoint()) -
                    label->parentWidget()->mapTo(label->window(), QPoint()));
}

} // namespace

Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Ladders)

namespace {

// The window of the test's row, opened as the row says.
TableWindow& openedForRow() {
    QFETCH(Opener, open);
    QFETCH(Ladders, ladders);
    setLadders(ladders);
    return open();
}

} // namespace

class TestTownLook : public GameTest {
    Q_OBJECT
public:
    TestTownLook() : GameTest(From::StoppedGame) {}

private slots:
    // The fonts the game itself uses, so that the texts are measured as the player sees them.
    void initTestCase() { InstallGameFonts(); }

    void everyTextStandsOutFromThePicture_data() { addWindowRows(); }
    void everyTextStandsOutFromThePicture() {
        TableWindow& window = openedForRow();
        const QImage picture = pictureOf(window);
        const QList<QLabel*> texts = textsOnThePicture(window);
        QVERIFY(!texts.isEmpty());
        QStringList faint;
        for (const QLabel* label : texts) {
            // A greyed text only has to be made out; a live one read with ease.
            const bool enabled = label->isEnabled();
            const QColor ink = label->palette().color(
                enabled ? QPalette::Active : QPalette::Disabled, label->foregroundRole());
            const QColor behind = MeanColour(picture, letters(label));
            const double ratio = ContrastRatio(ink, behind);
            // Nor may the picture be busy behind it: hardly a spot where the
            // letters would fade.
            const double fading = ShareBelow(picture, letters(label), ink, 3.0);
            if (ratio < (enabled ? 4.5 : 3.0) || fading > 0.02)
                faint << QStringLiteral("%1 (%2): %3 on %4, %5:1, fading on %6 %")
                             .arg(label->text(), label->objectName(), ink.name(), behind.name())
                             .arg(ratio, 0, 'f', 2)
                             .arg(fading * 100, 0, 'f', 1);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

    void oneLineCaptionsKeepToTheirLine_data() { addWindowRows(); }
    void oneLineCaptionsKeepToTheirLine() {
        TableWindow& window = openedForRow();
        for (const ControlSet::Built& built : window.controls().controls()) {
            auto* label = qobject_cast<QLabel*>(built.control);
            if (!label || label->wordWrap() || label->text().isEmpty())
                continue;
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                         label->contentsRect().width(),
                     qPrintable(label->text()));
            QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->text()));
        }
    }

    // Every rung of every ladder, as its label offers it and as its top shows it.
    void everyRungFitsOneLine_data() {
        QTest::addColumn<bool>("hardware");
        QTest::addColumn<int>("row");
        for (int slot = 0; slot < HardSlotCount; ++slot)
            QTest::addRow("hardware slot %d", slot) << true << slot;
        for (int category = 0; category < SoftCategoryCount; ++category)
            QTest::addRow("software category %d", category) << false << category;
    }
    void everyRungFitsOneLine() {
        QFETCH(bool, hardware);
        QFETCH(int, row);
        const auto index = std::size_t(row);
        const qint16 top = hardware ? HardTopLevel(qint16(row)) : SoftTopLevel(qint16(row));
        TableWindow& window =
            hardware ? static_cast<TableWindow&>(Form<frmHard>()) : Form<frmSoft>();
        QLabel* label = hardware ? control<QLabel>(Form<frmHard>(), "cmdUpggrade", int(index))
                                 : control<QLabel>(Form<frmSoft>(), "cmdUpgrade", int(index));
        // Both columns' labels stand 360 twips apart.
        const int step = 24;
        for (qint16 level = 0; level <= top; ++level) {
            (hardware ? Game().HardLevel[index] : Game().SoftLevel[index]) = level;
            window.Form_Load();
            const QString caption = label->text();
            QVERIFY(!caption.isEmpty());
            QVERIFY2(!label->wordWrap(), qPrintable(caption));
            QVERIFY2(label->fontMetrics().horizontalAdvance(caption) <=
                         label->contentsRect().width(),
                     qPrintable(caption));
            // Small enough to fit, large enough to read, and clear of the next row.
            QVERIFY2(label->font().pointSizeF() >= 6.5, qPrintable(caption));
            QVERIFY2(label->fontMetrics().height() < step, qPrintable(caption));
        }
    }
};

QTEST_MAIN(TestTownLook)
#include "test_townLook.moc"
