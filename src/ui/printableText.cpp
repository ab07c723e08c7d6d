// What is dropped from typed text, and the cursor kept where the player left it.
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

QValidator::State PrintableTextValidator::validate(QString& input, int& position) const {
    int removedBeforeCursor = 0;
    for (int i = 0; i < position && i < input.size(); ++i)
        if (isDropped(input.at(i)))
            ++removedBeforeCursor;
    input = PrintableText(input);
    position -= removedBeforeCursor;
    return Acceptable;
}
