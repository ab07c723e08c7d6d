// The clickable label: which clicks and keys make it emit clicked, enabled
// and disabled.
#include "ui/clickLabel.h"

#include "ui/contrast.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// One value for each row of emitsClicked_data. The value names only the input, and the row holds
// the expected count, so a new one needs both a case in give() and a row.
enum class Input {
    LeftClick,
    RightClick,
    ReleaseOutside,
    DoubleClick,
    TwoClicks,
    DoubleClickThenClick,
    Return,
    Enter,
    Space,
    RepeatedSpace,
    OtherKey,
};

// Goes through the window, as the window system's events do: press, release,
// press and release again in quick succession, which the toolkit turns into
// a double-click on the second press.
void doubleClick(ClickLabel& label) {
    // The events are given to the native window, so the label's centre is mapped into window
    // coordinates. The native window has to exist by now, which is why the caller shows the window
    // before calling give().
    QWidget* window = label.window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       label.mapTo(window, label.rect().center()));
}

// Apart from the double-click, the events go straight to the label, in its own coordinates.
void give(ClickLabel& label, Input input) {
    const QPoint inside = label.rect().center();
    switch (input) {
    case Input::LeftClick:
        QTest::mouseClick(&label, Qt::LeftButton, {}, inside);
        break;
    case Input::RightClick:
        QTest::mouseClick(&label, Qt::RightButton, {}, inside);
        break;
    case Input::ReleaseOutside:
        // Pressed on the label, the mouse is let go beside it.
        QTest::mousePress(&label, Qt::LeftButton, {}, inside);
        // For the 100 by 20 label of emitsClicked the press lands at (49, 9) and the release at
        // (105, 9), past the right edge but level with the press.
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(label.width() + 5, inside.y()));
        break;
    case Input::DoubleClick:
        doubleClick(label);
        break;
    case Input::TwoClicks:
        // Far enough apart not to make a double-click.
        QTest::mouseClick(&label, Qt::LeftButton, {}, inside);
        QTest::mouseClick(&label, Qt::LeftButton, {}, inside);
        break;
    case Input::DoubleClickThenClick:
        doubleClick(label);
        // A label still ignoring input after the double-click would lose this click and give 1
        // instead of 2.
        QTest::mouseClick(&label, Qt::LeftButton, {}, inside);
        break;
    case Input::Return:
        QTest::keyClick(&label, Qt::Key_Return);
        break;
    case Input::Enter:
        QTest::keyClick(&label, Qt::Key_Enter);
        break;
    case Input::Space:
        QTest::keyClick(&label, Qt::Key_Space);
        break;
    case Input::RepeatedSpace: {
        // What a held key sends after its first press.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                           true);
        // The last constructor argument marks the event as auto-repeat. No first press precedes
        // it, so the expected 0 belongs to the repeat alone. The event lives on the stack, which
        // suits sendEvent; postEvent would take ownership of it.
        QApplication::sendEvent(&label, &repeated);
        break;
    }
    case Input::OtherKey:
        QTest::keyClick(&label, Qt::Key_A);
        break;
    }
}

} // namespace

// Lets the enum travel through addColumn and QFETCH. It has to stand at global scope, after the
// enum and before the first use of the type in a column.
Q_DECLARE_METATYPE(Input)

class TestClickLabel : public QObject {
    Q_OBJECT
private slots:
    void emitsClicked_data() {
        QTest::addColumn<Input>("input");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left click") << Input::LeftClick << true << 1;
        QTest::newRow("right click") << Input::RightClick << true << 0;
        QTest::newRow("released beside it") << Input::ReleaseOutside << true << 0;
        QTest::newRow("double-click: one click") << Input::DoubleClick << true << 1;
        QTest::newRow("two clicks apart") << Input::TwoClicks << true << 2;
        QTest::newRow("a click after a double-click") << Input::DoubleClickThenClick << true << 2;
        QTest::newRow("Return") << Input::Return << true << 1;
        QTest::newRow("Enter of the keypad") << Input::Enter << true << 1;
        QTest::newRow("Space") << Input::Space << true << 1;
        QTest::newRow("a held Space repeating") << Input::RepeatedSpace << true << 0;
        QTest::newRow("another key") << Input::OtherKey << true << 0;
        // These inputs each give one click in the enabled rows above, so the zeros come from the
        // disabled state alone.
        QTest::newRow("left click, disabled") << Input::LeftClick << false << 0;
        QTest::newRow("Return, disabled") << Input::Return << false << 0;
        QTest::newRow("Space, disabled") << Input::Space << false << 0;
        QTest::newRow("double-click, disabled") << Input::DoubleClick << false << 0;
    }
    void emitsClicked() {
        QFETCH(Input, input);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        QWidget window;
        auto* label = new ClickLabel(&window);
        label->setText(QStringLiteral("Хлеб - $5"));
        label->setGeometry(10, 10, 100, 20);
        label->setEnabled(enabled);
        window.show();
        label->setFocus();
        // Connected after showing and focusing, so the count covers only what the input causes.
        QSignalSpy spy(label, &ClickLabel::clicked);
        give(*label, input);
        QCOMPARE(spy.count(), clicks);
    }

