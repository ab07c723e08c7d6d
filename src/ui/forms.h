// The life of the game's windows. Each window is created once and afterwards
// only loaded and unloaded: unloading hides it and forgets its state, loading
// brings it back as new. No window object is ever destroyed while the game
// runs, so a new game started from inside a window's own handler or tick never
// pulls that window out from under the code still running in it.
#pragma once

class QRect;
class QWidget;

class GameForm {
public:
    explicit GameForm(QWidget* self);
    virtual ~GameForm();
    GameForm(const GameForm&) = delete;
    GameForm& operator=(const GameForm&) = delete;

    bool isLoaded() const { return m_loaded; }
    // Loads the window if it is not loaded; a no-op otherwise.
    void ensureLoaded();
    // Hides the window and marks it unloaded, without asking anything.
    void unload();

protected:
    // Puts the controls back to their design state and runs the load handler.
    virtual void loadForm() = 0;
    virtual void unloadForm() {}

private:
    QWidget* m_self;
    bool m_loaded = false;
};

void UnloadAllForms();

// Places a window's frame centred on a rectangle (the screen, or its owner).
void CentreWindow(QWidget* window, const QRect& over);
// Centred on the primary screen's available area.
void CentreOnScreen(QWidget* window);
