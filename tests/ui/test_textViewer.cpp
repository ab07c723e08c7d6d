// Where the help viewer opens, for screens and windows of every size, and the
// keys and widths of the viewer itself.
#include "ui/textViewer.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

Q_DECLARE_METATYPE(ViewerPlace)

namespace {

// The main window of 442 × 518 pixels in a frame of 5 pixels a side and a
// title bar of 25, whose menu bar ends 50 pixels below the frame's top.
constexpr QSize Frame(10, 30);
constexpr QSize Window(452, 548);
constexpr int MenuBarEnd = 50;
// A text of 76 columns in a fixed-pitch font, and the viewer's height.
constexpr QSize Wanted(640, 480);

ViewerPlace around(const QRect& area, const QPoint& windowAt) {
    return {area, QRect(windowAt, Window), windowAt.y() + MenuBarEnd, Frame, Wanted};
}

} // namespace

class TestTextViewer : public QObject {
    Q_OBJECT
private slots:
    void placement_data() {
        QTest::addColumn<ViewerPlace>("place");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("a wide screen: beside the centred window, on the right")
            << around({0, 0, 1920, 1050}, {734, 251}) << QRect(1186, 251, 650, 510);
        QTest::newRow("no room beside: over the window, at the screen's right edge, "
                      "below the menu bar")
            << around({0, 0, 1280, 770}, {414, 111}) << QRect(630, 161, 650, 510);
        QTest::newRow("the window at the right edge: beside it on the left")
            << around({0, 0, 1920, 1050}, {1468, 0}) << QRect(818, 0, 650, 510);
        QTest::newRow("room on both sides: on the roomier one, the left")
            << around({0, 0, 1920, 1050}, {760, 100}) << QRect(110, 100, 650, 510);
        QTest::newRow("the window at the left edge of a small screen: over it on the right")
            << around({0, 0, 800, 600}, {0, 0}) << QRect(150, 50, 650, 510);
        QTest::newRow("a screen narrower than the text: as wide as the screen")
            << around({0, 0, 640, 480}, {94, 0}) << QRect(0, 50, 640, 430);
        QTest::newRow("a window reaching above the free area: beside it from the area's top")
            << around({0, 30, 1920, 1020}, {734, 10}) << QRect(1186, 30, 650, 510);
        QTest::newRow("no window: centred on the screen")
            << ViewerPlace{{0, 0, 1280, 770}, QRect(), 0, QSize(0, 0), Wanted}
            << QRect(320, 145, 640, 480);
    }
    void placement() {
        QFETCH(ViewerPlace, place);
        QFETCH(QRect, frame);
        const QRect placed = PlaceViewer(place);
        QCOMPARE(placed, frame);
        QVERIFY(place.area.contains(placed));
        // Over the window only where it can't stand beside it, and then below
        // its menu bar.
        if (placed.intersects(place.anchor))
            QVERIFY(placed.top() >= place.belowMenuBar);
    }

    // Wide enough for the longest line, whatever the font makes of it.
    void widthFollowsTheLongestLine_data() {
        QTest::addColumn<int>("columns");
        QTest::newRow("76 columns") << 76;
        QTest::newRow("120 columns") << 120;
    }
    void widthFollowsTheLongestLine() {
        QFETCH(int, columns);
        TextViewer viewer;
        viewer.showText(QStringLiteral("Readme.txt"),
                        QStringLiteral("коротко\n") + QString(columns, QChar(0x0416)) +
                            QStringLiteral("\nещё"),
                        nullptr);
        const QFontMetrics metrics(viewer.view()->font());
        const int line = metrics.horizontalAdvance(QString(columns, QChar(0x0416)));
        QVERIFY(viewer.fullWidth() > line);
        QVERIFY(viewer.fullWidth() < line + metrics.horizontalAdvance(QChar(0x0416)) + 60);
    }

    void escapeCloses() {
        TextViewer viewer;
        viewer.showText(QStringLiteral("License.txt"), QStringLiteral("Лицензия"), nullptr);
        QVERIFY(viewer.isVisible());
        // Other keys leave it open.
        QTest::keyClick(viewer.view(), Qt::Key_Down);
        QTest::keyClick(viewer.view(), Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(viewer.isVisible());
        QTest::keyClick(viewer.view(), Qt::Key_Escape);
        QVERIFY(viewer.isHidden());
    }
};

QTEST_MAIN(TestTextViewer)
#include "test_textViewer.moc"
