// The hardware window's table and handlers.
#include "computer/frmHard.h"

#include "computer/catalogue.h"
#include "computer/hardware.h"
#include "computer/ladderWindow.h"
#include "support/errors.h"
#include "ui/language.h"

const std::vector<ControlRow>& frmHard::rows() {
    static const std::vector<ControlRow> table = LadderWindowRows(
        // Two lines: the heading is wider than the window.
        {.text = DESIGN_TEXT("frmHard", "Железо оно и на Тайване железо"),
         .name = "Label3",
         .bind = Into<&frmHard::Label3>,
         .shadowName = "Label4",
         .shadowBind = Into<&frmHard::Label4>,
         .place = {120, 120, 3255, 615}},
        LadderRows<&frmHard::cmdUpggrade, &frmHard::cmdUpggrade_Click>(
            {.name = "cmdUpggrade", .first = {120, 840, 3255, 375}, .step = 360, .fore = LightCyan},
            std::make_integer_sequence<int, HardSlotCount>()),
        {.bind = Into<&frmHard::Command8>,
         .onClick = On<&frmHard::Command8_Click>,
         .left = 2640,
         .top = 4200});
    return table;
}

namespace {

// In the language shown: the slot's name and "nothing" are the design's
// texts, and the offer is one pattern, which English words more tightly so
// that the longest device still fits its button.
QString slotCaption(qint16 slot, qint16 level) {
    const QString name = HardName(slot, level);
    if (name.isEmpty())
        return QString();
    return ShownText(DESIGN_STRING("frmHard", "%1 - %2 - $%3")
                         .arg(SlotName(slot), name, Dec(HardPrice(slot, level))));
}

} // namespace

frmHard::frmHard() {
    static const WindowTable table{.name = "frmHard",
                                   .caption = DESIGN_TEXT("frmHard", "Железо"),
                                   .width = 3495,
                                   .height = 4575,
                                   .rows = rows(),
                                   .picture = "HARD"};
    build(table);
}

void frmHard::Form_Load() {
    Guarded([this] {
        for (qint16 slot = 0; slot < HardSlotCount; ++slot)
            OfferNextRung(cmdUpggrade[std::size_t(slot)], Game().HardLevel[std::size_t(slot)],
                          [slot](qint16 level) { return slotCaption(slot, level); });
    });
}

void frmHard::cmdUpggrade_Click(int index) {
    if (index >= 0 && index < HardSlotCount) {
        const qint16 slot = qint16(index);
        Guarded([slot] {
            SetHardware(slot, CheckedAdd16(Game().HardLevel[std::size_t(slot)], 1), True);
        });
    }
    // Also after a refusal, and also when a death under the refusal started a
    // new game meanwhile: this window object lives on, unloaded, and the
    // refresh only writes its captions.
    Form_Load();
}

void frmHard::languageChanged() {
    Form_Load();
}

void frmHard::Command8_Click() {
    hide();
}

void OpenHardware() {
    OpenRefreshed<frmHard>();
}

void RefreshHardware() {
    if (frmHard* window = LoadedForm<frmHard>())
        window->Form_Load();
}
