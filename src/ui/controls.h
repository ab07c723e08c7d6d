// Small helpers for the controls that the game changes while it runs.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// Sets the colour a control's text is drawn in.
inline void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    // A control drawn in that colour already keeps its palette: setting an
    // equal one costs as much as a new one, and the values shown every tick
    // mostly keep theirs.
    const QPalette& current = control->palette();
    if (control->testAttribute(Qt::WA_SetPalette) && palette == current &&
        palette.resolveMask() == current.resolveMask())
        return;
    control->setPalette(palette);
}
