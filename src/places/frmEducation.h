// Education: the player enrols in school and in computer courses, and leaves
// them. The month end pays for both and closes a finished course of study.
#pragma once

#include "support/tableWindow.h"

class QPushButton;

class frmEducation : public TableWindow {
public:
    frmEducation();

    QPushButton* Command1 = nullptr; // school
    QPushButton* Command2 = nullptr; // courses

    // Also the window's refresh: it runs on load and after each toggle.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
};
