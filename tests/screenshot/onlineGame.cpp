// The real game for the online window's screenshot check: once the player has
// named himself, the computer gets a modem and a browser and "Выход в свет"
// opens. The days pass without their events, so that no message of the day
// stands over the online window while the check clicks its way through it.
#include "core/frmMain.h"
#include "core/gameState.h"
#include "core/newGame.h"
#include "core/startUp.h"
#include "quietGame.h"
#include "ui/pictureBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpQuietGame();
    Main();
    Game().HardLevel[COMM] = 1;
    Game().SoftLevel[BROWSER] = 1;
    QTimer::singleShot(500, [] {
        Form<frmMain>().client()->findChild<QPushButton*>(QStringLiteral("cmdInInet"))->click();
    });
    return QApplication::exec();
}
