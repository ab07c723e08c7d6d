// The employment centre's table and its handlers.
#include "places/frmWork.h"

#include "places/jobs.h"

#include <QLabel>

namespace {

const QColor LightCyan(192, 255, 255);
const QColor LightGreen(192, 255, 192);
const QColor LightYellow(255, 255, 192);
const ControlFont HeadingFont{WinFont::Verdana, 12, true};
const ControlFont ItemFont{WinFont::Tahoma, 9.75, true};

// The captions are the centre's own signs, not the job titles: they differ in
// spacing and letters ("hakc"), and stay as they were painted.
template <int Index>
ControlRow job(const char16_t* caption, int left, int top, int width, int height) {
    return {.kind = ControlKind::ClickLabel,
            .name = "cmdWork",
            .index = Index,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .font = ItemFont,
            .fore = LightCyan,
            .bind = IntoElement<&frmWork::cmdWork, Index>,
            .onClick = OnIndex<&frmWork::cmdWork_Click>};
}

const ControlRow Rows[] = {
    // The shadow first, so that the coloured heading is drawn over it.
    {.kind = ControlKind::Label,
     .name = "Label2",
     .left = 140,
     .top = 140,
     .width = 5535,
     .height = 375,
     .caption = u"Центр занятости населения",
     .font = HeadingFont,
     .fore = Qt::black,
     .bind = Into<&frmWork::Label2>},
    {.kind = ControlKind::Label,
     .name = "Label3",
     .left = 120,
     .top = 120,
     .width = 5535,
     .height = 375,
     .caption = u"Центр занятости населения",
     .font = HeadingFont,
     .fore = LightCyan,
     .bind = Into<&frmWork::Label3>},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .left = 480,
     .top = 480,
     .width = 1455,
     .height = 255,
     .caption = u"Смена работы",
     .font = ItemFont,
     .fore = LightGreen,
     .bind = Into<&frmWork::Label1>},
    job<0>(u"Дворник - $10", 240, 840, 2415, 375),
    job<1>(u"Сантехник -$15", 240, 1200, 2415, 375),
    job<2>(u"Инженер - $20", 240, 1560, 2415, 375),
    job<3>(u"Мененджер - $80", 240, 1920, 2415, 255),
    job<4>(u"Дизайнер $95", 240, 2280, 2415, 255),
    job<5>(u"Архитектор - $115", 240, 2640, 2415, 255),
    job<6>(u"Бухгалтер - $125", 2880, 720, 2775, 255),
    job<7>(u"Программист - $150", 2880, 1200, 2775, 255),
    job<8>(u"Сисадмин - $175", 2880, 1560, 2775, 255),
    job<9>(u"Спец. по комп. безоп. $200", 2880, 1920, 2775, 255),
    job<10>(u"Хакер - $540", 2880, 2280, 2775, 255),
    job<11>(u"Босс hakc-фирмы - $750", 2880, 2640, 2775, 255),
    {.kind = ControlKind::ClickLabel,
     .name = "Command8",
     .left = 5040,
     .top = 3120,
     .width = 615,
     .height = 240,
     .caption = u"Назад",
     .font = ItemFont,
     .fore = LightYellow,
     .bind = Into<&frmWork::Command8>,
     .onClick = On<&frmWork::Command8_Click>},
};

const WindowTable Table{
    .name = "frmWork",
    .caption = u"Работа",
    .width = 5775,
    .height = 3375,
    .rows = Rows,
    .picture = "WORK",
};

} // namespace

frmWork::frmWork() {
    build(Table);
}

void frmWork::cmdWork_Click(int index) {
    TakeJob(qint16(index + 1));
}

void frmWork::Command8_Click() {
    hide();
}

void OpenEmployment() {
    ShowModalForm<frmWork>();
}
