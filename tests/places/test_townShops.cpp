// The shop, the hospital and entertainment, driven through their real windows
// from the main window: what each item costs and does, the refusals, a death
// in the middle of a click, and a sum that leaves its range.
#include "gameFixture.h"
#include "gameTest.h"
#include "places/frmHospital.h"
#include "support/tableWindow.h"
#include "ui/fonts.h"
#include "ui/pictureBox.h"
#include "ui/twips.h"

// Buys things in the shop, the hospital and the entertainment window by clicking through the real
// windows, and compares money, mood, health and food with the expected values. Each purchase row
// gives the values before and after and an outcome; checkPurchase sets the state, queues the
// player's clicks and answers, opens the place from the main window, then checks the state, the
// labels and the boxes. The answers must be queued before the opening click, because the whole
// visit runs inside it. Other tests cover double-clicks, the keyboard, the menu, the headings, and
// a death that starts a new game halfway through a purchase.
struct Values {
    int money, happy, health, eat;
};
Q_DECLARE_METATYPE(Values)

namespace {

// Dies: a step of the click ends the game; the values expected are the new game's.
enum Outcome { Sold, Refused, Overflow, Dies };

// Uses the game's setters, so the labels that checkPurchase reads start out in step with the
// state. A mood of -60 can be set this way without ending the game; the deaths below happen at -75
// and -80.
void setValues(const Values& values) {
    SetMoney(values.money);
    SetHappy(qint16(values.happy));
    SetHealth(qint16(values.health));
    SetEatLevel(qint16(values.eat));
}

// Shared by the three purchase tables, and matched by the QFETCH names in checkPurchase. The
// outcome travels as an int, which is why the rows cast it; that way Outcome needs no metatype
// declaration.
void addPurchaseColumns() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<Values>("start");
    QTest::addColumn<Values>("expected");
    QTest::addColumn<int>("outcome");
}

struct Refusal {
    QString text, title;
};

} // namespace

class TestTownShops : public GameTest {
    Q_OBJECT
public:
    TestTownShops() : GameTest(From::StoppedGame) {}

private slots:
    // The fonts the game itself uses, so that the texts are measured as the player sees them.
    void initTestCase() { InstallGameFonts(); }
    // The clock's days are not what these tests are about.

    void shopSells_data() {
        addPurchaseColumns();
        // The shop accepts money equal to the price: 15 - 15 leaves 0, and food rises by 10 to 85.
        // The next row has $14 and changes nothing.
        QTest::newRow("Биг-Мак at exactly its price")
            << "Command1" << Values{15, 25, 40, 75} << Values{0, 25, 40, 85} << int(Sold);
        QTest::newRow("Биг-Мак a dollar short")
            << "Command1" << Values{14, 25, 40, 75} << Values{14, 25, 40, 75} << int(Refused);
        // Three values move: money 100 - 45 = 55, mood 25 - 15 = 10, food 75 + 20 = 95.
        QTest::newRow("Хэппи-Мил costs mood")
            << "Command2" << Values{100, 25, 40, 75} << Values{55, 10, 40, 95} << int(Sold);
        QTest::newRow("Альпен Гольд")
            << "Command3" << Values{500, 25, 40, 75} << Values{380, 25, 40, 125} << int(Sold);
        // Mood falls by 20, from 10 to -10. A negative mood is allowed and does not end the game
        // by itself.
        QTest::newRow("Яичница takes mood below zero")
            << "Command4" << Values{10, 10, 40, 75} << Values{0, -10, 40, 90} << int(Sold);
        // Food goes from 90 to 165; there is no ceiling at 100.
        QTest::newRow("a proper meal has no cap")
            << "Command5" << Values{60, 25, 40, 90} << Values{0, 25, 40, 165} << int(Sold);
        // The mood comes last: the meal is paid for in the game it ends.
        QTest::newRow("Хэппи-Мил that kills")
            << "Command2" << Values{100, -60, 40, 75} << Values{15, 25, 40, 75} << int(Dies);
        // Mood -55 - 20 = -75 ends the game. The new game shows its full $15, because the $10 was
        // taken from the old one before the mood changed.
        QTest::newRow("Яичница that kills")
            << "Command4" << Values{10, -55, 40, 75} << Values{15, 25, 40, 75} << int(Dies);
        QTest::newRow("the dearest dish refused")
            << "Command3" << Values{119, 25, 40, 75} << Values{119, 25, 40, 75} << int(Refused);
    }
    void shopSells() {
        checkPurchase(
            mainButton("cmdShop"),
            {QStringLiteral("Шеф-Повор: А ну убирайся отсюда!!!!!!"), QStringLiteral("Идиот!")});
    }

