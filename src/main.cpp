// Quillmoret 1.5: starts the first game and hands over to the main window's event loop.
#include "core/newGame.h"
#include "ui/clickLabel.h"
#include "ui/fonts.h"
#include "ui/qtBackend.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoret"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillmoret 1.5"));
    // Ties the windows to the installed menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(QUILLMORET_APP_ID));
    // The program ends from the game's own handlers, never by its last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    // Every size that is built in, so the desktop never scales a small one up.
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& name : icons.entryList(QDir::Files))
        icon.addFile(icons.filePath(name));
    QApplication::setWindowIcon(icon);
    SetUiBackend(std::make_unique<QtBackend>());
    InstallGameFonts();
    InstallClickLabelAccessibility();
    Main();
    return QApplication::exec();
}
