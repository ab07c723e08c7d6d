// The about box.
#pragma once

#include "ui/forms.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class PictureBox;

class frmAbout : public QDialog, public GameForm {
public:
    frmAbout();

    PictureBox* Image1;
    PictureBox* Image2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QPlainTextEdit* Text2;
    QPushButton* Command1;
    QPushButton* Command2;

    void Command1_Click();
    void Command2_Click();

protected:
    void loadForm() override;
    void reject() override;
};
