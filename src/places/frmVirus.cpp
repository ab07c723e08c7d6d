// The virus window's table and its two buttons.
#include "places/frmVirus.h"

#include "places/virus.h"
#include "ui/pictureBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

const ControlRow Rows[] = {
    {.kind = ControlKind::Picture,
     .name = "Image1",
     .left = 120,
     .top = 120,
     .width = 480,
     .height = 480,
     .bind = Into<&frmVirus::Image1>},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .left = 600,
     .top = 240,
     .width = 4095,
     .height = 255,
     .caption = u"На Вашем компьютере обнаружен злой вирус!",
     .bind = Into<&frmVirus::Label1>},
    {.kind = ControlKind::Button,
     .name = "Command1",
     .left = 120,
     .top = 720,
     .width = 2175,
     .height = 375,
     .caption = u"Убить антивирусником",
     .bind = Into<&frmVirus::Command1>,
     .onClick = On<&frmVirus::Command1_Click>},
    {.kind = ControlKind::Button,
     .name = "Command2",
     .left = 2520,
     .top = 720,
     .width = 2175,
     .height = 375,
     .caption = u"Отпустить на волю",
     .bind = Into<&frmVirus::Command2>,
     .onClick = On<&frmVirus::Command2_Click>},
};

const WindowTable Table{
    .name = "frmVirus",
    .caption = u"Внимание! Вирус!",
    .width = 4785,
    .height = 1230,
    .rows = Rows,
    .look = WindowLook::Dialog,
    .close = CloseRule::Refuse,
};

} // namespace

frmVirus::frmVirus() {
    build(Table);
    // The warning sign is part of the window, not of its design state.
    Image1->setPicture(
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage());
}

void frmVirus::Command1_Click() {
    KillVirus();
    hide();
}

void frmVirus::Command2_Click() {
    ReleaseVirus();
    hide();
}
