// The game on a screen of two device pixels per pixel: run with QT_SCALE_FACTOR=2.
#include "fontRows.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "places/frmShop.h"
#include "places/frmVirus.h"
#include "support/jpegPicture.h"
#include "support/pictureRows.h"
#include "tableControls.h"
#include "ui/fonts.h"
#include "ui/pictureBox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QTest>

namespace {

// The mean difference of two pictures of one size, per channel, from 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * left.width() * left.height());
}

} // namespace

class TestHighDensity : public GameTest {
    Q_OBJECT
public:
    TestHighDensity() : GameTest(From::ProgramStart) {}

private slots:
    void initTestCase() {
        // Without the doubled screen every check below would pass for nothing.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        scripted();
        InstallGameFonts();
    }

    void everyFamilyIsAnOutlineFont_data() { addEveryFontRow(); }
    void everyFamilyIsAnOutlineFont() {
        QFETCH(int, font);
        const QString family = QFontInfo(GameFont(WinFont(font), 8, false)).family();
        QVERIFY2(QFontDatabase::isSmoothlyScalable(family), qPrintable(family));
    }

    void everyPictureIsDrawnAtTwiceItsSize_data() { addEveryPictureRow(); }
    void everyPictureIsDrawnAtTwiceItsSize() {
        QFETCH(QString, key);
        QFETCH(QSize, size);
        const QPixmap sharp = LoadJpegPicture(key, 2.0);
        QCOMPARE(sharp.size(), size * 2);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.deviceIndependentSize().toSize(), size);
        // Between one and two the larger picture too; at one the plain one.
        QCOMPARE(LoadJpegPicture(key, 1.25).cacheKey(), sharp.cacheKey());
        QCOMPARE(LoadJpegPicture(key, 1.0).size(), size);
        // The same scene, drawn finer: halved, it is close to the plain picture
        // (the grain of each differs).
        const QImage halved =
            sharp.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double toPlain = meanDifference(halved, LoadJpegPicture(key, 1.0).toImage());
        QVERIFY2(toPlain < 6, qPrintable(QString::number(toPlain)));
    }

    // The virus window's sign: the plain one is pixel art with hard edges, the
    // sharp one drawn with smooth ones, so the two differ more at their edges
    // than two drawings of a scene do.
    void warningSignIsDrawnAtTwiceItsSize() {
        const QPixmap sharp = LoadJpegPicture(QStringLiteral("VIRUS"), 2.0);
        QCOMPARE(sharp.size(), QSize(64, 64));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QVERIFY(sharp.hasAlphaChannel());
        const QPixmap plain = LoadJpegPicture(QStringLiteral("VIRUS"), 1.0);
        QCOMPARE(plain.size(), QSize(32, 32));
        const auto overGrey = [](QImage sign) {
            sign.setDevicePixelRatio(1.0);
            QImage image(sign.size(), QImage::Format_RGB32);
            image.fill(QColor(239, 239, 239));
            QPainter(&image).drawImage(0, 0, sign);
            return image;
        };
        const QImage halved =
            overGrey(sharp.toImage())
                .scaled(QSize(32, 32), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double toPlain = meanDifference(halved, overGrey(plain.toImage()));
        QVERIFY2(toPlain < 24, qPrintable(QString::number(toPlain)));
        // Shown so in its window.
        QCOMPARE(control<PictureBox>(Form<frmVirus>(), "Image1")->picture().cacheKey(),
                 sharp.cacheKey());
    }

    void windowsShowTheSharpPictures() {
        startGame();
        Form<frmMain>().stopClock();
        QCOMPARE(Form<frmMain>().client()->picture().devicePixelRatio(), 2.0);
        // The name dialog's two views of the street, cut from the sharp picture.
        frmPlayerName& dialog = Form<frmPlayerName>();
        for (PictureBox* view : {imageView(dialog, 1), imageView(dialog, 2)}) {
            QCOMPARE(view->picture().devicePixelRatio(), 2.0);
            QCOMPARE(view->picture().deviceIndependentSize().toSize(), view->size());
        }
        QCOMPARE(Form<frmShop>().background()->picture().devicePixelRatio(), 2.0);
    }

    void pictureIsPaintedPixelForPixel() {
        // A checkerboard of single device pixels: scaled on its way, it would blur.
        QImage board(80, 60, QImage::Format_RGB32);
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x)
                board.setPixel(x, y, (x + y) % 2 ? qRgb(250, 240, 10) : qRgb(10, 20, 200));
        QPixmap sharp = QPixmap::fromImage(board);
        sharp.setDevicePixelRatio(2.0);
        PictureBox box;
        box.resize(40, 30);
        box.setPicture(sharp);
        QImage whole = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(whole.devicePixelRatio(), 2.0);
        whole.setDevicePixelRatio(1.0);
        QCOMPARE(whole, board);
        // A repaint of a part draws that part of the picture, in the same place.
        QImage part =
            box.grab(QRect(10, 5, 20, 10)).toImage().convertToFormat(QImage::Format_RGB32);
        part.setDevicePixelRatio(1.0);
        QCOMPARE(part, board.copy(20, 10, 40, 20));
    }
};

QTEST_MAIN(TestHighDensity)
#include "test_highDensity.moc"
