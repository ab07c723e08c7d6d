// The help menu's viewers for the text files beside the program.
#pragma once

#include <QString>

class QWidget;

// Shows the file of the program's folder in the game's text window over its
// owner, or says that it is missing, starting the message with the given opening.
void ShowHelpFile(const QString& fileName, const QString& notFoundOpening, QWidget* owner);
