// Buying an item in the town: the money check, then the item's steps in order.
#include "places/purchase.h"

#include "core/gameState.h"
#include "support/errors.h"
#include "ui/ui.h"

void Buy(const Purchase& item, const PriceRule& rule) {
    Guarded([&] {
        if (!MoneySuffices(Game().Money, item.price, rule.afford)) {
            MsgBox(QString::fromUtf16(rule.refusalText), QString::fromUtf16(rule.refusalTitle),
                   MsgIcon::Information);
            return;
        }
        AddToValues(item.steps, item.price);
    });
}
