// The dashboard: the game's one non-modal window, with every value of the
// game in labels, the clock's timer, eight buttons and the menu bar.
#pragma once

#include "ui/controlTable.h"
#include "ui/forms.h"
#include "ui/ui.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class PictureBox;

class frmMain : public QMainWindow, public GameForm {
public:
    frmMain();

    QLabel* lblGameSpeed;
    QLabel* lblGameLevel;
    QLabel* lblTime;
    QLabel* lblCurrWork;
    std::array<QLabel*, 9> lblhard;
    QLabel* lblOs;
    QLabel* lblProg;
    QLabel* lblAntiv;
    QLabel* lblGraphic;
    QLabel* lblInet;
    QLabel* lblGames;
    QLabel* lblOther;
    QLabel* lblMoney;
    QLabel* lblHappy;
    QLabel* lblEat;
    QLabel* lblHealth;
    QLabel* lblEducation;
    QLabel* lblStatus;
    QLabel* lblFamily;
    QLabel* lblMessage;
    QPushButton* cmdHard;
    QPushButton* cmdSoft;
    QPushButton* cmdHappy;
    QPushButton* cmdHealth;
    QPushButton* cmdShop;
    QPushButton* cmdWork;
    QPushButton* cmdSchool;
    QPushButton* cmdInInet;
    std::unique_ptr<UiTimer> tmrTime;

    // Fixes the window at its designed size.
    void fixSize();
    QSize fixedSize() const;
    // The client area under the menu bar, where the controls and the picture sit.
    PictureBox* client() const { return m_client; }

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    // True when the key did something.
    bool Form_KeyPress(QChar key);
    void cmdInInet_Click();

protected:
    void loadForm() override;
    void unloadForm() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void resetToDesign();

    PictureBox* m_client;
    ControlSet m_controls;
    bool m_centred = false;
};
