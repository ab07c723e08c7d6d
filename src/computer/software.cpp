// Installing a program: the prerequisite, the main window's label, the level.
#include "computer/software.h"

#include "computer/catalogue.h"
#include "computer/prerequisites.h"
#include "core/frmMain.h"
#include "core/gameState.h"
#include "support/errors.h"

#include <QLabel>

#include <iterator>

namespace {

// Indexed by category. The main window lists the programming row above the
// antivirus row, so its rows are named, never counted.
QLabel* frmMain::*const SoftLabels[] = {
    &frmMain::lblOs,      &frmMain::lblAntiv, &frmMain::lblProg,
    &frmMain::lblGraphic, &frmMain::lblInet,  &frmMain::lblGames,
};
static_assert(std::size(SoftLabels) == SoftCategoryCount);

} // namespace

QLabel* SoftLabel(qint16 category) {
    return Form<frmMain>().*CheckedAt(SoftLabels, category);
}

Bool16 InstallSoftware(qint16 category, qint16 level) {
    return GuardedResult<Bool16>(False, [&](Bool16& installed) {
        if (level < 0 || level > SoftTopLevel(category))
            return;
        const QString unmet = UnmetPrerequisite(category, level);
        if (!unmet.isEmpty()) {
            MsgBox(unmet, QStringLiteral("Ну у Вас и запросы..."), MsgIcon::Information);
            return;
        }
        SoftLabel(category)->setText(SoftName(category, level));
        Game().SoftLevel[std::size_t(category)] = level;
        installed = True;
    });
}
