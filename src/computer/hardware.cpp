// Buying a device: the money check, the charge, the main window's label, the level.
#include "computer/hardware.h"

#include "computer/catalogue.h"
#include "core/gameState.h"
#include "core/money.h"
#include "core/view.h"
#include "support/errors.h"
#include "ui/language.h"

void SetHardware(qint16 slot, qint16 level, Bool16 buy) {
    Guarded([&] {
        // A rung outside the catalogue has no item string, and its split fails.
        const HardItemParts item = SplitHardItem(HardItem(slot, level));
        if (IsTrue(buy)) {
            // Exact money buys. The balance is worked out first: one past its
            // range is the overflow error, whether the money suffices or not.
            const qint32 left = CheckedAdd32(Game().Money, -qint64(item.price));
            if (!MoneySuffices(Game().Money, item.price, Afford::AtPrice)) {
                MsgBox(DESIGN_STRING("computer", "У вас недостаточно денег на покупку %1 за $%2")
                           .arg(item.name, Dec(item.price)),
                       DESIGN_STRING("computer", "Я тоже много хочу!!!"), MsgIcon::Information);
                return;
            }
            SetMoney(left);
        }
        View().showHardware(slot, item.name);
        Game().HardLevel[std::size_t(slot)] = level;
    });
}
