// The game's text files are in Windows-1251, the Cyrillic single-byte code page.
#pragma once

#include <QByteArray>
#include <QString>

// A byte without a character in the code page becomes the replacement character U+FFFD.
QString FromCp1251(const QByteArray& bytes);
// Characters that the code page cannot hold become "?".
QByteArray ToCp1251(const QString& text);
