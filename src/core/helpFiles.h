// The help menu's viewers for the text files beside the program.
#pragma once

#include <QString>

class QWidget;

// Shows the file of the program's folder in the game's text window over its
// owner, in the language shown, or says that it is missing.
enum class HelpFile { Readme, License };
void ShowHelpFile(HelpFile file, QWidget* owner);
