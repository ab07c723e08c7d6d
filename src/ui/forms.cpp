// The registry of the game's windows, for closing them all at a new game.
#include "ui/forms.h"

#include "ui/eventWatch.h"
#include "ui/modal.h"
#include "ui/nativeWindow.h"
#include "ui/ui.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
std::vector<GameForm*>& registry() {
    // Never destroyed: a window whose deletion was deferred (the name dialog,
    // let go once the name is taken) may be deleted as the program's statics
    // are, at its very end, and it leaves the registry then.
    static auto* const forms = new std::vector<GameForm*>;
    return *forms;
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
    // At once, not when its modal wait ends: a new game from inside the
    // window's own handler shows the main window again before that.
    ReleaseFromOwner(m_self);
    unloadForm();
}

void GameForm::release() {
    forgetObject();
    m_self->deleteLater();
}

void GameForm::forgetObject() {
    unload();
    std::erase(registry(), this);
    if (m_forget)
        m_forget();
    m_forget = nullptr;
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

// What is known of each window's frame, until the window is destroyed.
struct FrameMemo {
    // The frame's offset last seen on the window shown: the window manager
    // takes its frame away when a window is hidden, so a hidden window's own
    // offset may be gone by the time the next window is placed.
    QPoint seen;
    // The frame was not known when the window was placed: once the window
    // manager has framed it, its title bar is put back on the screen if the
    // guess left it off.
    bool keepOnScreen = false;
};

// Never destroyed: a window whose deletion was deferred may be deleted at the
// program's very end, after the statics, and leaves the table then.
QHash<const QWidget*, FrameMemo>& frameMemos() {
    static auto* const memos = new QHash<const QWidget*, FrameMemo>;
    return *memos;
}

FrameMemo& frameMemo(QWidget& window) {
    auto found = frameMemos().find(&window);
    if (found == frameMemos().end()) {
        const QWidget* key = &window;
        QObject::connect(&window, &QObject::destroyed, qApp, [key] { frameMemos().remove(key); });
        found = frameMemos().insert(key, {});
    }
    return *found;
}

QPoint knownFrameOffset(const QWidget& window) {
    const QPoint own = ownFrameOffset(window);
    return own.isNull() ? frameMemos().value(&window).seen : own;
}

QPoint lowestClientCorner(const QScreen& screen, const QPoint& frame) {
    return screen.availableGeometry().topLeft() + frame;
}

bool frameSeen(QObject* watched, QEvent*) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || !window->isVisible())
        return false;
    const QPoint own = ownFrameOffset(*window);
    if (own.isNull())
        return false;
    FrameMemo& memo = frameMemo(*window);
    memo.seen = own;
    if (std::exchange(memo.keepOnScreen, false)) {
        if (const QScreen* screen = window->screen()) {
            const QPoint lowest = lowestClientCorner(*screen, own);
            const QPoint corner = window->geometry().topLeft();
            if (corner.x() < lowest.x() || corner.y() < lowest.y())
                window->move(window->pos() + QPoint(std::max(0, lowest.x() - corner.x()),
                                                    std::max(0, lowest.y() - corner.y())));
        }
    }
    return false;
}

void WatchFrames() {
    static const bool watched = [] {
        WatchEvents(QCoreApplication::instance(), {QEvent::Move, QEvent::Show, QEvent::Resize},
                    frameSeen);
        return true;
    }();
    Q_UNUSED(watched);
}

// Where the client area lies in the window manager's frame: known once the
// window has been shown; before, the frame of another window of the game
// that has been shown is the best guess, as the same manager drew it.
QPoint frameOffset(const QWidget& window) {
    if (const QPoint own = ownFrameOffset(window); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        // A menu or a list's popup stands unframed: the windows' menus, many
        // of them, need not be asked.
        if (other->windowType() == Qt::Popup || other->windowType() == Qt::ToolTip)
            continue;
        if (const QPoint offset = knownFrameOffset(*other); !offset.isNull())
            return offset;
    }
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
        WatchFrames();
        const QPoint lowest = lowestClientCorner(*screen, frameOffset(*window));
        client.moveTopLeft(
            {std::max(client.left(), lowest.x()), std::max(client.top(), lowest.y())});
        if (ownFrameOffset(*window).isNull())
            frameMemo(*window).keepOnScreen = true;
    }
    window->setGeometry(client);
}

QRect OwnerArea(const QRect& frame, const QRect& client) {
    return frame.contains(client) ? frame : client;
}

QRect OwnerArea(const QWidget& owner) {
    return OwnerArea(owner.frameGeometry(), owner.geometry());
}

void CentreOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        CentreWindow(window, screen->availableGeometry());
}

void RestoreWindowState(QWidget* window, bool minimisedBefore) {
    window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    if (minimisedBefore)
        ShowNextNormally(window);
}

void FocusFirstControl(QWidget* window) {
    if (QWidget* focused = window->focusWidget())
        focused->clearFocus();
    for (QWidget* control = window->nextInFocusChain(); control && control != window;
         control = control->nextInFocusChain()) {
        if (control->window() == window && (control->focusPolicy() & Qt::TabFocus) &&
            control->isEnabledTo(window) && control->isVisibleTo(window)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
