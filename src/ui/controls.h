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
    control->setPalette(palette);
}
