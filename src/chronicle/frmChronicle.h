// The chronicle window: the chart of the life so far, the log of what
// happened in it and the lives played before. It opens modally over the
// main window with the clock running, and grows with the chronicle.
#pragma once

#include "ui/forms.h"

#include <QDialog>
#include <QString>

#include <vector>

class ChronicleChart;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
struct LifeRow;
struct LogEntry;

// One line of the log as the window lists it: the game date and time, then
// the text (a box's title before its text).
QString LogLine(const LogEntry& entry);

class frmChronicle : public QDialog, public GameForm {
public:
    frmChronicle();
    ~frmChronicle() override;

    QTabWidget* tabs;
    QComboBox* cboRange;
    ChronicleChart* chart;
    QLabel* lblReadout;
    QLabel* lblDropped;
    QListWidget* lstLog;
    QLabel* lblLivesProblem;
    QTableWidget* grdLives;
    QPushButton* cmdSaveCsv;
    QPushButton* cmdClose;
    // How far the player is from winning, beside the chart: the money goal
    // of the difficulty, the top job and the top computer, each a line and a bar.
    QLabel* lblGoalMoney;
    QLabel* lblGoalJob;
    QLabel* lblGoalComputer;
    QProgressBar* prgGoalMoney;
    QProgressBar* prgGoalJob;
    QProgressBar* prgGoalComputer;

    // What the chronicle holds now, into the chart and the log, and how far
    // the game is from winning.
    void refresh();
    // Saves what the page on top shows: the day samples of the chart, the
    // log, or the lives before.
    void cmdSaveCsv_Click();

protected:
    void loadForm() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The three pages, built once with their controls.
    QWidget* chartPage();
    QWidget* logPage();
    QWidget* livesPage();
    QWidget* goalsPanel(QWidget* page);
    void refreshLog();
    void refreshGoals();
    void showLives();
    void copyLog();

    // The lives as the table lists them, newest first, for their CSV.
    std::vector<LifeRow> m_lives;

    // How much of the log the list shows: the entries from the number
    // dropped when the list began, so that only new ones are added.
    qint64 m_listedFrom = 0;
    // The life whose log the list shows.
    quint64 m_listedLife = 0;
    bool m_followNewest = true;
};

// Opens the window modally over the window on top.
void OpenChronicle();
