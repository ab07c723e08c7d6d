// The Windows font families the windows are designed in, mapped to installed
// fonts of close metrics that hold Cyrillic.
#pragma once

#include <QFont>
#include <QString>

enum class WinFont { Tahoma, Verdana, Arial, MsSansSerif, TimesNewRoman };

// Loads the metric-compatible fonts that the system does not offer by itself
// and registers the substitutions. Call once after the application exists.
void InstallGameFonts();

// Sizes are in points and may be fractional, as designed ("9.75-point Tahoma").
QFont GameFont(WinFont font, double points, bool bold);
