// The game's text files are in Windows-1251, the Cyrillic single-byte code page.
#pragma once

#include <QByteArray>
#include <QString>

// Never fails: a byte the code page leaves undefined becomes U+FFFD.
QString FromCp1251(const QByteArray& bytes);
// Characters that the code page cannot hold become "?".
QByteArray ToCp1251(const QString& text);
