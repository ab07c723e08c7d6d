// The chronicle window: the chart of the life so far, the log of what
// happened in it and the lives played before. It opens modally over the
// main window with the clock running, and grows with the chronicle.
#pragma once

#include "ui/forms.h"

#include <QDialog>
#include <QString>

#include <vector>

class ChronicleChart;
class QAction;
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
    void changeEvent(QEvent* event) override;

private:
    // The controls, each with its member's name as its object name: the
    // window is built without a table, and the name is how a control is found
    // from outside.
    QTabWidget* tabs;
    QLabel* lblRange;
    QComboBox* cboRange;
    ChronicleChart* chart;
    QLabel* lblReadout;
    QLabel* lblDropped;
    QListWidget* lstLog;
    QAction* actCopy;
    QAction* actSelectAll;
    QLabel* lblLivesProblem;
    QTableWidget* grdLives;
    QPushButton* cmdSaveCsv;
    QPushButton* cmdClose;
    // How far the player is from winning, beside the chart: the money goal
    // of the difficulty, the top job and the top computer, each a line and a bar.
    QWidget* picGoals;
    QLabel* lblGoalsHeading;
    QLabel* lblGoalMoney;
    QLabel* lblGoalJob;
    QLabel* lblGoalComputer;
    QProgressBar* prgGoalMoney;
    QProgressBar* prgGoalJob;
    QProgressBar* prgGoalComputer;

    // The three pages, built once with their controls.
    QWidget* chartPage();
    QWidget* logPage();
    QWidget* livesPage();
    QWidget* goalsPanel(QWidget* page);
    void fitGoalsPanel();
    void refreshLog();
    void refreshGoals();
    void showLives();
    void listLives();
    // The window's own texts in the language shown.
    void showTexts();
    void copyLog();

    // The lives as the table lists them, newest first, for their CSV.
    std::vector<LifeRow> m_lives;
    // The line the lives file left, in the design's words; empty when it was read.
    QString m_livesProblem;

    // How much of the log the list shows: the entries from the number
    // dropped when the list began, so that only new ones are added.
    qint64 m_listedFrom = 0;
    // The life whose log the list shows.
    quint64 m_listedLife = 0;
    bool m_followNewest = true;
};

// Opens the window modally over the window on top.
void OpenChronicle();
