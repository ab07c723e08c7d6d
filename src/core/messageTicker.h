// The message line: what it holds, and the ticker that types a message into
// it letter by letter. The view only shows the line's text.
#pragma once

#include <QString>

// Types the text into the message line letter by letter, holds it for two
// seconds, then clears it. The game keeps running meanwhile.
void ShowMessage(const QString& text);
// Writes the text into the message line at once, where it stays until the
// next message replaces it.
void WriteMessageLine(const QString& text);
// What the message line holds now.
QString MessageLineText();
// Empties the line without telling the view: the windows have been closed
// and the main window shows its design's empty line when it opens again.
void ForgetMessageLine();
