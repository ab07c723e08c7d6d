// The central error reporter and the descriptions of the game's error numbers.
#include "support/errors.h"

#include "ui/language.h"
#include "ui/ui.h"

// Turns error numbers into Russian descriptions, throws them and shows them. RaiseError wraps a
// number and its description in a GameError, which unwinds to the nearest Guarded or Silently.
// Guarded hands both parts to ReportError, which puts up a message box, while Silently drops them.
// The overloads that take only a number look the description up here first.
QString ErrorDescription(int number) {
    switch (number) {
    case ErrInvalidCall:
        return DESIGN_STRING("errors", "Неверный вызов процедуры или аргумент");
    case ErrOverflow:
        return DESIGN_STRING("errors", "Переполнение");
    case ErrOutOfMemory:
        return DESIGN_STRING("errors", "Недостаточно памяти");
    case ErrSubscript:
        return DESIGN_STRING("errors", "Индекс вне допустимого диапазона");
    case ErrTypeMismatch:
        return DESIGN_STRING("errors", "Несовпадение типов");
    case ErrDiskFull:
        return DESIGN_STRING("errors", "Диск заполнен");
    case ErrPathTooLong:
        return DESIGN_STRING("errors", "Слишком длинный путь к файлу");
    case ErrPathFileAccess:
        return DESIGN_STRING("errors", "Ошибка доступа к пути или файлу");
    case ErrPathNotFound:
        return DESIGN_STRING("errors", "Путь не найден");
    // A number without a case is still raised and reported, but nothing follows the colon in its
    // message.
    default:
        return QString();
    }
}

void RaiseError(int number) {
    throw GameError{number, ErrorDescription(number)};
}

void RaiseError(int number, const QString& description) {
    throw GameError{number, description};
}

void ReportError(int number) {
    ReportError(number, ErrorDescription(number));
}

void ReportError(int number, const QString& description) {
    QString text;
    // Out of memory and type mismatch have fixed texts that leave out the description passed in.
    // Other numbers show both: ReportError(61) gives "№ 61 : Диск заполнен" inside the general
    // text. The two-argument arg() fills both places in one pass, so a "%1" within a description
    // stays as it is.
    if (number == ErrOutOfMemory)
        text = DESIGN_STRING("errors", "Системная ошибка: Недостаточно памяти для выполнения "
                                       "команды. Закройте часть приложений и повторите попытку");
    else if (number == ErrTypeMismatch)
        text = DESIGN_STRING("errors", "Ошибка приложения или системная ошибка: Несовпадение "
                                       "типов данных! Обратитесь к разработчику! Программа может "
                                       "работать некорректно.");
    else
        text = DESIGN_STRING("errors", "Возникла непредвиденная ошибка № %1 : %2. Программа может "
                                       "некорректно работать. Обратитесь к разработчику!")
                   .arg(QString::number(number), description);
    MsgBox(text, QString(), MsgIcon::Critical);
}
