// The online window from the player's side: the two calls and their charge,
// the pages, the transfers, the joke page, "Назад" and the new game.
#include "computer/rating.h"
#include "events/events.h"
#include "gameFixture.h"
#include "online/dialUp.h"
#include "gameTest.h"
#include "online/frmNetwork.h"
#include "support/random.h"
#include "tableControls.h"
#include "ui/clickLabel.h"
#include "ui/twips.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <memory>
#include <vector>

// QList<int> is the type of data columns such as hoursOnline, and Qt Test carries column values by
// their metatype.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// The online window's controls, by their design names.
struct Net {
    // Stays the first member: the initialisers below run in order of declaration and look their
    // controls up in this form.
    frmNetwork& form = Form<frmNetwork>();
    QLabel* Label1 = control<QLabel>(form, "Label1");
    // Command1 both dials and hangs up the internet, with Label1 as its status and Picture1 as its
    // panel. Command5, Label2 and Picture2 are the same trio for the BBS.
    ClickLabel* Command1 = control<ClickLabel>(form, "Command1");
    QWidget* Picture1 = control(form, "Picture1");
    std::array<QPushButton*, 3> cmdChangeLocation =
        controlRow<QPushButton, 3>(form, "cmdChangeLocation");
    // Leaves the open page and brings the three location buttons back.
    ClickLabel* Command2 = control<ClickLabel>(form, "Command2");
    std::array<QWidget*, 3> picLocation = controlRow<QWidget, 3>(form, "picLocation");
    std::array<QLabel*, 3> lblSite = controlRow<QLabel, 3>(form, "lblSite");
    QPlainTextEdit* txtAnecdot = control<QPlainTextEdit>(form, "txtAnecdot");
    ClickLabel* cmdRnd = control<ClickLabel>(form, "cmdRnd");
    // The web download turns this label off when it starts and leaves it off, even after a
    // transfer of 0 megabytes. Only the antivirus update, Command7, or a new game offers it again.
    ClickLabel* Command6 = control<ClickLabel>(form, "Command6");
    QPushButton* Command7 = control<QPushButton>(form, "Command7");
    QLabel* Label2 = control<QLabel>(form, "Label2");
    ClickLabel* Command5 = control<ClickLabel>(form, "Command5");
    QWidget* Picture2 = control(form, "Picture2");
    QPushButton* cmdBBSDownload = control<QPushButton>(form, "cmdBBSDownload");
    QPushButton* cmdBBSUpload = control<QPushButton>(form, "cmdBBSUpload");
    QPushButton* Command8 = control<QPushButton>(form, "Command8");
    ClickLabel* Command9 = control<ClickLabel>(form, "Command9");
};

// The empty braces run the default initialisers of Net, so each call looks the controls up afresh.
// It also brings the window into being when there is none yet, so a test that needs no window to
// exist must not call it.
Net net() {
    return {};
}

// The state belongs to the game's lines and not to the window, so it can be read while the window
// is hidden or was never opened.
const OnlineLines& lines() {
    return GameLines().lines();
}

// The main window's button opens the online window only with both of these above 0. Tests that
// work on the controls through net() alone do without it.
void giveModemAndBrowser() {
    Game().HardLevel[COMM] = 1;
    Game().SoftLevel[BROWSER] = 1;
}

// Command6's own state, whether or not its line is up.
bool downloadOffered(const Net& window) {
    // A plain isEnabled() would also be false whenever a hang-up has turned Picture1 off.
    // isEnabledTo leaves that ancestor's own state out of the answer.
    return window.Command6->isEnabledTo(window.Picture1);
}

// Runs the whole set of hourly events each time, not just the count of the line, so anything else
// tied to the hour happens too.
void passHours(int hours) {
    for (int hour = 0; hour < hours; ++hour)
        HourlyEvents();
}

const QString Connected = QStringLiteral("Status: Connected");
const QString Disconnected = QStringLiteral("Status: Disconnected");

} // namespace

