// The name dialog of a new game: the player's name and the difficulty.
#pragma once

#include "ui/forms.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PictureBox;

class frmPlayerName : public QDialog, public GameForm {
public:
    frmPlayerName();

    PictureBox* Image1;
    PictureBox* Image2;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command2;

    void Command1_Click();
    void Command2_Click();

protected:
    void loadForm() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
