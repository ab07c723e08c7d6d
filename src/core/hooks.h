// The operations of other subsystems that the clock and the new game call.
// They are declared here, in the game core, and defined where they belong;
// the clock reaches them through ClockHooks so that a test can watch them.
#pragma once

#include "support/numeric.h"

#include <QtGlobal>

#include <functional>

// Life events.
void HourlyEvents();
void DailyEvents();
void LifeEvents(Bool16 MonthEnded);
void YearlyEvents();

// The home computer: the sum of the nine hardware levels, at most 59.
qint16 ComputerRating();

// Jobs: the job setter, and the top of the job ladder, which victory needs.
void SetWork(qint16 level);
extern const qint16 TopJob;

// Family: the main window's family label, refreshed from the family fields.
void UpdateFamilyLabel();

struct ClockHooks {
    std::function<void()> hourly = HourlyEvents;
    std::function<void()> daily = DailyEvents;
    std::function<void(Bool16)> lifeEvents = LifeEvents;
    std::function<void()> yearly = YearlyEvents;
    std::function<qint16()> rating = ComputerRating;
};

ClockHooks& TickHooks();
