// A label that behaves as a button: Tab reaches it, Enter and Space press it,
// a solid frame shows the focus, and screen readers hear a named push button.
#include "ui/clickLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button) {
        addControllingSignal(QStringLiteral("destroyed()"));
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return label()->text();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override {
        return label()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            label()->activate();
    }

private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* clickLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ClickLabel") && object && object->isWidgetType())
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    return nullptr;
}

} // namespace

// The focus frame. A dotted frame in the style's grey is lost on a busy
// picture, and one drawn inside the label would cross its letters, which
// fill the designed labels from their top: it is a widget of its own beside
// the label, a solid line in the text's colour between two edges of the shade
// farthest from it, just around the caption.
class FocusRing : public QWidget {
public:
    // How far the frame lies outside the caption, its three lines included.
    static constexpr int Reach = 3;

    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void setInk(const QColor& ink) {
        if (ink != m_ink) {
            m_ink = ink;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QColor edge = m_ink.lightness() > 127 ? QColor(Qt::black) : QColor(Qt::white);
        QPainter painter(this);
        painter.setPen(edge);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
        painter.setPen(m_ink);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    QColor m_ink;
};

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

ClickLabel::~ClickLabel() {
    delete m_ring;
}

void ClickLabel::activate() {
    if (isEnabled())
        emit clicked();
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    m_secondOfDouble = false;
    QLabel::mousePressEvent(event);
}

// The window system reports a double-click as a press, a release, a press
// with a double-click after it, and a release. The first release has acted
// already: a priced item bought on a double-click is bought once.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The toolkit's own handling passes the event on as a press, which
    // would clear the mark: it is set after.
    QLabel::mouseDoubleClickEvent(event);
    m_secondOfDouble = true;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    const bool secondOfDouble = std::exchange(m_secondOfDouble, false);
    if (event->button() == Qt::LeftButton && !secondOfDouble &&
        rect().contains(event->position().toPoint()))
        activate();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat()) {
            activate();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The caption may have changed since the frame was placed.
    if (hasFocus())
        placeFocusRing();
}

void ClickLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    placeFocusRing();
}

void ClickLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    if (m_ring)
        m_ring->hide();
}

void ClickLabel::hideEvent(QHideEvent* event) {
    QLabel::hideEvent(event);
    if (m_ring)
        m_ring->hide();
}

void ClickLabel::placeFocusRing() {
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    if (!m_ring)
        m_ring = new FocusRing(parent);
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QRect caption =
        fontMetrics().boundingRect(contentsRect(), flags, text()).translated(pos());
    const QRect place =
        caption.adjusted(-FocusRing::Reach, -FocusRing::Reach, FocusRing::Reach, FocusRing::Reach);
    if (m_ring->geometry() != place)
        m_ring->setGeometry(place);
    m_ring->setInk(palette().color(foregroundRole()));
    m_ring->raise();
    m_ring->show();
}

void InstallClickLabelAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(clickLabelFactory);
}
