// The pause window: the clock stands still while it is open.
#pragma once

#include "support/tableWindow.h"

class QLabel;
class QPushButton;

class frmPause : public TableWindow {
public:
    frmPause();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void showEvent(QShowEvent* event) override;
};

// The pause: the clock stops and the pause window stays open until its
// "Продолжить", which starts the clock again.
void PauseGame();
void ResumeGame();
