// The game's date and time texts.
#include "core/dateText.h"

#include <iterator>

namespace {

const char16_t* const MonthNames[] = {u"января",   u"февраля", u"марта",  u"апреля",
                                      u"мая",      u"июня",    u"июля",   u"августа",
                                      u"сентября", u"октября", u"ноября", u"декабря"};

} // namespace

QString GameTimeText(const QDate& date, const QTime& time) {
    // The label is rewritten every tick, and its date changes once a game
    // day: the date's words are built once for each day, the time's four
    // digits every tick.
    static QDate cachedDate;
    static QString datePart;
    if (date != cachedDate) {
        datePart = QString::number(date.day()) + QLatin1Char(' ') +
                   QString::fromUtf16(MonthNames[date.month() - 1]) + QLatin1Char(' ') +
                   QString::number(date.year()) + QStringLiteral(" г. - ");
        cachedDate = date;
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
