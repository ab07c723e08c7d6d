// The hidden cheat prompt of the main window.
#pragma once

void EnterCheat();
