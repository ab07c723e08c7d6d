// Drops what has no place in typed text (see ui/printableText.h) from a
// line edit's text as it is typed or pasted.
#pragma once

#include <QValidator>

class PrintableTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
