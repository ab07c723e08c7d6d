// Buying hardware: the money boundary, the refusal, buying without a charge,
// and rungs outside the catalogue.
#include "computer/catalogue.h"
#include "computer/hardware.h"
#include "rulesFixture.h"
#include "ui/language.h"

#include <QScopeGuard>

class TestHardware : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before every data row as well as every test, so no row sees the money or
    // levels left by the row before it.
    void init() {
        resetRules();
        startStoppedGame();
    }
    // This runs after every row, even a failed one, so an answer left in the script is reported
    // against the row that queued it.
    void cleanup() { QVERIFY(scriptUsedUp()); }

private slots:
    void purchase_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("money");
        // Empty when the purchase goes through.
        QTest::addColumn<QString>("refusal");
        // The boundary is inclusive: a price of 60 with 60 in hand leaves 0 and goes through,
        // while 59 is refused in the next row.
        QTest::newRow("exact money buys") << 0 << 2 << 60 << "";
        QTest::newRow("one dollar less is refused")
            << 0 << 2 << 59 << "У вас недостаточно денег на покупку Pentium 133 MHz за $60";
        QTest::newRow("dearest device with exact money") << 7 << 6 << 1450 << "";
        QTest::newRow("dearest device one dollar short")
            << 7 << 6 << 1449
            << "У вас недостаточно денег на покупку ProfScan S450 A0 14000 dpi SCSI за $1450";
        QTest::newRow("nothing costs nothing") << 3 << 0 << 0 << "";
        // Level 0 has a price of 0, but -1 is still less than 0. The rule compares money with
        // price and makes no exception for a free rung.
        QTest::newRow("nothing is refused to a debtor")
            << 3 << 0 << -1 << "У вас недостаточно денег на покупку Нет вооще за $0";
    }
    void purchase() {
        QFETCH(int, slot);
        QFETCH(int, level);
        QFETCH(int, money);
        QFETCH(QString, refusal);
        // One rung below, bought for nothing.
        SetHardware(qint16(slot), qint16(level > 0 ? level - 1 : 1), False);
        // The starting rung differs from the wanted one in every row: level 6 starts from 5, and
        // level 0 starts from 1. A purchase therefore has to change the label, and a refusal has
        // to leave this recorded name in place.
        const QString before = shown().hardware.at(std::size_t(slot));
        const qint16 levelBefore = Game().HardLevel[std::size_t(slot)];
        SetMoney(money);
        if (!refusal.isEmpty())
            scripted().answerBox(MsgAnswer::Ok);
        SetHardware(qint16(slot), qint16(level), True);
        if (refusal.isEmpty()) {
            QVERIFY(scripted().boxes.isEmpty());
            // Every purchase here spends the last dollar.
            QCOMPARE(Game().Money, 0);
            // The state and the view are checked separately, because a charge that reached one and
            // not the other would leave the player looking at a wrong sum.
            QCOMPARE(shown().money, 0);
            QCOMPARE(shown().hardware.at(std::size_t(slot)), HardName(qint16(slot), qint16(level)));
            QCOMPARE(Game().HardLevel[std::size_t(slot)], qint16(level));
        } else {
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().title, QStringLiteral("Я тоже много хочу!!!"));
            QCOMPARE(scripted().boxes.first().text, refusal);
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Information);
            // A refusal must have no partial effect: money, shown money, device label and level
            // all keep the values they had before the call.
            QCOMPARE(Game().Money, money);
            QCOMPARE(shown().money, money);
            QCOMPARE(shown().hardware.at(std::size_t(slot)), before);
            QCOMPARE(Game().HardLevel[std::size_t(slot)], levelBefore);
        }
    }

    void refusalInEnglish_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a device by its own name")
            << 0 << 3 << "You don't have enough money to buy Celeron 300A for $90";
        QTest::newRow("nothing, named in English")
            << 3 << 0 << "You don't have enough money to buy None atall for $0";
    }
    // The refusal is composed in Russian by the rules and shown whole in
    // English, the device's name kept and "nothing" translated inside it.
    void refusalInEnglish() {
        QFETCH(int, slot);
        QFETCH(int, level);
        QFETCH(QString, refusal);
        SetGameLanguage(Language::English);
        // A failing QCOMPARE returns from the function at once, so a plain call at the end could
        // be skipped. The guard restores Russian on every way out, and later tests depend on that
        // language.
        const auto russianAgain = qScopeGuard([] { SetGameLanguage(Language::Russian); });
        // A debt of one dollar is below both prices, 90 and 0, so one amount produces the refusal
        // in both rows.
        SetMoney(-1);
        scripted().answerBox(MsgAnswer::Ok);
        SetHardware(qint16(slot), qint16(level), True);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("I want lots of stuff too!!!"));
        QCOMPARE(scripted().boxes.first().text, refusal);
        QCOMPARE(Game().Money, -1);
    }

    void withoutBuyingNothingIsCharged() {
        // With the money already negative, any price check would refuse. Both calls going through
        // without a box shows that False skips the check as well as the charge.
        SetMoney(-100);
        SetHardware(PRINTER, 4, False);
        SetHardware(CPU, 10, False);
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(Game().Money, -100);
        QCOMPARE(shown().hardware[PRINTER], QStringLiteral("Lexmark T610"));
        QCOMPARE(shown().hardware[CPU], QStringLiteral("Intel Pentium 4 1500 MHz"));
        QCOMPARE(Game().HardLevel[PRINTER], qint16(4));
        // Levels are set, not stepped: going back down is allowed.
        SetHardware(CPU, 0, False);
        QCOMPARE(shown().hardware[CPU], QStringLiteral("Нет вооще"));
        QCOMPARE(Game().HardLevel[CPU], qint16(0));
    }

    void rungOutsideTheCatalogueChangesNothing_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("buy");
        // The rows sit just past the edges: slot 0 ends at level 10 and slot 8 at level 4, and the
        // slots run from 0 to 8. Both values of buy appear, since the catalogue check must not
        // depend on paying.
        QTest::newRow("above the top, bought") << 0 << 11 << true;
        QTest::newRow("above the top, not bought") << 8 << 5 << false;
        QTest::newRow("negative level") << 2 << -1 << true;
        QTest::newRow("no tenth slot") << 9 << 1 << true;
        QTest::newRow("negative slot") << -1 << 0 << false;
    }
    void rungOutsideTheCatalogueChangesNothing() {
        QFETCH(int, slot);
        QFETCH(int, level);
        QFETCH(bool, buy);
        // The first and last slots get different levels, so a bad index that lands on a neighbour
        // at either end would show up in the comparison below.
        SetHardware(CPU, 3, False);
        SetHardware(PRINTER, 4, False);
        // This is far above the dearest price of 1450, so a lack of money cannot be what stops the
        // call.
        SetMoney(10000);
        scripted().answerBox(MsgAnswer::Ok);
        SetHardware(qint16(slot), qint16(level), ToBool16(buy));
        QCOMPARE(scripted().boxes.size(), 1);
        // Only the start of the text is compared, which fixes the error number and leaves the
        // description after it free.
        QVERIFY(scripted().boxes.first().text.startsWith(
            QStringLiteral("Возникла непредвиденная ошибка № 5 : ")));
        QCOMPARE(Game().Money, 10000);
        // The whole array is compared, not just the slot that was asked for, because an index
        // outside the range could damage any other slot.
        const std::array<qint16, 9> levels{3, 0, 0, 0, 0, 0, 0, 0, 4};
        QCOMPARE(Game().HardLevel, levels);
        QCOMPARE(shown().hardware[CPU], QStringLiteral("Celeron 300A"));
        QCOMPARE(shown().hardware[PRINTER], QStringLiteral("Lexmark T610"));
    }
};

QTEST_MAIN(TestHardware)
#include "test_hardware.moc"
