// The town's places in English: their titles, signs and refusals read in
// English, a window that is open when the language changes shows itself
// anew, and switching back shows the design's Russian exactly.
#include "gameFixture.h"
#include "gameTest.h"
#include "places/frmEducation.h"
#include "places/frmVirus.h"
#include "support/tableWindow.h"
#include "tableControls.h"
#include "ui/language.h"

#include <QLabel>
#include <QPushButton>
#include <QTranslator>

namespace {

// The catalogue the program carries; a build from a catalogue that has no
// English yet shows every text in Russian, and these checks wait for it.
bool catalogueHasEnglish() {
    QTranslator english;
    return english.load(QStringLiteral(":/i18n/quillmoret_en.qm")) && !english.isEmpty();
}

// The toolkit tells the windows of a change of language by posted events,
// which the game's event loop delivers; here they are delivered at once.
void showGameIn(Language language) {
    SetGameLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

class TestPlacesInEnglish : public GameTest {
    Q_OBJECT
public:
    TestPlacesInEnglish() : GameTest(From::StoppedGame, Draws::UsedUp) {}

protected:
    void setUp() override {
        // The catalogue built into the program holds the English.
        QVERIFY(catalogueHasEnglish());
    }
    void tearDown() override { showGameIn(Language::Russian); }

private slots:
    // A place opened from the main window in English: its title, an item's
    // sign, and the refusal when the money is short.
    void placeInEnglish_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("refusalTitle");
        QTest::newRow("shop") << "cmdShop"
                              << "Shop"
                              << "Refuel"
                              << "Big Mac with cheese - +10% - $15"
                              << "Head Cheff: Get outta here!!!!!!"
                              << "Idiot!";
        QTest::newRow("hospital") << "cmdHealth"
                                  << "Hospital"
                                  << "No bribes:"
                                  << "Full course - +50% - $250"
                                  << "Doctor Romov: Sorry, but we only treet for money"
                                  << "Central Clinical Hospital";
        QTest::newRow("entertainment") << "cmdHappy"
                                       << "Entertainment"
                                       << "What'll it be?"
                                       << "Casino - +20% - $25"
                                       << "You can't afford it"
                                       << "Thin wallet";
    }
    void placeInEnglish() {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(QString, item);
        QFETCH(QString, refusal);
        QFETCH(QString, refusalTitle);
        showGameIn(Language::English);
        SetMoney(1);
        QString shownTitle, shownHeading, shownItem;
        scripted().answerBox(MsgAnswer::Ok);
        scripted().onModal([&](QWidget& window) {
            const auto& place = static_cast<TableWindow&>(window);
            shownTitle = window.windowTitle();
            shownHeading = static_cast<QLabel*>(place.controls().find("Label1"))->text();
            QWidget* first = place.controls().find("Command1");
            shownItem = static_cast<QLabel*>(first)->text();
            QTest::mouseClick(first, Qt::LeftButton);
            QTest::mouseClick(place.controls().find("Command8"), Qt::LeftButton);
        });
        QTest::mouseClick(mainButton(qPrintable(button)), Qt::LeftButton);
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownHeading, heading);
        QCOMPARE(shownItem, item);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].text, refusal);
        QCOMPARE(scripted().boxes[0].title, refusalTitle);
        QCOMPARE(Game().Money, 1);
    }

    // The education buttons show what the refresh chose; a switch while the
    // window is loaded shows those texts anew, not the design's captions.
    void educationShownAnewOnSwitch() {
        Game().School = True;
        Game().Courses = False;
        frmEducation& window = Form<frmEducation>();
        QCOMPARE(control<QPushButton>(window, "Command1")->text(),
                 QStringLiteral("Бросить эту школу"));
        showGameIn(Language::English);
        QCOMPARE(window.windowTitle(), QStringLiteral("Further Training"));
        QCOMPARE(control<QPushButton>(window, "Command1")->text(),
                 QStringLiteral("Drop this school"));
        QCOMPARE(control<QPushButton>(window, "Command2")->text(), QStringLiteral("Go to courses"));
        QCOMPARE(control<QLabel>(window, "Label4")->text(),
                 QStringLiteral("School... No way around it..."));
        // A toggle in English refreshes in English.
        window.Command2_Click();
        QCOMPARE(control<QPushButton>(window, "Command2")->text(),
                 QStringLiteral("Drop these courses"));
        showGameIn(Language::Russian);
        QCOMPARE(window.windowTitle(), QStringLiteral("Повышение квалификации"));
        QCOMPARE(control<QPushButton>(window, "Command1")->text(),
                 QStringLiteral("Бросить эту школу"));
        QCOMPARE(control<QPushButton>(window, "Command2")->text(),
                 QStringLiteral("Бросить эти курсы"));
        QCOMPARE(control<QLabel>(window, "Label4")->text(),
                 QStringLiteral("Школа... Без неё -- никуда..."));
    }

    void virusWindowInEnglish() {
        frmVirus& window = Form<frmVirus>();
        showGameIn(Language::English);
        QCOMPARE(window.windowTitle(), QStringLiteral("Warning! Virus!"));
        QCOMPARE(control<QLabel>(window, "Label1")->text(),
                 QStringLiteral("An evil virus has been found on your computer!"));
        QCOMPARE(control<QPushButton>(window, "Command1")->text(),
                 QStringLiteral("Zap it with antivirus"));
        QCOMPARE(control<QPushButton>(window, "Command2")->text(), QStringLiteral("Set it free"));
    }
};

QTEST_MAIN(TestPlacesInEnglish)
#include "test_placesInEnglish.moc"
