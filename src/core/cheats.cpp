// Each code is compared with the whole typed text, exactly, and gives a fixed
// bonus through the value's setter. Bonuses are not capped.
#include "core/cheats.h"

#include "core/gameState.h"
#include "support/errors.h"
#include "ui/ui.h"

namespace {

struct Cheat {
    const char* code;
    void (*apply)();
};

// Each sum is checked before its setter runs, so an overflow changes nothing.
const Cheat Cheats[] = {
    {"ZORKMUNDI", [] { SetMoney(CheckedInt32(qint64(Game().Money) + 5000)); }},
    {"QUARV", [] { SetHappy(CheckedInt16(qint64(Game().Happy) + 50)); }},
    {"MILVEN", [] { SetEatLevel(CheckedInt16(qint64(Game().EatLevel) + 50)); }},
    {"RASKET", [] { SetHealth(CheckedInt16(qint64(Game().Health) + 50)); }},
    {"TULBERANK", [] { SetEducation(CheckedInt16(qint64(Game().Education) + 10)); }},
    {"FESKOLD", [] { SetStatus(CheckedInt16(qint64(Game().Status) + 1)); }},
};

} // namespace

void EnterCheat() {
    Guarded([] {
        const QString typed = Ui().inputBox(QStringLiteral("Введите чит:"),
                                            QStringLiteral("Quillmoret 1.5"), QString())
                                  .value_or(QString());
        for (const Cheat& cheat : Cheats) {
            if (typed == QLatin1String(cheat.code)) {
                cheat.apply();
                return;
            }
        }
    });
}
