// Modal windows under the scripted backend.
#include "ui/scriptedWindows.h"

#include <QWidget>

void ScriptedWindowBackend::runModal(QWidget* window) {
    modalsShown.append(window->objectName());
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    const Opened opened(*this, false);
    std::optional<std::function<void(QWidget&)>> action = takeModalAction();
    if (!action && player()) {
        player()->playModal(*window);
        if (!window->isHidden())
            qFatal("The player left modal window \"%s\" (%s) open",
                   qPrintable(window->windowTitle()), qPrintable(window->objectName()));
        return;
    }
    if (!action) {
        wait(DefaultHoldMs);
        if (!window->isHidden())
            window->close();
        // A window that refuses to be closed so is hidden all the same: the
        // test did not say what the player does in it.
        if (!window->isHidden())
            window->hide();
        return;
    }
    (*action)(*window);
    if (!window->isHidden())
        qFatal("Modal window \"%s\" (%s) is still open after its scripted action",
               qPrintable(window->windowTitle()), qPrintable(window->objectName()));
}
