// The game's own text window for its help files.
#include "ui/textViewer.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int DefaultWidth = 640;
constexpr int DefaultHeight = 480;
// Narrower than this, a side of the screen is no place for the text.
constexpr int MinimumWidth = 320;
} // namespace

TextViewer::TextViewer() {
    setObjectName(QStringLiteral("TextViewer"));
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(DefaultWidth, DefaultHeight);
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
    if (!anchor || anchor->isHidden()) {
        resize(DefaultWidth, DefaultHeight);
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
        const int width = std::min(DefaultWidth, room);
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
    const int width = std::min(DefaultWidth, area.width() - frameWidth);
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
