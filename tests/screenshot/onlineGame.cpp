// The real game for the online window's screenshot check: once the player has
// named himself, the computer gets a modem and a browser and "Выход в свет" opens.
#include "core/frmMain.h"
#include "core/gameState.h"
#include "core/newGame.h"
#include "ui/clickLabel.h"
#include "ui/fonts.h"
#include "ui/qtBackend.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoret"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillmoret 1.5"));
    QApplication::setQuitOnLastWindowClosed(false);
    SetUiBackend(std::make_unique<QtBackend>());
    InstallGameFonts();
    InstallClickLabelAccessibility();
    Main();
    Game().HardLevel[COMM] = 1;
    Game().SoftLevel[BROWSER] = 1;
    QTimer::singleShot(500, [] { Form<frmMain>().cmdInInet->click(); });
    return QApplication::exec();
}
