// The pause window's controls: the engraved caption and the three buttons.
#include "core/frmPause.h"

#include "core/hooks.h"
#include "core/startUp.h"
#include "core/view.h"
#include "support/errors.h"
#include "support/palette.h"
#include "ui/classicLook.h"
#include "ui/language.h"
#include "ui/modal.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The caption is drawn twice for an engraved look: the highlight copy lies
// over the shadow copy, 25 twips lower and further right.
ControlRow caption(const char* name, ControlBinding bind, int offset, const QColor& colour) {
    ControlRow row = LabelRow(name, bind, DESIGN_TEXT("frmPause", "Игра приостановлена"),
                              {120 + offset, 120 + offset, 5310, 735}, EngravedFont, colour);
    row.align = TextAlign::Centre;
    return row;
}

} // namespace

const WindowTable& frmPause::design() {
    static const ControlRow Rows[] = {
        caption("Label1", Into<&frmPause::Label1>, 0, ClassicShadow),
        caption("Label2", Into<&frmPause::Label2>, 25, ClassicHighlight),
        ButtonRow("Command3", Into<&frmPause::Command3>, DESIGN_TEXT("frmPause", "Свернуть игру"),
                  {120, 960, 1695, 375}, SystemFont, On<&frmPause::Command3_Click>),
        // Enter, like Space on the focused button, goes on with the game.
        AsDefault(ButtonRow("Command1", Into<&frmPause::Command1>,
                            DESIGN_TEXT("frmPause", "Продолжить"), {1920, 960, 1695, 375},
                            SystemFont, On<&frmPause::Command1_Click>)),
        // Saving leaves the game paused.
        ButtonRow("Command2", Into<&frmPause::Command2>, DESIGN_TEXT("frmPause", "Сохранить игру"),
                  {3720, 960, 1695, 375}, SystemFont, On<&frmPause::Command2_Click>),
    };

    // Esc and the close button resume, rather than leave the game paused with no
    // window to resume it from.
    static const WindowTable Table{.name = "frmPause",
                                   .caption = u"",
                                   .width = 5550,
                                   .height = 1455,
                                   .rows = Rows,
                                   .look = WindowLook::Untitled,
                                   .close = CloseRule::Handler,
                                   .onClose = On<&frmPause::Command1_Click>,
                                   .font = SystemFont,
                                   .classic = true};
    return Table;
}

frmPause::frmPause() {
    build(design());
}

void frmPause::Command1_Click() {
    ResumeGame();
}

void frmPause::Command2_Click() {
    GameSaving().saveGame();
}

void frmPause::Command3_Click() {
    // The pause window is owned by the main window and goes with it.
    MainWindow().minimise();
}

void frmPause::showEvent(QShowEvent* event) {
    // Every opening starts on "Продолжить", whichever button had the focus
    // when the window last closed.
    Command1->setFocus();
    TableWindow::showEvent(event);
}

void PauseGame() {
    Guarded([] {
        View().stopClock();
        Modals().showModal(&Form<frmPause>());
    });
}

void ResumeGame() {
    Guarded([] {
        Form<frmPause>().hide();
        View().startClock();
    });
}
