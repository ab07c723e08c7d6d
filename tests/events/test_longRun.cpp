// Years of play on the virtual clock, with the real generator's draws: a
// player kept alive and answering every box meets whatever the days bring,
// and the game neither fails nor lets what it shows drift from its state.
#include "computer/catalogue.h"
#include "computer/hardware.h"
#include "computer/software.h"
#include "core/clock.h"
#include "core/hooks.h"
#include "events/events.h"
#include "gameTest.h"
#include "places/jobs.h"
#include "places/virus.h"
#include "rulesFixture.h"

namespace {

constexpr int Years = 25;

QString familyLabel(const GameState& game) {
    if (!IsTrue(game.Married))
        return QStringLiteral("NO WIFE");
    return QStringLiteral("%1:%2:%3")
        .arg(IsTrue(game.Wife) ? "PRST" : "LEFT")
        .arg(game.Sons)
        .arg(game.Daughters);
}

} // namespace

class TestLongRun : public GameTest {
    Q_OBJECT
public:
    TestLongRun() : GameTest(From::ProgramStart) {}

private slots:
    void manyYearsAtFastSpeed() {
        startGame(QStringLiteral("Долгожитель"), 0);
        View().stopClock();
        ClearQueuedRnd();
        scripted().clearRecords();
        for (qint16 slot = 0; slot < HardSlotCount; ++slot)
            SetHardware(slot, 2, False);
        QCOMPARE(InstallSoftware(OS, 1), True); // for the virus
        SetWork(8);
        SetGameSpeed(60);
        // Each morning the player is fed, cheered up, treated, paid a little
        // extra and, if fired, hired again.
        int days = 0;
        int hirings = 0;
        TickHooks().daily = [&days, &hirings] {
            ++days;
            SetEatLevel(200);
            SetHappy(200);
            SetHealth(200);
            SetMoney(Game().Money + 50);
            if (Game().Work == 0) {
                ++hirings;
                SetWork(8);
            }
            DailyEvents();
        };
        // A virus's window is looked at for a while and left, as a player
        // with no script leaves it.
        int viruses = 0;
        VirusWindow().openWindow = [&viruses] {
            ++viruses;
            scripted().advance(ScriptedBackend::DefaultHoldMs);
        };
        const quint64 generation = GameGeneration();
        View().startClock();
        scripted().advance(qint64(Years) * 365 * 24 * 250);
        rewireRules();

        QCOMPARE(errorReports(), 0);
        QCOMPARE(GameGeneration(), generation); // nobody died, nobody won
        QVERIFY(days >= Years * 365);
        const GameState& game = Game();
        QCOMPARE(game.GameDate, QDate(2001, 1, 1).addDays(days));
        // The days did bring their events: a wedding, firings, viruses.
        QVERIFY(IsTrue(game.Married));
        QVERIFY(hirings > 0);
        QVERIFY(viruses > 0);

        QCOMPARE(shown().money, game.Money);
        QCOMPARE(shown().valueOf(PlayerValue::Happy), game.Happy);
        QCOMPARE(shown().valueOf(PlayerValue::EatLevel), game.EatLevel);
        QCOMPARE(shown().valueOf(PlayerValue::Health), game.Health);
        QCOMPARE(shown().valueOf(PlayerValue::Education), game.Education);
        QCOMPARE(shown().status, game.Status);
        QCOMPARE(shown().workTitle, game.WorkTitle);
        QCOMPARE(shown().workPay, game.WorkPay);
        QCOMPARE(shown().family, familyLabel(game));
        QCOMPARE(shown().date, game.GameDate);
        QCOMPARE(shown().time, game.GameTime);
        QCOMPARE(shown().speed, QStringLiteral("Скорость игры: Быстрая"));
        QCOMPARE(shown().levelLabel, QStringLiteral("Сложность: Сложная"));
        for (qint16 slot = 0; slot < HardSlotCount; ++slot)
            QCOMPARE(shown().hardware.at(std::size_t(slot)),
                     HardName(slot, game.HardLevel[std::size_t(slot)]));
        QCOMPARE(shown().software.at(OS), SoftName(OS, game.SoftLevel[OS]));
        QVERIFY(scriptUsedUp());
    }
};

QTEST_MAIN(TestLongRun)
#include "test_longRun.moc"
