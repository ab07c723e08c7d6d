// Buying an item in the town: the money check, then the item's steps in order.
#include "places/purchase.h"

#include "core/gameState.h"
#include "support/errors.h"
#include "ui/ui.h"

namespace {

struct Vital {
    qint16 GameState::*field;
    void (*set)(qint16);
};

Vital vitalOf(Effect effect) {
    switch (effect) {
    case Effect::Happy:
        return {&GameState::Happy, SetHappy};
    case Effect::Health:
        return {&GameState::Health, SetHealth};
    default:
        return {&GameState::EatLevel, SetEatLevel};
    }
}

} // namespace

bool CanAfford(qint32 money, qint32 price, Afford afford) {
    return afford == Afford::AtPrice ? money >= price : money > price;
}

void Buy(const Purchase& item, const PriceRule& rule) {
    Guarded([&] {
        if (!CanAfford(Game().Money, item.price, rule.afford)) {
            MsgBox(QString::fromUtf16(rule.refusalText), QString::fromUtf16(rule.refusalTitle),
                   MsgIcon::Information);
            return;
        }
        // A setter may end the game; the steps after it still follow, on the
        // new game. A sum that leaves its field's range stops the click at
        // that step with the field unchanged; the steps before it stay done.
        for (const Step& step : item.steps) {
            if (step.effect == Effect::Pay) {
                SetMoney(CheckedAdd32(Game().Money, -qint64(item.price)));
                continue;
            }
            const Vital vital = vitalOf(step.effect);
            vital.set(CheckedAdd16(Game().*vital.field, step.change));
        }
    });
}
