// The employment centre: twelve jobs to take, each a clickable label, over
// the picture "WORK". Taking a job leaves the window open.
#pragma once

#include "support/tableWindow.h"

#include <array>

class QLabel;

class frmWork : public TableWindow {
public:
    frmWork();

    void cmdWork_Click(int index);

private:
    static const ControlRow Rows[];
    template <int Index> static ControlRow jobRow(const char16_t* caption, TwipsPlace place);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    // Index i offers job level i + 1.
    std::array<QLabel*, 12> cmdWork{};
    QLabel* Command8;
};

// The main window's "Работа": the employment centre, modal over the main window.
void OpenEmployment();
