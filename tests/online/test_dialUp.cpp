// The lines without their window: what each step of a call, a hang-up and a
// transfer shows, from when, and which controls it holds; and what a new game
// under one of their waits leaves undone.
#include "computer/rating.h"
#include "events/events.h"
#include "gameTest.h"
#include "online/dialUp.h"
#include "rulesFixture.h"
#include "support/random.h"

#include <memory>
#include <set>

namespace {

const QString Disconnected = QStringLiteral("Status: Disconnected");

// The order of this table fixes the order of the names after "off: ", because state() walks it
// from top to bottom. An expected row has to list its controls in the same order, and a control
// left out of the table would be missing from every log without a failure.
const std::pair<LineControl, const char*> ControlNames[] = {
    {LineControl::InternetCall, "internet call"}, {LineControl::InternetPanel, "web panel"},
    {LineControl::BbsCall, "bbs call"},           {LineControl::BbsPanel, "bbs panel"},
    {LineControl::SoftDownload, "download"},      {LineControl::Back, "Назад"},
};

// Both FakeView::state() and the expected rows go through this one format, so a mismatch between
// them is one of content and not of layout.
QString lineState(const QString& internet, const QString& bbs, const QString& off) {
    return internet + QStringLiteral(" | ") + bbs + QStringLiteral(" | off: ") + off;
}

// Keeps what the lines show, starting from the window's design, and writes
// down each state the player can see with its time from the start of the log:
// changes made at one moment count as one.
class FakeView : public LineView {
public:
    void showLineStatus(Line line, const QString& text) override {
        // The Line value itself is the index, so the internet has to be 0 and the BBS 1; state()
        // then prints the internet first, as the rows expect.
        m_status[std::size_t(line)] = text;
        changed();
    }
    void enableControl(LineControl control, bool enabled) override {
        if (enabled)
            m_off.erase(control);
        else
            m_off.insert(control);
        changed();
    }

    // Whatever happened earlier is dropped and the present state becomes the one to compare with.
    // An action that changes nothing therefore gives an empty log, which is how the rows for a
    // call on a busy line are checked.
    void startLog() {
        m_entries.clear();
        m_start = scripted().monotonicMs();
        m_before = state();
    }
    QStringList log() const {
        QStringList lines;
        for (const Entry& entry : m_entries)
            lines << QString::number(entry.at) + u' ' + entry.state;
        return lines;
    }

private:
    struct Entry {
        qint64 at;
        QString state;
    };

    // Both statuses and the controls that are off.
    QString state() const {
        QStringList off;
        for (const auto& [control, name] : ControlNames)
            if (m_off.contains(control))
                off << QString::fromUtf8(name);
        return lineState(m_status[0], m_status[1], off.join(QStringLiteral(", ")));
    }
    // An entry of the same millisecond is taken out before the new state is compared, so four
    // changes at 0 ms leave one entry holding the last of the four. Changes that cancel out within
    // a millisecond leave none, since the state is then equal to the entry before, or to m_before.
    void changed() {
        const qint64 at = scripted().monotonicMs() - m_start;
        if (!m_entries.isEmpty() && m_entries.last().at == at)
            m_entries.removeLast();
        const QString now = state();
        if (now != (m_entries.isEmpty() ? m_before : m_entries.last().state))
            m_entries.append({at, now});
    }

