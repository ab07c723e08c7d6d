// Town windows that sell.
#include "places/pricedWindow.h"

#include "support/numeric.h"

PricedWindow::PricedWindow(const WindowTable& table, std::span<const Purchase> items,
                           const PriceRule& rule)
    : m_items(items), m_rule(rule) {
    build(table);
}

// The item number is checked because the windows' purchase tables differ in length: five rows or
// seven.
void PricedWindow::buy(int item) {
    Buy(CheckedAt(m_items, item), m_rule);
}
