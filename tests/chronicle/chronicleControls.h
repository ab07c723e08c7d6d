// The chronicle window's controls, found by their object names as the player
// meets them: the window's widgets are its own, and it is not built from a
// table that would name them.
#pragma once

#include "chronicle/frmChronicle.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// The one control of that name, of the kind the window makes it; a missing
// control, a name given twice or a control of another kind ends the test at
// once.
template <class Control = QWidget>
Control* chronicleControl(const frmChronicle& window, const char* name) {
    // Looked up as widgets and cast after: the chart is a widget of the game's
    // own that the meta-object system does not know by its class.
    const QList<QWidget*> named = window.findChildren<QWidget*>(QString::fromLatin1(name));
    if (named.size() != 1)
        qFatal("The chronicle window has %d controls named %s", int(named.size()), name);
    auto* found = dynamic_cast<Control*>(named.front());
    if (!found)
        qFatal("The chronicle window's control %s is of another kind", name);
    return found;
}
