// Saying that there is no system-information program to start.
#include "support/systemInfo.h"

#include "ui/ui.h"

void StartSystemInfo() {
    MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
           QStringLiteral("General Error"), MsgIcon::Critical);
}
