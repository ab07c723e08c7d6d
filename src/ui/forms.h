// The life of the game's windows. Each window is created once and afterwards
// only loaded and unloaded: unloading hides it and forgets its state, loading
// brings it back as new. No window object is destroyed under a handler of its
// own, so a new game started from inside a window's own handler or tick never
// pulls that window out from under the code still running in it: a window
// let go of while the game runs is destroyed from the event loop, and only
// where no handler can be running, between two tests, are they all destroyed
// at once.
#pragma once

#include <Qt>

class QRect;
class QWidget;

class GameForm {
public:
    explicit GameForm(QWidget* self);
    virtual ~GameForm();
    GameForm(const GameForm&) = delete;
    GameForm& operator=(const GameForm&) = delete;

    QWidget* widget() const { return m_self; }
    bool isLoaded() const { return m_loaded; }
    // Loads the window if it is not loaded; a no-op otherwise, and a no-op
    // while every window is being unloaded, so that an unload handler that
    // touches another window cannot bring it back in the middle of a new game.
    void ensureLoaded();
    // Hides the window and marks it unloaded, without asking anything, and
    // takes it off the window it was opened over.
    void unload();
    // Unloads the window and lets go of its object, which the event loop
    // destroys once it gets back to it: the next Form<T>() builds the window
    // anew from its design, as a load would show it.
    void release();
    // As release, but the object stays until its owner deletes it.
    void forgetObject();
    // Called as the window is destroyed, so that the next Form<T>() creates
    // a new one instead of returning the destroyed one.
    void setForget(void (*forget)()) { m_forget = forget; }

protected:
    // Puts the controls back to their design state and runs the load handler.
    virtual void loadForm() = 0;
    virtual void unloadForm() {}

private:
    QWidget* m_self;
    bool m_loaded = false;
    void (*m_forget)() = nullptr;
};

void UnloadAllForms();
// Destroys every window of the game; the next Form<T>() of each creates it
// anew. Only where none of their handlers can be on the stack: between tests.
void DeleteAllForms();

namespace detail {
template <class T> T*& formInstance() {
    static T* instance = nullptr;
    return instance;
}
template <class T> T& formObject() {
    T*& instance = formInstance<T>();
    if (!instance) {
        instance = new T;
        instance->setForget([] { formInstance<T>() = nullptr; });
    }
    return *instance;
}
} // namespace detail

// The window, created on first use and loaded if it is unloaded. It is not shown.
template <class T> T& Form() {
    T& form = detail::formObject<T>();
    form.ensureLoaded();
    return form;
}

// The window if it is loaded, else nothing; never creates or loads it.
template <class T> T* LoadedForm() {
    T* instance = detail::formInstance<T>();
    return instance && instance->isLoaded() ? instance : nullptr;
}

// Whether the window's object exists, loaded or not; never creates it.
template <class T> bool FormCreated() {
    return detail::formInstance<T>() != nullptr;
}

// The window's object, created if it does not exist yet, and neither loaded
// nor shown: for building a window ahead of its first use.
template <class T> T& FormObject() {
    return detail::formObject<T>();
}

// A dialog of fixed size: a title and a close button, and no maximise button
// that could do nothing.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

// Places a window's frame centred on a rectangle (the screen, or its owner).
void CentreWindow(QWidget* window, const QRect& over);
// Centred on the primary screen's available area.
void CentreOnScreen(QWidget* window);
// Where a window stands on the screen, to place another over it or beside
// it: its frame, or its client area where the frame the toolkit reports does
// not hold it (a window manager may report a frame of a pixel while it
// frames the window anew).
QRect OwnerArea(const QRect& frame, const QRect& client);
QRect OwnerArea(const QWidget& owner);
// Neither minimised nor maximised, however the window got there. A window
// minimised by the program and restored by the window manager still carries
// its request for a minimised start, and its next showing would be minimised
// again: the request is taken back too. Only a window minimised before can
// carry one; for any other the display server need not be asked.
void RestoreWindowState(QWidget* window, bool minimisedBefore);
// Forgets which control of the window had the focus and gives it to the first
// control of the window's tab order that can take it, as on the window's
// first showing. The toolkit keeps a hidden window's focus for its next
// showing, which is right within a game and wrong for a window loaded anew.
void FocusFirstControl(QWidget* window);
