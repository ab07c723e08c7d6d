// The registry of the game's windows, for closing them all at a new game.
#include "ui/forms.h"

#include "ui/nativeWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
std::vector<GameForm*>& registry() {
    static std::vector<GameForm*> forms;
    return forms;
}
bool unloadingAll = false;
} // namespace

GameForm::GameForm(QWidget* self) : m_self(self) {
    registry().push_back(this);
}

GameForm::~GameForm() {
    std::erase(registry(), this);
    if (m_forget)
        m_forget();
}

void GameForm::ensureLoaded() {
    if (m_loaded || unloadingAll)
        return;
    // Marked first: the load handler may use the window's own controls
    // through the accessors that would otherwise load it again.
    m_loaded = true;
    loadForm();
}

void GameForm::unload() {
    if (!m_loaded)
        return;
    m_loaded = false;
    m_self->hide();
    unloadForm();
}

void UnloadAllForms() {
    // A copy: unloading a window must not disturb the walk.
    const std::vector<GameForm*> forms = registry();
    const bool outer = !unloadingAll;
    unloadingAll = true;
    for (GameForm* form : forms)
        form->unload();
    if (outer)
        unloadingAll = false;
}

void DeleteAllForms() {
    // One at a time, each from the registry as it stands: a dialog opened
    // over another window became its child, and destroying that window
    // destroys the dialog with it.
    while (!registry().empty())
        delete registry().back();
}

namespace {

QPoint ownFrameOffset(const QWidget& window) {
    return window.geometry().topLeft() - window.frameGeometry().topLeft();
}

// Where the client area lies in the window manager's frame: known once the
// window has been shown; before, the frame of another window of the game
// that has been shown is the best guess, as the same manager drew it.
QPoint frameOffset(const QWidget& window) {
    if (const QPoint own = ownFrameOffset(window); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (const QPoint offset = ownFrameOffset(*other); !offset.isNull())
            return offset;
    return {};
}

} // namespace

void CentreWindow(QWidget* window, const QRect& over) {
    // The client area is placed, not the frame: the window manager's frame is
    // known only once the window has been shown, and a frame position would
    // put the window elsewhere on its first showing than on the next.
    QRect client(QPoint(0, 0), window->size());
    client.moveCenter(over.center());
    // Its top-left corner, with the title bar and the menu bar, stays on the
    // screen's free area, however large the window is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QPoint lowest = screen->availableGeometry().topLeft() + frameOffset(*window);
        client.moveTopLeft(
            {std::max(client.left(), lowest.x()), std::max(client.top(), lowest.y())});
    }
    window->setGeometry(client);
}

void CentreOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        CentreWindow(window, screen->availableGeometry());
}

void RestoreWindowState(QWidget* window) {
    window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    ShowNextNormally(window);
}
