// Quillmoret 1.5: starts the first game and hands over to the main window's event loop.
#include "core/startUp.h"
#include "ui/application.h"
#include "ui/fonts.h"
#include "wiring.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ChooseDisplayPlatform(argc, argv);
    StartReadingFontConfig();
    QApplication app(argc, argv);
    SetUpApplication();
    WireGame();
    Main();
    return QApplication::exec();
}
