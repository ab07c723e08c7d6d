// Where the focus stands in each window, and that the player sees it: the
// control that Enter will press is drawn focused from the moment its window
// opens, a new game's windows start at their first control, and the main
// window's focus frame stands out from its buttons.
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
#include "ui/clickLabel.h"
#include "ui/contrast.h"

#include <QApplication>
#include <QSignalSpy>

namespace {

using Opener = QWidget* (*)();

template <class Window> QWidget* opened() {
    return &Form<Window>();
}

// Every window of the game, each as it is built and loaded.
void addWindowRows() {
    QTest::addColumn<Opener>("open");
    QTest::newRow("main window") << Opener(opened<frmMain>);
    QTest::newRow("name dialog") << Opener(opened<frmPlayerName>);
    QTest::newRow("pause") << Opener(opened<frmPause>);
    QTest::newRow("about") << Opener(opened<frmAbout>);
    QTest::newRow("virus") << Opener(opened<frmVirus>);
    QTest::newRow("shop") << Opener(opened<frmShop>);
    QTest::newRow("hospital") << Opener(opened<frmHospital>);
    QTest::newRow("entertainment") << Opener(opened<frmHappy>);
    QTest::newRow("employment") << Opener(opened<frmWork>);
    QTest::newRow("education") << Opener(opened<frmEducation>);
    QTest::newRow("hardware") << Opener(opened<frmHard>);
    QTest::newRow("software") << Opener(opened<frmSoft>);
    QTest::newRow("online") << Opener(opened<frmNetwork>);
    QTest::newRow("save and load") << Opener(opened<frmLocGame>);
    QTest::newRow("chronicle") << Opener(opened<frmChronicle>);
}

bool takesEnter(const QWidget* control) {
    return qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const ClickLabel*>(control);
}

// What Enter presses in the window, by the toolkit's rules: the focused
// button or clickable label, else the window's default button, else nothing.
QWidget* pressedByEnter(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        return nullptr;
    if (takesEnter(focus))
        return focus;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

QList<QWidget*> pressableControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (takesEnter(control) && control->isVisible() && control->isEnabled())
            controls.append(control);
    return controls;
}

bool opensActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The pixels of the rectangle's edge `inset` pixels inside it.
QList<QPoint> ring(const QRect& area, int inset) {
    const QRect r = area.adjusted(inset, inset, -inset, -inset);
    QList<QPoint> points;
    for (int x = r.left(); x <= r.right(); ++x)
        points << QPoint(x, r.top()) << QPoint(x, r.bottom());
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        points << QPoint(r.left(), y) << QPoint(r.right(), y);
    return points;
}

// Whether the pixels that look different enough, at least 3:1, with the
// focus and without it make a frame: along each side of the rectangle they
// span, no gap, and that rectangle no mere speck. A frame of several lines
// over a busy picture may stand out on one line here and another there.
bool framedByFocus(const QImage& focused, const QImage& unfocused, const QRect& area) {
    auto standsOut = [&](int x, int y) {
        return ContrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3.0;
    };
    QRect span;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (standsOut(x, y))
                span |= QRect(x, y, 1, 1);
    if (span.width() < 8 || span.height() < 8)
        return false;
    constexpr int Lines = 3;
    auto anyOf = [&](int x0, int y0, int dx, int dy) {
        for (int step = 0; step < Lines; ++step)
            if (standsOut(x0 + step * dx, y0 + step * dy))
                return true;
        return false;
    };
    // The corners are left out: the lines that stand out may be one at the
    // top and another at the side.
    for (int x = span.left() + Lines; x <= span.right() - Lines; ++x)
        if (!anyOf(x, span.top(), 0, 1) || !anyOf(x, span.bottom(), 0, -1))
            return false;
    for (int y = span.top() + Lines; y <= span.bottom() - Lines; ++y)
        if (!anyOf(span.left(), y, 1, 0) || !anyOf(span.right(), y, -1, 0))
            return false;
    return true;
}

} // namespace

class TestFocus : public GameTest {
    Q_OBJECT
public:
    TestFocus() : GameTest(From::ProgramStart) {}

private slots:
    // Space or Enter in a window just opened presses a control the player
    // can see chosen: its look with the focus differs from its look without,
    // all round it, and it is the one that Enter presses.
    void keyPressesWhatIsDrawnFocused_data() { addWindowRows(); }
    void keyPressesWhatIsDrawnFocused() {
        QFETCH(Opener, open);
        startGame();
        Form<frmMain>().stopClock();
        QWidget* window = open();
        QVERIFY(opensActive(window));
        QWidget* pressed = pressedByEnter(window);
        QWidget* focus = QApplication::focusWidget();
        if (pressed) {
            // The frame of a clickable label lies around its caption, just
            // outside its box.
            const QRect area(pressed->mapTo(window, QPoint(-4, -4)), pressed->size() + QSize(8, 8));
            const QImage focused = window->grab().toImage();
            focus->clearFocus();
            QCoreApplication::processEvents();
            const QImage unfocused = window->grab().toImage();
            focus->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            QVERIFY2(framedByFocus(focused, unfocused, area & focused.rect()),
                     qPrintable(pressed->objectName()));
        }

        // Enter presses that control and no other.
        QList<std::pair<QWidget*, QSignalSpy*>> spies;
        for (QWidget* control : pressableControls(window)) {
            QSignalSpy* spy = nullptr;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                spy = new QSignalSpy(button, &QAbstractButton::clicked);
            else
                spy = new QSignalSpy(static_cast<ClickLabel*>(control), &ClickLabel::clicked);
            spies.append({control, spy});
        }
        QVERIFY(focus);
        try {
            QTest::keyClick(focus, Qt::Key_Return);
        } catch (const ProgramExit&) {
        }
        for (const auto& [control, spy] : spies) {
            QCOMPARE(spy->count(), control == pressed ? 1 : 0);
            delete spy;
        }
    }

