// Starting the system-information program, or saying that there is none.
#include "support/systemInfo.h"

#include "support/files.h"
#include "ui/ui.h"

#include <QProcess>

RegistryValue ReadRegistryValue(RegistryRoot, const QString&, const QString&) {
    return {};
}

void StartSystemInfo() {
    QString program;
    const RegistryValue path = ReadRegistryValue(
        RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
        QStringLiteral("PATH"));
    if (path.found) {
        program = path.value;
    } else {
        const RegistryValue folder = ReadRegistryValue(
            RegistryRoot::LocalMachine,
            QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"));
        const QString candidate = folder.value + QStringLiteral("\\MSINFO32.EXE");
        if (folder.found && FileExists(candidate))
            program = candidate;
    }
    // The path is started as a program of its own, never through a shell.
    if (!program.isEmpty() && QProcess::startDetached(program, {}))
        return;
    MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
           QStringLiteral("General Error"), MsgIcon::Critical);
}
