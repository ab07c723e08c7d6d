// The hospital, where the player buys treatment.
#pragma once

#include "places/pricedWindow.h"

class frmHospital : public PricedWindow {
public:
    frmHospital();
};
