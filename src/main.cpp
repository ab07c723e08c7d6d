// Quillmoret 1.5: starts the first game and hands over to the main window's event loop.
#include "core/newGame.h"
#include "ui/fonts.h"
#include "ui/qtBackend.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The program's name for the window manager's grouping and the task list.
    // No display name: the toolkit would append it to every window title, and
    // each window's title is its own text and nothing more.
    QApplication::setApplicationName(QStringLiteral("Quillmoret"));
    QApplication::setDesktopFileName(QStringLiteral("quillmoret"));
    // The program ends from the game's own handlers, never by its last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    SetUiBackend(std::make_unique<QtBackend>());
    InstallGameFonts();
    Main();
    return QApplication::exec();
}
