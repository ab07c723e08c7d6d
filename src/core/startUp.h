// Start-up: the first game, and the windows that every new game closes.
#pragma once

#include <functional>

// What start-up and the pause window need of the main window, which the
// wiring gives them.
struct MainWindowHooks {
    // The window's object exists, loaded or not.
    std::function<bool()> built;
    // Has its picture decoded on another thread before the window is built.
    std::function<void()> decodeAhead;
    // Builds the window's object, unless it exists, and draws it once where
    // nobody sees it, unless it is shown by then.
    std::function<void()> drawAhead;
    // Fixes the window at its designed size.
    std::function<void()> fixSize;
    // The windows that it owns go with it.
    std::function<void()> minimise;
    // Runs the action once the window's next frame is on the screen.
    std::function<void(std::function<void()>)> afterNextFrame;
};

MainWindowHooks& MainWindow();

// The first game, as the program starts.
void Main();
// Closes every window before a new game's name dialog: nothing that opens
// next has an owner until the main window is shown again.
void CloseAllWindows();
