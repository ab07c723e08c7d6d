// Every picture of every window covers the whole area it is shown in, in
// pixels as fine as the screen's. A picture short of its area leaves a stripe
// of the window's plain colour along its edge; one of fewer pixels than the
// screen's is drawn blurred. ctest runs this test on a plain screen and again
// with QT_SCALE_FACTOR=2.
#include "chronicle/frmChronicle.h"
#include "computer/frmHard.h"
#include "computer/frmSoft.h"
#include "core/frmPause.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "online/frmNetwork.h"
#include "places/frmEducation.h"
#include "places/frmHappy.h"
#include "places/frmHospital.h"
#include "places/frmShop.h"
#include "places/frmVirus.h"
#include "places/frmWork.h"
#include "saves/frmLocGame.h"
#include "support/frmAbout.h"
#include "ui/pictureBox.h"

#include <QApplication>
#include <QPainter>

namespace {

// A window as it opens, loaded and hidden.
using Opener = QWidget& (*)();

template <class Window> QWidget& opened() {
    return Form<Window>();
}

// No picture of the game has this colour: where a picture box shows it, the
// box shows its window's plain colour instead of the picture.
const QRgb Uncovered = qRgb(255, 0, 255);

// The box alone, without the controls over it, in device pixels, with the
// window's colour made the marker.
QImage paintedWithMarker(PictureBox& box) {
    const qreal ratio = box.devicePixelRatio();
    QImage image(box.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    const QPalette kept = box.palette();
    QPalette marked = kept;
    marked.setColor(QPalette::Window, QColor(Uncovered));
    box.setPalette(marked);
    {
        QPainter painter(&image);
        box.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    box.setPalette(kept);
    return image;
}

int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// The pixels of the picture's part over the box that are wholly see-through:
// they show the window's colour, as they should.
int seeThroughPixels(const QPixmap& picture, const QSize& devicePixels) {
    const QImage image = picture.toImage().copy(QRect(QPoint(), devicePixels));
    int count = 0;
    if (image.hasAlphaChannel())
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) == 0 ? 1 : 0;
    return count;
}

} // namespace

class TestPictureAreas : public GameTest {
    Q_OBJECT
public:
    TestPictureAreas() : GameTest(From::StoppedGame) {}

private slots:
    void everyPictureCoversItsArea_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<int>("pictures");
        QTest::newRow("main") << Opener(opened<frmMain>) << 1;
        QTest::newRow("player name") << Opener(opened<frmPlayerName>) << 2;
        QTest::newRow("pause") << Opener(opened<frmPause>) << 0;
        QTest::newRow("about") << Opener(opened<frmAbout>) << 2;
        QTest::newRow("shop") << Opener(opened<frmShop>) << 1;
        QTest::newRow("hospital") << Opener(opened<frmHospital>) << 1;
        QTest::newRow("entertainment") << Opener(opened<frmHappy>) << 1;
        QTest::newRow("employment") << Opener(opened<frmWork>) << 1;
        QTest::newRow("education") << Opener(opened<frmEducation>) << 1;
        QTest::newRow("hardware") << Opener(opened<frmHard>) << 1;
        QTest::newRow("software") << Opener(opened<frmSoft>) << 1;
        QTest::newRow("virus") << Opener(opened<frmVirus>) << 1;
        QTest::newRow("online") << Opener(opened<frmNetwork>) << 1;
        QTest::newRow("saved games") << Opener(opened<frmLocGame>) << 0;
        QTest::newRow("chronicle") << Opener(opened<frmChronicle>) << 0;
    }
    void everyPictureCoversItsArea() {
        QFETCH(Opener, open);
        QFETCH(int, pictures);
        QWidget& window = open();
        const qreal ratio = qApp->devicePixelRatio();
        int shown = 0;
        // A picture box has no meta-object of its own: findChildren cannot tell it apart.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            auto* box = dynamic_cast<PictureBox*>(child);
            if (!box || box->picture().isNull())
                continue;
            const QPixmap& picture = box->picture();
            ++shown;
            const QString name = box->objectName();
            const QSize area = box->size();
            const QSize devicePixels = area * ratio;
            // Drawn for this screen, pixel for pixel, and over the whole box.
            QCOMPARE(picture.devicePixelRatio(), ratio);
            QVERIFY2(picture.width() >= devicePixels.width() &&
                         picture.height() >= devicePixels.height(),
                     qPrintable(QStringLiteral("%1: a picture of %2×%3 pixels over %4×%5")
                                    .arg(name)
                                    .arg(picture.width())
                                    .arg(picture.height())
                                    .arg(devicePixels.width())
                                    .arg(devicePixels.height())));
            // As the player sees it: no pixel of the window's colour but those
            // the picture itself leaves see-through.
            const QImage painted = paintedWithMarker(*box);
            QCOMPARE(painted.size(), devicePixels);
            QCOMPARE(pixelsOf(painted, Uncovered), seeThroughPixels(picture, devicePixels));
        }
        QCOMPARE(shown, pictures);
    }
};

QTEST_MAIN(TestPictureAreas)
#include "test_pictureAreas.moc"
