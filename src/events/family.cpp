// The family's three states (single, married, divorced) and their news.
#include "events/family.h"

#include "core/gameState.h"
#include "core/view.h"
#include "support/errors.h"
#include "support/random.h"
#include "ui/ui.h"

namespace {

qint16 children() {
    return CheckedAdd16(Game().Sons, Game().Daughters);
}

} // namespace

bool MayMarry() {
    return !IsTrue(Game().Married);
}

bool MayDivorce() {
    return IsTrue(Game().Married) && IsTrue(Game().Wife);
}

bool MayHaveChild() {
    return children() < 3 && MayDivorce();
}

void Marry() {
    Guarded([] {
        EventBox(QStringLiteral("Поздравляю! Вчера ты нашел свою жену! А сегодня ты женился! "
                                "Поздравляем!!!!!"),
                 QStringLiteral("Жениться или не жениться... Поздно!!!"), MsgIcon::Critical);
        // A wedding held while the box stood is the one of this game.
        if (!MayMarry())
            return;
        Game().Wife = True;
        Game().Married = True;
        UpdateFamilyLabel();
    });
}

void Divorce() {
    Guarded([] {
        EventBox(QStringLiteral("От тебя ушла жена!!! Поздравляю!"), QStringLiteral("Наконец-то"),
                 MsgIcon::Information);
        if (!MayDivorce())
            return;
        if (children() > 0) {
            EventBox(QStringLiteral("Но не тут-то было! Она забрала детей и ты каждый месяц должен "
                                    "выплачивать ей $") +
                         Dec(AlimonyAmount()) + QStringLiteral(" !!!"),
                     QStringLiteral("ARMAGEDDON"), MsgIcon::Critical);
            if (!MayDivorce())
                return;
            Game().Alimony = AlimonyAmount();
        }
        // Married stays set: a divorced player never marries again in this game.
        Game().Wife = False;
        UpdateFamilyLabel();
    });
}

void ChildBirth() {
    Guarded([] {
        const bool son = Draw(2) == 1;
        if (son)
            EventBox(QStringLiteral("Поздравляем! У тебя родился сын!"),
                     QStringLiteral("Медсестра"), MsgIcon::Information);
        else
            EventBox(QStringLiteral("Поздравляем! У тебя родилась дочка!"),
                     QStringLiteral("Медбрат"), MsgIcon::Information);
        // A child born while the box stood may have made the family full.
        if (!MayHaveChild())
            return;
        qint16& count = son ? Game().Sons : Game().Daughters;
        count = CheckedAdd16(count, 1);
        UpdateFamilyLabel();
    });
}

qint16 AlimonyAmount() {
    return GuardedResult<qint16>(
        0, [](qint16& amount) { amount = CheckedInt16(qint64(50) * children()); });
}

void UpdateFamilyLabel() {
    Guarded([] {
        const GameState& game = Game();
        QString caption;
        if (!IsTrue(game.Married)) {
            caption = QStringLiteral("NO WIFE");
        } else {
            caption = IsTrue(game.Wife) ? QStringLiteral("PRST") : QStringLiteral("LEFT");
            caption += QLatin1Char(':') + Dec(game.Sons) + QLatin1Char(':') + Dec(game.Daughters);
        }
        View().showFamily(caption);
    });
}
