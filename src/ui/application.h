// What the program sets up before its first game: the display platform, its
// name for the window manager, its icon, the real user-interface backend and
// the fonts.
#pragma once

#include "ui/displayText.h"

// Call once, before the QApplication exists: applies DisplayPlatformFor to
// this process's environment and command line.
void ChooseDisplayPlatform(int argc, char* argv[]);
// Call once, after the QApplication exists.
void SetUpApplication();
