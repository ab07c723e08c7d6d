// What the hardware and the software windows share: a heading over its
// shadow, a column of clickable labels, one per slot or category, each
// offering the next rung of its ladder, and "Назад".
#pragma once

#include "support/palette.h"
#include "support/townLook.h"
#include "ui/controlTable.h"
#include "ui/forms.h"
#include "ui/modal.h"
#include "ui/ui.h"

#include <QColor>
#include <QLabel>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <utility>
#include <vector>

struct LadderColumn {
    const char* name;
    TwipsPlace first; // element 0's place
    int step;         // twips down to the next element
    QColor fore;
};

// The column's rows, element I at step * I twips below element 0. Their captions are the
// refresh's to fill in.
template <auto Array, auto Handler, int... I>
std::vector<ControlRow> LadderRows(const LadderColumn& column, std::integer_sequence<int, I...>) {
    return {ControlRow{.kind = ControlKind::ClickLabel,
                       .name = column.name,
                       .index = I,
                       .place = {column.first.left, column.first.top + I * column.step,
                                 column.first.width, column.first.height},
                       .font = TownTextFont,
                       .fore = column.fore,
                       .bind = IntoElement<Array, I>,
                       .onClick = OnIndex<Handler>,
                       // One line each: a long device name is set smaller
                       // rather than broken onto a second line, which would
                       // run into the next label.
                       .align = TextAlign::Centre}...};
}

struct LadderHeading {
    const char16_t* text;
    const char* name; // the light copy
    ControlBinding bind;
    const char* shadowName;
    ControlBinding shadowBind;
    TwipsPlace place; // the light copy's
};

struct LadderBack {
    ControlBinding bind;
    ControlHandler onClick;
    int left, top; // twips
};

// The window's whole table: the heading and its shadow, the column, "Назад".
std::vector<ControlRow> LadderWindowRows(const LadderHeading& heading,
                                         const std::vector<ControlRow>& column,
                                         const LadderBack& back);

// The label offers the rung above `level`, enabled. Past the top it shows the
// current rung, disabled: only a finished ladder disables its label. The
// caption is set on one line, in a smaller size where it is too long for it.
// `caption` gives a rung's caption, empty for a rung outside the catalogue.
void OfferNextRung(QLabel* label, qint16 level, const std::function<QString(qint16)>& caption);

// Opens the window modally. Levels change while it is hidden (a loaded game,
// a breakdown), so every opening refreshes it first.
template <class Window> void OpenRefreshed() {
    Window& window = Form<Window>();
    window.Form_Load();
    Modals().showModal(&window);
}
