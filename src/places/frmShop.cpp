// The shop's controls and what its five dishes cost and do.
#include "places/frmShop.h"

#include "support/townLook.h"
#include "ui/language.h"

namespace {

// Describes the shop window by tables that the constructor hands to PricedWindow: where the labels
// stand, what each dish costs and changes, and when a purchase is refused. A click on a dish
// carries its position in Items through BuyItem, so reordering one table without the other would
// sell the wrong dish. The captions repeat gains and prices as text, and must be edited along with
// Items.
const ControlRow Rows[] = {
    TownShadow("Label4", nullptr, DESIGN_TEXT("frmShop", "What are you wating for..."),
               {135, 135, 4440, 375}),
    LabelRow("Label3", nullptr, DESIGN_TEXT("frmShop", "What are you wating for..."),
             {110, 120, 4455, 375}, TownHeadingFont, LightOrange),
    LabelRow("Label1", nullptr, DESIGN_TEXT("frmShop", "Заправка"), {600, 480, 1215, 255}, ItemFont,
             Orange),
    TownItem("Command1", nullptr, DESIGN_TEXT("frmShop", "Биг-Мак с сыром - +10% - $15"),
             {360, 720, 3975, 255}, Orange, BuyItem<0>),
    TownItem("Command2", nullptr, DESIGN_TEXT("frmShop", "Хэппи-Мил с детьми +20%-$45- -15%h"),
             {360, 1200, 3975, 255}, Orange, BuyItem<1>),
    TownItem("Command3", nullptr, DESIGN_TEXT("frmShop", "Альпен Гольд с Нескафе - +50 $120"),
             {360, 1680, 3975, 255}, Orange, BuyItem<2>),
    TownItem("Command4", nullptr, DESIGN_TEXT("frmShop", "Яичница с чесноком +15%-$10-20%h"),
             {360, 2160, 3975, 255}, Orange, BuyItem<3>),
    TownItem("Command5", nullptr, DESIGN_TEXT("frmShop", "Просто нормально пожрать +75%-$60"),
             {360, 2640, 3975, 255}, Orange, BuyItem<4>),
    BackItem("Command8", nullptr, {3840, 3120, 615, 240}, Orange),
};

// The back item ends at 3840 + 615 = 4455 across and 3120 + 240 = 3360 down, which these measures
// just enclose.
const WindowTable Table{.name = "frmShop",
                        .caption = DESIGN_TEXT("frmShop", "Магазин"),
                        .width = 4695,
                        .height = 3495,
                        .rows = Rows,
                        .picture = "SHOP"};

// The gain comes first, then the payment, then the mood that a dish costs.
const Purchase Items[] = {
    {15, {{PlayerValue::EatLevel, 10}, Pay}},
    {45, {{PlayerValue::EatLevel, 20}, Pay, {PlayerValue::Happy, -15}}},
    {120, {{PlayerValue::EatLevel, 50}, Pay}},
    {10, {{PlayerValue::EatLevel, 15}, Pay, {PlayerValue::Happy, -20}}},
    {60, {{PlayerValue::EatLevel, 75}, Pay}},
};

// The exact price is enough: a player with $10 can buy the fried eggs, entry 3, and is left with
// $0.
const PriceRule Rule{Afford::AtPrice,
                     DESIGN_TEXT("places", "Шеф-Повор: А ну убирайся отсюда!!!!!!"),
                     DESIGN_TEXT("places", "Идиот!")};

} // namespace

frmShop::frmShop() : PricedWindow(Table, Items, Rule) {}

void OpenShop() {
    ShowModalForm<frmShop>();
}