// Time here is the scripted clock. Activating a call or a transfer returns only when all its waits
// are over, so whatever has to happen in mid-wait is arranged beforehand with after() or Hours,
// and the state is checked once the call returns.
class TestFrmNetwork : public GameTest {
    Q_OBJECT
public:
    TestFrmNetwork() : GameTest(From::StoppedGame, Draws::UsedUp) {}

protected:
    // The timers' actions hold references to the locals of the test that made them, so none may
    // live on into the next test.
    void tearDown() override { m_timers.clear(); }

private slots:
    void opensWithModemAndBrowser() {
        // Without either, the main window says "Слабая машинка" and opens nothing.
        giveModemAndBrowser();
        // The handler has to be in place before the click, because the click comes back only after
        // the modal window is closed. Activating Command9 at the end of the handler is what closes
        // it.
        scripted().onModal([](QWidget& window) {
            QCOMPARE(window.windowTitle(), QStringLiteral("Выход в свет"));
            QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
            QCOMPARE(window.size(), TwipsSize(4695, 4335));
            net().Command9->activate();
        });
        mainButton("cmdInInet")->click();
        QCOMPARE(scripted().modalsShown, QStringList{"frmNetwork"});
        QVERIFY(scripted().boxes.isEmpty());
    }

    void callSequences_data() {
        QTest::addColumn<bool>("internet");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<qint64>("dialMs");
        // Each status is read half-way through its wait: 1, 5, 1 and 3 seconds,
        // each returning once its rounded seconds reach the number.
        QTest::newRow("internet") << true
                                  << QStringList{"Status: Initializing...",
                                                 "Status: Dialing 555-10-10",
                                                 "Status: Connecting...", "Status: Verifying..."}
                                  << qint64(501 + 4501 + 501 + 2501);
        // The BBS has no verifying step, so its call is 2501 ms shorter: 5503 ms against the
        // internet's 8004.
        QTest::newRow("bbs") << false
                             << QStringList{"Status: Initializing...", "Status: Dialing 555-20-20",
                                            "Status: Connecting..."}
                             << qint64(501 + 4501 + 501);
    }
    void callSequences() {
        QFETCH(bool, internet);
        QFETCH(QStringList, statuses);
        QFETCH(qint64, dialMs);
        Net window = net();
        QLabel* status = internet ? window.Label1 : window.Label2;
        ClickLabel* call = internet ? window.Command1 : window.Command5;
        ClickLabel* other = internet ? window.Command5 : window.Command1;
        QWidget* panel = internet ? window.Picture1 : window.Picture2;
        const QString caption = call->text();
        // The middle of each wait, counted from the start of the call: 250, 2751, 5252 and 6753
        // ms. The BBS has three statuses, so the loop below leaves the last moment unused.
        const qint64 starts[] = {250, 501 + 2250, 501 + 4501 + 250, 501 + 4501 + 501 + 1250};
        QStringList seen;
        QList<bool> callEnabled, otherEnabled, backEnabled;
        for (int step = 0; step < statuses.size(); ++step)
            after(starts[step], [&] {
                seen << status->text();
                callEnabled << call->isEnabled();
                otherEnabled << other->isEnabled();
                backEnabled << window.Command9->isEnabled();
            });
        const qint64 start = scripted().monotonicMs();
        call->activate();
        QCOMPARE(scripted().monotonicMs() - start, dialMs);
        // This comparison also proves that every timer fired, once and in order; without it the
        // checks on the three lists below could pass on empty lists.
        QCOMPARE(seen, statuses);
        // Only the sequence's own call label is held, and "Назад" while it waits.
        QVERIFY(!callEnabled.contains(true));
        QVERIFY(!otherEnabled.contains(false));
        QVERIFY(!backEnabled.contains(true));
        QCOMPARE(status->text(), Connected);
        QVERIFY(panel->isEnabled());
        QVERIFY(call->isEnabled());
        QVERIFY(window.Command9->isEnabled());
        // The label reads the same whether it will dial or hang up; only the status tells the two
        // apart.
        QCOMPARE(call->text(), caption);
        QCOMPARE(internet ? lines().InetOnline : lines().BbsOnline, True);

        bool disconnectingSeen = false;
        // The hang-up waits 501 ms, so 250 falls inside it. The panel must still be on at that
        // moment and goes off only when the wait is over.
        after(250, [&] {
            disconnectingSeen = status->text() == QStringLiteral("Status: Disconnecting...") &&
                                !call->isEnabled() && panel->isEnabled();
        });
        // The BBS panel's "Hang-Up" does what its call label does.
        if (internet)
            call->activate();
        else
            window.Command8->click();
        QVERIFY(disconnectingSeen);
        QCOMPARE(status->text(), Disconnected);
        QVERIFY(!panel->isEnabled());
        QVERIFY(call->isEnabled());
        QCOMPARE(call->text(), caption);
        QCOMPARE(lines().InetOnline, False);
        QCOMPARE(lines().BbsOnline, False);
    }

