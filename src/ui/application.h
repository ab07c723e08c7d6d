// What the program sets up before its first game: the display platform, its
// name for the window manager, its icon, the real user-interface backend and
// the fonts.
#pragma once

#include <QByteArray>

// The toolkit's display platform for a desktop session. On a Wayland session
// that also offers an X11 display (XWayland), the windows go through X11,
// where the program places them itself; native Wayland gives it no say over
// where they stand. The native platform stays the fallback when the X11
// display cannot be reached. A platform the player chose (QT_QPA_PLATFORM,
// or -platform on the command line) is kept: an empty result.
QByteArray DisplayPlatformFor(bool platformChosen, bool waylandSession, bool x11Display);

// Call once, before the QApplication exists: applies DisplayPlatformFor to
// this process's environment and command line.
void ChooseDisplayPlatform(int argc, char* argv[]);
// Call once, after the QApplication exists.
void SetUpApplication();
