// The native side of the game's windows: X11 properties written through the
// display's connection, xdg-shell requests sent on the window's toplevel.
#include "ui/nativeWindow.h"

#include "ui/eventWatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <vector>

#ifdef QUILLMORET_X11
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#endif

#ifdef QUILLMORET_WAYLAND
#include <QtGui/qpa/qplatformnativeinterface.h>
#include <QtGui/qpa/qplatformwindow.h>
#include <wayland-client-core.h>

#include <dlfcn.h>
#endif

namespace {

#ifdef QUILLMORET_X11
// Where a raw request goes: the connection belongs to the toolkit and is only borrowed here, never
// closed.
struct Window {
    xcb_connection_t* connection;
    xcb_window_t id;
};

// The window's X11 id and connection, when it has one on an X11 display.
bool nativeOf(QWidget* window, Window& native) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The created test comes before winId(), which would otherwise create the native window as a
    // side effect.
    if (!x11 || !window->windowHandle() || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    native = {x11->connection(), static_cast<xcb_window_t>(window->winId())};
    return native.connection != nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::char_traits<char>::length(name));
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// An atom keeps its number for as long as the display server runs, and
// asking for it waits for the server's answer: each is asked for once, not
// at every title written.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    struct KnownAtom {
        xcb_connection_t* connection;
        std::string name;
        xcb_atom_t atom;
    };
    static std::vector<KnownAtom> known;
    for (const KnownAtom& atom : known)
        if (atom.connection == connection && atom.name == name)
            return atom.atom;
    const xcb_atom_t atom = internAtom(connection, name);
    if (atom != XCB_ATOM_NONE)
        known.push_back({connection, name, atom});
    return atom;
}

// WM_NAME as the X11 conventions have it. The toolkit writes it in the
// locale's encoding, and under a locale without one for the title (LANG=C)
// puts UTF-8 bytes into a property typed as Latin-1. _NET_WM_NAME, which
// carries UTF-8 and which today's window managers show, is the toolkit's.
void writeLegacyTitle(QWidget* window) {
    Window native{};
    if (!nativeOf(window, native))
        return;
    const LegacyTitle title = LegacyTitleOf(window->windowTitle());
    const xcb_atom_t type = title.type == "STRING" ? xcb_atom_t(XCB_ATOM_STRING)
                                                   : atomNamed(native.connection, "COMPOUND_TEXT");
    if (type == XCB_ATOM_NONE)
        return;
    xcb_change_property(native.connection, XCB_PROP_MODE_REPLACE, native.id, XCB_ATOM_WM_NAME, type,
                        8, static_cast<std::uint32_t>(title.bytes.size()), title.bytes.constData());
    xcb_flush(native.connection);
}
#endif

#ifdef QUILLMORET_WAYLAND
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The window's xdg_toplevel, once the compositor has been asked for one.
wl_proxy* toplevelOf(QWindow* window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || !window || !window->handle())
        return nullptr;
    return static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", window));
}

// Requests of the stable xdg_toplevel interface, by their numbers in the protocol.
constexpr std::uint32_t SetTitleRequest = 2;
constexpr std::uint32_t UnsetMaximizedRequest = 10;

// The Wayland client library's two calls the game makes, found in the copy
// that the toolkit's Wayland platform has loaded. Were the game linked to the
// library, it would be loaded at every start, on X11 desktops too, and stand
// in every symbol look-up of the start for nothing.
struct WaylandCalls {
    decltype(&wl_proxy_marshal_flags) marshalFlags = nullptr;
    decltype(&wl_proxy_get_version) version = nullptr;
};

const WaylandCalls& waylandCalls() {
    static const WaylandCalls calls = [] {
        WaylandCalls found;
        // Kept open: the platform keeps the library loaded for the program's life anyway.
        if (void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD)) {
            found.marshalFlags = reinterpret_cast<decltype(&wl_proxy_marshal_flags)>(
                dlsym(library, "wl_proxy_marshal_flags"));
            found.version = reinterpret_cast<decltype(&wl_proxy_get_version)>(
                dlsym(library, "wl_proxy_get_version"));
        }
        if (!found.marshalFlags || !found.version)
            found = {};
        return found;
    }();
    return calls;
}

