// The typed text cleaned, and the cursor kept where the player left it.
#include "ui/printableTextValidator.h"

#include "ui/printableText.h"

QValidator::State PrintableTextValidator::validate(QString& input, int& position) const {
    const qsizetype before = std::min<qsizetype>(position, input.size());
    const qsizetype removedBeforeCursor = before - PrintableText(input.left(before)).size();
    input = PrintableText(input);
    position -= int(removedBeforeCursor);
    return Acceptable;
}
