// The game's date and time as the player reads them.
#include "core/dateText.h"
#include "ui/language.h"

#include <QTest>

class TestDateText : public QObject {
    Q_OBJECT
private slots:
    // The rows run in this order, each after the one before, as the label
    // is rewritten: a date's words must follow every change of day, month or
    // year, forwards and back.
    void timeLabelText_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one-digit hour and minute")
            << QDate(2001, 1, 1) << QTime(9, 5) << QStringLiteral("1 января 2001 г. - 09:05");
        QTest::newRow("two-digit day")
            << QDate(2003, 12, 25) << QTime(23, 30) << QStringLiteral("25 декабря 2003 г. - 23:30");
        QTest::newRow("the last minute of a year")
            << QDate(2003, 12, 31) << QTime(23, 59) << QStringLiteral("31 декабря 2003 г. - 23:59");
        QTest::newRow("midnight begins the next year")
            << QDate(2004, 1, 1) << QTime(0, 0) << QStringLiteral("1 января 2004 г. - 00:00");
        QTest::newRow("the same day of the next month")
            << QDate(2004, 2, 1) << QTime(0, 0) << QStringLiteral("1 февраля 2004 г. - 00:00");
        QTest::newRow("a leap day")
            << QDate(2004, 2, 29) << QTime(12, 0) << QStringLiteral("29 февраля 2004 г. - 12:00");
        QTest::newRow("the same day and month of the next year")
            << QDate(2005, 2, 1) << QTime(10, 30) << QStringLiteral("1 февраля 2005 г. - 10:30");
        QTest::newRow("back to a new game's first day")
            << QDate(2001, 1, 1) << QTime(0, 30) << QStringLiteral("1 января 2001 г. - 00:30");
        QTest::newRow("a year of more digits")
            << QDate(12001, 7, 4) << QTime(20, 0) << QStringLiteral("4 июля 12001 г. - 20:00");
    }
    void timeLabelText() {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        QCOMPARE(GameTimeText(date, time), expected);
    }

    // In English the day, the month's English name and the year, no word for
    // the year, and the same time.
    void timeLabelInEnglish_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a new game's first morning")
            << QDate(2001, 1, 1) << QTime(9, 5) << QStringLiteral("1 January 2001 - 09:05");
        QTest::newRow("a leap day")
            << QDate(2004, 2, 29) << QTime(12, 0) << QStringLiteral("29 February 2004 - 12:00");
        QTest::newRow("the last minute of a year")
            << QDate(2003, 12, 31) << QTime(23, 59) << QStringLiteral("31 December 2003 - 23:59");
    }
    void timeLabelInEnglish() {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        // The day's words were built in Russian before: the language changes them.
        QVERIFY(GameTimeText(date, time).contains(QStringLiteral(" г. - ")));
        SetGameLanguage(Language::English);
        const QString shown = GameTimeText(date, time);
        const bool catalogueFilled = ShownText(QStringLiteral("января")) != u"января";
        SetGameLanguage(Language::Russian);
        // The catalogue built into the program holds the English.
        QVERIFY(catalogueFilled);
        QCOMPARE(shown, expected);
        QVERIFY(GameTimeText(date, time).contains(QStringLiteral(" г. - ")));
    }

    // The chronicle's days: two digits of day and month, the year whole.
    void chronicleDateText_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a new game's first day")
            << QDate(2001, 1, 1) << QStringLiteral("01.01.2001");
        QTest::newRow("two-digit day and month")
            << QDate(2003, 12, 25) << QStringLiteral("25.12.2003");
        QTest::newRow("a leap day") << QDate(2004, 2, 29) << QStringLiteral("29.02.2004");
        QTest::newRow("the last day the calendar has")
            << QDate(9999, 12, 31) << QStringLiteral("31.12.9999");
    }
    void chronicleDateText() {
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(GameDateText(date), expected);
    }
};

QTEST_MAIN(TestDateText)
#include "test_dateText.moc"
