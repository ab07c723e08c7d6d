// Work put off until a widget's next paint: it runs once, from the event
// queue after the paint, and never is lost when the widget goes unpainted.
#include "ui/nextFrame.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// A widget that counts its paints, so that the action can tell whether the
// frame it waited for has been drawn.
class CountingWidget : public QWidget {
public:
    explicit CountingWidget(int& paints) : m_paints(paints) {}

protected:
    void paintEvent(QPaintEvent*) override { ++m_paints; }

private:
    int& m_paints;
};

enum class Then { PaintOnce, PaintTwice, StayHidden, GoUnpainted };

} // namespace

Q_DECLARE_METATYPE(Then)

class TestNextFrame : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterThePaint_data() {
        QTest::addColumn<Then>("then");
        QTest::addColumn<int>("runsDuringPaint");
        QTest::addColumn<int>("runsAfterEvents");
        QTest::newRow("painted: after the paint, from the queue") << Then::PaintOnce << 0 << 1;
        QTest::newRow("painted twice: once") << Then::PaintTwice << 0 << 1;
        QTest::newRow("never painted: waits") << Then::StayHidden << 0 << 0;
        QTest::newRow("gone before its paint: as it goes") << Then::GoUnpainted << 1 << 1;
    }
    void runsOnceAfterThePaint() {
        QFETCH(Then, then);
        QFETCH(int, runsDuringPaint);
        QFETCH(int, runsAfterEvents);
        // Declared before the widget, which may run the action as it goes.
        int paints = 0;
        int runs = 0;
        int paintsSeen = -1;
        auto widget = std::make_unique<CountingWidget>(paints);
        widget->resize(40, 30);
        const bool painted = then == Then::PaintOnce || then == Then::PaintTwice;
        if (painted) {
            widget->show();
            QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        }
        const int paintsBefore = paints;
        RunAfterNextPaint(widget.get(), [&] {
            ++runs;
            paintsSeen = paints;
        });
        if (painted) {
            widget->repaint();
            if (then == Then::PaintTwice)
                widget->repaint();
        } else if (then == Then::GoUnpainted) {
            widget.reset();
        }
        QCOMPARE(runs, runsDuringPaint);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(runs, runsAfterEvents);
        if (painted)
            QVERIFY(paintsSeen > paintsBefore);
    }
};

QTEST_MAIN(TestNextFrame)
#include "test_nextFrame.moc"
