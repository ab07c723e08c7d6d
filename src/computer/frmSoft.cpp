// The software window's table and handlers.
#include "computer/frmSoft.h"

#include "computer/catalogue.h"
#include "computer/ladderWindow.h"
#include "computer/software.h"
#include "core/gameState.h"
#include "support/errors.h"
#include "ui/language.h"

// Runs a window with one label for each software category, offering the program one level above
// the installed one. The static table from rows() describes the controls, and the constructor
// builds the window from it. Form_Load then writes the captions from the game's SoftLevel through
// OfferNextRung and categoryCaption. A click asks InstallSoftware for the next level and runs
// Form_Load again, as a change of language does.
const std::vector<ControlRow>& frmSoft::rows() {
    static const std::vector<ControlRow> table =
        LadderWindowRows({.text = DESIGN_TEXT("frmSoft", "А Вы удалили MS DOS 1.0?"),
                          .name = "cmdUpgraded",
                          .bind = Into<&frmSoft::cmdUpgraded>,
                          .shadowName = "Label4",
                          .shadowBind = Into<&frmSoft::Label4>,
                          .place = {120, 60, 3975, 375}},
                         LadderRows<&frmSoft::cmdUpgrade, &frmSoft::cmdUpgrade_Click>(
                             {.name = "cmdUpgrade",
                              .first = {180, 480, 3855, 375},
                              .step = 360,
                              // Dark on the light strips of the picture.
                              .fore = Navy},
                             std::make_integer_sequence<int, SoftCategoryCount>()),
                         {.bind = Into<&frmSoft::Command8>,
                          .onClick = On<&frmSoft::Command8_Click>,
                          .left = 3360,
                          .top = 2640});
    return table;
}

namespace {

// In the language shown: the category's prefix and "nothing" are the design's texts.
QString categoryCaption(qint16 category, qint16 level) {
    // Above a ladder's top the name is empty: the first category ends at level 8, so level 9
    // returns an empty caption here instead of a prefix with nothing after it.
    const QString name = SoftName(category, level);
    if (name.isEmpty())
        return QString();
    return ShownText(QString::fromUtf16(SoftCategoryNames[category].offer)) + ShownText(name);
}

} // namespace

frmSoft::frmSoft() {
    // Static, so later windows of this class reuse the table that the first one set up.
    static const WindowTable table{.name = "frmSoft",
                                   .caption = DESIGN_TEXT("frmSoft", "Софт"),
                                   .width = 4215,
                                   .height = 2895,
                                   .rows = rows(),
                                   .picture = "SOFT"};
    build(table);
}

void frmSoft::Form_Load() {
    // One guard spans the whole loop, so an error in one category also ends the refresh of those
    // after it.
    Guarded([this] {
        for (qint16 category = 0; category < SoftCategoryCount; ++category)
            OfferNextRung(cmdUpgrade[std::size_t(category)],
                          Game().SoftLevel[std::size_t(category)],
                          [category](qint16 level) { return categoryCaption(category, level); });
    });
}

void frmSoft::cmdUpgrade_Click(int index) {
    // The range is tested on the int, before narrowing: 65536 cast to qint16 would pass for
    // category 0.
    if (index >= 0 && index < SoftCategoryCount) {
        const qint16 category = qint16(index);
        // The addition sits inside the guard too, so that an overflowing level is handled there
        // and the refresh below still runs.
        Guarded([category] {
            InstallSoftware(category, CheckedAdd16(Game().SoftLevel[std::size_t(category)], 1));
        });
    }
    // Also after a refusal, and on the unloaded window when a death under the
    // refusal started a new game meanwhile.
    Form_Load();
}

// The captions are composed at run time from a prefix and a name, so they have to be put together
// again.
void frmSoft::languageChanged() {
    Form_Load();
}

void frmSoft::Command8_Click() {
    hide();
}

void OpenSoftware() {
    OpenRefreshed<frmSoft>();
}
