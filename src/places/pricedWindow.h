// A town window that sells: its table of controls over its picture, and its
// table of purchases, which its item labels buy from by number.
#pragma once

#include "places/purchase.h"
#include "support/tableWindow.h"

#include <span>

class PricedWindow : public TableWindow {
public:
    // Buys the window's item; the number counts from 0 in the purchase table.
    void buy(int item);

protected:
    PricedWindow(const WindowTable& table, std::span<const Purchase> items, const PriceRule& rule);

private:
    std::span<const Purchase> m_items;
    const PriceRule& m_rule;
};

// The click handler of the label that buys the given item.
template <int Item>
inline constexpr ControlHandler BuyItem =
    [](QWidget* window, int) { static_cast<PricedWindow*>(window)->buy(Item); };
