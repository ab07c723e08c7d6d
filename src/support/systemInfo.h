// The about box's "О системе...": the system-information program, which a
// system names through its registry.
#pragma once

// This platform has no registry to name that program: the player is told
// that it is unavailable.
void StartSystemInfo();
