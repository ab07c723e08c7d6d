// The internet's hour count, its charge at the hang-up, and its overflow.
#include "online/traffic.h"
#include "rulesFixture.h"

// Drives the connection functions over a local OnlineLines and checks the hour count, the money
// and the message boxes. StartTraffic marks the line online, TrafficEvent adds an hour while it is
// so, and StopTraffic charges a dollar for each counted hour and zeroes the count. ResetLines also
// clears the lines but leaves the money alone. Money lives in the shared game state, so init()
// rebuilds that before each test or data row.
class TestTraffic : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetRules();
        startStoppedGame();
    }
    void cleanup() { QVERIFY(scriptUsedUp()); }

private slots:
    void hoursOnlineAreCharged_data() {
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("hoursOffline");
        QTest::addColumn<int>("hoursOnline");
        QTest::addColumn<int>("moneyAfter");
        QTest::newRow("three hours take three dollars") << 15 << 0 << 3 << 12;
        QTest::newRow("no hour, no charge") << 15 << 0 << 0 << 15;
        QTest::newRow("hours offline are free") << 15 << 5 << 2 << 13;
        QTest::newRow("the charge may take money below zero") << 1 << 0 << 4 << -3;
    }
    void hoursOnlineAreCharged() {
        QFETCH(int, money);
        QFETCH(int, hoursOffline);
        QFETCH(int, hoursOnline);
        QFETCH(int, moneyAfter);
        OnlineLines lines;
        SetMoney(money);
        // These hours pass before StartTraffic, so they must leave the count at zero: the row with
        // 5 offline and 2 online hours pays 2, from 15 to 13.
        for (int hour = 0; hour < hoursOffline; ++hour)
            TrafficEvent(lines);
        QCOMPARE(lines.Traffic, qint16(0));
        StartTraffic(lines);
        QCOMPARE(lines.InetOnline, True);
        for (int hour = 0; hour < hoursOnline; ++hour)
            TrafficEvent(lines);
        // The count has to be read before StopTraffic, which clears it.
        QCOMPARE(lines.Traffic, qint16(hoursOnline));
        StopTraffic(lines);
        QCOMPARE(lines.InetOnline, False);
        QCOMPARE(lines.Traffic, qint16(0));
        QCOMPARE(Game().Money, moneyAfter);
        QCOMPARE(shown().money, moneyAfter);
        QVERIFY(scripted().boxes.isEmpty());
    }

    void overflowIsToldOnceThenHeld() {
        SetMoney(100000);
        OnlineLines lines;
        StartTraffic(lines);
        // Setting the count directly saves thousands of calls; one more hour then lands exactly on
        // the limit, which is still no overflow.
        lines.Traffic = TrafficLimit - 1;
        TrafficEvent(lines);
        QCOMPARE(lines.Traffic, TrafficLimit);
        QVERIFY(scripted().boxes.isEmpty());
        // Hours go on passing while the box is open: they bring no box of their own.
        int hoursUnderTheBox = 0;
        // The callback runs while the box is open, so its four hours arrive inside the outer
        // TrafficEvent call.
        scripted().answerBox(MsgAnswer::Ok, 0, [&] {
            for (; hoursUnderTheBox < 4; ++hoursUnderTheBox)
                TrafficEvent(lines);
        });
        TrafficEvent(lines);
        QCOMPARE(hoursUnderTheBox, 4);
        for (int hour = 0; hour < 10; ++hour)
            TrafficEvent(lines);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("Возникла непредвиденная ошибка № 6 : Переполнение. Программа "
                                "может некорректно работать. Обратитесь к разработчику!"));
        QCOMPARE(lines.Traffic, TrafficLimit);
        StopTraffic(lines);
        // The held count is charged in full, 32767, which leaves 67233.
        QCOMPARE(Game().Money, 100000 - 32767);
        // The next connection that overflows is told again.
        StartTraffic(lines);
        lines.Traffic = TrafficLimit;
        TrafficEvent(lines);
        QCOMPARE(scripted().boxes.size(), 2);
        ResetLines(lines);
    }

    void newGameDropsTheCountWithoutCharge() {
        SetMoney(15);
        OnlineLines lines;
        StartTraffic(lines);
        lines.BbsOnline = True;
        TrafficEvent(lines);
        TrafficEvent(lines);
        ResetLines(lines);
        QCOMPARE(lines.InetOnline, False);
        QCOMPARE(lines.BbsOnline, False);
        QCOMPARE(lines.Traffic, qint16(0));
        QCOMPARE(Game().Money, 15);
    }
};

QTEST_MAIN(TestTraffic)
#include "test_traffic.moc"