    std::array<QString, 2> m_status{Disconnected, Disconnected};
    // As in the window's design, the two panels start off and the other controls on. DialUp
    // reports changes only, so a wrong start here would shift every expected "off" list.
    std::set<LineControl> m_off{LineControl::InternetPanel, LineControl::BbsPanel};
    QList<Entry> m_entries;
    qint64 m_start = 0;
    // The state when the log started.
    QString m_before;
};

// One entry of a FakeView's log: from when the player sees what.
QString seen(qint64 ms, const QString& internet, const QString& bbs, const QString& off) {
    return QString::number(ms) + u' ' + lineState(internet, bbs, off);
}

// The lambdas below capture nothing, so they convert to plain function pointers. The data rows
// carry only the name, and perform() turns it back into a call.
struct Action {
    const char* name;
    void (*run)(DialUp&);
};

const Action Actions[] = {
    {"internet call", [](DialUp& dialUp) { dialUp.call(Line::Internet); }},
    {"bbs call", [](DialUp& dialUp) { dialUp.call(Line::Bbs); }},
    {"soft download", [](DialUp& dialUp) { dialUp.softDownload(); }},
    {"antivirus update", [](DialUp& dialUp) { dialUp.antivirusUpdate(); }},
    {"bbs download", [](DialUp& dialUp) { dialUp.bbsDownload(); }},
    {"bbs upload", [](DialUp& dialUp) { dialUp.bbsUpload(); }},
};

// The result is false for a name that is not in the table, so a misspelt name in a row fails the
// test at its QVERIFY instead of passing with nothing done.
bool perform(DialUp& dialUp, const QString& name) {
    for (const Action& action : Actions)
        if (name == QString::fromUtf8(action.name)) {
            action.run(dialUp);
            return true;
        }
    return false;
}

} // namespace

