// What the windows show of the events' rules: the online window that every
// hour reaches, the hardware window that a broken device refreshes, and the
// education window's buttons that a finished course closes.
#include "computer/frmHard.h"
#include "computer/hardware.h"
#include "core/clock.h"
#include "events/events.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "online/dialUp.h"
#include "online/frmNetwork.h"
#include "places/frmEducation.h"
#include "places/jobs.h"
#include "tableControls.h"
#include "ui/clickLabel.h"

// Drives the hourly tick, the daily step and the life step by hand and then reads the labels and
// buttons the player would see. A test sets the game's fields, queues the random draws in the
// order the rules take them, scripts the boxes or modal windows to come, and only then calls the
// step, because a box or modal window is answered from inside that call. The windows are met in
// three states: not yet created, loaded but hidden, and open on the screen.
class TestEventsInWindows : public GameTest {
    Q_OBJECT
public:
    TestEventsInWindows() : GameTest(From::StoppedGame, Draws::UsedUp) {}

protected:
    void setUp() override {
        SetWork(3); // $20 a day
    }

private slots:
    void everyHourReachesTheOnlineWindow() {
        // The window was never opened in this game: it has no line up, and
        // the hour leaves it uncreated.
        QVERIFY(!detail::formInstance<frmNetwork>());
        // At speed 60 one tick is one hour, so the four ticks of this test carry the clock from
        // 10:30 to 14:30.
        Game().GameTime = QTime(10, 30);
        SetGameSpeed(60);
        tmrTime_Timer();
        QCOMPARE(Game().GameTime, QTime(11, 30));
        QVERIFY(!detail::formInstance<frmNetwork>());
        // Opened and left with "Назад", it stays loaded and hidden.
        frmNetwork* online = &Form<frmNetwork>();
        QVERIFY(online->isHidden());
        tmrTime_Timer();
        // The hour finds the window that is already loaded and neither closes it nor builds a
        // second one.
        QCOMPARE(LoadedForm<frmNetwork>(), online);
        const OnlineLines& lines = GameLines().lines();
        QCOMPARE(lines.Traffic, qint16(0)); // the internet is down
        // Going online is what makes the hours count: the tick before this left Traffic at 0, the
        // next one makes it 1.
        control<ClickLabel>(*online, "Command1")->activate();
        QCOMPARE(lines.InetOnline, True);
        tmrTime_Timer();
        QCOMPARE(lines.Traffic, qint16(1));
        // Counts the hours directly instead of ticking, so Traffic climbs to the limit while the
        // clock stays at 13:30.
        while (lines.Traffic < TrafficLimit)
            GameLines().hourPassed();
        QCOMPARE(errorReports(), 0);
        // A fault in the hour's count is reported, and the clock goes on.
        tmrTime_Timer();
        // The loop reached the limit without a report, so this one comes from the tick that tried
        // to pass it. Traffic stays at the limit and 13:30 still becomes 14:30.
        QCOMPARE(errorReports(), 1);
        QCOMPARE(lines.Traffic, TrafficLimit);
        QCOMPARE(Game().GameTime, QTime(14, 30));
    }

    void breakdownRefreshesALoadedHardwareWindow_data() {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("slot");
        // What the hardware window offers for the slot once it is empty.
        QTest::addColumn<QString>("offer");
        // The slot is u times 8, rounded to the nearest whole number: 3/8 gives 3, 0.06 gives 0.48
        // and so 0, 0.99 gives 7.92 and so 8. Slots 0 and 8 each get only half an interval, 1/16
        // against 1/8 for the others, hence "half as likely".
        QTest::newRow("the hard disk") << 3.0 / 8 << 3 << "Винчестер - 850 Mb IDE - $40";
        QTest::newRow("the processor, half as likely")
            << 0.06 << 0 << "Процессор - 486 DX2-66 MHz - $25";
        QTest::newRow("the printer, half as likely") << 0.99 << 8 << "Принтер - Epson LX400 - $50";
    }
    void breakdownRefreshesALoadedHardwareWindow() {
        QFETCH(double, u);
        QFETCH(int, slot);
        QFETCH(QString, offer);
        Game().Married = True;
        Game().Wife = True;
        Game().Daughters = 1;
        SetHardware(qint16(slot), 2, False);
        Game().SoftLevel[OS] = 3;
        // Loaded and hidden, it offers the slot's third device.
        const frmHard& hard = Form<frmHard>();
        // Without this check the comparison at the end would also pass for a window that had shown
        // the offer from the start and was never refreshed.
        QVERIFY(control<QLabel>(hard, "cmdUpggrade", int(std::size_t(slot)))->text() != offer);
        // The draws are taken in this order: 35 out of 50 picks the breakdown, u picks the slot,
        // and the draw out of 25 comes last.
        QueueDraw(35, 50);
        QueueRnd(u);
        QueueDraw(1, 25);
        DailyEvents();
        QCOMPARE(Game().HardLevel[std::size_t(slot)], qint16(0));
        QCOMPARE(mainLabel("lblhard", slot)->text(), QStringLiteral("Нет вооще"));
        QCOMPARE(control<QLabel>(hard, "cmdUpggrade", int(std::size_t(slot)))->text(),
                 offer); // refreshed after the reset
        QVERIFY(hard.isHidden());
        QVERIFY(scripted().boxes.isEmpty());
    }

