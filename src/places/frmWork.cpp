// The employment centre's table and its handlers.
#include "places/frmWork.h"

#include "places/jobs.h"
#include "support/townLook.h"
#include "ui/language.h"

#include <QLabel>

// The captions are the centre's own signs, not the job titles: they differ in
// spacing and letters ("hakc"), and stay as they were painted.
template <int Index> ControlRow frmWork::jobRow(const char16_t* caption, TwipsPlace place) {
    // Index is a template argument because the slot of cmdWork to fill is part of the binding's
    // type, fixed at compile time.
    ControlRow row = TownItem("cmdWork", IntoElement<&frmWork::cmdWork, Index>, caption, place,
                              LightCyan, OnIndex<&frmWork::cmdWork_Click>);
    // The same constant numbers the row for its click, so a label's slot and the job it offers
    // cannot drift apart.
    row.index = Index;
    return row;
}

// Indexes 0 to 5 form the left column and 6 to 11 the right. The pay in a caption is only text;
// the pay a player gets comes from JobTable, so a change there must be repeated here. Index 7, the
// programmer at $150, is level 8 in that table.
const ControlRow frmWork::Rows[] = {
    TownShadow("Label2", Into<&frmWork::Label2>,
               DESIGN_TEXT("frmWork", "Центр занятости населения"), {140, 140, 5535, 375}),
    LabelRow("Label3", Into<&frmWork::Label3>, DESIGN_TEXT("frmWork", "Центр занятости населения"),
             {120, 120, 5535, 375}, TownHeadingFont, LightCyan),
    LabelRow("Label1", Into<&frmWork::Label1>, DESIGN_TEXT("frmWork", "Смена работы"),
             {480, 480, 1455, 255}, ItemFont, LightGreen),
    jobRow<0>(DESIGN_TEXT("frmWork", "Дворник - $10"), {240, 840, 2415, 375}),
    jobRow<1>(DESIGN_TEXT("frmWork", "Сантехник -$15"), {240, 1200, 2415, 375}),
    jobRow<2>(DESIGN_TEXT("frmWork", "Инженер - $20"), {240, 1560, 2415, 375}),
    jobRow<3>(DESIGN_TEXT("frmWork", "Мененджер - $80"), {240, 1920, 2415, 255}),
    jobRow<4>(DESIGN_TEXT("frmWork", "Дизайнер $95"), {240, 2280, 2415, 255}),
    jobRow<5>(DESIGN_TEXT("frmWork", "Архитектор - $115"), {240, 2640, 2415, 255}),
    jobRow<6>(DESIGN_TEXT("frmWork", "Бухгалтер - $125"), {2880, 720, 2775, 255}),
    jobRow<7>(DESIGN_TEXT("frmWork", "Программист - $150"), {2880, 1200, 2775, 255}),
    jobRow<8>(DESIGN_TEXT("frmWork", "Сисадмин - $175"), {2880, 1560, 2775, 255}),
    jobRow<9>(DESIGN_TEXT("frmWork", "Спец. по комп. безоп. $200"), {2880, 1920, 2775, 255}),
    jobRow<10>(DESIGN_TEXT("frmWork", "Хакер - $540"), {2880, 2280, 2775, 255}),
    jobRow<11>(DESIGN_TEXT("frmWork", "Босс hakc-фирмы - $750"), {2880, 2640, 2775, 255}),
    BackItem("Command8", Into<&frmWork::Command8>, {5040, 3120, 615, 240}, LightYellow),
};

frmWork::frmWork() {
    static const WindowTable table{
        .name = "frmWork",
        .caption = DESIGN_TEXT("frmWork", "Работа"),
        .width = 5775,
        .height = 3375,
        .rows = Rows,
        .picture = "WORK",
    };
    build(table);
}

void frmWork::cmdWork_Click(int index) {
    // Level 0 is unemployment, which the centre does not offer, hence the shift by one: index 0
    // takes level 1, and index 11 takes level 12, the top job. TakeJob decides on the requirements
    // and shows any refusal.
    TakeJob(qint16(index + 1));
}

void OpenEmployment() {
    ShowModalForm<frmWork>();
}
