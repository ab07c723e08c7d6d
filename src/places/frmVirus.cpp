// The virus window's table and its two buttons.
#include "places/frmVirus.h"

#include "places/virus.h"
#include "support/jpegPicture.h"
#include "support/palette.h"
#include "ui/language.h"
#include "ui/pictureBox.h"

#include <QLabel>
#include <QPushButton>

const ControlRow frmVirus::Rows[] = {
    {.kind = ControlKind::Picture,
     .name = "Image1",
     .place = {120, 120, 480, 480},
     .bind = Into<&frmVirus::Image1>},
    LabelRow("Label1", Into<&frmVirus::Label1>,
             DESIGN_TEXT("frmVirus", "На Вашем компьютере обнаружен злой вирус!"),
             {600, 240, 4095, 255}, SystemFont),
    ButtonRow("Command1", Into<&frmVirus::Command1>,
              DESIGN_TEXT("frmVirus", "Убить антивирусником"), {120, 720, 2175, 375}, SystemFont,
              On<&frmVirus::Command1_Click>),
    ButtonRow("Command2", Into<&frmVirus::Command2>, DESIGN_TEXT("frmVirus", "Отпустить на волю"),
              {2520, 720, 2175, 375}, SystemFont, On<&frmVirus::Command2_Click>),
};

frmVirus::frmVirus() {
    static const WindowTable table{
        .name = "frmVirus",
        .caption = DESIGN_TEXT("frmVirus", "Внимание! Вирус!"),
        .width = 4785,
        .height = 1230,
        .rows = Rows,
        .look = WindowLook::Dialog,
        .close = CloseRule::Refuse,
    };
    build(table);
}

// The warning sign is the game's own picture, whatever the style's warning
// icon looks like, drawn for the screen the window is loaded on.
void frmVirus::loadForm() {
    TableWindow::loadForm();
    Image1->setPicture(LoadJpegPicture(QStringLiteral("VIRUS"), devicePixelRatio()));
}

void frmVirus::Command1_Click() {
    KillVirus();
    hide();
}

// The loss is announced and deducted before the window hides. With 200 dollars in hand the virus
// takes 200 / 20 = 10.
void frmVirus::Command2_Click() {
    ReleaseVirus();
    hide();
}

void OpenVirus() {
    ShowModalForm<frmVirus>();
}
