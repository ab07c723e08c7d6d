// A one-line label whose text may grow wider than the label: instead of
// being clipped, the text is fitted to it in one of two ways.
#pragma once

#include <QLabel>

enum class TextFit {
    // The text is clipped at the label's edges.
    Clip,
    // The end of the text stays in view and its start scrolls out to the
    // left: a line typed letter by letter always shows the last letters typed.
    KeepEnd,
    // The text is drawn as much narrower as it must be to fit whole.
    Condense,
};

class FittedLabel : public QLabel {
    Q_OBJECT
public:
    FittedLabel(QWidget* parent, TextFit fit);

    // What the label shows of its text, and in which font. While the text
    // fits, that is the whole text in the label's own font, painted as any
    // label paints. The text itself, and with it the accessible name, stays
    // whole either way.
    QString visibleText() const;
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the label shows, worked out for a text, a font and a width.
    struct Fitted {
        QString text;
        QFont font;
        int room = -1;
        QString visible;
        QFont shown;
    };
    bool fits(const QFont& font, const QString& text) const;
    // Measured once for each text, font and width, not at every paint.
    const Fitted& fitted() const;
    QString fitText(const QString& whole) const;
    QFont fitFont(const QString& whole) const;

    TextFit m_fit;
    mutable Fitted m_fitted;
};
