// The rows that the town's windows and the online window are written in: the
// heading and its black shadow, plain coloured texts, and the clickable
// coloured labels that serve as priced items, call labels and "Назад".
#pragma once

#include "support/palette.h"
#include "ui/controlTable.h"

#include <QColor>

// A text over the window's picture.
inline ControlRow TownText(const char* name, const char16_t* caption, int left, int top, int width,
                           int height, const ControlFont& font, const QColor& colour) {
    return LabelRow(name, nullptr, caption, left, top, width, height, font, colour);
}

// A heading's black copy; its row comes before the heading's, so that the
// coloured copy is drawn over it.
inline ControlRow TownShadow(const char* name, const char16_t* caption, int left, int top,
                             int width, int height) {
    return TownText(name, caption, left, top, width, height, TownHeadingFont, Black);
}

// A coloured label that acts as a button.
inline ControlRow TownItem(const char* name, const char16_t* caption, int left, int top, int width,
                           int height, const QColor& colour, ControlHandler onClick) {
    ControlRow row = TownText(name, caption, left, top, width, height, ItemFont, colour);
    row.kind = ControlKind::ClickLabel;
    row.onClick = onClick;
    return row;
}

// "Назад" hides the window and returns to the one below it.
void TownBack(QWidget* window, int index);
