// The program's identity towards the desktop and its real backend.
#include "ui/application.h"

#include "support/storedPicture.h"
#include "ui/clickLabel.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/nativeWindow.h"
#include "ui/qtBackend.h"
#include "ui/ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QtGlobal>

#include <cstring>

namespace {
// Set for the toolkit alone: the choice is taken back once it has connected,
// so that programs started from the game choose their own.
bool platformSetHere = false;
} // namespace

void ChooseDisplayPlatform(int argc, char* argv[]) {
    bool chosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc && !chosen; ++i)
        chosen = std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    const QByteArray platform =
        DisplayPlatformFor(chosen, wayland, !qEnvironmentVariableIsEmpty("DISPLAY"));
    if (platform.isEmpty())
        return;
    qputenv("QT_QPA_PLATFORM", platform);
    platformSetHere = true;
}

void SetUpApplication() {
    if (platformSetHere)
        qunsetenv("QT_QPA_PLATFORM");
    // The program's name for the window manager's grouping and the task list.
    // No display name: the toolkit would append it to every window title, and
    // each window's title is its own text and nothing more.
    QApplication::setApplicationName(QStringLiteral("Quillmoret"));
    // The menu entry's name ties the windows to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(QUILLMORET_APP_ID));
    // The program ends from the game's own handlers, never by its last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    // Should the toolkit's loop end the program all the same (a session that
    // closes, say), the program's end is done as on the game's own way out.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { RunProgramEndHook(); });
    // Every size that is built in (16 to 64 pixels), so the desktop never
    // scales a small one up; larger ones come from the installed icon theme.
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& name : icons.entryList(QDir::Files)) {
        QFile file(icons.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            icon.addPixmap(QPixmap::fromImage(ReadStoredPicture(file.readAll())));
    }
    QApplication::setWindowIcon(icon);
    // The player's own choice of language, else the desktop's.
    SetGameLanguage(StartingLanguage());
    SetUiBackend(std::make_unique<QtBackend>());
    InstallGameFonts();
    InstallClickLabelAccessibility();
    InstallNativeWindowRules();
}
