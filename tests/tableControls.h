// The controls of a window built from its table, found by their design names
// as the player meets them: a window's widgets are its own, and a test looks
// at them the way it finds the main window's labels.
#pragma once

#include "support/tableWindow.h"

#include <QtGlobal>

#include <array>
#include <utility>

// The control of that design name (an element of a row by its index), of the
// kind the design gives it; a missing control or one of another kind ends the
// test at once.
template <class Control = QWidget>
Control* control(const TableWindow& window, const char* name, int index = -1) {
    auto* found = dynamic_cast<Control*>(window.controls().find(name, index));
    if (!found)
        qFatal("The window %s has no control %s(%d) of that kind", window.table().name, name,
               index);
    return found;
}

// A whole row of like controls, element 0 first.
template <class Control, std::size_t Count>
std::array<Control*, Count> controlRow(const TableWindow& window, const char* name) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Control*, Count>{control<Control>(window, name, int(I))...};
    }(std::make_index_sequence<Count>());
}