    // A call is refused only when the other line is already connected. While the other line is
    // still dialling the call goes through, as the next test shows.
    void callWhileTheOtherLineIsUpDoesNothing_data() {
        QTest::addColumn<bool>("internetFirst");
        QTest::newRow("internet up, bbs call") << true;
        QTest::newRow("bbs up, internet call") << false;
    }
    void callWhileTheOtherLineIsUpDoesNothing() {
        QFETCH(bool, internetFirst);
        Net window = net();
        ClickLabel* first = internetFirst ? window.Command1 : window.Command5;
        ClickLabel* second = internetFirst ? window.Command5 : window.Command1;
        QLabel* secondStatus = internetFirst ? window.Label2 : window.Label1;
        first->activate();
        const qint64 start = scripted().monotonicMs();
        second->activate();
        // The scripted clock has not moved, so the refused call did not enter even its first wait.
        QCOMPARE(scripted().monotonicMs(), start);
        QCOMPARE(secondStatus->text(), Disconnected);
        QVERIFY(second->isEnabled());
        QCOMPARE(lines().InetOnline, ToBool16(internetFirst));
        QCOMPARE(lines().BbsOnline, ToBool16(!internetFirst));
    }

    // The BBS call runs nested inside the internet's dialling wait, which lasts from 501 to 5002
    // ms. It starts at 2000 and takes 5503 ms, so the internet's own steps go on only from about
    // 7503 ms, and both lines end up connected.
    void callWhileTheOtherLineIsDialingGoesAhead() {
        Net window = net();
        // Two seconds into the internet's dialing the player calls the BBS.
        after(2000, [&] { window.Command5->activate(); });
        window.Command1->activate();
        QCOMPARE(window.Label1->text(), Connected);
        QCOMPARE(window.Label2->text(), Connected);
        QCOMPARE(lines().InetOnline, True);
        QCOMPARE(lines().BbsOnline, True);
        QVERIFY(window.Picture1->isEnabled());
        QVERIFY(window.Picture2->isEnabled());
    }

    // An hour costs a dollar, taken at the hang-up. In the last row 4 hours online and 1 under the
    // disconnecting wait make 5, so 2 dollars become -3.
    void internetHoursAreCharged_data() {
        QTest::addColumn<int>("money");
        QTest::addColumn<QList<int>>("hoursOnline"); // per call
        QTest::addColumn<int>("hoursDisconnecting"); // under each hang-up's wait
        QTest::addColumn<bool>("leaveWithBack");     // "Назад" and back again while online
        QTest::addColumn<QList<int>>("moneyAfter");  // after each hang-up
        QTest::newRow("three hours, three dollars; two more, two more")
            << 15 << QList<int>{3, 2} << 0 << false << QList<int>{12, 10};
        QTest::newRow("no hour, no charge") << 15 << QList<int>{0} << 0 << false << QList<int>{15};
        QTest::newRow("hours while disconnecting are charged")
            << 15 << QList<int>{1} << 2 << false << QList<int>{12};
        QTest::newRow("an hour while disconnecting, none before")
            << 15 << QList<int>{0} << 1 << false << QList<int>{14};
        QTest::newRow("ten hours away with Назад")
            << 15 << QList<int>{10} << 0 << true << QList<int>{5};
        QTest::newRow("the charge may make money negative")
            << 2 << QList<int>{4} << 1 << false << QList<int>{-3};
    }
    void internetHoursAreCharged() {
        QFETCH(int, money);
        QFETCH(QList<int>, hoursOnline);
        QFETCH(int, hoursDisconnecting);
        QFETCH(bool, leaveWithBack);
        QFETCH(QList<int>, moneyAfter);
        giveModemAndBrowser();
        SetMoney(money);
        Net window = net();
        for (int call = 0; call < hoursOnline.size(); ++call) {
            {
                // Hours that pass while dialing are free.
                Hours dialing(1000);
                window.Command1->activate();
            }
            // The hourly events ran about eight times during the 8004 ms of dialling, but an hour
            // counts only once the line is up.
            QCOMPARE(lines().Traffic, qint16(0));
            if (leaveWithBack) {
                // Opens the window and leaves it at once, so that the hours below pass while it is
                // hidden and the line is up.
                scripted().onModal([&](QWidget&) { window.Command9->activate(); });
                mainButton("cmdInInet")->click();
                QVERIFY(window.form.isHidden());
            }
            passHours(hoursOnline.at(call));
            QCOMPARE(lines().Traffic, qint16(hoursOnline.at(call)));
            if (leaveWithBack) {
                // On coming back the window must still show the open line. The second activation
                // of Command1 hangs up and takes the charge, and Command9 then closes the window
                // so that the click below can return.
                scripted().onModal([&](QWidget&) {
                    QCOMPARE(window.Label1->text(), Connected);
                    QVERIFY(window.Picture1->isEnabled());
                    window.Command1->activate();
                    window.Command9->activate();
                });
                mainButton("cmdInInet")->click();
            } else {
                // The disconnecting wait lasts 501 ms: so many hours fall in it.
                Hours disconnecting(hoursDisconnecting ? 501 / hoursDisconnecting : 0);
                window.Command1->activate();
            }
            QCOMPARE(window.Label1->text(), Disconnected);
            QCOMPARE(Game().Money, moneyAfter.at(call));
            QCOMPARE(mainLabel("lblMoney")->text(), "$" + QString::number(moneyAfter.at(call)));
            // The count starts again with each call: in the first row the second hang-up takes 2
            // dollars, not 5.
            QCOMPARE(lines().Traffic, qint16(0));
        }
        QVERIFY(scripted().boxes.isEmpty());
    }

