// What the toolkit tells the display system in words, worked out from text
// alone: the display platform to ask for, and a title as X11 clients read it.
#pragma once

#include <QByteArray>
#include <QString>

// The toolkit's display platform for a desktop session. On a Wayland session
// that also offers an X11 display (XWayland), the windows go through X11,
// where the program places them itself; native Wayland gives it no say over
// where they stand. The native platform stays the fallback when the X11
// display cannot be reached. A platform the player chose (QT_QPA_PLATFORM,
// or -platform on the command line) is kept: an empty result.
QByteArray DisplayPlatformFor(bool platformChosen, bool waylandSession, bool x11Display);

// A title as the X11 property WM_NAME carries it, whatever the locale:
// STRING (Latin-1) when every character is Latin-1, otherwise COMPOUND_TEXT,
// with Cyrillic in ISO 8859-5; a character that neither holds becomes "?".
struct LegacyTitle {
    QByteArray type; // "STRING" or "COMPOUND_TEXT"
    QByteArray bytes;
};
LegacyTitle LegacyTitleOf(const QString& title);