// A request without arguments or with one string, on the window's toplevel.
template <typename... Arguments>
void sendOnToplevel(QWindow* window, std::uint32_t request, Arguments... arguments) {
    const WaylandCalls& calls = waylandCalls();
    if (wl_proxy* toplevel = toplevelOf(window); toplevel && calls.marshalFlags)
        calls.marshalFlags(toplevel, request, nullptr, calls.version(toplevel), 0, arguments...);
}

void sendEmptyTitle(QWindow* window) {
    sendOnToplevel(window, SetTitleRequest, "");
}
#endif

} // namespace

void ShowEmptyTitle([[maybe_unused]] QWidget* window) {
    if (!window->windowTitle().isEmpty())
        return;
#ifdef QUILLMORET_WAYLAND
    if (onWayland()) {
        sendEmptyTitle(window->windowHandle());
        return;
    }
#endif
#ifdef QUILLMORET_X11
    Window native{};
    if (!nativeOf(window, native))
        return;
    const xcb_atom_t utf8 = atomNamed(native.connection, "UTF8_STRING");
    const xcb_atom_t netName = atomNamed(native.connection, "_NET_WM_NAME");
    if (utf8 != XCB_ATOM_NONE && netName != XCB_ATOM_NONE)
        xcb_change_property(native.connection, XCB_PROP_MODE_REPLACE, native.id, netName, utf8, 8,
                            0, nullptr);
    xcb_flush(native.connection);
#endif
}

namespace {

#ifdef QUILLMORET_WAYLAND
// The windows that went down together with one that the player or the
// program minimised. A Wayland client is never told that the compositor has
// restored a window, and cannot restore one itself; it sees only the focus
// come back to its windows. When it comes back, each of them is shown anew,
// so that the one the player brought back does not stand alone, a paused game
// without its pause window.
class MinimisedTogether : public QObject {
public:
    MinimisedTogether() {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (!focus)
                m_left = !m_windows.empty();
            else if (m_left)
                bringBack();
        });
        // The focus that the compositor hands from one window to the next
        // while they go down is no restore; after a moment, the next focus
        // is, even where no keyboard was there to lose it.
        m_settle.setSingleShot(true);
        m_settle.setInterval(300);
        connect(&m_settle, &QTimer::timeout, this, [this] { m_left = !m_windows.empty(); });
    }

    void minimised(QWidget* window) {
        if (m_minimising)
            return;
        m_minimising = true;
        m_left = false;
        m_windows.clear();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowHandle())
                m_windows.emplace_back(widget);
        // Owners first: a window shown anew stands over those shown before it.
        std::stable_sort(m_windows.begin(), m_windows.end(),
                         [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) {
                             return depth(a) < depth(b);
                         });
        for (const QPointer<QWidget>& widget : m_windows) {
            if (widget == window)
                continue;
            // A window with an owner leaves the screen with its surface: some
            // compositors (KWin) minimise no window that has a parent, and the
            // pause window would stay on a desktop that the game has left.
            QPlatformWindow* surface = widget->windowHandle()->handle();
            if (widget->parentWidget() && surface)
                surface->setVisible(false);
            else
                widget->windowHandle()->setWindowStates(Qt::WindowMinimized);
        }
        m_minimising = false;
        m_settle.start();
    }

private:
    static int depth(const QWidget* window) {
        int levels = 0;
        for (const QWidget* owner = window->parentWidget(); owner; owner = owner->parentWidget())
            ++levels;
        return levels;
    }

    void bringBack() {
        const std::vector<QPointer<QWidget>> windows = std::move(m_windows);
        m_windows.clear();
        m_left = false;
        m_settle.stop();
        QWidget* top = nullptr;
        for (const QPointer<QWidget>& widget : windows) {
            if (!widget || !widget->isVisible() || !widget->windowHandle())
                continue;
            // Only the surface is made anew; to the game the window never
            // left the screen.
            if (QPlatformWindow* surface = widget->windowHandle()->handle()) {
                surface->setVisible(false);
                surface->setVisible(true);
                top = widget;
            }
        }
        if (top)
            top->activateWindow();
    }

    std::vector<QPointer<QWidget>> m_windows;
    QTimer m_settle;
    bool m_minimising = false;
    bool m_left = false;
};

