// The name dialog of a new game: the player's name and the difficulty.
#pragma once

#include "support/tableWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PictureBox;

// The longest name the name dialog takes. A saved game holds no longer one:
// the main window's caption carries the name, and the window system takes
// only so much in one request.
inline constexpr int PlayerNameMaxLength = 32767;

class frmPlayerName : public TableWindow {
public:
    frmPlayerName();

    PictureBox* Image1 = nullptr;
    PictureBox* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
