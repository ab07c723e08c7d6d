// Buying an item in the town on the rules alone: the money check at the
// price or above it, the refusal's box, the item's steps in their order, an
// overflow that stops the steps at its own, and a step that ends the game.
#include "core/gameState.h"
#include "core/newGame.h"
#include "gameTest.h"
#include "places/purchase.h"
#include "rulesFixture.h"

#include <limits>

namespace {

struct Values {
    int money, happy, health, eat;
    bool operator==(const Values&) const = default;
};

char* toString(const Values& v) {
    return qstrdup(qPrintable(QStringLiteral("money %1, mood %2, health %3, satiety %4")
                                  .arg(v.money)
                                  .arg(v.happy)
                                  .arg(v.health)
                                  .arg(v.eat)));
}

void setValues(const Values& v) {
    GameState& game = Game();
    game.Money = v.money;
    game.Happy = qint16(v.happy);
    game.Health = qint16(v.health);
    game.EatLevel = qint16(v.eat);
}

Values values() {
    const GameState& game = Game();
    return {game.Money, game.Happy, game.Health, game.EatLevel};
}

Values shownValues() {
    return {shown().money, shown().valueOf(PlayerValue::Happy),
            shown().valueOf(PlayerValue::Health), shown().valueOf(PlayerValue::EatLevel)};
}

// The values that the view was told of, in the order it was told.
QList<PlayerValue> valuesTold() {
    QList<PlayerValue> told;
    for (const QString& call : shown().calls) {
        const QStringList words = call.split(QLatin1Char(' '));
        if (words.first() == QLatin1String("money"))
            told << PlayerValue::Money;
        else if (words.first() == QLatin1String("vital"))
            told << PlayerValue(words.at(1).toInt());
    }
    return told;
}

// Dies: a step ends the game; the values expected are the new game's.
enum Outcome { Sold, Refused, Overflow, Dies };

const PriceRule AtPrice{Afford::AtPrice, u"Шеф-Повор: А ну убирайся отсюда!!!!!!", u"Идиот!"};
const PriceRule AbovePrice{Afford::AbovePrice, u"Вам это не по карману", u"Тонкий кошелёк"};

constexpr ValueChange happy(int amount) {
    return {PlayerValue::Happy, amount};
}
constexpr ValueChange health(int amount) {
    return {PlayerValue::Health, amount};
}
constexpr ValueChange eat(int amount) {
    return {PlayerValue::EatLevel, amount};
}

const Values Start{100, 25, 40, 75};
const Values NewGameValues{15, 25, 40, 75};
constexpr int MoneyLow = std::numeric_limits<qint32>::min();

} // namespace

Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(Purchase)

