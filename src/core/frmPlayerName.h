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
    // Lets go of the window system's window once the name is taken, and with
    // it the drawing buffer the display server shares with the program: the
    // dialog stays hidden for the whole game, and the main window's buffer
    // is made right after. Its controls keep what the player chose, and the
    // next new game shows it again on a window made anew.
    void releaseWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
