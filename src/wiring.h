// Connects the game core to the subsystems that it cannot know.
#pragma once

// Fills every hook of the game core with the subsystems' operations. The
// program calls it once before its first game; a test calls it again to put
// back hooks that it replaced.
void WireGame();