    // The count stops at TrafficLimit, and the overflow box appears once per connection, even when
    // further hours pass while that box is still open.
    void trafficOverflowIsToldOnce() {
        Net window = net();
        window.Command1->activate();
        // Years online at a stretch, counted hour by hour as the hourly events do.
        for (int hour = 0; hour < TrafficLimit - 2; ++hour)
            GameLines().hourPassed();
        int hoursUnderTheBox = 0;
        // The action runs while the overflow box is on the screen. Its three hours find the count
        // already at the limit and must not bring up a second box.
        scripted().answerBox(MsgAnswer::Ok, 0, [&] {
            passHours(3);
            hoursUnderTheBox = 3;
        });
        // The count stands two below the limit, so the first two hours reach it and the third one
        // overflows and opens the box.
        passHours(10);
        QCOMPARE(hoursUnderTheBox, 3);
        QCOMPARE(scripted().boxes.size(), 1);
        QVERIFY(scripted().boxes.first().text.contains(QStringLiteral("№ 6 : Переполнение")));
        QCOMPARE(lines().Traffic, TrafficLimit);
        SetMoney(40000);
        window.Command1->activate();
        // The hang-up charges the hours that were counted, leaving 7233. Hours past the limit cost
        // nothing.
        QCOMPARE(Game().Money, 40000 - 32767);
        QCOMPARE(scripted().boxes.size(), 1);
    }

    void hourlyEventsCreateNoWindowNeverOpened() {
        // formInstance only looks, whereas net() would create the very window whose absence is
        // checked.
        QVERIFY(!detail::formInstance<frmNetwork>());
        passHours(3);
        QVERIFY(!detail::formInstance<frmNetwork>());
        QVERIFY(scripted().modalsShown.isEmpty());
    }

    void hourlyEventsCountTheLineOfAWindowLeftOnline() {
        giveModemAndBrowser();
        Net window = net();
        window.Command1->activate();
        window.Command9->activate();
        QVERIFY(window.form.isHidden());
        passHours(2);
        QCOMPARE(lines().Traffic, qint16(2));
        QVERIFY(scripted().modalsShown.isEmpty());
    }

    void pagesShowOneAtATime() {
        Net window = net();
        window.Command1->activate();
        // isHidden() gives the page's own state. isVisible() would be false for every page here,
        // since the window itself is never shown in this test.
        auto inView = [&](int page) {
            return !window.picLocation[std::size_t(page)]->isHidden() &&
                   window.picLocation[std::size_t(page)]->x() == TwipsToPixels(120);
        };
        // A page that is out of view is both hidden and moved far to the left, and both are
        // checked, as opening one has to undo both.
        auto outOfView = [&](int page) {
            return window.picLocation[std::size_t(page)]->isHidden() &&
                   window.picLocation[std::size_t(page)]->x() == TwipsToPixels(-10000);
        };
        for (int page = 0; page < 3; ++page)
            QVERIFY(outOfView(page));
        // Two pages are opened in a row without going back in between, so the second has to put
        // the first away. click() works on a hidden button too; only a disabled one ignores it.
        window.cmdChangeLocation[1]->click();
        window.cmdChangeLocation[2]->click();
        QVERIFY(outOfView(0) && outOfView(1) && inView(2));
        QVERIFY(window.cmdChangeLocation[0]->isHidden());
        QVERIFY(!window.Command2->isHidden());
        window.Command2->activate();
        for (int page = 0; page < 3; ++page) {
            QVERIFY(outOfView(page));
            QVERIFY(!window.cmdChangeLocation[std::size_t(page)]->isHidden());
        }
        QCOMPARE(window.cmdChangeLocation[0]->text(), window.lblSite[0]->text());
        QCOMPARE(window.lblSite[1]->text(),
                 window.cmdChangeLocation[1]->text() + QStringLiteral(" -- Самый свежий софт!"));
        // After a hang-up the open page stays in view and cannot be used.
        window.cmdChangeLocation[0]->click();
        window.Command1->activate();
        QVERIFY(inView(0));
        QVERIFY(!window.cmdRnd->isEnabled());
        // Activating a disabled label does nothing, so the joke box stays empty.
        window.cmdRnd->activate();
        QVERIFY(window.txtAnecdot->toPlainText().isEmpty());
    }

