// The central error reporter and the descriptions of the game's error numbers.
#include "support/errors.h"

#include "ui/ui.h"

QString ErrorDescription(int number) {
    switch (number) {
    case ErrInvalidCall:
        return QStringLiteral("Неверный вызов процедуры или аргумент");
    case ErrOverflow:
        return QStringLiteral("Переполнение");
    case ErrOutOfMemory:
        return QStringLiteral("Недостаточно памяти");
    case ErrSubscript:
        return QStringLiteral("Индекс вне допустимого диапазона");
    case ErrTypeMismatch:
        return QStringLiteral("Несовпадение типов");
    case ErrDiskFull:
        return QStringLiteral("Диск заполнен");
    case ErrPathTooLong:
        return QStringLiteral("Слишком длинный путь к файлу");
    case ErrPathFileAccess:
        return QStringLiteral("Ошибка доступа к пути или файлу");
    case ErrPathNotFound:
        return QStringLiteral("Путь не найден");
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
    if (number == ErrOutOfMemory)
        text = QStringLiteral("Системная ошибка: Недостаточно памяти для выполнения команды. "
                              "Закройте часть приложений и повторите попытку");
    else if (number == ErrTypeMismatch)
        text = QStringLiteral("Ошибка приложения или системная ошибка: Несовпадение типов "
                              "данных! Обратитесь к разработчику! Программа может работать "
                              "некорректно.");
    else
        text = QStringLiteral("Возникла непредвиденная ошибка № ") + QString::number(number) +
               QStringLiteral(" : ") + description +
               QStringLiteral(". Программа может некорректно работать. Обратитесь к "
                              "разработчику!");
    MsgBox(text, QString(), MsgIcon::Critical);
}
