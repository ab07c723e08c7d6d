// The name dialog of a new game: the player's name and the difficulty.
#pragma once

#include "core/gameState.h"
#include "core/hooks.h"
#include "support/tableWindow.h"

#include <QString>
#include <QtGlobal>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PictureBox;

class frmPlayerName : public TableWindow {
public:
    frmPlayerName();

    // The name as typed, cleaned of what no name holds, and the level picked.
    QString playerName() const;
    qint16 level() const;
    // Selects the whole name, so that typing replaces it.
    void selectName();

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    // Lets go of the dialog once the name is taken: at once of the window
    // system's window, and with it the drawing buffer the display server
    // shares with the program, so that the main window's buffer made right
    // after does not come on top of it; of the object with its controls and
    // pictures once the main window's first frame is on the screen. The next
    // new game builds the dialog anew, as a new game shows it anyway.
    void releaseWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The design, which binds the controls below.
    static const WindowTable& design();

    PictureBox* Image1 = nullptr;
    PictureBox* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

// Shows the name dialog until the player gives a name that is one, and
// returns it with the level; "Отмена" ends the program instead.
PlayerChoice AskPlayerByDialog();