    // A transfer of n megabytes waits n seconds, and the wait ends when the elapsed time, rounded
    // half to even, reaches n. So 3 ends at 2501 ms, because 2500 still rounds to 2, while 4 ends
    // at 3500. An upload adds nothing to the software size.
    void transfers_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("during");
        QTest::addColumn<int>("added");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("web download of 3")
            << "Command6" << 3 << "Status: Downloading 3 Mb..." << 3 << qint64(2501);
        QTest::newRow("web download of 0, no wait") << "Command6" << 0 << "" << 0 << qint64(0);
        QTest::newRow("web download of 10")
            << "Command6" << 10 << "Status: Downloading 10 Mb..." << 10 << qint64(9500);
        QTest::newRow("antivirus update of 2")
            << "Command7" << 2 << "Status: Downloading 2 Mb..." << 2 << qint64(1500);
        QTest::newRow("bbs download of 10")
            << "cmdBBSDownload" << 10 << "Status: Receiving 10240 Data..." << 10 << qint64(9500);
        QTest::newRow("bbs download of 0") << "cmdBBSDownload" << 0 << "" << 0 << qint64(0);
        QTest::newRow("bbs upload of 4")
            << "cmdBBSUpload" << 4 << "Status: Sending 4096 Data..." << 0 << qint64(3500);
        QTest::newRow("bbs upload of 10")
            << "cmdBBSUpload" << 10 << "Status: Sending 10240 Data..." << 0 << qint64(9500);
    }
    void transfers() {
        QFETCH(QString, control);
        QFETCH(int, n);
        QFETCH(QString, during);
        QFETCH(int, added);
        QFETCH(qint64, ms);
        Net window = net();
        const bool bbs = control.startsWith(QStringLiteral("cmdBBS"));
        (bbs ? window.Command5 : window.Command1)->activate();
        // The antivirus update is on the third page and the web download on the second.
        window.cmdChangeLocation[control == QStringLiteral("Command7") ? 2 : 1]->click();
        QLabel* status = bbs ? window.Label2 : window.Label1;
        SetSoftSize(7);
        QString seen;
        after(250, [&] { seen = status->text(); });
        QueueDraw(n, 10);
        const qint64 start = scripted().monotonicMs();
        if (control == QStringLiteral("Command6"))
            window.Command6->activate();
        else
            window.form.findChild<QPushButton*>(control)->click();
        QCOMPARE(scripted().monotonicMs() - start, ms);
        // A transfer of 0 never waits, so the timer at 250 ms has not fired and there is no status
        // to compare.
        if (ms > 250)
            QCOMPARE(seen, during);
        QCOMPARE(status->text(), Connected);
        QCOMPARE(Game().SoftSize, qint16(7 + added));
        QCOMPARE(mainLabel("lblOther")->text(), QString::number(7 + added) + " Мб");
        // Only the web download uses itself up, and it does so even when it brought 0 megabytes.
        QCOMPARE(downloadOffered(window), control != QStringLiteral("Command6"));
        // In the rows without a wait the timer is still pending and refers to the locals seen and
        // status, so it goes before they do.
        m_timers.clear();
    }

    // The second press of a double-click comes in while the first one's
    // sequence waits: the button is off by then, and the sequence runs once.
    void secondPressDuringASequence_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("added");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("antivirus update") << "Command7" << 4 << qint64(3500);
        QTest::newRow("bbs download") << "cmdBBSDownload" << 4 << qint64(3500);
        QTest::newRow("bbs upload") << "cmdBBSUpload" << 0 << qint64(3500);
        QTest::newRow("bbs hang-up") << "Command8" << 0 << qint64(501);
    }
    void secondPressDuringASequence() {
        QFETCH(QString, control);
        QFETCH(int, added);
        QFETCH(qint64, ms);
        Net window = net();
        const bool bbs = control != QStringLiteral("Command7");
        (bbs ? window.Command5 : window.Command1)->activate();
        if (!bbs)
            window.cmdChangeLocation[2]->click();
        auto* button = window.form.findChild<QPushButton*>(control);
        QVERIFY(button && button->isEnabled());
        // The presses are real mouse events sent to the native window, so it has to be on the
        // screen. Unlike click(), they reach whatever lies at that point.
        window.form.show();
        SetSoftSize(7);
        // A sequence started twice would draw twice.
        QueueDraw(4, 10);
        QueueDraw(4, 10);
        bool offDuringTheSequence = false;
        // 200 ms is inside the shortest sequence here, the hang-up's 501 ms.
        after(200, [&] {
            offDuringTheSequence = !button->isEnabled();
            QTest::mouseClick(window.form.windowHandle(), Qt::LeftButton, {},
                              button->mapTo(&window.form, button->rect().center()));
        });
        const qint64 start = scripted().monotonicMs();
        QTest::mouseClick(window.form.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&window.form, button->rect().center()));
        const qint64 elapsed = scripted().monotonicMs() - start;
        // The window is hidden and the left-over draws are cleared before the first check, because
        // a failed check leaves the test at once.
        window.form.hide();
        const int drawsLeft = QueuedRndLeft();
        ClearQueuedRnd();
        QVERIFY(offDuringTheSequence);
        QCOMPARE(elapsed, ms);
        // Of the two queued draws a transfer that runs once takes one. A hang-up draws nothing, so
        // both are left.
        QCOMPARE(drawsLeft, control == QStringLiteral("Command8") ? 2 : 1);
        QCOMPARE(Game().SoftSize, qint16(7 + added));
        // Its own state: after the hang-up, its panel is off with the line.
        QVERIFY(button->isEnabledTo(button->parentWidget()));
        QCOMPARE((bbs ? window.Label2 : window.Label1)->text(),
                 control == QStringLiteral("Command8") ? Disconnected : Connected);
    }

    // The update runs nested inside the download's wait. In the first row it lasts from 1000 to
    // 1501 ms and the download ends at 4501. In the second the download is due at 2501 ms but goes
    // on only when the update returns at 8500. Neither order may leave Command6 off.
    void antivirusUpdateEnablesTheDownload_data() {
        QTest::addColumn<int>("download");
        QTest::addColumn<int>("update");
        QTest::newRow("update started during the download, ends first") << 5 << 1;
        QTest::newRow("update started during the download, ends last") << 3 << 8;
    }
    void antivirusUpdateEnablesTheDownload() {
        QFETCH(int, download);
        QFETCH(int, update);
        Net window = net();
        window.Command1->activate();
        SetSoftSize(0);
        bool disabledDuringDownload = false;
        after(1000, [&] {
            disabledDuringDownload = !window.Command6->isEnabled();
            // Queued only now: the download took its own draw before it began to wait, so this one
            // goes to the update.
            QueueDraw(update, 10);
            window.Command7->click();
        });
        QueueDraw(download, 10);
        window.Command6->activate();
        QVERIFY(disabledDuringDownload);
        QVERIFY(window.Command6->isEnabled());
        QCOMPARE(Game().SoftSize, qint16(download + update));
        QCOMPARE(window.Label1->text(), Connected);
    }

    // That the download is used up belongs to the game and not to the connection: neither a
    // hang-up, nor leaving the window, nor a new call offers it again.
    void downloadStaysBlockedAcrossHangUpAndBack() {
        giveModemAndBrowser();
        Net window = net();
        window.Command1->activate();
        // A size of 0 uses the download up without any wait.
        QueueDraw(0, 10);
        window.Command6->activate();
        window.Command1->activate();
        scripted().onModal([&](QWidget&) { window.Command9->activate(); });
        mainButton("cmdInInet")->click();
        window.Command1->activate();
        QVERIFY(!window.Command6->isEnabled());
        QueueDraw(0, 10);
        window.Command7->click();
        QVERIFY(window.Command6->isEnabled());
    }

    void hangUpDuringTransfer_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("added");
        QTest::newRow("web download") << "Command6" << 5;
        QTest::newRow("antivirus update") << "Command7" << 5;
        QTest::newRow("bbs download") << "cmdBBSDownload" << 5;
        QTest::newRow("bbs upload") << "cmdBBSUpload" << 0;
    }
    void hangUpDuringTransfer() {
        // The size is still added, but the line that went down keeps its status.
        QFETCH(QString, control);
        QFETCH(int, added);
        Net window = net();
        const bool bbs = control.startsWith(QStringLiteral("cmdBBS"));
        ClickLabel* call = bbs ? window.Command5 : window.Command1;
        call->activate();
        SetSoftSize(0);
        // The hang-up lasts from 1000 to 1501 ms, inside the transfer's wait of 4501. When the
        // transfer ends it must not write "Status: Connected" over a line that is down.
        after(1000, [&] { call->activate(); });
        QueueDraw(5, 10);
        if (control == QStringLiteral("Command6"))
            window.Command6->activate();
        else
            window.form.findChild<QPushButton*>(control)->click();
        QCOMPARE((bbs ? window.Label2 : window.Label1)->text(), Disconnected);
        QCOMPARE(Game().SoftSize, qint16(added));
    }

    // Health below zero ends the game and a new one starts while the old transfer is still on the
    // call stack. When that transfer resumes, it must add nothing to the new game and touch none
    // of its controls.
    void deathUnderATransferStopsIt_data() {
        QTest::addColumn<bool>("underTheOverflowBox");
        QTest::newRow("death under the transfer's wait") << false;
        QTest::newRow("death under the overflow's box") << true;
    }
    void deathUnderATransferStopsIt() {
        QFETCH(bool, underTheOverflowBox);
        Net window = net();
        window.Command1->activate();
        // 32767 is the most a qint16 holds, so adding 5 megabytes brings up the overflow box, and
        // the death then happens under it.
        SetSoftSize(underTheOverflowBox ? 32767 : 0);
        scriptNameDialog(QStringLiteral("Петя"));
        if (underTheOverflowBox)
            scripted().answerBox(MsgAnswer::Ok, 0, [] { SetHealth(-100); });
        else
            after(1000, [] { SetHealth(-100); });
        QueueDraw(5, 10);
        window.Command7->click();
        QCOMPARE(Game().PlayerName, QStringLiteral("Петя"));
        // Neither the old game's 32767 nor the 5 megabytes of the transfer may show up here.
        QCOMPARE(Game().SoftSize, qint16(0));
        QCOMPARE(mainLabel("lblOther")->text(), QStringLiteral("0 Мб"));
        // The new game's window is in its design state, untouched by the old transfer.
        Net again = net();
        QCOMPARE(again.Label1->text(), Disconnected);
        QVERIFY(downloadOffered(again));
        QVERIFY(again.Command9->isEnabled());
        QCOMPARE(lines().InetOnline, False);
    }

    // Adding 0 to 32767 still fits and shows nothing; adding 1 brings up the box and leaves the
    // value alone. The sequence then goes on to its end, so the status returns and the download is
    // offered again.
    void overflowingSoftSizeKeepsItsValue() {
        Net window = net();
        window.Command1->activate();
        SetSoftSize(32767);
        QueueDraw(0, 10);
        window.Command6->activate();
        QueueDraw(1, 10);
        window.Command7->click();
        QCOMPARE(scripted().boxes.size(), 1);
        QVERIFY(scripted().boxes.first().text.contains(QStringLiteral("№ 6 : Переполнение")));
        QCOMPARE(Game().SoftSize, qint16(32767));
        QCOMPARE(window.Label1->text(), Connected);
        QVERIFY(window.Command6->isEnabled());
    }

    void jokePage() {
        Net window = net();
        window.Command1->activate();
        window.cmdChangeLocation[0]->click();
        QVERIFY(window.txtAnecdot->isReadOnly());
        QVERIFY(window.txtAnecdot->toPlainText().isEmpty());
        // The scroll bar stands there before there is anything to scroll.
        window.form.show();
        QVERIFY(window.txtAnecdot->verticalScrollBar()->isVisible());
        // The shipped file's first joke is a dialogue of two lines.
        QueueRnd(0.0);
        window.cmdRnd->activate();
        const QStringList shown = window.txtAnecdot->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(shown.size(), 2);
        QVERIFY(!window.txtAnecdot->toPlainText().contains(QStringLiteral("<CRLF>")));
        QVERIFY(scripted().boxes.isEmpty());
        const qint16 size = Game().SoftSize;
        const qint32 money = Game().Money;
        // A draw close to 1 picks a joke near the end of the file, so the text has to differ from
        // the first one.
        QueueRnd(0.99);
        window.cmdRnd->activate();
        QVERIFY(window.txtAnecdot->toPlainText() != shown.join(QLatin1Char('\n')));
        // Reading jokes is free and adds nothing to the software size.
        QCOMPARE(Game().SoftSize, size);
        QCOMPARE(Game().Money, money);
    }

    void backIsHeldWhileAWaitRuns() {
        giveModemAndBrowser();
        Net window = net();
        bool stayedOpen = false;
        scripted().onModal([&](QWidget& shown) {
            // Two seconds in, the line is still dialling. Both ways of leaving are tried, the
            // label and the Escape key, and neither may close the window.
            after(2000, [&] {
                window.Command9->activate();
                QTest::keyClick(&window.form, Qt::Key_Escape);
                stayedOpen = !shown.isHidden();
            });
            window.Command1->activate();
            // The call has returned, so the label is free again and this time it closes the
            // window.
            window.Command9->activate();
        });
        mainButton("cmdInInet")->click();
        QVERIFY(stayedOpen);
        QVERIFY(window.form.isHidden());
        // The window kept its state: the line is still up.
        QCOMPARE(lines().InetOnline, True);
    }

    void newGameResetsTheWindow() {
        giveModemAndBrowser();
        SetMoney(100);
        Net window = net();
        window.Command1->activate();
        window.Command5->activate(); // does nothing, the internet is up
        passHours(4);
        window.cmdChangeLocation[1]->click();
        QueueDraw(0, 10);
        window.Command6->activate();
        window.cmdChangeLocation[0]->click();
        QueueRnd(0.0);
        window.cmdRnd->activate();
        // The old game is left with a line up, four hours counted, the download used up, a page
        // open and a joke shown, so that each of these has something to reset.
        startGame();
        QVERIFY(!LoadedForm<frmNetwork>());
        QCOMPARE(lines().InetOnline, False);
        QCOMPARE(lines().Traffic, qint16(0));
        // The new game's own starting money. The four hours of the dropped line are not charged.
        QCOMPARE(Game().Money, 15);
        Net again = net();
        // The new game reuses the same window object, which is why the control pointers taken
        // before it can still be read below.
        QCOMPARE(&again.form, &window.form);
        QCOMPARE(window.Label1->text(), Disconnected);
        QVERIFY(!window.Picture1->isEnabled());
        QVERIFY(downloadOffered(window));
        QVERIFY(window.txtAnecdot->toPlainText().isEmpty());
        for (int page = 0; page < 3; ++page) {
            QVERIFY(window.picLocation[std::size_t(page)]->isHidden());
            QVERIFY(!window.cmdChangeLocation[std::size_t(page)]->isHidden());
        }
        // The line went down with the old game, so these hours must not be counted.
        passHours(3);
        QCOMPARE(lines().Traffic, qint16(0));
    }

