// The about box.
#pragma once

#include "support/tableWindow.h"

// Declares the about box, a table-driven window whose control fields are filled when the
// constructor builds it and whose click handlers are reached through the same table.
class QLabel;
class QPlainTextEdit;
class QPushButton;
class PictureBox;

class frmAbout : public TableWindow {
public:
    frmAbout();

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

private:
    // The design, which binds the controls below.
    static const WindowTable& design();

    // Each field stays null until the constructor's build() runs the bindings; a control added
    // here needs its own row in design().
    PictureBox* Image1 = nullptr;
    PictureBox* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};
