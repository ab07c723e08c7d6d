// Start-up and the closing of every window before a new game.
#include "core/startUp.h"

#include "core/frmPlayerName.h"
#include "core/newGame.h"
#include "support/errors.h"
#include "ui/forms.h"
#include "ui/modal.h"
#include "ui/nextFrame.h"
#include "ui/pictureBox.h"
#include "ui/ui.h"

MainWindowHooks& MainWindow() {
    static MainWindowHooks hooks;
    return hooks;
}

void Main() {
    Guarded([] {
        if (!MainWindow().built()) {
            MainWindow().decodeAhead();
            // The player takes seconds over his name in the first game:
            // meanwhile, once the name dialog is on the screen, the main
            // window's object is built and drawn where nobody sees it, so that
            // OK brings the window up at once. It is only built: the new game
            // loads and shows it where it always did. One who has pressed OK
            // before has the window shown and drawn for real, and the drawing
            // ahead finds it built.
            // Its ground, under every control, is painted with every frame.
            RunAfterNextPaint(Form<frmPlayerName>().background(), [] { MainWindow().drawAhead(); });
        }
        NewGame();
        // The outer size is the window manager's; what the game fixes is the
        // client area under the menu bar, which gives the same layout.
        MainWindow().fixSize();
    });
}

void CloseAllWindows() {
    Silently(UnloadAllForms);
    Modals().setOwnerWindow(nullptr);
}
