// The virus's chances and losses.
#include "places/virus.h"

#include "core/gameState.h"
#include "support/errors.h"
#include "support/random.h"
#include "ui/language.h"
#include "ui/ui.h"

namespace {

// A twentieth of the cash, rounded half to even; negative cash gives a
// negative loss, which moves the cash toward zero.
qint32 loss() {
    return CheckedInt32(RoundHalfEven(Game().Money / 20.0));
}

void notice(const QString& text) {
    EventBox(text, DESIGN_STRING("places", "Сообщение"), MsgIcon::Exclamation);
}

// The loss is worked out for the message and again, from the cash of that
// moment, for the deduction: the game may have gone on while the box was open.
void eaten(const QString& pattern) {
    notice(pattern.arg(Dec(loss())));
    AddToValue(PlayerValue::Money, -qint64(loss()));
}

} // namespace

VirusHooks& VirusWindow() {
    static VirusHooks hooks;
    return hooks;
}

void VirusAttack() {
    Guarded([] { VirusWindow().openWindow(); });
}

void KillVirus() {
    Guarded([] {
        // Drawn whether or not there is an antivirus to try it with.
        const int chance = Draw(10);
        if (Game().SoftLevel[ANTIVIRUS] == 0)
            eaten(DESIGN_STRING("places", "Нет у вас антивируса! Вирус сожрал %1 баксов!"));
        else if (chance > 5)
            notice(DESIGN_STRING("places", "Поздравляю! Вирус убит!"));
        else
            eaten(DESIGN_STRING("places", "Не повезло! Он сожрал %1 баксов!"));
    });
}

void ReleaseVirus() {
    Guarded([] { eaten(DESIGN_STRING("places", "Вирус сожрал %1 баксов!")); });
}
