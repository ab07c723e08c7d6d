// The online window: the two dial-up lines' controls, the three web sites
// behind the internet and the joke page. The window shows the lines, which
// live with it for the whole run.
#pragma once

#include "online/dialUp.h"
#include "support/tableWindow.h"

#include <array>

class ClickLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmNetwork : public TableWindow, private LineView {
public:
    frmNetwork();

    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label9;
    QLabel* Label1;
    ClickLabel* Command1;
    QWidget* Picture1;
    std::array<QPushButton*, 3> cmdChangeLocation;
    ClickLabel* Command2;
    std::array<QWidget*, 3> picLocation;
    // The heading of each page: its site's address.
    std::array<QLabel*, 3> lblSite;
    QPlainTextEdit* txtAnecdot;
    ClickLabel* cmdRnd;
    ClickLabel* Command6;
    QPushButton* Command7;
    QLabel* Label10;
    QLabel* Label2;
    ClickLabel* Command5;
    QWidget* Picture2;
    QPushButton* cmdBBSDownload;
    QPushButton* cmdBBSUpload;
    QPushButton* Command8;
    ClickLabel* Command9;

    // InetOnline, BbsOnline and Traffic, to be looked at: they change only
    // through the window's controls and the hours.
    const OnlineLines& lines() const { return m_dialUp.lines(); }

    // Called once a game hour by the hourly events.
    void TrafficEvent();

    void Command1_Click();
    void Command5_Click();
    void Command8_Click();
    void cmdChangeLocation_Click(int index);
    void Command2_Click();
    void Command9_Click();
    void Command6_Click();
    void Command7_Click();
    void cmdBBSDownload_Click();
    void cmdBBSUpload_Click();
    void cmdRnd_Click();
    void Form_Load() override;

protected:
    void unloadForm() override;

private:
    void showLineStatus(Line line, const QString& text) override;
    void enableControl(LineControl control, bool enabled) override;
    void showPage(int index);

    DialUp m_dialUp{*this};
};

// The main window's "Выход в свет", once the computer can go online: the
// window, modal over the main window.
void OpenNetwork();

// One game hour of the internet's connection time, counted by the window if
// it is loaded; a window never loaded has no line up and is not created.
void NetworkTrafficEvent();
