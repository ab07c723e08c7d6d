// The online window: two dial-up lines (the internet at $1 a game hour and a
// free BBS), the three web sites behind the internet, their transfers and the
// joke page. The lines' state lives in the window for the whole run.
#pragma once

#include "online/traffic.h"
#include "support/tableWindow.h"

#include <array>

class ClickLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmNetwork : public TableWindow {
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

    // InetOnline, BbsOnline and Traffic.
    OnlineLines lines;

    // Called once a game hour by the hourly events.
    void TrafficEvent();
    void StartTraffic();
    void StopTraffic();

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

    // How many waits of this window are running, nested in one another.
    int runningWaits() const { return m_waits; }

    enum Line { Internet, Bbs };
    struct LineRow;
    struct Transfer;

protected:
    void unloadForm() override;

private:
    void callClicked(Line line);
    void dial(Line line);
    void hangUp(Line line);
    // WaitSeconds with "Назад" disabled; false when a new game began meanwhile.
    bool waitSeconds(qint16 n, quint64 generation);
    void showPage(int index);
    void addDownload(int megabytes);
    // A download from either web site; false when its game is over.
    bool webDownload(int megabytes);
    void bbsTransfer(const char16_t* status, bool keepsData);

    int m_waits = 0;
    // Counts each line's changes between up and down, so that a transfer can
    // tell whether the connection that started it is still the one on the line.
    std::array<quint64, 2> m_calls{};
};
