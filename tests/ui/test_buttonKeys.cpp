// Enter and the keypad's Enter press the focused button of every window, as
// Space does, and a held Enter presses it once.
#include "core/frmMain.h"
#include "core/frmPause.h"
#include "core/frmPlayerName.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "online/frmNetwork.h"
#include "places/frmEducation.h"
#include "places/frmVirus.h"
#include "saves/frmLocGame.h"
#include "support/frmAbout.h"
#include "ui/scriptedBackend.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

struct GameWindow {
    const char* name;
    QWidget* (*open)();
};

template <typename Window> QWidget* opened() {
    return &Form<Window>();
}

// Every window that has buttons; the town's shops and places are made of
// clickable labels, which take Enter themselves.
const GameWindow Windows[] = {
    {"frmMain", opened<frmMain>},
    {"frmPause", opened<frmPause>},
    {"frmPlayerName", opened<frmPlayerName>},
    {"frmAbout", opened<frmAbout>},
    {"frmEducation", opened<frmEducation>},
    {"frmVirus", opened<frmVirus>},
    {"frmNetwork", opened<frmNetwork>},
    {"frmLocGame", opened<frmLocGame>},
};

// Every button of the window, shown and enabled or not as it opens: the
// online window shows and enables its buttons page by page.
QList<QPushButton*> pressableButtons(QWidget* window) {
    QList<QPushButton*> buttons;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (!button->objectName().isEmpty())
            buttons.append(button);
    return buttons;
}

QPushButton* focusedButton(int windowIndex, const QString& name) {
    QWidget* window = Windows[windowIndex].open();
    window->show();
    auto* button = window->findChild<QPushButton*>(name);
    if (button) {
        // Its page of the window, as the player would have it in front of him.
        for (QWidget* part = button; part != window; part = part->parentWidget()) {
            part->show();
            part->setEnabled(true);
        }
        button->setFocus();
    }
    return button;
}

} // namespace

class TestButtonKeys : public GameTest {
    Q_OBJECT
public:
    TestButtonKeys() : GameTest(From::ProgramStart) {}

private slots:
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        resetGame();
        for (int index = 0; index < int(std::size(Windows)); ++index) {
            const QList<QPushButton*> buttons = pressableButtons(Windows[index].open());
            QVERIFY2(!buttons.isEmpty(), Windows[index].name);
            for (const QPushButton* button : buttons) {
                const QByteArray row =
                    QByteArray(Windows[index].name) + ' ' + button->objectName().toLatin1();
                QTest::newRow(row + " Enter")
                    << index << button->objectName() << int(Qt::Key_Return) << int(Qt::NoModifier);
                QTest::newRow(row + " keypad Enter")
                    << index << button->objectName() << int(Qt::Key_Enter)
                    << int(Qt::KeypadModifier);
            }
        }
    }
    void enterPressesTheFocusedButton() {
        QFETCH(int, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QPushButton* pressed = focusedButton(window, button);
        QVERIFY(pressed);
        // A press ends in the release that the button's handler follows;
        // the handler of "Выход" ends the program.
        QSignalSpy presses(pressed, &QAbstractButton::released);
        try {
            QTest::keyClick(pressed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        } catch (const ProgramExit&) {
            QCOMPARE(button, QStringLiteral("Command2"));
        }
        QCOMPARE(presses.count(), 1);
    }

    // Held down, Enter repeats its key press; the button is pressed once.
    void heldEnterPressesOnce() {
        QPushButton* pressed = focusedButton(0, QStringLiteral("cmdHealth"));
        QVERIFY(pressed);
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);
        QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(pressed, &first);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                            true);
            QApplication::sendEvent(pressed, &again);
        }
        QCOMPARE(clicks.count(), 1);
    }
};

QTEST_MAIN(TestButtonKeys)
#include "test_buttonKeys.moc"
