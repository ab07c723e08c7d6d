// Installing a program: the prerequisite, the main window's label, the level.
#include "computer/software.h"

#include "computer/catalogue.h"
#include "computer/prerequisites.h"
#include "core/gameState.h"
#include "core/view.h"
#include "support/errors.h"
#include "ui/language.h"

// Tests the rung's range, then its prerequisite, and only after both writes the label and the
// level, so a refusal leaves the two as they were and the result at False.
Bool16 InstallSoftware(qint16 category, qint16 level) {
    return GuardedResult<Bool16>(False, [&](Bool16& installed) {
        if (level < 0 || level > SoftTopLevel(category))
            return;
        const QString unmet = UnmetPrerequisite(category, level);
        if (!unmet.isEmpty()) {
            MsgBox(unmet, DESIGN_STRING("computer", "Ну у Вас и запросы..."), MsgIcon::Information);
            return;
        }
        // The label goes first, so a failure raised there leaves the old level stored.
        View().showSoftware(category, SoftName(category, level));
        Game().SoftLevel[std::size_t(category)] = level;
        installed = True;
    });
}
