// The priced items of the town's shops: each item is its price and its
// effects in the order they are applied, and buying one is the same rule in
// every place that sells something.
#pragma once

#include "core/gameState.h"
#include "core/money.h"

#include <QString>
#include <QtGlobal>

// The step that takes the item's price from Money.
inline constexpr ValueChange Pay{PlayerValue::Money, 0, -1};

struct Purchase {
    qint32 price;
    ValueChanges steps; // each moved by the price times its `per`
};

struct PriceRule {
    // The shop and the hospital sell at the price, entertainment above it.
    Afford afford;
    const char16_t* refusalText;
    const char16_t* refusalTitle;
};

// A click on an item: the refusal box when the money is short, else each step
// as one setter call, with the value the field holds at that moment.
void Buy(const Purchase& item, const PriceRule& rule);
