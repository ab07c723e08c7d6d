// The one rule of what money buys, at the price and a dollar above it.
#include "core/money.h"

#include <QTest>

// The table below stores Afford values in QVariant, so the type must be declared to Qt's meta-type
// system before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Afford)

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void moneySuffices_data() {
        // Each value streamed into a row must have exactly its column's type, hence the qint64
        // casts: a bare 15 is an int and would stop the test.
        QTest::addColumn<qint64>("money");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<Afford>("afford");
        QTest::addColumn<bool>("suffices");
        QTest::newRow("exactly the price, sold at the price")
            << qint64(15) << qint64(15) << Afford::AtPrice << true;
        QTest::newRow("a dollar short at the price")
            << qint64(14) << qint64(15) << Afford::AtPrice << false;
        // Equality separates the two modes: 15 against 15 passes AtPrice but fails AbovePrice,
        // which needs at least 16.
        QTest::newRow("exactly the price, sold above it")
            << qint64(15) << qint64(15) << Afford::AbovePrice << false;
        QTest::newRow("a dollar above the price, sold above it")
            << qint64(16) << qint64(15) << Afford::AbovePrice << true;
        QTest::newRow("no money buys what is free")
            << qint64(0) << qint64(0) << Afford::AtPrice << true;
        QTest::newRow("debts buy nothing") << qint64(-1) << qint64(0) << Afford::AtPrice << false;
        QTest::newRow("the widest balance against the dearest device")
            << qint64(2147483647) << qint64(32767) << Afford::AbovePrice << true;
        // The LL suffix makes the literal 64 bits wide before the minus applies, since 2147483648
        // exceeds a 32-bit int.
        QTest::newRow("the lowest balance against a free rung")
            << qint64(-2147483648LL) << qint64(0) << Afford::AtPrice << false;
    }
    void moneySuffices() {
        QFETCH(qint64, money);
        QFETCH(qint64, price);
        QFETCH(Afford, afford);
        QFETCH(bool, suffices);
        QCOMPARE(MoneySuffices(money, price, afford), suffices);
    }
};

QTEST_MAIN(TestMoney)
#include "test_money.moc"
