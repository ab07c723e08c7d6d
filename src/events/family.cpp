// The family's three states (single, married, divorced) and their news.
#include "events/family.h"

#include "core/gameState.h"
#include "core/view.h"
#include "support/errors.h"
#include "support/random.h"
#include "ui/language.h"
#include "ui/ui.h"

namespace {

// Two flags hold the family's state: neither set is single, both set is married, and Married
// without Wife is divorced. The wedding, the divorce and the birth each show their message first
// and test their condition again afterwards, because the game runs on under an open box and may
// have changed the record. Only then do they write the record and refresh the label from it.
// Alimony follows from the number of children, sons and daughters together.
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
    // Two children still allow a third; with three the family is full.
    return children() < 3 && MayDivorce();
}

void Marry() {
    Guarded([] {
        EventBox(DESIGN_STRING("family", "Поздравляю! Вчера ты нашел свою жену! А сегодня ты "
                                         "женился! Поздравляем!!!!!"),
                 DESIGN_STRING("family", "Жениться или не жениться... Поздно!!!"),
                 MsgIcon::Critical);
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
        EventBox(DESIGN_STRING("family", "От тебя ушла жена!!! Поздравляю!"),
                 DESIGN_STRING("family", "Наконец-то"), MsgIcon::Information);
        if (!MayDivorce())
            return;
        // Without children the second box is skipped and Alimony is left as it stands.
        if (children() > 0) {
            EventBox(DESIGN_STRING("family", "Но не тут-то было! Она забрала детей и ты каждый "
                                             "месяц должен выплачивать ей $%1 !!!")
                         .arg(Dec(AlimonyAmount())),
                     DESIGN_STRING("family", "ARMAGEDDON"), MsgIcon::Critical);
            // The second box let the clock run again, so the first test no longer vouches for the
            // marriage.
            if (!MayDivorce())
                return;
            // Counted anew after the box, so a child born meanwhile is included: two children give
            // 100, three give 150.
            Game().Alimony = AlimonyAmount();
        }
        // Married stays set: a divorced player never marries again in this game.
        Game().Wife = False;
        UpdateFamilyLabel();
    });
}

void ChildBirth() {
    Guarded([] {
        // Drawn once before the box, so that the message and the counter raised below agree.
        const bool son = Draw(2) == 1;
        if (son)
            EventBox(DESIGN_STRING("family", "Поздравляем! У тебя родился сын!"),
                     DESIGN_STRING("family", "Медсестра"), MsgIcon::Information);
        else
            EventBox(DESIGN_STRING("family", "Поздравляем! У тебя родилась дочка!"),
                     DESIGN_STRING("family", "Медбрат"), MsgIcon::Information);
        // A child born while the box stood may have made the family full.
        if (!MayHaveChild())
            return;
        qint16& count = son ? Game().Sons : Game().Daughters;
        count = CheckedAdd16(count, 1);
        UpdateFamilyLabel();
    });
}

qint16 AlimonyAmount() {
    // The product is formed in 64 bits and narrowed only by the checked conversion.
    return GuardedResult<qint16>(
        0, [](qint16& amount) { amount = CheckedInt16(qint64(50) * children()); });
}

void UpdateFamilyLabel() {
    Guarded([] {
        const GameState& game = Game();
        QString caption;
        if (!IsTrue(game.Married)) {
            caption = DESIGN_STRING("family", "NO WIFE");
        } else {
            const QString pattern = IsTrue(game.Wife) ? DESIGN_STRING("family", "PRST:%1:%2")
                                                      : DESIGN_STRING("family", "LEFT:%1:%2");
            // Both numbers go in with one call, sons first: two sons and a daughter turn
            // PRST:%1:%2 into PRST:2:1.
            caption = pattern.arg(Dec(game.Sons), Dec(game.Daughters));
        }
        View().showFamily(caption);
    });
}
