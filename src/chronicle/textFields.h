// The fields of the chronicle's own text files: tab-separated lines of UTF-8,
// in which a text keeps its backslashes, tabs and line breaks escaped.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A backslash, a tab, a CR and an LF become \\, \t, \r and \n.
QString EscapeField(const QString& text);
// The text again; nothing for a backslash before anything else or at the end.
std::optional<QString> UnescapeField(const QString& field);

// A plain decimal number of that width: digits with an optional minus sign,
// nothing else around them.
std::optional<qint16> Number16(const QString& field);
std::optional<qint32> Number32(const QString& field);
std::optional<qint64> Number64(const QString& field);
