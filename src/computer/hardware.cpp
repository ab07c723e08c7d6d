// Buying a device: the money check, the charge, the main window's label, the level.
#include "computer/hardware.h"

#include "computer/catalogue.h"
#include "core/gameState.h"
#include "core/view.h"
#include "core/money.h"
#include "support/errors.h"

void SetHardware(qint16 slot, qint16 level, Bool16 buy) {
    Guarded([&] {
        // A rung outside the catalogue has no item string, and its split fails.
        const HardItemParts item = SplitHardItem(HardItem(slot, level));
        if (IsTrue(buy)) {
            // Exact money buys. The balance is worked out first: one past its
            // range is the overflow error, whether the money suffices or not.
            const qint32 left = CheckedAdd32(Game().Money, -qint64(item.price));
            if (!MoneySuffices(Game().Money, item.price, Afford::AtPrice)) {
                MsgBox(QStringLiteral("У вас недостаточно денег на покупку ") + item.name +
                           QStringLiteral(" за $") + Dec(item.price),
                       QStringLiteral("Я тоже много хочу!!!"), MsgIcon::Information);
                return;
            }
            SetMoney(left);
        }
        View().showHardware(slot, item.name);
        Game().HardLevel[std::size_t(slot)] = level;
    });
}