class TestPurchase : public GameTest {
    Q_OBJECT
public:
    TestPurchase() : GameTest(From::StoppedGame) {}

private slots:
    void buy_data() {
        QTest::addColumn<bool>("abovePrice");
        QTest::addColumn<Purchase>("item");
        QTest::addColumn<Values>("start");
        QTest::addColumn<Values>("expected");
        QTest::addColumn<int>("outcome");
        // The values the view is told of, in order, when the item is sold or
        // its steps stop at an overflow.
        QTest::addColumn<QList<PlayerValue>>("order");
        using V = PlayerValue;
        QTest::newRow("at exactly its price")
            << false << Purchase{15, {Pay, eat(10)}} << Values{15, 25, 40, 75}
            << Values{0, 25, 40, 85} << int(Sold) << QList<V>{V::Money, V::EatLevel};
        QTest::newRow("a dollar short")
            << false << Purchase{15, {Pay, eat(10)}} << Values{14, 25, 40, 75}
            << Values{14, 25, 40, 75} << int(Refused) << QList<V>{};
        QTest::newRow("debts buy nothing") << false << Purchase{2, {Pay}} << Values{-5, 25, 40, 75}
                                           << Values{-5, 25, 40, 75} << int(Refused) << QList<V>{};
        QTest::newRow("above the price: refused at it")
            << true << Purchase{25, {Pay, happy(20)}} << Values{25, 25, 40, 75}
            << Values{25, 25, 40, 75} << int(Refused) << QList<V>{};
        QTest::newRow("above the price: a dollar to spare")
            << true << Purchase{25, {Pay, happy(20)}} << Values{26, 25, 40, 75}
            << Values{1, 45, 40, 75} << int(Sold) << QList<V>{V::Money, V::Happy};
        QTest::newRow("the steps in the item's order")
            << false << Purchase{45, {Pay, happy(-15), eat(20)}} << Start << Values{55, 10, 40, 95}
            << int(Sold) << QList<V>{V::Money, V::Happy, V::EatLevel};
        QTest::newRow("the bill last")
            << false << Purchase{20, {health(15), happy(10), Pay}} << Start
            << Values{80, 35, 55, 75} << int(Sold) << QList<V>{V::Health, V::Happy, V::Money};
        QTest::newRow("a step by the price")
            << false << Purchase{30, {Pay, {PlayerValue::Health, 2, 1}}} << Start
            << Values{70, 25, 72, 75} << int(Sold) << QList<V>{V::Money, V::Health};
        QTest::newRow("no cap on a value")
            << false << Purchase{60, {Pay, eat(90)}} << Values{60, 25, 40, 90}
            << Values{0, 25, 40, 180} << int(Sold) << QList<V>{V::Money, V::EatLevel};
        // The lowest money affords nothing, so the bill never leaves its range.
        QTest::newRow("the lowest money is refused")
            << true << Purchase{10, {Pay, health(10)}} << Values{MoneyLow, 25, 40, 75}
            << Values{MoneyLow, 25, 40, 75} << int(Refused) << QList<V>{};
        // The first step would leave 16 bits: nothing is done, not even the bill.
        QTest::newRow("the first step overflows")
            << false << Purchase{25, {happy(10), Pay}} << Values{100, 32760, 40, 75}
            << Values{100, 32760, 40, 75} << int(Overflow) << QList<V>{};
        // The mood would leave 16 bits: the bill and the treatment before it
        // stay, the mood keeps its value.
        QTest::newRow("the mood overflows after the bill")
            << false << Purchase{25, {Pay, health(10), happy(10)}} << Values{100, 32760, 40, 75}
            << Values{75, 32760, 50, 75} << int(Overflow) << QList<V>{V::Money, V::Health};
        // The mood comes last: the meal is paid for in the game it ends.
        QTest::newRow("the last step ends the game")
            << false << Purchase{45, {Pay, eat(20), happy(-15)}} << Values{100, -60, 40, 75}
            << NewGameValues << int(Dies) << QList<V>{};
        // A step after the death acts on the new game.
        QTest::newRow("a step after the death feeds the new game")
            << false << Purchase{45, {Pay, happy(-15), eat(20)}} << Values{100, -60, 40, 75}
            << Values{15, 25, 40, 95} << int(Dies) << QList<V>{};
    }
    void buy() {
        QFETCH(bool, abovePrice);
        QFETCH(Purchase, item);
        QFETCH(Values, start);
        QFETCH(Values, expected);
        QFETCH(int, outcome);
        QFETCH(QList<PlayerValue>, order);
        const PriceRule& rule = abovePrice ? AbovePrice : AtPrice;
        setValues(start);
        const quint64 generation = GameGeneration();
        if (outcome == Dies) {
            scripted().answerBox(MsgAnswer::Ok);
            nextPlayer() = {QStringLiteral("Второй"), 1};
        }
        shown().calls.clear();

        Buy(item, rule);

        QCOMPARE(values(), expected);
        if (outcome == Sold || outcome == Dies)
            QCOMPARE(shownValues(), expected);
        QCOMPARE(GameGeneration(), generation + (outcome == Dies ? 1 : 0));
        switch (Outcome(outcome)) {
        case Sold:
            QVERIFY(scripted().boxes.isEmpty());
            QCOMPARE(valuesTold(), order);
            break;
        case Refused:
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().text, QString::fromUtf16(rule.refusalText));
            QCOMPARE(scripted().boxes.first().title, QString::fromUtf16(rule.refusalTitle));
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Information);
            QVERIFY(shown().calls.isEmpty()); // nothing changed, nothing told
            break;
        case Overflow:
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(errorReports(), 1);
            QVERIFY(scripted().boxes.first().text.contains(QStringLiteral("№ 6 ")));
            QCOMPARE(valuesTold(), order);
            break;
        case Dies:
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().title,
                     QStringLiteral("Критический уровень настроения"));
            QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
            break;
        }
    }
};

QTEST_MAIN(TestPurchase)
#include "test_purchase.moc"
