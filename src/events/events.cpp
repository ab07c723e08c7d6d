// What every game hour, day, month and year brings.
#include "core/hooks.h"

void HourlyEvents() {}

void DailyEvents() {}

void LifeEvents(Bool16 MonthEnded) {
    (void)MonthEnded;
}

void YearlyEvents() {}
