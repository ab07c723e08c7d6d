// Entertainment, where the player buys mood.
#pragma once

#include "places/pricedWindow.h"

class frmHappy : public PricedWindow {
public:
    frmHappy();
};

// The main window's "Развлечения": the window, modal over the main window.
void OpenEntertainment();
