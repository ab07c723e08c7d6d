// The one instance of each of the game core's hooks.
#include "core/hooks.h"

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

PlaceHooks& TownPlaces() {
    static PlaceHooks hooks;
    return hooks;
}

SaveHooks& SavedGames() {
    static SaveHooks hooks;
    return hooks;
}

ChronicleHooks& Chronicling() {
    static ChronicleHooks hooks;
    return hooks;
}
