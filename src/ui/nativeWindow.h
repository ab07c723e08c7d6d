// What the toolkit tells the window manager or the compositor about a window,
// put right where it tells it wrong: on X11 through the display's connection,
// on native Wayland through the window's xdg-shell toplevel.
#pragma once

#include "ui/displayText.h"

class QWidget;

// A window without a title has an empty title bar: the toolkit would put the
// program's name there.
void ShowEmptyTitle(QWidget* window);
// Every window of the program, from its first showing on: an empty title
// stays empty, the X11 title is written as X11 clients read it, and on native
// Wayland a fixed-size window never stays maximised, and a minimised window
// takes the game's other windows along and brings them back with it.
void InstallNativeWindowRules();

// The window's next showing is a normal one, never minimised. A window that
// the program minimised keeps asking for a minimised start when it is shown
// again, even after the window manager has restored it.
void ShowNextNormally(QWidget* window);
