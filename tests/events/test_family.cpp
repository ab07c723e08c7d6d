// Family life: the wedding, the births, the divorce with and without
// children, and the family label through it all.
#include "core/clock.h"
#include "core/hooks.h"
#include "events/events.h"
#include "events/family.h"
#include "rulesFixture.h"

// Feeds the life step chosen draws out of 25 and checks the boxes, the family fields and the shown
// label. The same draw means different things by state: 24 marries a single player, divorces one
// with a wife and does nothing to a divorced one, while 8 brings a child only to a player with a
// wife and fewer than three children. Married stays True after a divorce and only Wife turns
// False, which tells the divorced from the single. The label reads PRST or LEFT, then sons, then
// daughters, or NO WIFE for the single.
class TestFamily : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so no family, queued draw or box carries over from
    // one to the next.
    void init() {
        resetRules();
        startStoppedGame();
    }
    void cleanup() {
        // A draw left over means the rules took another path than the test planned, even if the
        // values compared came out right.
        QCOMPARE(QueuedRndLeft(), 0);
        QVERIFY(scriptUsedUp());
    }

private slots:
    void weddingByTheLifeStep() {
        Game().EatLevel = 50;
        // 24 out of 25 is the wedding for a player who has never married.
        QueueDraw(24, 25);
        LifeEvents(False);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].text,
                 QStringLiteral("Поздравляю! Вчера ты нашел свою жену! А сегодня ты женился! "
                                "Поздравляем!!!!!"));
        QCOMPARE(scripted().boxes[0].title,
                 QStringLiteral("Жениться или не жениться... Поздно!!!"));
        QCOMPARE(scripted().boxes[0].icon, MsgIcon::Critical);
        QCOMPARE(Game().Married, True);
        QCOMPARE(Game().Wife, True);
        QCOMPARE(shown().family, QStringLiteral("PRST:0:0"));
        QCOMPARE(Game().EatLevel, qint16(50)); // no decline on the wedding day
    }

    // The draw is out of 2 and rounded, so 1 comes up half the time and 0 and 2 a quarter each.
    // With 1 for a son and both ends for a daughter, the two are equally likely.
    void birth_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::newRow("a son on 1") << 1 << "Поздравляем! У тебя родился сын!"
                                    << "Медсестра"
                                    << "PRST:2:1";
        QTest::newRow("a daughter on 0") << 0 << "Поздравляем! У тебя родилась дочка!"
                                         << "Медбрат"
                                         << "PRST:1:2";
        QTest::newRow("a daughter on 2") << 2 << "Поздравляем! У тебя родилась дочка!"
                                         << "Медбрат"
                                         << "PRST:1:2";
    }
    void birth() {
        QFETCH(int, k);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, label);
        Game().Married = True;
        Game().Wife = True;
        Game().Sons = 1;
        Game().Daughters = 1;
        Game().EatLevel = 50;
        // The first draw picks the birth, the second the child. With one son and one daughter
        // before it, the new child is the third and last one allowed.
        QueueDraw(8, 25);
        QueueDraw(k, 2);
        LifeEvents(False);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].text, text);
        QCOMPARE(scripted().boxes[0].title, title);
        QCOMPARE(scripted().boxes[0].icon, MsgIcon::Information);
        QCOMPARE(shown().family, label);
        QCOMPARE(Game().EatLevel, qint16(50));
    }

    void noMoreThanThreeChildren() {
        Game().Married = True;
        Game().Wife = True;
        Game().Sons = 2;
        Game().Daughters = 1;
        Game().EatLevel = 50;
        // Only the life step's own draw is queued: with 2 + 1 = 3 children the birth stops before
        // it draws for a son or a daughter.
        QueueDraw(8, 25);
        LifeEvents(False);
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(Game().Sons, qint16(2));
        QCOMPARE(Game().EatLevel, qint16(50));
    }

    void divorce_data() {
        QTest::addColumn<int>("sons");
        QTest::addColumn<int>("daughters");
        QTest::addColumn<int>("alimony");
        QTest::addColumn<QString>("label");
        QTest::newRow("without children") << 0 << 0 << 0 << "LEFT:0:0";
        // Alimony is $50 a child: one son and two daughters make 3 * 50 = 150.
        QTest::newRow("with a son and two daughters") << 1 << 2 << 150 << "LEFT:1:2";
    }
    void divorce() {
        QFETCH(int, sons);
        QFETCH(int, daughters);
        QFETCH(int, alimony);
        QFETCH(QString, label);
        Game().Married = True;
        Game().Wife = True;
        Game().Sons = qint16(sons);
        Game().Daughters = qint16(daughters);
        QueueDraw(24, 25);
        LifeEvents(False);
        // The second box, about the alimony, appears only if there are children to pay for.
        QCOMPARE(scripted().boxes.size(), alimony ? 2 : 1);
        QCOMPARE(scripted().boxes[0].text, QStringLiteral("От тебя ушла жена!!! Поздравляю!"));
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Наконец-то"));
        QCOMPARE(scripted().boxes[0].icon, MsgIcon::Information);
        if (alimony) {
            QCOMPARE(scripted().boxes[1].text,
                     QStringLiteral("Но не тут-то было! Она забрала детей и ты каждый месяц "
                                    "должен выплачивать ей $150 !!!"));
            QCOMPARE(scripted().boxes[1].title, QStringLiteral("ARMAGEDDON"));
            QCOMPARE(scripted().boxes[1].icon, MsgIcon::Critical);
        }
        QCOMPARE(Game().Alimony, qint16(alimony));
        // Married is kept on purpose by the rule: clearing it would make the player single again
        // and open the way to another wedding.
        QCOMPARE(Game().Married, True);
        QCOMPARE(Game().Wife, False);
        QCOMPARE(shown().family, label);

        // Alimony is due at the month's end.
        Game().Money = 1000;
        // 8 would be a birth, but the wife is gone, so alimony is the only thing that touches the
        // money: 1000 - 150 = 850 with three children, and 1000 still without any.
        QueueDraw(8, 25);
        LifeEvents(True);
        QCOMPARE(Game().Money, 1000 - alimony);
    }

    void divorcedNeverMarriesAgain() {
        Game().Married = True;
        Game().Wife = False;
        Game().Sons = 1;
        // The fields were set directly, which does not touch the label, so it is brought up to
        // date by hand before the draws.
        UpdateFamilyLabel();
        Game().EatLevel = 50;
        // Tries the wedding and divorce draw, the birth draw, and the first again; none may open a
        // box or change the family.
        for (int draw : {24, 8, 24}) {
            QueueDraw(draw, 25);
            LifeEvents(False);
        }
        QVERIFY(scripted().boxes.isEmpty());
        QCOMPARE(Game().Wife, False);
        QCOMPARE(Game().Sons, qint16(1));
        QCOMPARE(Game().Daughters, qint16(0));
        QCOMPARE(shown().family, QStringLiteral("LEFT:1:0"));
        QCOMPARE(Game().EatLevel, qint16(50)); // and those draws bring no decline
    }

    // Ticks run under each box of the family's news, and an event under it may
    // change the family first: the change after the box is checked again, so
    // a wedding never undoes the divorce that followed it, a family stops at
    // three children and a divorce comes once.
    void familyChangedUnderItsBox_data() {
        QTest::addColumn<bool>("married");
        QTest::addColumn<int>("sons");
        QTest::addColumn<int>("daughters");
        // The life step's draw under the first box, then under the boxes
        // that follow it, one an hour; a birth draws a son.
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("alimony");
        const QString wedding = QStringLiteral("Жениться или не жениться... Поздно!!!");
        const QString divorce = QStringLiteral("Наконец-то");
        // The first box opens while the player is single. Under it a second wedding takes effect
        // and then a divorce, so when the first box closes there is nothing left for it to do and
        // the label stays LEFT.
        QTest::newRow("a wedding, and under its box the wedding and the divorce")
            << false << 0 << 0 << QList<int>{24, 24, 24} << QStringList{wedding, wedding, divorce}
            << "LEFT:0:0" << 0;
        // Both births start from two children. The one under the box makes the third, so the outer
        // one, checked again after its box, adds nobody.
        QTest::newRow("a birth at two children, and another under its box")
            << true << 1 << 1 << QList<int>{8, 8} << QStringList{"Медсестра", "Медсестра"}
            << "PRST:2:1" << 0;
        // The inner divorce sets the alimony of 50 and shows its second box. The outer one then
        // finds the wife already gone, so ARMAGEDDON comes once.
        QTest::newRow("a divorce, and the divorce under its box")
            << true << 1 << 0 << QList<int>{24, 24} << QStringList{divorce, divorce, "ARMAGEDDON"}
            << "LEFT:1:0" << 50;
        // The wife is still there while the divorce box is up, so the child is born. The alimony
        // is worked out after the box and counts it: 2 * 50 = 100.
        QTest::newRow("a divorce, and a birth under its box")
            << true << 1 << 0 << QList<int>{24, 8}
            << QStringList{divorce, "Медсестра", "ARMAGEDDON"} << "LEFT:2:0" << 100;
    }
    void familyChangedUnderItsBox() {
        QFETCH(bool, married);
        QFETCH(int, sons);
        QFETCH(int, daughters);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, titles);
        QFETCH(QString, label);
        QFETCH(int, alimony);
        Game().Married = ToBool16(married);
        Game().Wife = ToBool16(married);
        Game().Sons = qint16(sons);
        Game().Daughters = qint16(daughters);
        UpdateFamilyLabel();
        // The first event opens its box; the hours under it bring the others,
        // each when no other of them is under way.
        int nested = int(draws.size()) - 1;
        bool underWay = false;
        TickHooks().hourly = [&] {
            // Boxes opened by a nested event let hours pass too. The flag keeps those hours from
            // starting yet another event, so events nest one level deep and take the queued draws
            // in order.
            if (underWay || nested == 0)
                return;
            underWay = true;
            --nested;
            LifeEvents(False);
            underWay = false;
        };
        for (int draw : draws) {
            // A birth takes its second draw before its box opens, so the son's draw must follow
            // the 8 directly, ahead of the next event's draw.
            QueueDraw(draw, 25);
            if (draw == 8)
                QueueDraw(1, 2);
        }
        // The first box stands eight hours; the others are closed as they come.
        scripted().answerBox(MsgAnswer::Ok, 2000);
        // An hour a tick, and a tick every 250 ms, makes the 2000 ms box last eight hours, more
        // than enough for the two nested events of the longest row.
        SetGameSpeed(60);
        // The clock was stopped by init; without it running, no hour would pass under the box and
        // the nested events would not come.
        View().startClock();
        LifeEvents(False);
        // The hourly hook refers to nested and underWay, which are locals of this test, so it must
        // be replaced before they go out of scope.
        rewireRules();
        QStringList boxTitles;
        for (const ScriptedBackend::Box& box : scripted().boxes)
            boxTitles << box.title;
        QCOMPARE(boxTitles, titles);
        QCOMPARE(shown().family, label);
        QCOMPARE(Game().Alimony, qint16(alimony));
        QVERIFY(Game().Sons + Game().Daughters <= 3);
    }

    void newGameAfterADeathIsSingle() {
        Game().Married = True;
        Game().Wife = True;
        Game().Sons = 2;
        Game().Alimony = 100;
        UpdateFamilyLabel();
        // Set before the health drops, because the death starts the new game within the SetHealth
        // call and that game needs its player.
        nextPlayer() = {QStringLiteral("Вдовец"), 1};
        SetHealth(-50);
        QCOMPARE(Game().Married, False);
        QCOMPARE(Game().Wife, False);
        QCOMPARE(Game().Sons, qint16(0));
        QCOMPARE(Game().Alimony, qint16(0));
        QCOMPARE(shown().family, QStringLiteral("NO WIFE"));
    }

    void overflowingCountIsReported() {
        Game().Married = True;
        Game().Wife = True;
        // The counts add up to 32767 - 32768 = -1, which passes the limit of three children, so
        // the birth goes ahead and adding a son would need 32768, one more than a qint16 holds.
        Game().Sons = 32767;
        Game().Daughters = -32768;
        QueueDraw(1, 2);
        // Called directly, without the life step, so only the draw for a son is queued. The
        // overflow is reported once and the count keeps its old value.
        ChildBirth();
        QCOMPARE(errorReports(), 1);
        QCOMPARE(Game().Sons, qint16(32767));
    }
};

QTEST_MAIN(TestFamily)
#include "test_family.moc"
