// The hospital, where the player buys treatment.
#pragma once

#include "places/pricedWindow.h"

class frmHospital : public PricedWindow {
public:
    frmHospital();
};

// The main window's "Больница": the hospital, modal over the main window.
void OpenHospital();
