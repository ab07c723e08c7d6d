// A virus on the home computer: the window that the day's draw opens, and
// what each of its two ways out costs. There is no way out without them.
#pragma once

#include <functional>

// The virus window, which the wiring fills; until then a virus shows nothing.
struct VirusHooks {
    // Opens the window modally and returns once it has been left.
    std::function<void()> openWindow;
};

VirusHooks& VirusWindow();

// Opens the virus window modally and returns once it has been left. A virus
// that strikes while the window is already open is not shown again.
void VirusAttack();
// "Убить антивирусником": a chance to kill it, for a player with an antivirus.
void KillVirus();
// "Отпустить на волю": the virus eats a twentieth of the cash.
void ReleaseVirus();
