// What every game hour, day, month and year brings. The clock calls these
// four at each new hour, at midnight, after a month's last day and after
// 31 December.
#pragma once

#include "support/numeric.h"

void HourlyEvents();
void DailyEvents();
void LifeEvents(Bool16 MonthEnded);
void YearlyEvents();
