// The help files are Windows-1251 text beside the program.
#include "core/helpFiles.h"

#include "core/frmMain.h"
#include "support/codepage.h"
#include "support/errors.h"
#include "support/files.h"
#include "ui/textViewer.h"
#include "ui/ui.h"

void ShowHelpFile(const QString& fileName, const QString& notFoundOpening) {
    Guarded([&] {
        const QString path = AddBackslash(AppFolder()) + fileName;
        if (!FileExists(path)) {
            MsgBox(notFoundOpening + path + QStringLiteral("' не найден или ошибка доступа!"),
                   QStringLiteral("Ошибка"), MsgIcon::Critical);
            return;
        }
        QString text = FromCp1251(ReadWholeFile(path));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        TextViewerFor(fileName).showText(fileName, text, LoadedForm<frmMain>());
    });
}
