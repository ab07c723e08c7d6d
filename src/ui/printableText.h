// Text that a player types or pastes into a one-line box ends up in window
// titles and files: control characters (tabs, line breaks, NUL) and the
// invisible marks that reorder text from right to left have no place there.
#pragma once

#include <QString>

// The text without control characters, line and paragraph separators and
// bidirectional controls.
QString PrintableText(const QString& text);
