// What the program sets up before its first game: its name for the window
// manager, its icon, the real user-interface backend and the fonts.
#pragma once

// Call once, after the QApplication exists.
void SetUpApplication();
