// The game's own text window for its help files.
#include "ui/textViewer.h"

#include "ui/fonts.h"
#include "ui/forms.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int DefaultHeight = 480;
// A short text still gets a window of a useful size.
constexpr int MinimumWidth = 320;
} // namespace

QRect PlaceViewer(const ViewerPlace& place) {
    const QRect& area = place.area;
    const int frameWidth = place.frame.width();
    const int frameHeight = place.frame.height();
    // Never wider or taller than the screen, frame included.
    const int width = std::min(place.wanted.width(), area.width() - frameWidth);
    auto heightFrom = [&](int top) {
        return std::min(place.wanted.height(), area.bottom() + 1 - top - frameHeight);
    };
    if (place.anchor.isNull()) {
        QRect frame(QPoint(0, 0), QSize(width + frameWidth, heightFrom(area.top()) + frameHeight));
        frame.moveCenter(area.center());
        return frame;
    }
    const QRect& anchor = place.anchor;
    const int roomRight = area.right() - anchor.right();
    const int roomLeft = anchor.left() - area.left();
    const bool rightFirst = roomRight >= roomLeft;
    const int outerWidth = width + frameWidth;
    const bool fitsRight = place.wanted.width() + frameWidth <= roomRight;
    const bool fitsLeft = place.wanted.width() + frameWidth <= roomLeft;
    if (fitsRight || fitsLeft) {
        const int top = std::max(area.top(), anchor.top());
        const bool right = fitsRight && (rightFirst || !fitsLeft);
        const int left = right ? anchor.right() + 1 : anchor.left() - outerWidth;
        return QRect(left, top, outerWidth, heightFrom(top) + frameHeight);
    }
    // As close to beside as the screen allows: against the screen's edge on
    // the roomier side, over the window, and below its menu bar.
    const int top = std::max(area.top(), place.belowMenuBar);
    const int left = rightFirst ? area.right() + 1 - outerWidth : area.left();
    return QRect(left, top, outerWidth, heightFrom(top) + frameHeight);
}

TextViewer::TextViewer() {
    setObjectName(QStringLiteral("TextViewer"));
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    // The files are broken into lines already, as a plain-text editor shows
    // them: a line that does not fit scrolls sideways rather than break again.
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setFont(FixedPitchFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(fullWidth(), DefaultHeight);
}

int TextViewer::fullWidth() const {
    const QFontMetrics metrics(m_view->font());
    int text = 0;
    for (QTextBlock line = m_view->document()->begin(); line.isValid(); line = line.next())
        text = std::max(text, metrics.horizontalAdvance(line.text()));
    const int margins = 2 * int(std::ceil(m_view->document()->documentMargin()));
    const int frame = 2 * m_view->frameWidth();
    // The caret stands a pixel past a full line's last letter.
    return std::max(MinimumWidth, text + margins + frame +
                                      m_view->verticalScrollBar()->sizeHint().width() +
                                      m_view->cursorWidth());
}

void TextViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TextViewer::showText(const QString& title, const QString& text, const QWidget* beside) {
    setWindowTitle(title);
    m_view->setPlainText(text);
    // A viewer the player has open stays where the player put it.
    if (isHidden())
        placeBeside(beside);
    show();
    raise();
    activateWindow();
}

void TextViewer::placeBeside(const QWidget* anchor) {
    QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    ViewerPlace place;
    place.area = screen->availableGeometry();
    place.wanted = QSize(fullWidth(), DefaultHeight);
    if (anchor && !anchor->isHidden()) {
        place.anchor = OwnerArea(*anchor);
        // The frame the window manager puts around the viewer is taken to be
        // the one it put around the anchor.
        place.frame = place.anchor.size() - anchor->geometry().size();
        place.belowMenuBar = place.anchor.top();
        if (const auto* window = qobject_cast<const QMainWindow*>(anchor))
            if (const QMenuBar* menu = window->menuBar())
                place.belowMenuBar = menu->mapToGlobal(QPoint(0, menu->height())).y();
    }
    const QRect frame = PlaceViewer(place);
    resize(frame.size() - place.frame);
    move(frame.topLeft());
}

TextViewer& TextViewerFor(const QString& fileName) {
    // Never destroyed, like the viewers it holds: a table destroyed at exit
    // would leave the viewers that are still open unreachable, as leaks.
    static auto* const viewers = new QHash<QString, TextViewer*>;
    TextViewer*& viewer = (*viewers)[fileName];
    if (!viewer)
        viewer = new TextViewer;
    return *viewer;
}
