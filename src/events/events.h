// What every game hour, day, month and year brings. The four operations are
// declared with the game core's hooks, which the clock calls; this header adds
// the windows of other parts of the game that the events reach into.
#pragma once

#include "core/hooks.h"

#include <functional>

// The hardware window's refresh, on its object created hidden if need be.
void RefreshHardwareWindow();

// Each seam is connected where its window is built, by giving it a default
// that reaches the window (created hidden if need be); until then it does
// nothing. A test may replace one to watch when it is called.
struct EventHooks {
    // Every game hour: the online window counts the connection's time
    // (TrafficEvent of frmNetwork).
    std::function<void()> trafficEvent = NetworkTrafficEvent;
    // Month end: the education window's courses button (Command2) is disabled
    // when the courses are over, its school button (Command1) when school is.
    std::function<void()> disableCourses = [] { DisableEducationButton(EducationButton::Courses); };
    std::function<void()> disableSchool = [] { DisableEducationButton(EducationButton::School); };
    // After a child has ruined a device: the hardware window runs its load
    // handler again, so that an open one shows the empty slot.
    std::function<void()> refreshHardware = RefreshHardwareWindow;
};

EventHooks& EventWindows();
