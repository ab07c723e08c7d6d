// Escaped texts and plain numbers of the chronicle's files.
#include "chronicle/textFields.h"

#include <limits>

// Makes a text fit for one field of a tab-separated line, restores it, and reads decimal numbers
// strictly. EscapeField and UnescapeField are inverses, so an escaped text holds no raw tab or
// line break that could split a row. The 16-bit and 32-bit readers go through narrowed, which
// parses with Number64 and then checks the range. Malformed input gives nullopt, which lets a
// caller refuse the whole row.
QString EscapeField(const QString& text) {
    QString field;
    field.reserve(text.size());
    for (const QChar letter : text) {
        switch (letter.unicode()) {
        case '\\':
            field += QStringLiteral("\\\\");
            break;
        case '\t':
            field += QStringLiteral("\\t");
            break;
        case '\r':
            field += QStringLiteral("\\r");
            break;
        case '\n':
            field += QStringLiteral("\\n");
            break;
        default:
            field += letter;
        }
    }
    return field;
}

std::optional<QString> UnescapeField(const QString& field) {
    QString text;
    text.reserve(field.size());
    for (qsizetype index = 0; index < field.size(); ++index) {
        const QChar letter = field.at(index);
        if (letter != QLatin1Char('\\')) {
            text += letter;
            continue;
        }
        // Steps onto the escaped letter, and the loop's own increment then passes it. Two
        // backslashes and a t therefore read as one backslash and a plain t, not as a tab.
        if (++index == field.size())
            return std::nullopt;
        switch (field.at(index).unicode()) {
        case '\\':
            text += QLatin1Char('\\');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        default:
            return std::nullopt;
        }
    }
    return text;
}

std::optional<qint64> Number64(const QString& field) {
    // toLongLong would take spaces and a plus sign around the digits.
    const qsizetype digitsFrom = field.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Refuses an empty field and a lone minus sign. The longest qint64, -9223372036854775808, has
    // exactly 20 characters.
    if (field.size() == digitsFrom || field.size() > 20)
        return std::nullopt;
    for (qsizetype index = digitsFrom; index < field.size(); ++index)
        if (field.at(index) < QLatin1Char('0') || field.at(index) > QLatin1Char('9'))
            return std::nullopt;
    // The shape checks still let 9223372036854775808 through, one above the maximum; only this
    // flag catches it.
    bool ok = false;
    const qint64 number = field.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

namespace {

// Compares in 64 bits before the cast, so 40000 read as qint16 gives nullopt instead of wrapping
// to -25536.
template <class Number> std::optional<Number> narrowed(const QString& field) {
    const std::optional<qint64> number = Number64(field);
    if (!number || *number < std::numeric_limits<Number>::min() ||
        *number > std::numeric_limits<Number>::max())
        return std::nullopt;
    return Number(*number);
}

} // namespace

std::optional<qint16> Number16(const QString& field) {
    return narrowed<qint16>(field);
}

std::optional<qint32> Number32(const QString& field) {
    return narrowed<qint32>(field);
}
