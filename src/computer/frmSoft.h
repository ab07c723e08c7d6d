// The software window: installs the next program of each of the six categories.
#pragma once

#include "core/gameState.h"
#include "support/tableWindow.h"

#include <QLabel>

#include <array>
#include <vector>

class frmSoft : public TableWindow {
public:
    frmSoft();

    // The refresh: every label offers its category's next program. Safe on a
    // window that is hidden or was never shown.
    void Form_Load() override;
    void cmdUpgrade_Click(int index);
    void Command8_Click();

protected:
    // The offers are shown anew in the language shown now.
    void languageChanged() override;

private:
    static const std::vector<ControlRow>& rows();

    QLabel* cmdUpgraded; // the heading; despite its name it takes no clicks
    QLabel* Label4;      // its shadow
    std::array<QLabel*, SoftCategoryCount> cmdUpgrade;
    QLabel* Command8;
};

// The main window's "Программы": the window, modal over the main window.
void OpenSoftware();
