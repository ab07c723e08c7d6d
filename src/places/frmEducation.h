// Education: the player enrols in school and in computer courses, and leaves
// them. The month end pays for both and closes a finished course of study.
#pragma once

#include "support/tableWindow.h"

#include <QString>

class QPushButton;

class frmEducation : public TableWindow {
public:
    frmEducation();

    // Also the window's refresh: it runs on load and after each toggle.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    // The finished courses' buttons are disabled; the others are left as they are.
    void showFinished();

protected:
    void unloadForm() override;
    void languageChanged() override;

private:
    static const ControlRow Rows[];

    // The buttons show what the refresh gave them, in the language shown.
    void showCaptions();

    QPushButton* Command1 = nullptr; // school
    QPushButton* Command2 = nullptr; // courses
    // The design's texts the refresh chose; none before the first refresh,
    // while the buttons still show their design captions.
    QString m_schoolCaption;
    QString m_coursesCaption;
};

// The main window's "Школа": the window, modal over the main window.
void OpenEducation();

// A course was finished at the month end. A window that is loaded only loses
// the course's button; one that is not is loaded first, unshown, which runs
// its refresh and keeps the captions of that moment until it is toggled.
void ShowFinishedStudies();
