// The help files are Windows-1251 text beside the program.
#include "core/helpFiles.h"

#include "support/codepage.h"
#include "support/errors.h"
#include "support/files.h"
#include "ui/textViewer.h"
#include "ui/ui.h"

namespace {

// The help files are a few kilobytes. The viewer takes a second or more to
// lay out a few hundred kilobytes of one unbroken line, so no more is read.
constexpr qint64 HelpFileMaxBytes = 64 * 1024;

} // namespace

void ShowHelpFile(const QString& fileName, const QString& notFoundOpening, QWidget* owner) {
    Guarded([&] {
        const QString path = AddBackslash(AppFolder()) + fileName;
        if (!FileExists(path)) {
            MsgBox(notFoundOpening + path + QStringLiteral("' не найден или ошибка доступа!"),
                   QStringLiteral("Ошибка"), MsgIcon::Critical);
            return;
        }
        const LimitedRead read = ReadRegularFile(path, HelpFileMaxBytes);
        if (!read.opened)
            RaiseError(ErrPathNotFound);
        QString text = FromCp1251(read.bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (read.cut)
            text += QStringLiteral("…\n\n(Файл слишком велик: показаны только первые %1 КБ.)")
                        .arg(HelpFileMaxBytes / 1024);
        TextViewerFor(fileName).showText(fileName, text, owner);
    });
}
