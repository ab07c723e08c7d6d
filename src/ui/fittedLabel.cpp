// A message's amount is at its end, and the money label's value is read
// whole: these labels never lose the part of a text that matters.
#include "ui/fittedLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

FittedLabel::FittedLabel(QWidget* parent, TextFit fit) : QLabel(parent), m_fit(fit) {}

bool FittedLabel::fits(const QFont& font, const QString& text) const {
    return QFontMetrics(font).horizontalAdvance(text) <= contentsRect().width();
}

const FittedLabel::Fitted& FittedLabel::fitted() const {
    const QString whole = text();
    const int room = contentsRect().width();
    if (m_fitted.room != room || m_fitted.text != whole || m_fitted.font != font()) {
        m_fitted.visible = fitText(whole);
        m_fitted.shown = fitFont(whole);
        m_fitted.text = whole;
        m_fitted.font = font();
        m_fitted.room = room;
    }
    return m_fitted;
}

QString FittedLabel::visibleText() const {
    return fitted().visible;
}

QFont FittedLabel::shownFont() const {
    return fitted().shown;
}

QString FittedLabel::fitText(const QString& whole) const {
    if (m_fit != TextFit::KeepEnd)
        return whole;
    qsizetype start = 0;
    while (start < whole.size() && !fits(font(), whole.mid(start))) {
        ++start;
        // A letter outside the basic plane is never cut in two.
        if (start < whole.size() && whole.at(start).isLowSurrogate())
            ++start;
    }
    return whole.mid(start);
}

QFont FittedLabel::fitFont(const QString& whole) const {
    QFont condensed = font();
    if (m_fit != TextFit::Condense || fits(condensed, whole))
        return condensed;
    // From the share of the width that is there down, a step at a time: the
    // widths of a font's letters do not shrink in exact proportion.
    const int room = contentsRect().width();
    int stretch = std::max(1, 100 * room / QFontMetrics(condensed).horizontalAdvance(whole));
    for (condensed.setStretch(stretch); stretch > 1 && !fits(condensed, whole);)
        condensed.setStretch(--stretch);
    return condensed;
}

void FittedLabel::paintEvent(QPaintEvent* event) {
    const Fitted& fit = fitted();
    const QString& visible = fit.visible;
    const QFont& font = fit.shown;
    if (visible.size() == fit.text.size() && font == this->font()) {
        QLabel::paintEvent(event);
        return;
    }
    // A text that keeps its end in view lies against the right edge.
    Qt::Alignment align = alignment();
    if (m_fit == TextFit::KeepEnd)
        align = (align & Qt::AlignVertical_Mask) | Qt::AlignRight;
    QPainter painter(this);
    painter.setFont(font);
    style()->drawItemText(&painter, contentsRect(), int(align | Qt::TextForceLeftToRight),
                          palette(), isEnabled(), visible, foregroundRole());
}
