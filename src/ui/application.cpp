// The program's identity towards the desktop and its real backend.
#include "ui/application.h"

#include "ui/clickLabel.h"
#include "ui/fonts.h"
#include "ui/qtBackend.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication() {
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
    InstallClickLabelAccessibility();
}
