// Buying an item in the town: the money check, then the item's steps in order.
#include "places/purchase.h"

#include "core/gameState.h"
#include "support/errors.h"
#include "ui/ui.h"

namespace {

bool canAfford(qint32 money, qint32 price, Afford afford) {
    return afford == Afford::AtPrice ? money >= price : money > price;
}

// One step, as one setter call with the value the field holds now. A sum that
// leaves its field's range raises the overflow error before the setter runs.
void apply(const Step& step, qint32 price) {
    GameState& game = Game();
    switch (step.effect) {
    case Effect::Pay:
        SetMoney(CheckedAdd32(game.Money, -qint64(price)));
        break;
    case Effect::Happy:
        SetHappy(CheckedAdd16(game.Happy, step.change));
        break;
    case Effect::Health:
        SetHealth(CheckedAdd16(game.Health, step.change));
        break;
    case Effect::EatLevel:
        SetEatLevel(CheckedAdd16(game.EatLevel, step.change));
        break;
    }
}

} // namespace

void Buy(const Purchase& item, const PriceRule& rule) {
    Guarded([&] {
        if (!canAfford(Game().Money, item.price, rule.afford)) {
            MsgBox(QString::fromUtf16(rule.refusalText), QString::fromUtf16(rule.refusalTitle),
                   MsgIcon::Information);
            return;
        }
        // A setter may end the game; the steps after it still follow, on the
        // new game. An overflow ends the click at its step, and the steps
        // before it stay done.
        for (const Step& step : item.steps)
            apply(step, item.price);
    });
}
