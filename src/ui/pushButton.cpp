// Enter on the focused button, and the focus frame that shows which button a
// key will press.
#include "ui/pushButton.h"

#include "ui/clickLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

PushButton::PushButton(QWidget* parent) : PushButton(QString(), parent) {}

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // A default button's frame comes and goes as the focus moves between the
    // other controls of its window.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this] {
        if (isDefault())
            update();
    });
}

// Let go before the widget's own destructor runs: it gives the focus away,
// and the watch would then look at a button that is no longer one.
PushButton::~PushButton() {
    disconnect(m_focusWatch);
}

bool PushButton::pressedByEnter() const {
    if (!isEnabled() || !isVisible())
        return false;
    if (hasFocus())
        return true;
    if (!isDefault())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window() && !qobject_cast<const QAbstractButton*>(focus) &&
           !qobject_cast<const ClickLabel*>(focus);
}

// Enter and the keypad's Enter press the focused button, as Space does, in
// every window: the toolkit would leave Enter to a dialog's default button
// and ignore it in the main window. Held down, it presses once.
void PushButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The style draws the focus only once the keyboard has moved it, and then as
// a thin line in the highlight colour that hardly differs from the button's
// own outline: a player who presses Space in a window just opened would
// press a button he never saw chosen. The frame is drawn here instead, from
// the start, solid, in the colour of the caption.
void PushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
    if (!pressedByEnter())
        return;
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1));
    painter.setBrush(Qt::NoBrush);
    for (int line = 0; line < FrameWidth; ++line) {
        const int inset = FrameInset + line;
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}
