// Shared start of the benchmarks: the scripted backend, and a game begun by a
// player who names himself in the name dialog.
#pragma once

#include "core/frmPlayerName.h"
#include "core/newGame.h"
#include "ui/scriptedBackend.h"
#include "ui/scriptedWindows.h"
#include "wiring.h"

#include <QLineEdit>

inline ScriptedBackend& StartBenchGame(const QString& name) {
    auto owned = std::make_unique<ScriptedWindowBackend>();
    ScriptedBackend& backend = *owned;
    SetUiBackend(std::move(owned));
    WireGame();
    backend.onModal([name](QWidget& window) {
        auto& dialog = static_cast<frmPlayerName&>(window);
        qobject_cast<QLineEdit*>(dialog.controls().find("Text1"))->setText(name);
        dialog.hide();
    });
    NewGame();
    return backend;
}
