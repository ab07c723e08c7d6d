// The game's date and time texts.
#include "core/dateText.h"

#include "ui/language.h"

#include <iterator>

namespace {

const char16_t* const MonthNames[] = {
    DESIGN_TEXT("core", "января"),  DESIGN_TEXT("core", "февраля"), DESIGN_TEXT("core", "марта"),
    DESIGN_TEXT("core", "апреля"),  DESIGN_TEXT("core", "мая"),     DESIGN_TEXT("core", "июня"),
    DESIGN_TEXT("core", "июля"),    DESIGN_TEXT("core", "августа"), DESIGN_TEXT("core", "сентября"),
    DESIGN_TEXT("core", "октября"), DESIGN_TEXT("core", "ноября"),  DESIGN_TEXT("core", "декабря")};

} // namespace

QString GameTimeText(const QDate& date, const QTime& time) {
    // The label is rewritten every tick, and its date changes once a game
    // day: the date's words are built once for each day, the time's four
    // digits every tick. The day, the month's name and the year are one
    // pattern, so that another language takes them in its own words.
    static QDate cachedDate;
    static Language cachedLanguage = GameLanguage();
    static QString datePart;
    if (date != cachedDate || GameLanguage() != cachedLanguage) {
        datePart = ShownText(DESIGN_STRING("core", "%1 %2 %3 г. - ")
                                 .arg(QString::number(date.day()),
                                      QString::fromUtf16(MonthNames[date.month() - 1]),
                                      QString::number(date.year())));
        cachedDate = date;
        cachedLanguage = GameLanguage();
    }
    const int hour = time.hour();
    const int minute = time.minute();
    const QChar clock[] = {QLatin1Char(char('0' + hour / 10)), QLatin1Char(char('0' + hour % 10)),
                           QLatin1Char(':'), QLatin1Char(char('0' + minute / 10)),
                           QLatin1Char(char('0' + minute % 10))};
    QString text;
    text.reserve(datePart.size() + qsizetype(std::size(clock)));
    text += datePart;
    text.append(clock, qsizetype(std::size(clock)));
    return text;
}

QString GameDateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}
