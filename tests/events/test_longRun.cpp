// Years of play on the virtual clock, with the real generator's draws: a
// player kept alive and answering every box meets whatever the days bring,
// and the game neither fails nor lets its labels drift from its state.
#include "computer/catalogue.h"
#include "computer/hardware.h"
#include "computer/software.h"
#include "core/clock.h"
#include "core/dateText.h"
#include "core/hooks.h"
#include "events/events.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "places/jobs.h"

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
        Form<frmMain>().stopClock();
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
        const quint64 generation = GameGeneration();
        Form<frmMain>().startClock();
        scripted().advance(qint64(Years) * 365 * 24 * 250);
        WireGame();

        QCOMPARE(errorReports(), 0);
        QCOMPARE(GameGeneration(), generation); // nobody died, nobody won
        QVERIFY(days >= Years * 365);
        const GameState& game = Game();
        QCOMPARE(game.GameDate, QDate(2001, 1, 1).addDays(days));
        // The days did bring their events: a wedding, firings, viruses.
        QVERIFY(IsTrue(game.Married));
        QVERIFY(hirings > 0);
        QVERIFY(scripted().modalsShown.contains(QStringLiteral("frmVirus")));

        frmMain& main = Form<frmMain>();
        QCOMPARE(labelOf(main, "lblMoney")->text(), QStringLiteral("$%1").arg(game.Money));
        QCOMPARE(labelOf(main, "lblHappy")->text(), QStringLiteral("%1%").arg(game.Happy));
        QCOMPARE(labelOf(main, "lblEat")->text(), QStringLiteral("%1%").arg(game.EatLevel));
        QCOMPARE(labelOf(main, "lblHealth")->text(), QStringLiteral("%1%").arg(game.Health));
        QCOMPARE(labelOf(main, "lblEducation")->text(), QStringLiteral("%1%").arg(game.Education));
        QCOMPARE(labelOf(main, "lblStatus")->text(), StatusName(game.Status));
        QCOMPARE(labelOf(main, "lblCurrWork")->text(),
                 QStringLiteral("Работа: %1 ($%2/день)").arg(game.WorkTitle).arg(game.WorkPay));
        QCOMPARE(labelOf(main, "lblFamily")->text(), familyLabel(game));
        QCOMPARE(labelOf(main, "lblTime")->text(), GameTimeText(game.GameDate, game.GameTime));
        QCOMPARE(labelOf(main, "lblGameSpeed")->text(), QStringLiteral("Скорость игры: Быстрая"));
        QCOMPARE(labelOf(main, "lblGameLevel")->text(), QStringLiteral("Сложность: Сложная"));
        for (qint16 slot = 0; slot < HardSlotCount; ++slot)
            QCOMPARE(labelOf(main, "lblhard", slot)->text(),
                     HardName(slot, game.HardLevel[std::size_t(slot)]));
        QCOMPARE(labelOf(main, "lblOs")->text(), SoftName(OS, game.SoftLevel[OS]));
        QVERIFY(scriptUsedUp());
    }
};

QTEST_MAIN(TestLongRun)
#include "test_longRun.moc"
