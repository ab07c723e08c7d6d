// The game's own text window for its help files.
#include "ui/textViewer.h"

#include "ui/fonts.h"

#include <QGuiApplication>
#include <QHash>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// The help files are written in lines of up to this many characters.
constexpr int Columns = 80;
constexpr int DefaultHeight = 480;
// Narrower than this, a side of the screen is no place for the text.
constexpr int MinimumWidth = 320;
} // namespace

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
    const int text = Columns * metrics.horizontalAdvance(QLatin1Char('M'));
    const int margins = 2 * int(std::ceil(m_view->document()->documentMargin()));
    const int frame = 2 * m_view->frameWidth();
    // The caret stands a pixel past a full line's last letter.
    return text + margins + frame + m_view->verticalScrollBar()->sizeHint().width() +
           m_view->cursorWidth();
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
    const QRect area = screen->availableGeometry();
    const int wanted = fullWidth();
    if (!anchor || anchor->isHidden()) {
        resize(std::min(wanted, area.width()), DefaultHeight);
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(area.center());
        move(frame.topLeft());
        return;
    }
    // The frame the window manager puts around the viewer is taken to be the
    // one it put around the anchor.
    const QRect outer = anchor->frameGeometry();
    const QRect inner = anchor->geometry();
    const int frameWidth = outer.width() - inner.width();
    const int frameHeight = outer.height() - inner.height();

    const int roomRight = area.right() - outer.right();
    const int roomLeft = outer.left() - area.left();
    const int room = std::max(roomRight, roomLeft) - frameWidth;
    if (room >= MinimumWidth) {
        const int width = std::min(wanted, room);
        const int height = std::min(DefaultHeight, area.bottom() + 1 - outer.top() - frameHeight);
        resize(width, height);
        const int left =
            roomRight >= roomLeft ? outer.right() + 1 : outer.left() - width - frameWidth;
        move(left, std::max(area.top(), outer.top()));
        return;
    }
    // No room beside it: over the anchor, but below its menu bar, which stays
    // free for the player.
    int top = outer.top();
    if (const auto* window = qobject_cast<const QMainWindow*>(anchor))
        if (const QMenuBar* menu = window->menuBar())
            top = menu->mapToGlobal(QPoint(0, menu->height())).y();
    const int width = std::min(wanted, area.width() - frameWidth);
    const int height = std::min(DefaultHeight, area.bottom() + 1 - top - frameHeight);
    resize(width, height);
    const int centredLeft = outer.center().x() - (width + frameWidth) / 2;
    move(std::clamp(centredLeft, area.left(), area.right() + 1 - width - frameWidth), top);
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
