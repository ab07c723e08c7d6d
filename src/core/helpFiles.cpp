// The help files are Windows-1251 text beside the program.
#include "core/helpFiles.h"

#include "support/codepage.h"
#include "support/errors.h"
#include "support/files.h"
#include "ui/language.h"
#include "ui/textViewer.h"
#include "ui/ui.h"

namespace {

// The help files are a few kilobytes. The viewer takes a second or more to
// lay out a few hundred kilobytes of one unbroken line, so no more is read.
constexpr qint64 HelpFileMaxBytes = 64 * 1024;

struct HelpFileRow {
    const char16_t* fileName;
    // What the player is told when it is missing; "%1" is the file's path.
    const char16_t* notFound;
};

const HelpFileRow HelpFiles[] = {
    {u"Readme.txt",
     DESIGN_TEXT("core", "Файл справочной информации '%1' не найден или ошибка доступа!")},
    {u"License.txt",
     DESIGN_TEXT("core", "Файл лицензионного соглашения '%1' не найден или ошибка доступа!")},
};

} // namespace

void ShowHelpFile(HelpFile file, QWidget* owner) {
    Guarded([&] {
        const HelpFileRow& row = HelpFiles[std::size_t(file)];
        const QString fileName = QString::fromUtf16(row.fileName);
        // The English files stand in their own folder beside the Russian ones.
        const QString shownFile =
            GameLanguage() == Language::English ? QStringLiteral("en/") + fileName : fileName;
        const QString path = AddBackslash(AppFolder()) + shownFile;
        if (!FileExists(path)) {
            MsgBox(QString::fromUtf16(row.notFound).arg(path), DESIGN_STRING("core", "Ошибка"),
                   MsgIcon::Critical);
            return;
        }
        const LimitedRead read = ReadRegularFile(path, HelpFileMaxBytes);
        if (!read.opened)
            RaiseError(ErrPathNotFound);
        QString text = FromCp1251(read.bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (read.cut)
            text += ShownText(
                DESIGN_STRING("core", "…\n\n(Файл слишком велик: показаны только первые %1 КБ.)")
                    .arg(HelpFileMaxBytes / 1024));
        TextViewerFor(fileName).showText(fileName, text, owner);
    });
}