    // The frame of the main window's focused button is a closed line that
    // stands out from the button's face at least 3:1, as the town windows'
    // frames stand out from their pictures.
    void mainButtonsFrameStandsOut_data() {
        QTest::addColumn<QString>("button");
        for (const char* name : {"cmdHard", "cmdSoft", "cmdHappy", "cmdHealth", "cmdShop",
                                 "cmdWork", "cmdSchool", "cmdInInet"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void mainButtonsFrameStandsOut() {
        QFETCH(QString, button);
        startGame();
        frmMain& main = Form<frmMain>();
        main.stopClock();
        QVERIFY(opensActive(&main));
        QPushButton* focused = mainButton(qPrintable(button));
        QPushButton* other = mainButton(button == "cmdHard" ? "cmdSoft" : "cmdHard");
        focused->setFocus(Qt::TabFocusReason);
        const QImage with = focused->grab().toImage();
        other->setFocus(Qt::TabFocusReason);
        const QImage without = focused->grab().toImage();
        const qreal ratio = with.devicePixelRatio();
        const QRect area(QPoint(0, 0), with.size());
        // Some ring of pixels changes, all of it, from the face to a colour
        // that contrasts with it.
        bool closedFrame = false;
        double weakest = 0;
        for (int inset = 0; inset < int(6 * ratio) && !closedFrame; ++inset) {
            double low = 21;
            for (const QPoint& point : ring(area, inset))
                low =
                    std::min(low, ContrastRatio(with.pixelColor(point), without.pixelColor(point)));
            weakest = std::max(weakest, low);
            closedFrame = low >= 3.0;
        }
        QVERIFY2(
            closedFrame,
            qPrintable(
                QStringLiteral("the best ring stands out %1:1 at most").arg(weakest, 0, 'f', 2)));
    }

    // A window whose focus the player moved in one game opens in the next at
    // its first control, as in the first game: Enter does not take the job
    // or buy the item of a game before.
    void newGameStartsAtTheFirstControl_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("first");
        QTest::newRow("employment") << "frmWork"
                                    << "cmdWork11"
                                    << "cmdWork0";
        QTest::newRow("shop") << "frmShop"
                              << "Command3"
                              << "Command1";
        QTest::newRow("hospital") << "frmHospital"
                                  << "Command8"
                                  << "Command1";
        QTest::newRow("virus") << "frmVirus"
                               << "Command2"
                               << "Command1";
        QTest::newRow("hardware") << "frmHard"
                                  << "Command8"
                                  << "cmdUpggrade0";
    }
    void newGameStartsAtTheFirstControl() {
        QFETCH(QString, window);
        QFETCH(QString, moved);
        QFETCH(QString, first);
        const QHash<QString, void (*)()> openers = {
            {"frmWork", [] { TownPlaces().openEmployment(); }},
            {"frmShop", [] { TownPlaces().openShop(); }},
            {"frmHospital", [] { TownPlaces().openHospital(); }},
            {"frmVirus", [] { Modals().showModal(&Form<frmVirus>()); }},
            {"frmHard", [] { TownPlaces().openHardware(); }},
        };
        QString focusedAtOpening;
        auto play = [&](bool moveIt) {
            scripted().onModal([&, moveIt](QWidget& shown) {
                // The control the window gives the focus to as it is activated.
                const QWidget* focus = shown.focusWidget();
                focusedAtOpening = focus ? focus->objectName() : QStringLiteral("nothing");
                if (QWidget* other = shown.findChild<QWidget*>(moved); other && moveIt)
                    other->setFocus(Qt::TabFocusReason);
                shown.hide();
            });
            openers.value(window)();
        };
        startStoppedGame();
        play(true);
        QCOMPARE(focusedAtOpening, first);
        // Within a game the window keeps its state, the focus with it.
        play(false);
        QCOMPARE(focusedAtOpening, moved);
        startStoppedGame();
        play(false);
        QCOMPARE(focusedAtOpening, first);
        QVERIFY(scriptUsedUp());
    }

    // The main window too: a button the player used in one game is not where
    // the next game's Enter goes.
    void newGameMainWindowStartsAtItsFirstButton() {
        startStoppedGame();
        QVERIFY(opensActive(&Form<frmMain>()));
        QCOMPARE(QApplication::focusWidget(), mainButton("cmdHard"));
        mainButton("cmdWork")->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), mainButton("cmdWork"));
        startStoppedGame();
        QCOMPARE(Form<frmMain>().focusWidget(), mainButton("cmdHard"));
    }
};

QTEST_MAIN(TestFocus)
#include "test_focus.moc"
#include "ui/modal.h"