    void breakdownShowsInAnOpenHardwareWindow() {
        Game().Married = True;
        Game().Wife = True;
        Game().Sons = 1;
        SetHardware(HDD, 2, False);
        // The result is carried out of the callback and checked after the window closes, because a
        // failing QVERIFY inside a lambda would return from the lambda only, not from the test.
        bool shownAtLevelZero = false;
        scripted().onModal([&](QWidget& window) {
            auto& hard = static_cast<frmHard&>(window);
            QueueDraw(35, 50);
            // The same draw that the test above feeds as a raw fraction: HDD out of 8 lands on the
            // hard disk's slot.
            QueueDraw(HDD, 8);
            QueueDraw(8, 25);
            DailyEvents();
            shownAtLevelZero = control<QLabel>(hard, "cmdUpggrade", int(HDD))->text() ==
                               QStringLiteral("Винчестер - 850 Mb IDE - $40");
            // The script has to close the window itself, as OpenHardware returns only once the
            // modal window is gone.
            QTest::mouseClick(control<QLabel>(hard, "Command8"), Qt::LeftButton);
        });
        OpenHardware();
        QVERIFY(shownAtLevelZero);
    }

    void breakdownBuildsNoHardwareWindowAndItOpensWithTheEmptySlot() {
        Game().Married = True;
        Game().Wife = True;
        Game().Sons = 1;
        SetHardware(HDD, 2, False);
        QueueDraw(35, 50);
        QueueDraw(HDD, 8);
        QueueDraw(8, 25);
        DailyEvents();
        QCOMPARE(Game().HardLevel[HDD], qint16(0));
        // Has to be checked before OpenHardware, which creates the window. Here the event has no
        // window to refresh, so the empty slot can reach the screen only through the state read on
        // opening.
        QVERIFY(!FormCreated<frmHard>());
        QString offered;
        scripted().onModal([&](QWidget& window) {
            const auto& hard = static_cast<frmHard&>(window);
            offered = control<QLabel>(hard, "cmdUpggrade", int(HDD))->text();
            QTest::mouseClick(control<QLabel>(hard, "Command8"), Qt::LeftButton);
        });
        OpenHardware();
        QCOMPARE(offered, QStringLiteral("Винчестер - 850 Mb IDE - $40"));
    }

    void coursesEndAtRankEightDisableTheirButton() {
        Game().Courses = True;
        SetStatus(7);
        Game().Money = 1000;
        const frmEducation& education = Form<frmEducation>();
        // Starts as the opposite of the expected value, so the test also fails if the box never
        // opens and the callback never runs. The school test below starts from true for the same
        // reason.
        bool enabledUnderTheBox = false;
        scripted().answerBox(MsgAnswer::Ok, 0, [&] {
            enabledUnderTheBox = control<QPushButton>(education, "Command2")->isEnabled();
        });
        // A draw of 8 is a birth only for a player with a wife; this one is single, so the
        // course's box is the only one.
        QueueDraw(8, 25);
        LifeEvents(True);
        QCOMPARE(mainLabel("lblStatus")->text(), QStringLiteral("PROF"));
        QCOMPARE(scripted().boxes.size(), 1);
        // The box, then the button.
        QVERIFY(enabledUnderTheBox);
        QVERIFY(!control<QPushButton>(education, "Command2")->isEnabled());
        // A loaded window keeps its caption.
        QCOMPARE(control<QPushButton>(education, "Command2")->text(),
                 QStringLiteral("Бросить эти курсы"));
        QVERIFY(education.isHidden());

        // Nothing more to close at the next month end.
        control<QPushButton>(education, "Command2")->setEnabled(true);
        // The button was switched on by hand as a probe: if this month end closed the course a
        // second time, it would be off again at the check below.
        QueueDraw(8, 25);
        LifeEvents(True);
        QVERIFY(control<QPushButton>(education, "Command2")->isEnabled());
    }