private:
    // Runs HourlyEvents every so many milliseconds while it lives, so that
    // hours pass under the window's waits; 0 runs none.
    class Hours {
    public:
        // Dividing the wait by the number of hours gives the step: 501 / 2 is 250, so the events
        // run at 250 and 500 ms, and the next would come after the wait is over.
        explicit Hours(qint64 everyMs) {
            if (everyMs <= 0)
                return;
            m_timer = scripted().createTimer(int(everyMs), [] { HourlyEvents(); });
            m_timer->setEnabled(true);
        }

    private:
        // Destroying the timer stops the hours, so the enclosing braces in the test decide how
        // long they pass.
        std::unique_ptr<UiTimer> m_timer;
    };

    // Runs the action once, so many milliseconds from now, nested inside
    // whatever wait is running then.
    void after(qint64 ms, std::function<void()> action) {
        // The timer repeats, but the action may run only once. The flag is shared through a
        // pointer so that copies of the callback see the same value.
        auto fired = std::make_shared<bool>(false);
        m_timers.push_back(scripted().createTimer(int(ms), [fired, action = std::move(action)] {
            if (*fired)
                return;
            *fired = true;
            // The flag is already set here, because the action may itself wait. A BBS call started
            // at 2000 ms takes 5503, and the timer comes round again at 4000 in the middle of it.
            action();
        }));
        m_timers.back()->setEnabled(true);
    }

    // Timers that have fired stay here until the list is cleared, so no timer is destroyed from
    // within its own callback.
    std::vector<std::unique_ptr<UiTimer>> m_timers;
};

// The Q_OBJECT class is defined in this source file and not in a header, so the code moc generates
// for it has to be included after it.
QTEST_MAIN(TestFrmNetwork)
#include "test_frmNetwork.moc"
