// The shop, where the player buys food.
#pragma once

#include "places/pricedWindow.h"

class frmShop : public PricedWindow {
public:
    frmShop();
};

// The main window's "Магазин": the shop, modal over the main window.
void OpenShop();
