// The scripted backend with windows: for tests of the windows, each modal
// window is shown, played from the script (or by the scripted player) and
// must be hidden when its turn is over.
#pragma once

#include "ui/scriptedBackend.h"

class ScriptedWindowBackend : public ScriptedBackend {
public:
    void runModal(QWidget* window) override;
};