class TestDialUp : public GameTest {
    Q_OBJECT
public:
    TestDialUp() : GameTest(From::StoppedGame, Draws::UsedUp) {}

protected:
    void tearDown() override { m_timer.reset(); }

private slots:
    void steps_data() {
        QTest::addColumn<QStringList>("before"); // done first, not logged
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<int>>("sizes"); // each transfer's megabytes, in order
        QTest::addColumn<qint64>("deathAt");   // ms into the action; -1 for none
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("softSize"); // from 7 megabytes before the action
        QTest::addColumn<bool>("internetUp");
        QTest::addColumn<bool>("bbsUp");

        const QString down = Disconnected;
        // Dialling holds the line's own call and "Назад"; the panels are off until a line is up.
        const QString dialInternet = "internet call, web panel, bbs panel, Назад";
        const QString dialBbs = "web panel, bbs call, bbs panel, Назад";
        QTest::newRow("internet dial")
            << QStringList{} << "internet call" << QList<int>{} << qint64(-1)
            << QStringList{seen(0, "Status: Initializing...", down, dialInternet),
                           seen(501, "Status: Dialing 555-10-10", down, dialInternet),
                           seen(5002, "Status: Connecting...", down, dialInternet),
                           seen(5503, "Status: Verifying...", down, dialInternet),
                           seen(8004, "Status: Connected", down, "bbs panel")}
            << 7 << true << false;
        QTest::newRow("bbs dial") << QStringList{} << "bbs call" << QList<int>{} << qint64(-1)
                                  << QStringList{seen(0, down, "Status: Initializing...", dialBbs),
                                                 seen(501, down, "Status: Dialing 555-20-20",
                                                      dialBbs),
                                                 seen(5002, down, "Status: Connecting...", dialBbs),
                                                 seen(5503, down, "Status: Connected", "web panel")}
                                  << 7 << false << true;
        QTest::newRow("internet hang-up")
            << QStringList{"internet call"} << "internet call" << QList<int>{} << qint64(-1)
            << QStringList{seen(0, "Status: Disconnecting...", down,
                                "internet call, bbs panel, Назад"),
                           seen(501, down, down, "web panel, bbs panel")}
            << 7 << false << false;
        QTest::newRow("bbs hang-up")
            << QStringList{"bbs call"} << "bbs call" << QList<int>{} << qint64(-1)
            << QStringList{seen(0, down, "Status: Disconnecting...", "web panel, bbs call, Назад"),
                           seen(501, down, down, "web panel, bbs panel")}
            << 7 << false << false;
        QTest::newRow("bbs call while the internet is up")
            << QStringList{"internet call"} << "bbs call" << QList<int>{} << qint64(-1)
            << QStringList{} << 7 << true << false;
        QTest::newRow("internet call while the bbs is up")
            << QStringList{"bbs call"} << "internet call" << QList<int>{} << qint64(-1)
            << QStringList{} << 7 << false << true;
        // A transfer of n megabytes waits n seconds, rounded half to even.
        QTest::newRow("soft download")
            << QStringList{"internet call"} << "soft download" << QList<int>{3} << qint64(-1)
            << QStringList{seen(0, "Status: Downloading 3 Mb...", down,
                                "bbs panel, download, Назад"),
                           seen(2501, "Status: Connected", down, "bbs panel, download")}
            << 10 << true << false;
        QTest::newRow("antivirus update offers the download again")
            << QStringList{"internet call", "soft download"} << "antivirus update"
            << QList<int>{0, 2} << qint64(-1)
            << QStringList{seen(0, "Status: Downloading 2 Mb...", down,
                                "bbs panel, download, Назад"),
                           seen(1500, "Status: Connected", down, "bbs panel")}
            << 9 << true << false;
        QTest::newRow("bbs download")
            << QStringList{"bbs call"} << "bbs download" << QList<int>{4} << qint64(-1)
            << QStringList{seen(0, down, "Status: Receiving 4096 Data...", "web panel, Назад"),
                           seen(3500, down, "Status: Connected", "web panel")}
            << 11 << false << true;
        QTest::newRow("bbs upload keeps nothing")
            << QStringList{"bbs call"} << "bbs upload" << QList<int>{4} << qint64(-1)
            << QStringList{seen(0, down, "Status: Sending 4096 Data...", "web panel, Назад"),
                           seen(3500, down, "Status: Connected", "web panel")}
            << 7 << false << true;

        // A death under a wait starts a new game, whose window is the design
        // again: the old step only lets go of "Назад" and writes nothing more.
        QTest::newRow("death under the dial leaves the line down")
            << QStringList{} << "internet call" << QList<int>{} << qint64(2000)
            << QStringList{seen(0, "Status: Initializing...", down, dialInternet),
                           seen(501, "Status: Dialing 555-10-10", down, dialInternet),
                           seen(5002, "Status: Dialing 555-10-10", down,
                                "internet call, web panel, bbs panel")}
            << 0 << false << false;
        QTest::newRow("death under the hang-up takes no charge")
            << QStringList{"internet call"} << "internet call" << QList<int>{} << qint64(250)
            << QStringList{seen(0, "Status: Disconnecting...", down,
                                "internet call, bbs panel, Назад"),
                           seen(501, "Status: Disconnecting...", down, "internet call, bbs panel")}
            << 0 << true << false;
        QTest::newRow("death under the antivirus update offers nothing")
            << QStringList{"internet call", "soft download"} << "antivirus update"
            << QList<int>{0, 5} << qint64(1000)
            << QStringList{seen(0, "Status: Downloading 5 Mb...", down,
                                "bbs panel, download, Назад"),
                           seen(4501, "Status: Downloading 5 Mb...", down, "bbs panel, download")}
            << 0 << true << false;
        QTest::newRow("death under the bbs download keeps nothing")
            << QStringList{"bbs call"} << "bbs download" << QList<int>{5} << qint64(1000)
            << QStringList{seen(0, down, "Status: Receiving 5120 Data...", "web panel, Назад"),
                           seen(4501, down, "Status: Receiving 5120 Data...", "web panel")}
            << 0 << false << true;
    }
    void steps() {
        QFETCH(QStringList, before);
        QFETCH(QString, action);
        QFETCH(QList<int>, sizes);
        QFETCH(qint64, deathAt);
        QFETCH(QStringList, log);
        QFETCH(int, softSize);
        QFETCH(bool, internetUp);
        QFETCH(bool, bbsUp);
        FakeView view;
        DialUp dialUp(view);
        for (int size : sizes)
            QueueDraw(size, 10);
        for (const QString& done : before)
            QVERIFY(perform(dialUp, done));
        SetSoftSize(7);
        if (deathAt >= 0) {
            // The player closes the death's box at once, so the wait ends on time.
            scripted().answerBox(MsgAnswer::Ok);
            nextPlayer() = {QStringLiteral("Петя"), 1};
            m_timer = scripted().createTimer(int(deathAt), [this] {
                m_timer->setEnabled(false);
                SetHealth(-100);
                // Only the wait's own steps go on in the new game.
                View().stopClock();
            });
            m_timer->setEnabled(true);
        }
        view.startLog();
        QVERIFY(perform(dialUp, action));
        QCOMPARE(view.log(), log);
        QVERIFY(dialUp.mayLeave());
        QCOMPARE(Game().SoftSize, qint16(softSize));
        QCOMPARE(dialUp.lines().InetOnline, ToBool16(internetUp));
        QCOMPARE(dialUp.lines().BbsOnline, ToBool16(bbsUp));
        if (deathAt >= 0)
            QCOMPARE(Game().PlayerName, QStringLiteral("Петя"));
    }

