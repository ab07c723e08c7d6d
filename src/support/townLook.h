// The rows that the town's windows, the computer windows and the online window
// share: the heading's black shadow, and the clickable coloured labels that
// serve as priced items and as "Назад".
#pragma once

#include "support/palette.h"
#include "ui/controlTable.h"
#include "ui/language.h"

#include <QColor>

// A heading's black copy; its row comes before the heading's, so that the
// coloured copy is drawn over it.
inline ControlRow TownShadow(const char* name, ControlBinding bind, const char16_t* caption,
                             TwipsPlace place) {
    return LabelRow(name, bind, caption, place, TownHeadingFont, Black);
}

// A coloured label that acts as a button.
inline ControlRow TownItem(const char* name, ControlBinding bind, const char16_t* caption,
                           TwipsPlace place, const QColor& colour, ControlHandler onClick) {
    return ClickLabelRow(name, bind, caption, place, ItemFont, colour, onClick);
}

// "Назад" hides the window and returns to the one below it.
void TownBack(QWidget* window, int index);

// The "Назад" label of a window, hiding it unless the window has a rule of its own.
inline ControlRow BackItem(const char* name, ControlBinding bind, TwipsPlace place,
                           const QColor& colour, ControlHandler onClick = TownBack) {
    return TownItem(name, bind, DESIGN_TEXT("ui", "Назад"), place, colour, onClick);
}
