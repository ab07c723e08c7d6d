// What is dropped from typed text.
#include "ui/printableText.h"

namespace {

bool isDropped(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    const char16_t code = c.unicode();
    // Marks, embeddings, overrides and isolates of the bidirectional algorithm.
    return code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

QString PrintableText(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        if (!isDropped(c))
            result += c;
    return result;
}
