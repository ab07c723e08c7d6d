// The hardware window: buys the next device of each of the nine slots.
#pragma once

#include "core/gameState.h"
#include "support/tableWindow.h"

#include <QLabel>

#include <array>
#include <vector>

class frmHard : public TableWindow {
public:
    frmHard();

    // The refresh: every label offers its slot's next device. Safe on a window
    // that is hidden or was never shown.
    void Form_Load() override;
    void cmdUpggrade_Click(int index);
    void Command8_Click();

protected:
    // The offers are shown anew in the language shown now.
    void languageChanged() override;

private:
    static const std::vector<ControlRow>& rows();

    QLabel* Label3; // the heading
    QLabel* Label4; // its shadow
    std::array<QLabel*, HardSlotCount> cmdUpggrade;
    QLabel* Command8;
};

// The main window's "Железо": the window, modal over the main window.
void OpenHardware();
// Levels changed while the window may be open: a loaded window offers them
// anew. One that is not loaded is refreshed as it opens.
void RefreshHardware();
