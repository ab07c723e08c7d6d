// The hardware window: buys the next device of each of the nine slots.
#pragma once

#include "core/gameState.h"
#include "support/tableWindow.h"

#include <QLabel>

#include <array>

class frmHard : public TableWindow {
public:
    frmHard();

    QLabel* Label3; // the heading
    QLabel* Label4; // its shadow
    std::array<QLabel*, HardSlotCount> cmdUpggrade;
    QLabel* Command8;

    // The refresh: every label offers its slot's next device. Safe on a window
    // that is hidden or was never shown; code that changes a hardware level
    // while the window may be open calls LoadHidden<frmHard>().Form_Load().
    void Form_Load() override;
    void cmdUpggrade_Click(int index);
    void Command8_Click();
};

// The main window's "Железо": the window, modal over the main window.
void OpenHardware();
