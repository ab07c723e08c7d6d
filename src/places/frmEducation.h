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

// The main window's "Школа": the window, modal over the main window.
void OpenEducation();

// The month end closes a finished course of study by disabling its button. A
// window that is loaded only loses the button; one that is not is created and
// loaded hidden first, which runs its refresh.
enum class EducationButton { School, Courses };
void DisableEducationButton(EducationButton button);
