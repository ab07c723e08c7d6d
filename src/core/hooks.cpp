// The one instance of each of the game core's hooks.
#include "core/hooks.h"

// Hands out each set of hooks by reference to a function-local static, built on first use, so the
// wiring, the tests and the callers share one instance and none depends on the order in which
// source files initialise their globals.
ClockHooks& TickHooks() {
    static ClockHooks hooks;
    return hooks;
}

VictoryThresholds& Victory() {
    static VictoryThresholds thresholds;
    return thresholds;
}

StartingHooks& NewGameHooks() {
    static StartingHooks hooks;
    return hooks;
}

RecordNameHooks& RecordNames() {
    static RecordNameHooks hooks;
    return hooks;
}

PlaceHooks& TownPlaces() {
    static PlaceHooks hooks;
    return hooks;
}

ChronicleWindowHooks& ChronicleWindow() {
    static ChronicleWindowHooks hooks;
    return hooks;
}

SaveHooks& GameSaving() {
    static SaveHooks hooks;
    return hooks;
}

WindowHooks& GameWindows() {
    static WindowHooks hooks;
    return hooks;
}

ChronicleHooks& ChronicleEvents() {
    static ChronicleHooks hooks;
    return hooks;
}