MinimisedTogether& minimisedTogether() {
    static auto* const together = new MinimisedTogether;
    return *together;
}

bool fixedSize(const QWidget& window) {
    return window.minimumSize() == window.maximumSize();
}

// Connected once for each window, as it is first shown. The toolkit's own
// title bar asks for every change of state through the window itself, and
// has the request sent before this runs.
void watchStates(QWidget* window) {
    QWindow* handle = window->windowHandle();
    static const char* const Watched = "quillmoretStatesWatched";
    if (!handle || handle->property(Watched).toBool())
        return;
    handle->setProperty(Watched, true);
    QObject::connect(handle, &QWindow::windowStateChanged, window,
                     [window, handle](Qt::WindowState state) {
                         if (state == Qt::WindowMinimized) {
                             minimisedTogether().minimised(window);
                         } else if (state == Qt::WindowMaximized && fixedSize(*window)) {
                             // A window of fixed size cannot fill the screen: the
                             // compositor would demand that it does, and end the
                             // program when it does not. The request is taken back
                             // before the compositor answers it.
                             sendOnToplevel(handle, UnsetMaximizedRequest);
                             handle->setWindowStates(handle->windowStates() & ~Qt::WindowMaximized);
                         }
                     });
}

QWidget* widgetOf(const QObject* window) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}
#endif

// The toolkit writes a window's title when it creates the native window and
// whenever the title changes; on X11 the Show event comes after the first,
// before the window is mapped. On Wayland the toplevel is made as the window
// is shown, after its Show event, and the first Expose follows it.
void applyNativeRules(QWidget* window) {
#ifdef QUILLMORET_X11
    writeLegacyTitle(window);
#endif
#ifdef QUILLMORET_WAYLAND
    if (onWayland())
        watchStates(window);
#endif
    ShowEmptyTitle(window);
}

// A hidden window's new title is written as it is shown: the new game names
// its main window just before showing it.
bool windowShownOrRetitled(QObject* watched, QEvent* event) {
    auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    if (widget && widget->isWindow() && (event->type() == QEvent::Show || widget->isVisible()))
        applyNativeRules(widget);
    return false;
}

} // namespace

void InstallNativeWindowRules() {
    static const bool installed = [] {
        QObject* program = QCoreApplication::instance();
        WatchEvents(program, {QEvent::Show, QEvent::WindowTitleChange}, windowShownOrRetitled);
#ifdef QUILLMORET_WAYLAND
        if (onWayland()) {
            WatchEvents(program, {QEvent::Expose}, [](QObject* watched, QEvent*) {
                if (QWidget* widget = watched->isWindowType() ? widgetOf(watched) : nullptr)
                    ShowEmptyTitle(widget);
                return false;
            });
        }
#endif
        return true;
    }();
    Q_UNUSED(installed);
}

void ShowNextNormally([[maybe_unused]] QWidget* window) {
#ifdef QUILLMORET_X11
    Window native{};
    if (!nativeOf(window, native))
        return;
    // WM_HINTS: flags, input, initial state, then the icon and group fields.
    constexpr std::uint32_t StateHint = 1U << 1;
    constexpr std::uint32_t NormalState = 1;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(native.connection,
                               xcb_get_property(native.connection, 0, native.id, XCB_ATOM_WM_HINTS,
                                                XCB_ATOM_WM_HINTS, 0, 9),
                               nullptr),
        &std::free);
    // An absent property comes back with format 0; fewer than three values hold no initial state.
    if (!reply || reply->format != 32 || reply->value_len < 3)
        return;
    std::array<std::uint32_t, 9> hints{};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The same count is written back, so a shorter property keeps its length.
    const std::uint32_t count = std::min<std::uint32_t>(reply->value_len, hints.size());
    std::copy(values, values + count, hints.begin());
    // Flags 3 with state 3 go on and become flags 3 with state 1; flags 1 has no state bit (1 & 2
    // is 0), so nothing is written.
    if (!(hints[0] & StateHint) || hints[2] == NormalState)
        return;
    hints[2] = NormalState;
    xcb_change_property(native.connection, XCB_PROP_MODE_REPLACE, native.id, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, count, hints.data());
    xcb_flush(native.connection);
#endif
}
