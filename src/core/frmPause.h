// The pause window: the clock stands still while it is open.
#pragma once

#include "ui/forms.h"

#include <QDialog>

class QLabel;
class QPushButton;

class frmPause : public QDialog, public GameForm {
public:
    frmPause();

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void loadForm() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
};
