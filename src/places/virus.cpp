// The virus's chances and losses.
#include "places/virus.h"

#include "core/gameState.h"
#include "support/errors.h"
#include "support/random.h"
#include "ui/ui.h"

namespace {

// A twentieth of the cash, rounded half to even; negative cash gives a
// negative loss, which moves the cash toward zero.
qint32 loss() {
    return CheckedInt32(RoundHalfEven(Game().Money / 20.0));
}

void notice(const QString& text) {
    EventBox(text, QStringLiteral("Сообщение"), MsgIcon::Exclamation);
}

// The loss is worked out for the message and again, from the cash of that
// moment, for the deduction: the game may have gone on while the box was open.
void eaten(const QString& opening) {
    notice(opening + Dec(loss()) + QStringLiteral(" баксов!"));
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
            eaten(QStringLiteral("Нет у вас антивируса! Вирус сожрал "));
        else if (chance > 5)
            notice(QStringLiteral("Поздравляю! Вирус убит!"));
        else
            eaten(QStringLiteral("Не повезло! Он сожрал "));
    });
}

void ReleaseVirus() {
    Guarded([] { eaten(QStringLiteral("Вирус сожрал ")); });
}
