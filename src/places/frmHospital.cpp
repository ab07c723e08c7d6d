// The hospital's controls and what its seven services cost and do.
#include "places/frmHospital.h"

#include "support/townLook.h"
#include "ui/language.h"

namespace {

// Describes the hospital window by tables alone: Rows lays out the labels, Items lists what each
// service changes and costs, and Rule sets the money needed and the words of a refusal. The
// constructor passes them to PricedWindow, and no service has a handler of its own. BuyItem<4>,
// for one, is childbirth, the fifth entry of Items: health +75, mood -50, then $250 to pay. Rows
// and entries must therefore be added, removed or moved together, and the amounts in the captions
// kept equal to those in Items.
const ControlRow Rows[] = {
    TownShadow("Label4", nullptr, DESIGN_TEXT("frmHospital", "Лечиться -- не учиться!"),
               {15, 135, 3480, 375}),
    LabelRow("Label3", nullptr, DESIGN_TEXT("frmHospital", "Лечиться -- не учиться!"),
             {0, 120, 3495, 375}, TownHeadingFont, Peach),
    LabelRow("Label1", nullptr, DESIGN_TEXT("frmHospital", "Без взяток:"), {480, 480, 1215, 255},
             ItemFont, LightGreen),
    TownItem("Command1", nullptr, DESIGN_TEXT("frmHospital", "Полный курс - +50% - $250"),
             {240, 720, 2895, 255}, White, BuyItem<0>),
    TownItem("Command2", nullptr, DESIGN_TEXT("frmHospital", "Лекарства - +15% - $100"),
             {240, 960, 2895, 255}, White, BuyItem<1>),
    TownItem("Command3", nullptr, DESIGN_TEXT("frmHospital", "Вывих - +2% - $20"),
             {240, 1200, 2895, 255}, White, BuyItem<2>),
    TownItem("Command4", nullptr, DESIGN_TEXT("frmHospital", "Осмотр - +0% - $2"),
             {240, 1440, 2895, 255}, White, BuyItem<3>),
    TownItem("Command5", nullptr, DESIGN_TEXT("frmHospital", "Роды - + 75% - 50%h - $250"),
             {240, 1680, 2895, 255}, White, BuyItem<4>),
    TownItem("Command6", nullptr, DESIGN_TEXT("frmHospital", "Выпить водки - +10 - $20"),
             {240, 1920, 2895, 255}, White, BuyItem<5>),
    TownItem("Command7", nullptr, DESIGN_TEXT("frmHospital", "Выпить спирта+10+10h $25"),
             {240, 2160, 2895, 255}, White, BuyItem<6>),
    BackItem("Command8", nullptr, {2640, 2600, 615, 240}, LightYellow),
};

// The back item reaches 2640 + 615 = 3255 across and 2600 + 240 = 2840 down, so a further row
// below it needs a greater height.
const WindowTable Table{.name = "frmHospital",
                        .caption = DESIGN_TEXT("frmHospital", "Госпиталь"),
                        .width = 3390,
                        .height = 2895,
                        .rows = Rows,
                        .picture = "HOSP"};

// Mind the two orders of mood: childbirth costs it before the bill, the
// spirit gives it after. The check-up still calls the health setter.
const Purchase Items[] = {
    {250, {{PlayerValue::Health, 50}, Pay}},
    {100, {{PlayerValue::Health, 15}, Pay}},
    {20, {{PlayerValue::Health, 2}, Pay}},
    {2, {{PlayerValue::Health, 0}, Pay}},
    {250, {{PlayerValue::Health, 75}, {PlayerValue::Happy, -50}, Pay}},
    {20, {{PlayerValue::Health, 10}, Pay}},
    {25, {{PlayerValue::Health, 10}, Pay, {PlayerValue::Happy, 10}}},
};

// Unlike entertainment, money equal to the price is enough: $250 buys the full course and leaves
// nothing.
const PriceRule Rule{Afford::AtPrice,
                     DESIGN_TEXT("places", "Доктор Ромов: Извините, но мы лечем только за деньги"),
                     DESIGN_TEXT("places", "Центральная клиническая больница")};

} // namespace

frmHospital::frmHospital() : PricedWindow(Table, Items, Rule) {}

void OpenHospital() {
    ShowModalForm<frmHospital>();
}
