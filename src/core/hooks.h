// The operations of other subsystems that the clock, the new game and the
// main window's commands call. They are declared here, in the game core, and
// defined where they belong; the core reaches them through ClockHooks and
// CommandHooks so that a test can watch them.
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

// Saved games: asks for a name and saves the running game under it.
void SaveGame();

struct ClockHooks {
    std::function<void()> hourly = HourlyEvents;
    std::function<void()> daily = DailyEvents;
    std::function<void(Bool16)> lifeEvents = LifeEvents;
    std::function<void()> yearly = YearlyEvents;
    std::function<qint16()> rating = ComputerRating;
};

ClockHooks& TickHooks();

struct CommandHooks {
    std::function<void()> saveGame = SaveGame;
};

CommandHooks& GameCommands();
