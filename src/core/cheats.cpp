// Each code is compared with the whole typed text, exactly, and gives a fixed
// bonus through the value's setter. Bonuses are not capped.
#include "core/cheats.h"

#include "core/gameState.h"
#include "support/errors.h"
#include "ui/language.h"
#include "ui/ui.h"

namespace {

struct Cheat {
    const char* code;
    PlayerValue value;
    qint16 bonus;
};

const Cheat Cheats[] = {
    {"ZORKMUNDI", PlayerValue::Money, 5000},   {"QUARV", PlayerValue::Happy, 50},
    {"MILVEN", PlayerValue::EatLevel, 50},     {"RASKET", PlayerValue::Health, 50},
    {"TULBERANK", PlayerValue::Education, 10}, {"FESKOLD", PlayerValue::Status, 1},
};

} // namespace

void EnterCheat() {
    Guarded([] {
        const QString typed = Ui().inputBox(DESIGN_STRING("core", "Введите чит:"),
                                            QStringLiteral("Quillmoret 1.5"), QString())
                                  .value_or(QString());
        for (const Cheat& cheat : Cheats) {
            if (typed == QLatin1String(cheat.code)) {
                AddToValue(cheat.value, cheat.bonus);
                return;
            }
        }
    });
}
