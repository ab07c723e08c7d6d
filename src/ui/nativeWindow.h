// What the toolkit tells the window manager about a window, put right where
// it tells it wrong. Elsewhere than on X11 these do nothing.
#pragma once

class QWidget;

// A window without a title has an empty title bar: the toolkit would put the
// program's name there.
void ShowEmptyTitle(QWidget* window);
// Every window of the program shows an empty title as empty, from its first
// showing on.
void InstallEmptyTitles();

// The window's next showing is a normal one, never minimised. A window that
// the program minimised keeps asking for a minimised start when it is shown
// again, even after the window manager has restored it.
void ShowNextNormally(QWidget* window);