    void schoolEndsAtOneHundredDisablesItsButton() {
        Game().School = True;
        SetEducation(90);
        Game().Money = 1000;
        // The window is loaded while the school is still running, so its button starts enabled and
        // with the caption for leaving the school.
        const frmEducation& education = Form<frmEducation>();
        QVERIFY(control<QPushButton>(education, "Command1")->isEnabled());
        bool enabledUnderTheBox = true;
        scripted().answerBox(MsgAnswer::Ok, 0, [&] {
            enabledUnderTheBox = control<QPushButton>(education, "Command1")->isEnabled();
        });
        // One month end takes education from 90 to the 100 at which the button closes.
        QueueDraw(8, 25);
        LifeEvents(True);
        QCOMPARE(mainLabel("lblEducation")->text(), QStringLiteral("100%"));
        // The button first, then the box.
        QVERIFY(!enabledUnderTheBox);
        QVERIFY(!control<QPushButton>(education, "Command1")->isEnabled());
        QCOMPARE(control<QPushButton>(education, "Command1")->text(),
                 QStringLiteral("Бросить эту школу"));
        QVERIFY(education.isHidden());
        QCOMPARE(scripted().boxes.size(), 1);

        // School stays on, with nothing more to close.
        control<QPushButton>(education, "Command1")->setEnabled(true);
        // The same probe as for the courses, but School is still set here, so what is tested is
        // that a school already at 100 does not disable the button again.
        QueueDraw(8, 25);
        LifeEvents(True);
        QVERIFY(control<QPushButton>(education, "Command1")->isEnabled());
    }

    // What the main window's lines show of a month end, a long box and a
    // death at midnight: the rules tell the view, the window writes its lines.
    void theMainWindowShowsTheMonthEnd() {
        Game().SoftLevel[GAMES] = 3;
        Game().Courses = True;
        SetStatus(3);
        QueueDraw(8, 25);
        scripted().answerBox(MsgAnswer::Ok);
        LifeEvents(True);
        // Happy and Money are compared with the state rather than with fixed numbers: the test is
        // about the labels following the rules, not about the amounts.
        QCOMPARE(mainLabel("lblHappy")->text(), QString::number(Game().Happy) + "%");
        QCOMPARE(mainLabel("lblStatus")->text(), QStringLiteral("LAMER"));
        QCOMPARE(mainLabel("lblMoney")->text(), "$" + QString::number(Game().Money));
    }

    void theMainWindowShowsTheTaxAndTheDate() {
        Game().Money = 1000;
        Game().GameDate = QDate(2001, 12, 31);
        Game().GameTime = QTime(23, 30);
        QueueDraw(20, 50);
        // Two draws out of 25 are queued because this midnight ends both a day and a month.
        QueueDraw(1, 25);
        QueueDraw(1, 25);
        tmrTime_Timer();
        // The tax is a quarter of what the player holds once the day's $20 from setUp is in: (1000
        // + 20) / 4 = 255.
        QCOMPARE(mainLabel("lblMessage")->text(),
                 QStringLiteral("Сообщение от Налогового Инспектора: Пора платить налоги!!! "
                                "Вы заплатили 255 долларов"));
        QCOMPARE(mainLabel("lblTime")->text(), GameTimeText(QDate(2002, 1, 1), QTime(0, 0)));
    }

    void deathAtMidnightShowsTheNewGame() {
        SetWork(12);
        Game().Married = True;
        Game().Wife = True;
        Game().Happy = -70;
        Game().GameDate = QDate(2001, 3, 10);
        Game().GameTime = QTime(23, 30);
        QueueDraw(10, 50);
        QueueDraw(1, 25);
        // The script must be in place before the tick, since the death, the name dialog and the
        // new game all happen inside that one call.
        scriptNameDialog(QStringLiteral("Наследник"));
        tmrTime_Timer();
        QCOMPARE(scripted().modalsShown, QStringList{"frmPlayerName"});
        // The job of level 12 set above is gone from the label, so the new game's values were
        // written over the old player's.
        QCOMPARE(mainLabel("lblCurrWork")->text(), QStringLiteral("Работа: Безработный ($0/день)"));
        QCOMPARE(mainLabel("lblFamily")->text(), QStringLiteral("NO WIFE"));
        QCOMPARE(scripted().boxes.size(), 1);
    }
};

QTEST_MAIN(TestEventsInWindows)
#include "test_eventsInWindows.moc"