    void hospitalTreats_data() {
        addPurchaseColumns();
        // Health 80 + 50 = 130 is kept as it is, with no ceiling at 100.
        QTest::newRow("full course past a hundred")
            << "Command1" << Values{250, 25, 80, 75} << Values{0, 25, 130, 75} << int(Sold);
        QTest::newRow("medicine") << "Command2" << Values{300, 25, 40, 75}
                                  << Values{200, 25, 55, 75} << int(Sold);
        QTest::newRow("sprain") << "Command3" << Values{20, 25, 40, 75} << Values{0, 25, 42, 75}
                                << int(Sold);
        // The check-up costs $2 and changes nothing but the money, so the bill is all there is to
        // compare.
        QTest::newRow("check-up at exactly its price")
            << "Command4" << Values{2, 25, 40, 75} << Values{0, 25, 40, 75} << int(Sold);
        QTest::newRow("even the check-up is refused at $1")
            << "Command4" << Values{1, 25, 40, 75} << Values{1, 25, 40, 75} << int(Refused);
        // The largest swing in the table: $250 paid, mood down 50 to -25, health up 75 to 115.
        // deathInTheMiddleOfAClick repeats it from a mood too low to survive it.
        QTest::newRow("childbirth costs mood")
            << "Command5" << Values{300, 25, 40, 75} << Values{50, -25, 115, 75} << int(Sold);
        QTest::newRow("vodka") << "Command6" << Values{20, 25, 40, 75} << Values{0, 25, 50, 75}
                               << int(Sold);
        // Costs $25 and adds 10 to both health and mood. The overflow row at the end uses the same
        // item, where 32760 + 10 would pass 32767.
        QTest::newRow("spirit gives mood")
            << "Command7" << Values{25, 25, 40, 75} << Values{0, 35, 50, 75} << int(Sold);
        QTest::newRow("full course a dollar short")
            << "Command1" << Values{249, 25, 40, 75} << Values{249, 25, 40, 75} << int(Refused);
        // The spirit's mood would leave 16 bits: the treatment and the bill
        // before it stay, the mood keeps its value.
        QTest::newRow("mood overflows after the bill")
            << "Command7" << Values{100, 32760, 40, 75} << Values{75, 32760, 50, 75}
            << int(Overflow);
    }
    void hospitalTreats() {
        checkPurchase(mainButton("cmdHealth"),
                      {QStringLiteral("Доктор Ромов: Извините, но мы лечем только за деньги"),
                       QStringLiteral("Центральная клиническая больница")});
    }

    void entertainmentAmuses_data() {
        addPurchaseColumns();
        // Entertainment wants more money than the price, unlike the shop and the hospital, which
        // accept the exact sum. $25 is refused for a $25 casino, while $26 is accepted and leaves
        // $1.
        QTest::newRow("casino refused when money only covers it")
            << "Command1" << Values{25, 25, 40, 75} << Values{25, 25, 40, 75} << int(Refused);
        QTest::newRow("casino with a dollar to spare")
            << "Command1" << Values{26, 25, 40, 75} << Values{1, 45, 40, 75} << int(Sold);
        QTest::newRow("restaurant")
            << "Command2" << Values{100, 25, 40, 75} << Values{50, 50, 40, 75} << int(Sold);
        // Mood 95 + 50 = 145: no ceiling here either, and $75 is paid.
        QTest::newRow("sauna has no cap")
            << "Command3" << Values{100, 95, 40, 75} << Values{25, 145, 40, 75} << int(Sold);
        QTest::newRow("five minutes refused at $5")
            << "Command4" << Values{5, 25, 40, 75} << Values{5, 25, 40, 75} << int(Refused);
        // The smallest sum accepted for a $5 item, which shows the same strict comparison as the
        // casino's.
        QTest::newRow("five minutes at $6")
            << "Command4" << Values{6, 25, 40, 75} << Values{1, 30, 40, 75} << int(Sold);
        // Starts from a mood of -60 and climbs to -50, so a very low mood does not stop the player
        // from buying.
        QTest::newRow("a break") << "Command5" << Values{16, -60, 40, 75} << Values{1, -50, 40, 75}
                                 << int(Sold);
    }
    void entertainmentAmuses() {
        checkPurchase(mainButton("cmdHappy"),
                      {QStringLiteral("Вам это не по карману"), QStringLiteral("Тонкий кошелёк")});
    }

