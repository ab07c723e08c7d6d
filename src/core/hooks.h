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

// The home computer. Every change of a hardware level, a software level or the
// disk usage goes through its setter, and the new game starts each from zero.
void SetHardware(qint16 slot, qint16 level, Bool16 buy);
Bool16 InstallSoftware(qint16 category, qint16 level);
void SetSoftSize(qint16 megabytes);
// The sum of the nine hardware levels.
qint16 ComputerRating();
// The rating of a computer with the top device in every slot, which victory needs.
extern const qint16 TopRating;

// The places of the town, each opening its window modally over the main
// window; the main window's table of places calls them from its buttons and
// the "Игра" menu. Each is defined beside its window.
void OpenHardware();
void OpenSoftware();
void OpenEntertainment();
void OpenHospital();
void OpenShop();
void OpenEmployment();
void OpenEducation();
void OpenNetwork();

// The online window: one game hour of the internet's connection time, counted
// by the window, which is created and loaded hidden if need be. Defined beside
// that window.
void NetworkTrafficEvent();

// Education: the month end closes a finished course of study by disabling its
// button in the education window. A window that is loaded only loses the
// button; one that is not is created and loaded hidden first, which runs its
// refresh. Defined beside that window.
enum class EducationButton { School, Courses };
void DisableEducationButton(EducationButton button);

// Jobs: the job setter, and the top of the job ladder, which victory needs.
void SetWork(qint16 level);
extern const qint16 TopJob;

// Family: the main window's family label, refreshed from the family fields.
void UpdateFamilyLabel();

// The saved games: each command opens the save and load dialog over the
// window on top and then writes or reads the chosen game.
void SaveGame();
void LoadGame();

struct ClockHooks {
    std::function<void()> hourly = HourlyEvents;
    std::function<void()> daily = DailyEvents;
    std::function<void(Bool16)> lifeEvents = LifeEvents;
    std::function<void()> yearly = YearlyEvents;
    std::function<qint16()> rating = ComputerRating;
};

ClockHooks& TickHooks();
