// Game days go on under whatever the player holds open: a window opened from
// inside a typed message, the about box, the chronicle, a town window under an
// event's box. Each day's wage and decline come at that day's own midnight,
// with the month end and the year end on theirs, and the chronicle samples
// each day once, in order.
#include "chronicle/frmChronicle.h"
#include "core/clock.h"
#include "core/difficulty.h"
#include "gameFixture.h"
#include "places/jobs.h"
#include "support/frmAbout.h"
#include "support/numeric.h"

namespace {

constexpr qint64 GameDayMs = 6000; // at fast speed

// The game as it stood when an hour began.
struct Hour {
    QDate date;
    QTime time;
    qint32 money;
    qint16 happy;
    QString moneyShown;
};

// Opens a window from inside the first typed message, holds it for some game
// days, and holds a box that comes while it is open for a while too.
class HoldingPlayer : public ScriptedPlayer {
public:
    HoldingPlayer(std::function<void()> open, qint64 holdMs, qint64 boxHoldMs)
        : m_open(std::move(open)), m_holdMs(holdMs), m_boxHoldMs(boxHoldMs) {}

    MsgAnswer answerBox(const ScriptedBackend::Box& box) override {
        boxesUnderTheWindow += m_holding ? 1 : 0;
        Ui().wait(m_holding ? m_boxHoldMs : 0);
        return box.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    std::optional<QString> answerInput(const ScriptedBackend::Input&) override {
        return std::nullopt;
    }
    void playModal(QWidget& window) override {
        if (m_holding) {
            window.hide();
            return;
        }
        m_holding = true;
        windowShown = window.objectName();
        openedOn = Game().GameDate;
        Ui().wait(m_holdMs);
        closedOn = Game().GameDate;
        m_holding = false;
        window.hide();
    }
    void duringWait() override {
        if (m_opened || Form<frmMain>().messageLine().isEmpty())
            return;
        m_opened = true;
        messageWhenOpened = Form<frmMain>().messageLine();
        m_open();
    }

    QString windowShown;
    QString messageWhenOpened;
    QDate openedOn;
    QDate closedOn;
    int boxesUnderTheWindow = 0;

private:
    std::function<void()> m_open;
    qint64 m_holdMs;
    qint64 m_boxHoldMs;
    bool m_opened = false;
    bool m_holding = false;
};

std::function<void()> opener(const QString& window) {
    if (window == QLatin1String("shop"))
        return [] { mainButton("cmdShop")->click(); };
    if (window == QLatin1String("about"))
        return [] { Modals().showModal(&Form<frmAbout>()); };
    return [] { OpenChronicle(); };
}

} // namespace

class TestDaysUnderWindows : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetGame();
        startGame(QStringLiteral("Вася"), 2);
        scripted().clearRecords();
        ClearQueuedRnd();
    }
    void cleanup() {
        scripted().setPlayer(nullptr);
        WireGame();
        QVERIFY(scriptUsedUp());
    }

    void eachDayComesOnItsOwnMidnight_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("weddingOnDay");
        QTest::newRow("the shop over a typed message") << "shop" << QDate(2001, 1, 8) << -1;
        QTest::newRow("the about box over a typed message") << "about" << QDate(2001, 2, 19) << -1;
        QTest::newRow("the chronicle over a typed message")
            << "chronicle" << QDate(2001, 1, 16) << -1;
        QTest::newRow("the shop under the wedding's box") << "shop" << QDate(2001, 1, 8) << 2;
        QTest::newRow("the shop over the month end") << "shop" << QDate(2001, 3, 28) << -1;
        QTest::newRow("the shop over the year end") << "shop" << QDate(2001, 12, 28) << -1;
    }
    void eachDayComesOnItsOwnMidnight() {
        QFETCH(QString, window);
        QFETCH(QDate, start);
        QFETCH(int, weddingOnDay);
        const int heldDays = 5;
        GameState& game = Game();
        SetWork(2);
        const qint32 pay = game.WorkPay;
        QVERIFY(pay > 0);
        game.Alimony = 40;
        setVitalsHigh();
        game.GameDate = start;
        game.GameTime = QTime(23, 0);
        SetGameSpeed(60);

        // The day of the start: no event, and the assault's message, which is
        // typed for longer than a game day. Then each day no event and a
        // decline, or the wedding.
        QueueDraw(20, 50);
        QueueDraw(10, 25);
        for (int day = 1; day <= heldDays + 3; ++day) {
            const QDate date = start.addDays(day);
            QueueDraw(20, 50);
            QueueDraw(day == weddingOnDay ? 24 : 1, 25);
            if (IsLastDayOfMonth(date))
                QueueDraw(1, 25);
        }
        QList<Hour> hours;
        TickHooks().hourly = [&hours, hourly = TickHooks().hourly] {
            hours.append({Game().GameDate, Game().GameTime, Game().Money, Game().Happy,
                          mainLabel("lblMoney")->text()});
            hourly();
        };
        HoldingPlayer player(opener(window), heldDays * GameDayMs, 2 * GameDayMs);
        scripted().setPlayer(&player);
        scripted().advance((heldDays + 2) * GameDayMs);
        scripted().setPlayer(nullptr);

        QVERIFY2(!player.windowShown.isEmpty(), "the window was never opened");
        QVERIFY(!player.messageWhenOpened.isEmpty());
        QCOMPARE(player.boxesUnderTheWindow, weddingOnDay >= 0 ? 1 : 0);
        QVERIFY(player.openedOn.daysTo(player.closedOn) >= heldDays - 1);
        const Difficulty& level = Difficulties[std::size_t(game.GameLevel)];

        // What each midnight under the window brought, against the hour before it.
        int midnightsUnderTheWindow = 0;
        for (qsizetype i = 1; i < hours.size(); ++i) {
            const Hour& before = hours[i - 1];
            const Hour& after = hours[i];
            QCOMPARE(after.moneyShown, QStringLiteral("$") + Dec(after.money));
            if (before.date <= player.openedOn || after.date > player.closedOn)
                continue;
            if (after.time != QTime(0, 0)) {
                // Nothing but midnights changes the game within a day.
                QCOMPARE(after.money, before.money);
                continue;
            }
            const QDate ended = before.date;
            ++midnightsUnderTheWindow;
            qint64 expected = before.money + pay;
            if (IsLastDayOfMonth(ended))
                expected -= game.Alimony;
            if (ended.month() == 12 && ended.day() == 31)
                expected -= RoundHalfEven(double(expected) / 100.0 * level.taxPercent);
            QVERIFY2(after.money == expected,
                     qPrintable(QStringLiteral("%1: $%2 after midnight, $%3 expected")
                                    .arg(ended.toString(Qt::ISODate))
                                    .arg(after.money)
                                    .arg(expected)));
            if (weddingOnDay < 0 || ended != start.addDays(weddingOnDay))
                QVERIFY2(after.happy < before.happy,
                         qPrintable(ended.toString(Qt::ISODate) + QStringLiteral(": no decline")));
        }
        QVERIFY(midnightsUnderTheWindow >= heldDays - 2);

        // From the first midnight on, one sample a day, in order, each with
        // the money of its midnight.
        std::vector<DaySample> samples;
        for (const DaySample& sample : Chronicle().days)
            if (sample.date > start)
                samples.push_back(sample);
        QVERIFY(!samples.empty());
        QCOMPARE(samples.front().date, start.addDays(1));
        for (std::size_t i = 1; i < samples.size(); ++i)
            QCOMPARE(samples[i - 1].date.addDays(1), samples[i].date);
        QCOMPARE(samples.back().date, Game().GameDate);
        for (const Hour& hour : hours)
            if (hour.time == QTime(0, 0) && hour.date > player.openedOn.addDays(1) &&
                hour.date <= player.closedOn)
                for (const DaySample& sample : samples)
                    if (sample.date == hour.date)
                        QCOMPARE(sample.money, hour.money);
    }

private:
    void setVitalsHigh() {
        SetMoney(1000);
        SetHappy(100);
        SetEatLevel(100);
        SetHealth(100);
    }
};

QTEST_MAIN(TestDaysUnderWindows)
#include "test_daysUnderWindows.moc"
#include "ui/modal.h"
