// Entertainment, where the player buys mood.
#pragma once

#include "places/pricedWindow.h"

class frmHappy : public PricedWindow {
public:
    frmHappy();
};