    // A double-click comes from the window system as two presses, the second
    // of them a double-click: the item is bought once.
    void doubleClickBuysOnce_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("item");
        // The position within a control array, or -1 for a control that stands alone. Only the
        // hardware row has an array, indexed by CPU.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("moneyAfter");
        QTest::newRow("shop: Биг-Мак") << "cmdShop"
                                       << "Command1" << -1 << 985;
        QTest::newRow("hospital: check-up") << "cmdHealth"
                                            << "Command4" << -1 << 998;
        QTest::newRow("entertainment: five minutes") << "cmdHappy"
                                                     << "Command4" << -1 << 995;
        // Covers a window outside this file's three places: one step costs $25, so 1000 becomes
        // 975, and a second purchase would show as a different sum.
        QTest::newRow("hardware: the processor's first rung") << "cmdHard"
                                                              << "cmdUpggrade" << int(CPU) << 975;
    }
    void doubleClickBuysOnce() {
        QFETCH(QString, place);
        QFETCH(QString, item);
        QFETCH(int, index);
        QFETCH(int, moneyAfter);
        SetMoney(1000);
        scripted().onModal([&](QWidget& window) {
            const auto& table = static_cast<TableWindow&>(window);
            QWidget* label = table.controls().find(qPrintable(item), index);
            // Guards the use of the label below. A failure here leaves only the lambda, not the
            // whole test.
            QVERIFY(label);
            // Sent to the native window and not to the label, so that Qt finds the target and
            // delivers the presses as it does real ones. The position must therefore be in window
            // coordinates.
            QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {},
                               label->mapTo(&window, label->rect().center()));
            QTest::mouseClick(table.controls().find("Command8"), Qt::LeftButton);
        });
        QTest::mouseClick(mainButton(qPrintable(place)), Qt::LeftButton);
        QVERIFY(scripted().boxes.isEmpty());
        // A second purchase would show here: the Биг-Мак would leave 970 instead of 985.
        QCOMPARE(Game().Money, moneyAfter);
        QCOMPARE(mainLabel("lblMoney")->text(), QLatin1Char('$') + QString::number(moneyAfter));
    }

    void deathInTheMiddleOfAClick() {
        // Childbirth at mood -30: the health gain lands, the mood drops to -80
        // and the player dies; the bill then falls on the new game.
        setValues({300, -30, 40, 75});
        // Taken before the click, so that the difference of exactly one below proves that a single
        // new game began.
        const quint64 generation = GameGeneration();
        QWidget* hospital = nullptr;
        scripted().onModal([&](QWidget& window) {
            // Kept for the check after the click. No "Назад" is pressed in this handler, since the
            // new game has to close the window itself.
            hospital = &window;
            QTest::mouseClick(static_cast<TableWindow&>(window).controls().find("Command5"),
                              Qt::LeftButton);
        });
        // The death box and then the new player's name are both asked for within the click below,
        // so their answers must already be waiting.
        scripted().answerBox(MsgAnswer::Ok);
        scriptNameDialog(QStringLiteral("Второй"));
        QTest::mouseClick(mainButton("cmdHealth"), Qt::LeftButton);

        QCOMPARE(GameGeneration(), generation + 1);
        // The new game closed the window under the click.
        QVERIFY(hospital && hospital->isHidden());
        QVERIFY(!LoadedForm<frmHospital>());
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("Критический уровень настроения"));
        QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
        // 15 - 250 = -235. The order of steps differs from the shop's: here the bill comes after
        // the mood, so it reaches the game that the death has just started.
        QCOMPARE(Game().Money, 15 - 250);
        QCOMPARE(mainLabel("lblMoney")->text(), QStringLiteral("$-235"));
        QCOMPARE(Game().Happy, qint16(25));
        // The old game's gain of 75 is gone; 40 is the value a new game starts with.
        QCOMPARE(Game().Health, qint16(40));
    }

    void placesOpenFromButtonsAndMenu_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menuText");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("shop") << "cmdShop"
                              << "Магазин"
                              << "frmShop"
                              << "Магазин";
        QTest::newRow("hospital") << "cmdHealth"
                                  << "Больница"
                                  << "frmHospital"
                                  << "Госпиталь";
        QTest::newRow("entertainment") << "cmdHappy"
                                       << "Развлечения"
                                       << "frmHappy"
                                       << "Развлечения";
        // The menu's "Школа" stays without an action.
        QTest::newRow("education") << "cmdSchool"
                                   << "Школа"
                                   << "frmEducation"
                                   << "Повышение квалификации";
    }
    void placesOpenFromButtonsAndMenu() {
        QFETCH(QString, button);
        QFETCH(QString, menuText);
        QFETCH(QString, window);
        QFETCH(QString, title);
        // init stopped the clock, and this test needs it running to show that an open place does
        // not hold up time.
        Form<frmMain>().startClock();
        const QTime before = Game().GameTime;
        QString shownTitle;
        bool modal = false;
        scripted().onModal([&](QWidget& opened) {
            // Title and modality are read while the window is open and compared once it has
            // closed, so that a mismatch ends the test itself.
            shownTitle = opened.windowTitle();
            modal = opened.isModal();
            // The clock runs on while the place is open.
            scripted().advance(500);
            opened.hide();
        });
        QTest::mouseClick(Form<frmMain>().findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(scripted().modalsShown, QStringList{window});
        QCOMPARE(shownTitle, title);
        QVERIFY(modal);
        // The 500 ms advanced inside the handler must have moved the game on by exactly one hour.
        QCOMPARE(Game().GameTime, before.addSecs(60 * 60));

        // Forgets the opening by button, so that the list checked next holds only what the menu
        // did.
        scripted().clearRecords();
        QAction* item = menuItem(QStringLiteral("Игра"), menuText);
        QVERIFY(item);
        // No handler is queued on this path and the test returns early, since the menu item opens
        // nothing and an unused handler would fail the cleanup.
        if (window == QLatin1String("frmEducation")) {
            item->trigger();
            QVERIFY(scripted().modalsShown.isEmpty());
            return;
        }
        scripted().onModal([](QWidget& opened) { opened.hide(); });
        item->trigger();
        QCOMPARE(scripted().modalsShown, QStringList{window});
    }

    void itemsAnswerTheKeyboard() {
        setValues({100, 25, 40, 75});
        scripted().onModal([](QWidget& window) {
            const auto& shop = static_cast<TableWindow&>(window);
            // The same dish as in the shop table: 100 - 45 = 55 and 75 + 20 = 95, so the key must
            // buy exactly what a click buys.
            QWidget* item = shop.controls().find("Command2");
            item->setFocus();
            QTest::keyClick(item, Qt::Key_Space);
            // Sent to the window and not to the item: Escape is a way out of the place, and the
            // opening click can then return.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        QTest::mouseClick(mainButton("cmdShop"), Qt::LeftButton);
        QCOMPARE(Game().Money, 55);
        QCOMPARE(Game().EatLevel, qint16(95));
    }

    void headingsLieOverTheirShadows_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QPoint>("heading"); // twips
        QTest::addColumn<QPoint>("shadow");
        QTest::newRow("shop") << "cmdShop" << QPoint(110, 120) << QPoint(135, 135);
        QTest::newRow("hospital") << "cmdHealth" << QPoint(0, 120) << QPoint(15, 135);
        QTest::newRow("entertainment") << "cmdHappy" << QPoint(120, 120) << QPoint(150, 140);
        QTest::newRow("education") << "cmdSchool" << QPoint(0, 120) << QPoint(15, 135);
    }
    void headingsLieOverTheirShadows() {
        QFETCH(QString, button);
        QFETCH(QPoint, heading);
        QFETCH(QPoint, shadow);
        // The window is looked at as it was shown; it keeps its controls once hidden.
        TableWindow* place = nullptr;
        scripted().onModal([&](QWidget& window) {
            place = static_cast<TableWindow*>(&window);
            // Leaves at once; everything is examined afterwards, outside the lambda, where a
            // failed comparison ends the test.
            QTest::mouseClick(place->controls().find("Command8"), Qt::LeftButton);
        });
        QTest::mouseClick(Form<frmMain>().findChild<QPushButton*>(button), Qt::LeftButton);
        // The pointer is still null if no window was opened, so it is tested before it is used.
        QVERIFY(place && place->isHidden());

        auto* coloured = static_cast<QLabel*>(place->controls().find("Label3"));
        auto* black = static_cast<QLabel*>(place->controls().find("Label4"));
        QCOMPARE(black->text(), coloured->text());
        QCOMPARE(textColour(black), QColor(Qt::black));
        QVERIFY(textColour(coloured) != QColor(Qt::black));
        // The zero size is a filler: TwipsRect serves only to turn the corner from twips into
        // pixels.
        QCOMPARE(coloured->pos(), TwipsRect(heading.x(), heading.y(), 0, 0).topLeft());
        QCOMPARE(black->pos(), TwipsRect(shadow.x(), shadow.y(), 0, 0).topLeft());
        const QObjectList order = place->background()->children();
        // Qt paints siblings in the order of the child list, later ones on top. The black label
        // must come first, or the shadow would cover the heading.
        QVERIFY(order.indexOf(black) < order.indexOf(coloured));
        QCOMPARE(coloured->font().pointSizeF(), 12.0);
        QVERIFY(coloured->font().bold());
        QVERIFY(!place->background()->picture().isNull());
        auto* back = static_cast<QLabel*>(place->controls().find("Command8"));
        QCOMPARE(back->text(), QStringLiteral("Назад"));
        QCOMPARE(back->font().pointSizeF(), 9.75);
        // Every one-line text shows its last letter, in the stand-in fonts too.
        for (const ControlSet::Built& built : place->controls().controls()) {
            // Controls that are not labels give null here and are skipped. Wrapped labels are
            // skipped too, because the width of their whole text says nothing about a single line.
            auto* label = qobject_cast<QLabel*>(built.control);
            if (label && !label->wordWrap())
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
        }
    }

private:
    // The common body of the three purchase tests. QFETCH reads the row of the test now running,
    // so this may be called only from a test whose data function begins with addPurchaseColumns.
    // The refusal is passed in because each place has its own words for it.
    static void checkPurchase(QPushButton* button, const Refusal& refusal) {
        QFETCH(QString, item);
        QFETCH(Values, start);
        QFETCH(Values, expected);
        QFETCH(int, outcome);
        setValues(start);
        // Comes after setValues, so that nothing recorded during the setup counts as a result of
        // the purchase.
        scripted().clearRecords();
        const quint64 generation = GameGeneration();
        scriptPurchase(item);
        // Every outcome but a sale shows exactly one box. The answer is queued only then, because
        // cleanup fails on an answer nobody asked for.
        if (outcome != Sold)
            scripted().answerBox(MsgAnswer::Ok);
        // Queued after the box's answer, in the order the game asks: first the news of the death,
        // then the new player's name.
        if (outcome == Dies)
            scriptNameDialog(QStringLiteral("Второй"));

        QTest::mouseClick(button, Qt::LeftButton);

        QCOMPARE(Game().Money, expected.money);
        QCOMPARE(Game().Happy, qint16(expected.happy));
        QCOMPARE(Game().Health, qint16(expected.health));
        QCOMPARE(Game().EatLevel, qint16(expected.eat));
        frmMain& main = Form<frmMain>();
        // The labels are compared separately from the state, so a value that changed without its
        // label being redrawn is caught too.
        QCOMPARE(labelOf(main, "lblMoney")->text(),
                 QLatin1Char('$') + QString::number(expected.money));
        QCOMPARE(labelOf(main, "lblHappy")->text(),
                 QString::number(expected.happy) + QLatin1Char('%'));
        QCOMPARE(labelOf(main, "lblHealth")->text(),
                 QString::number(expected.health) + QLatin1Char('%'));
        QCOMPARE(labelOf(main, "lblEat")->text(), QString::number(expected.eat) + QLatin1Char('%'));
        // Only a death may start a new game. In all other outcomes the generation must be the
        // same, so the values above belong to the game that paid.
        QCOMPARE(GameGeneration(), generation + (outcome == Dies ? 1 : 0));
        switch (Outcome(outcome)) {
        case Sold:
            QVERIFY(scripted().boxes.isEmpty());
            break;
        case Refused:
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().text, refusal.text);
            QCOMPARE(scripted().boxes.first().title, refusal.title);
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Information);
            break;
        case Dies:
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Information);
            // The name given in the scripted dialog shows that the new game was really begun with
            // it.
            QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
            break;
        case Overflow:
            QCOMPARE(scripted().boxes.size(), 1);
            // Only the error's number and name are looked for; test_traffic.cpp compares the whole
            // sentence.
            QVERIFY(scripted().boxes.first().text.contains(QStringLiteral("№ 6 : Переполнение")));
            // The critical icon sets an error apart from the game's own messages, which use the
            // information icon for refusals and deaths.
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Critical);
            break;
        }
    }
};

QTEST_MAIN(TestTownShops)
#include "test_townShops.moc"