    // Four hours online would cost four dollars at a hang-up, leaving 11 of 15. The money staying
    // at 15 shows that reset() drops the line without settling, and the hour after it shows that a
    // line that is down counts nothing.
    void resetDropsTheLinesWithoutCharge() {
        FakeView view;
        DialUp dialUp(view);
        SetMoney(15);
        dialUp.call(Line::Internet);
        for (int hour = 0; hour < 4; ++hour)
            dialUp.hourPassed();
        QCOMPARE(dialUp.lines().Traffic, qint16(4));
        dialUp.reset();
        QCOMPARE(dialUp.lines().InetOnline, False);
        QCOMPARE(dialUp.lines().Traffic, qint16(0));
        dialUp.hourPassed();
        QCOMPARE(dialUp.lines().Traffic, qint16(0));
        QCOMPARE(Game().Money, 15);
        // The next call dials again instead of hanging up.
        view.startLog();
        dialUp.call(Line::Internet);
        QVERIFY(view.log().first().startsWith(QStringLiteral("0 Status: Initializing...")));
        QCOMPARE(dialUp.lines().InetOnline, True);
    }

    // The game's own lines show what they do through the view that is
    // installed, and the hourly events count and charge them, with no window:
    // this test links none that could be built.
    void gameLinesShowThroughTheInstalledViewAndCountTheHours() {
        FakeView view;
        SetLineViewSource([&view]() -> LineView& { return view; });
        SetMoney(15);
        view.startLog();
        GameLines().call(Line::Internet);
        // Waits of 1, 5, 1 and 3 seconds, each over once its rounded seconds are reached.
        const qint64 dialled = 501 + 4501 + 501 + 2501;
        QCOMPARE(view.log().last(), seen(dialled, QStringLiteral("Status: Connected"), Disconnected,
                                         QStringLiteral("bbs panel")));
        for (int hour = 0; hour < 3; ++hour)
            HourlyEvents();
        QCOMPARE(GameLines().lines().Traffic, qint16(3));
        GameLines().call(Line::Internet);
        QCOMPARE(GameLines().lines().InetOnline, False);
        QCOMPARE(Game().Money, 12);
        QCOMPARE(view.log().last(), seen(dialled + 501, Disconnected, Disconnected,
                                         QStringLiteral("web panel, bbs panel")));
    }

    // Going online takes both a modem and a browser; the rule opens the
    // window it is given, or says what is missing and opens nothing.
    void goingOnlineNeedsModemAndBrowser_data() {
        QTest::addColumn<int>("modem");
        QTest::addColumn<int>("browser");
        QTest::addColumn<bool>("opens");
        QTest::newRow("neither") << 0 << 0 << false;
        QTest::newRow("a modem alone") << 1 << 0 << false;
        QTest::newRow("a browser alone") << 0 << 1 << false;
        QTest::newRow("both") << 1 << 1 << true;
        QTest::newRow("later models of both") << 3 << 2 << true;
    }
    void goingOnlineNeedsModemAndBrowser() {
        QFETCH(int, modem);
        QFETCH(int, browser);
        QFETCH(bool, opens);
        Game().HardLevel[COMM] = qint16(modem);
        Game().SoftLevel[BROWSER] = qint16(browser);
        scripted().clearRecords();
        int opened = 0;
        GoOnline([&] { ++opened; });
        QCOMPARE(opened, opens ? 1 : 0);
        QCOMPARE(scripted().boxes.size(), opens ? 0 : 1);
        if (!opens) {
            QCOMPARE(scripted().boxes.first().title, QStringLiteral("Слабая машинка"));
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Information);
        }
    }

private:
    std::unique_ptr<UiTimer> m_timer;
};

QTEST_MAIN(TestDialUp)
#include "test_dialUp.moc"
