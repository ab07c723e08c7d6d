// Quillmoret 1.5: starts the first game and hands over to the main window's event loop.
#include "core/startUp.h"
#include "ui/application.h"
#include "ui/fonts.h"
#include "wiring.h"

#include <QApplication>

#include <malloc.h>

int main(int argc, char* argv[]) {
#ifdef M_ARENA_MAX
    // The threads that read the font configuration, decode the main window's
    // picture and read the display server's events allocate little and for a
    // moment each; a heap of their own apiece would keep its pages all game
    // long. They share the program's one heap instead, which start-up does
    // not feel.
    mallopt(M_ARENA_MAX, 1);
#endif
    ChooseDisplayPlatform(argc, argv);
    StartReadingFontConfig();
    QApplication app(argc, argv);
    SetUpApplication();
    WireGame();
    Main();
    return QApplication::exec();
}
