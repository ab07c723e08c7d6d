// The clickable label: which clicks and keys make it emit clicked, enabled
// and disabled.
#include "ui/clickLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

enum class Input {
    LeftClick,
    RightClick,
    ReleaseOutside,
    Return,
    Enter,
    Space,
    RepeatedSpace,
    OtherKey,
};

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
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(label.width() + 5, inside.y()));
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
        QApplication::sendEvent(&label, &repeated);
        break;
    }
    case Input::OtherKey:
        QTest::keyClick(&label, Qt::Key_A);
        break;
    }
}

} // namespace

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
        QTest::newRow("Return") << Input::Return << true << 1;
        QTest::newRow("Enter of the keypad") << Input::Enter << true << 1;
        QTest::newRow("Space") << Input::Space << true << 1;
        QTest::newRow("a held Space repeating") << Input::RepeatedSpace << true << 0;
        QTest::newRow("another key") << Input::OtherKey << true << 0;
        QTest::newRow("left click, disabled") << Input::LeftClick << false << 0;
        QTest::newRow("Return, disabled") << Input::Return << false << 0;
        QTest::newRow("Space, disabled") << Input::Space << false << 0;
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
        QSignalSpy spy(label, &ClickLabel::clicked);
        give(*label, input);
        QCOMPARE(spy.count(), clicks);
    }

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
};

QTEST_MAIN(TestClickLabel)
#include "test_clickLabel.moc"
