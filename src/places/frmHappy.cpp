// Entertainment's controls and what its five outings cost and give.
#include "places/frmHappy.h"

#include "support/townLook.h"
#include "ui/language.h"

namespace {

// Describes the entertainment window wholly by tables, which the constructor hands to
// PricedWindow: the rows lay out the labels, the items hold prices and effects, and the rule says
// when money suffices and how a refusal reads. BuyItem's number ties a row to the entry of Items
// at that position, so the two must keep the same order. The prices in the captions are plain
// text: a changed price has to be changed in both places.
const ControlRow Rows[] = {
    TownShadow("Label4", nullptr, DESIGN_TEXT("frmHappy", "Безопастный отдых"),
               {150, 140, 3240, 375}),
    LabelRow("Label3", nullptr, DESIGN_TEXT("frmHappy", "Безопастный отдых"), {120, 120, 3255, 375},
             TownHeadingFont, Peach),
    LabelRow("Label1", nullptr, DESIGN_TEXT("frmHappy", "Что желаете?"), {480, 480, 1575, 255},
             ItemFont, LightOrange),
    TownItem("Command1", nullptr, DESIGN_TEXT("frmHappy", "В казино - +20% - $25"),
             {360, 720, 2775, 255}, LightYellow, BuyItem<0>),
    TownItem("Command2", nullptr, DESIGN_TEXT("frmHappy", "В ресторан - +25% - $50"),
             {360, 1080, 2775, 255}, LightYellow, BuyItem<1>),
    TownItem("Command3", nullptr, DESIGN_TEXT("frmHappy", "В сауну - +50% - $75"),
             {360, 1440, 2775, 255}, LightYellow, BuyItem<2>),
    TownItem("Command4", nullptr, DESIGN_TEXT("frmHappy", "5 мин. отдых - +5% - $5"),
             {360, 1800, 2775, 255}, LightYellow, BuyItem<3>),
    TownItem("Command5", nullptr, DESIGN_TEXT("frmHappy", "Перерыв - +10% - $15"),
             {360, 2160, 2775, 255}, LightYellow, BuyItem<4>),
    BackItem("Command8", nullptr, {2640, 2760, 615, 240}, LightYellow),
};

// The back item ends at 2640 + 615 = 3255 across and 2760 + 240 = 3000 down, just inside these
// measures.
const WindowTable Table{.name = "frmHappy",
                        .caption = DESIGN_TEXT("frmHappy", "Развлечения"),
                        .width = 3375,
                        .height = 3135,
                        .rows = Rows,
                        .picture = "HAPPY"};

// An outing is paid for first; the mood comes after.
const Purchase Items[] = {
    {25, {Pay, {PlayerValue::Happy, 20}}}, {50, {Pay, {PlayerValue::Happy, 25}}},
    {75, {Pay, {PlayerValue::Happy, 50}}}, {5, {Pay, {PlayerValue::Happy, 5}}},
    {15, {Pay, {PlayerValue::Happy, 10}}},
};

// Money that only just covers the price is not enough here.
const PriceRule Rule{Afford::AbovePrice, DESIGN_TEXT("places", "Вам это не по карману"),
                     DESIGN_TEXT("places", "Тонкий кошелёк")};

} // namespace

// Under this rule $25 does not buy the casino, while $26 does and leaves $1.
frmHappy::frmHappy() : PricedWindow(Table, Items, Rule) {}

void OpenEntertainment() {
    ShowModalForm<frmHappy>();
}
