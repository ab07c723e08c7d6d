// The virus window: a fixed dialog with two ways out, neither of them free
// of risk. Esc and the title bar's close button do nothing.
#pragma once

#include "support/tableWindow.h"

class PictureBox;
class QLabel;
class QPushButton;

class frmVirus : public TableWindow {
public:
    frmVirus();

    void Command1_Click();
    void Command2_Click();

protected:
    void loadForm() override;

private:
    static const ControlRow Rows[];

    PictureBox* Image1;
    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* Command2;
};

// The virus window, modal over the window on top; a virus that strikes while
// it is already open is not shown again.
void OpenVirus();
