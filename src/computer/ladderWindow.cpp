// The shared rows of the two computer windows and the refresh rule of a ladder's label.
#include "computer/ladderWindow.h"

#include "support/numeric.h"
#include "ui/fonts.h"

namespace {

// The shadow lies this many twips lower and further right.
constexpr int ShadowOffset = 30;
// The smallest size a long caption is set in, still read with ease.
constexpr double SmallestCaptionPoints = 6.5;

ControlRow headingRow(const LadderHeading& heading, const char* name, ControlBinding bind,
                      int offset, const QColor& colour) {
    return {.kind = ControlKind::Label,
            .name = name,
            .place = {heading.place.left + offset, heading.place.top + offset, heading.place.width,
                      heading.place.height},
            .caption = heading.text,
            .font = TownHeadingFont,
            .fore = colour,
            .bind = bind,
            .align = TextAlign::Centre,
            .wordWrap = true};
}

} // namespace

std::vector<ControlRow> LadderWindowRows(const LadderHeading& heading,
                                         const std::vector<ControlRow>& column,
                                         const LadderBack& back) {
    // The shadow comes first, so that the light copy is drawn over it.
    std::vector<ControlRow> rows = {
        headingRow(heading, heading.shadowName, heading.shadowBind, ShadowOffset, Black),
        headingRow(heading, heading.name, heading.bind, 0, LightYellow),
    };
    rows.insert(rows.end(), column.begin(), column.end());
    ControlRow backRow =
        BackItem("Command8", back.bind, {back.left, back.top, 735, 240}, BackYellow, back.onClick);
    backRow.align = TextAlign::Right;
    rows.push_back(backRow);
    return rows;
}

void OfferNextRung(QLabel* label, qint16 level, const std::function<QString(qint16)>& caption) {
    const QString next = caption(CheckedAdd16(level, 1));
    if (!next.isEmpty()) {
        label->setText(next);
        label->setEnabled(true);
    } else {
        label->setText(caption(level));
        label->setEnabled(false);
    }
    // No price is ever cut short: the whole caption is set in the size that fits.
    label->setFont(FontToFit(GameFont(TownTextFont.family, TownTextFont.points, TownTextFont.bold),
                             label->text(), label->contentsRect().width(), SmallestCaptionPoints));
}
