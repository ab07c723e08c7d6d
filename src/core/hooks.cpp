// The commands of other subsystems that the main window and the pause window start.
#include "core/hooks.h"

CommandHooks& GameCommands() {
    static CommandHooks hooks;
    return hooks;
}
