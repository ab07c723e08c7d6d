// The X11 properties of a window, written through the display's connection.
#include "ui/nativeWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef QUILLMORET_X11
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#endif

#ifdef QUILLMORET_X11
namespace {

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

// Waits for the server's answer, a round trip on each call. The 0 lets the server create a name it
// does not know yet, so XCB_ATOM_NONE comes back when the request itself fails. The reply is
// malloc'ed by xcb, hence std::free.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::char_traits<char>::length(name));
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace
#endif

void ShowEmptyTitle([[maybe_unused]] QWidget* window) {
#ifdef QUILLMORET_X11
    Window native{};
    // A title with text is left as the toolkit wrote it.
    if (!window->windowTitle().isEmpty() || !nativeOf(window, native))
        return;
    const xcb_atom_t utf8 = atomNamed(native.connection, "UTF8_STRING");
    const xcb_atom_t netName = atomNamed(native.connection, "_NET_WM_NAME");
    if (utf8 != XCB_ATOM_NONE && netName != XCB_ATOM_NONE)
        xcb_change_property(native.connection, XCB_PROP_MODE_REPLACE, native.id, netName, utf8, 8,
                            0, nullptr);
    // WM_NAME and STRING are predefined atoms, so this older title is emptied even when the
    // lookups above fail.
    xcb_change_property(native.connection, XCB_PROP_MODE_REPLACE, native.id, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    // xcb only queues requests; the flush sends them now.
    xcb_flush(native.connection);
#endif
}

namespace {

// The toolkit writes a window's title when it creates the native window and
// whenever the title changes; the Show event comes after the first, before
// the window is mapped.
class EmptyTitles : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An application-wide filter sees the events of every object: the widget test makes the
        // cast valid, and child widgets have no title of their own.
        if ((event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            ShowEmptyTitle(static_cast<QWidget*>(watched));
        // The event still reaches its receiver.
        return false;
    }
};

} // namespace

void InstallEmptyTitles() {
    // One filter, owned by the application object, which must exist by now.
    static EmptyTitles* const filter = new EmptyTitles(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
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
