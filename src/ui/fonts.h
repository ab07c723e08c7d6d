// The Windows font families the windows are designed in, mapped to installed
// fonts of close metrics that hold Cyrillic, and the fixed-pitch font of the
// help files.
#pragma once

#include <QFont>
#include <QString>

enum class WinFont { Tahoma, Verdana, Arial, MsSansSerif, TimesNewRoman };

// Has the system's font configuration read on a thread of its own, from
// before the application exists, while the toolkit connects to the display.
// InstallGameFonts waits for it to end.
void StartReadingFontConfig();

// Loads the metric-compatible fonts that the system does not offer by itself
// and registers the substitutions. Call once after the application exists.
void InstallGameFonts();

// Sizes are in points and may be fractional, as designed ("9.75-point Tahoma").
QFont GameFont(WinFont font, double points, bool bold);

// The fixed-pitch font of the help files' text, the same on every machine:
// a family that the game installs, never the desktop's "monospace", which
// stands for another font wherever another is installed or chosen, with
// other line heights and letter widths.
QFont FixedPitchFont();

// `font` at the largest size, its own at most, at which `text` fits on one
// line `width` pixels wide; never below `smallest` points.
QFont FontToFit(const QFont& font, const QString& text, int width, double smallest);

// The width of `text` on one line in `font`, and the font's line height;
// each measured once for each font and text.
int TextWidth(const QFont& font, const QString& text);
int LineHeight(const QFont& font);
