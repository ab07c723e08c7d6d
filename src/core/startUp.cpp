// Start-up and the closing of every window before a new game.
#include "core/startUp.h"

#include "core/frmPlayerName.h"
#include "core/newGame.h"
#include "support/errors.h"
#include "ui/eventWatch.h"
#include "ui/forms.h"
#include "ui/modal.h"
#include "ui/ui.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// The player takes seconds over his name in the first game: meanwhile, once
// the name dialog is on the screen, the main window's object is built and
// drawn where nobody sees it, so that OK brings the window up at once. It is
// only built: the new game loads and shows it where it always did.
class MainWindowAhead : public QObject {
public:
    MainWindowAhead() {
        WatchEvents(this, {QEvent::Paint},
                    [this](QObject* watched, QEvent*) { return painted(watched); });
    }

private:
    bool painted(QObject* watched) {
        if (m_done)
            return false;
        if (MainWindow().built()) {
            stopWatching();
        } else if (watched->isWidgetType() &&
                   dynamic_cast<frmPlayerName*>(static_cast<QWidget*>(watched)->window())) {
            // From the event queue, after the dialog's paint has reached the
            // screen; the drawing from the queue once more, after what the
            // player did meanwhile. One who has already pressed OK has the
            // window shown and drawn for real: drawing it unseen as well would
            // only keep it from the screen.
            QTimer::singleShot(0, qApp, [] { MainWindow().drawAhead(); });
            stopWatching();
        }
        return false;
    }

    // Gone, it is watched for no more; until then it lets every paint by.
    void stopWatching() {
        m_done = true;
        deleteLater();
    }

    bool m_done = false;
};

} // namespace

MainWindowHooks& MainWindow() {
    static MainWindowHooks hooks;
    return hooks;
}

void Main() {
    Guarded([] {
        if (!MainWindow().built()) {
            MainWindow().decodeAhead();
            new MainWindowAhead;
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
