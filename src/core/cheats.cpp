// Each code is compared with the whole typed text, exactly, and gives a fixed
// bonus through the value's setter. Bonuses are not capped.
#include "core/cheats.h"

#include "core/gameState.h"
#include "support/errors.h"
#include "ui/ui.h"

namespace {

struct Cheat {
    const char* code;
    GameValue value;
    qint16 bonus;
};

const Cheat Cheats[] = {
    {"ZORKMUNDI", GameValue::Money, 5000},   {"QUARV", GameValue::Happy, 50},
    {"MILVEN", GameValue::EatLevel, 50},     {"RASKET", GameValue::Health, 50},
    {"TULBERANK", GameValue::Education, 10}, {"FESKOLD", GameValue::Status, 1},
};

} // namespace

void EnterCheat() {
    Guarded([] {
        const QString typed = Ui().inputBox(QStringLiteral("Введите чит:"),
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