    // The window is never shown, so activate() has to emit without visibility or focus. The count
    // is 1 + 0 + 1: the middle call meets a disabled label.
    void activateEmitsOnlyWhenEnabled() {
        QWidget window;
        auto* label = new ClickLabel(&window);
        QSignalSpy spy(label, &ClickLabel::clicked);
        label->activate();
        label->setEnabled(false);
        label->activate();
        label->setEnabled(true);
        label->activate();
        QCOMPARE(spy.count(), 2);
    }

    void focusFrameIsSolidAndContrasting_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("behind");
        // A mid grey is where a grey dotted frame disappears.
        QTest::newRow("light text on mid grey") << QColor(255, 255, 192) << QColor(128, 128, 128);
        QTest::newRow("orange text on a dark shelf") << QColor(255, 128, 0) << QColor(40, 30, 20);
        QTest::newRow("dark text on a light plaque") << QColor(40, 20, 0) << QColor(230, 220, 190);
    }
    // Grabs the window with the focus elsewhere and then on the label, and compares the pixels
    // around the caption in the two pictures.
    void focusFrameIsSolidAndContrasting() {
        QFETCH(QColor, text);
        QFETCH(QColor, behind);
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, behind);
        palette.setColor(QPalette::WindowText, text);
        // The label inherits this palette, so its letters and the plain area around them have
        // known colours to compare with.
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(140, 40);
        // As the windows' labels are: the caption fills the label from its top.
        auto* label = new ClickLabel(&window);
        label->setText(QStringLiteral("Хлеб - $5"));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(10, 8, 100, 24);
        // Holds the focus while the label is pictured without it. A caption within the label ends
        // by x 109 and its outermost ring by x 112, clear of this one at 115.
        auto* other = new ClickLabel(&window);
        other->setGeometry(115, 10, 20, 20);
        window.show();
        window.activateWindow();
        // A widget reports the focus only in an active window, so the hasFocus() check below
        // depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        // Measured in the label's coordinates, then moved by its position, because the grabs show
        // the whole window.
        const QRect caption =
            label->fontMetrics()
                .boundingRect(label->contentsRect(), int(label->alignment()), label->text())
                .translated(label->pos());

        // Inset 0 lies three pixels outside the caption, 1 two pixels and 2 one pixel, so none
        // touches the letters. A caption spanning x 20 to 79 has its ring 1 at x 18 and 81.
        auto ring = [&](const QImage& shot, int inset) {
            // Every pixel of the ring `inset` pixels inside the frame's outer edge.
            const QRect r = caption.adjusted(inset - 3, inset - 3, 3 - inset, 3 - inset);
            QList<QColor> colours;
            for (int x = r.left(); x <= r.right(); ++x)
                colours << shot.pixelColor(x, r.top()) << shot.pixelColor(x, r.bottom());
            for (int y = r.top(); y <= r.bottom(); ++y)
                colours << shot.pixelColor(r.left(), y) << shot.pixelColor(r.right(), y);
            return colours;
        };
        // The match is exact, so one gap or blended pixel in a ring fails it.
        auto all = [](const QList<QColor>& colours, const QColor& colour) {
            return std::all_of(colours.begin(), colours.end(),
                               [&](const QColor& c) { return c == colour; });
        };
        // The baseline: with this ring plain now, a line found there later comes from the focus.
        const QImage unfocused = window.grab().toImage();
        QVERIFY(all(ring(unfocused, 1), behind));

        label->setFocus();
        QVERIFY(label->hasFocus());
        const QImage focused = window.grab().toImage();
        QVERIFY2(all(ring(focused, 1), text), "the frame is an unbroken line in the text's colour");
        // The edge colour is not prescribed. One pixel serves as the sample, and both rings beside
        // the line must match it throughout.
        const QColor edge = ring(focused, 0).first();
        QVERIFY(all(ring(focused, 0), edge));
        QVERIFY(all(ring(focused, 2), edge));
        // In the mid grey row the text has only about 3.8:1 against the background, so edges in
        // the background's colour would fail here.
        QVERIFY2(ContrastRatio(text, edge) >= 7.0, "the frame's edges stand out from its line");
        // The frame leaves every letter as it was.
        QCOMPARE(focused.copy(caption), unfocused.copy(caption));

        // It follows a new caption, and goes with the focus.
        label->setText(QStringLiteral("Хлеб"));
        // The ring is still that of the longer caption, so a frame left at its old place would
        // show in it.
        other->setFocus();
        QVERIFY(all(ring(window.grab().toImage(), 1), behind));
    }
};

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestClickLabel)
#include "test_clickLabel.moc"
