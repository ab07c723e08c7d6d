// What the player's money buys: the one rule of every place that sells.
#pragma once

#include <QtGlobal>

// Where a seller draws the line: most sell for exactly the price; some want a
// dollar more than the price.
enum class Afford { AtPrice, AbovePrice };

// True when this much money buys an item of that price.
constexpr bool MoneySuffices(qint64 money, qint64 price, Afford afford) {
    return afford == Afford::AtPrice ? money >= price : money > price;
}
