// What every game hour, day, month and year brings. The clock calls these
// four at each new hour, at midnight, after a month's last day and after
// 31 December.
#pragma once

#include "support/numeric.h"

#include <functional>

// The windows that the events change while one may be open, which the wiring
// fills; each does nothing until then.
struct EventWindowHooks {
    // A device was ruined: a loaded hardware window offers its slot anew.
    std::function<void()> hardwareChanged;
};

EventWindowHooks& EventWindows();

void HourlyEvents();
void DailyEvents();
void LifeEvents(Bool16 MonthEnded);
void YearlyEvents();
