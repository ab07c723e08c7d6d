// The news of the events, the family, the virus and the job centre in
// English: each message the rules compose, amounts and names inside, is one
// text of the catalogue and reads whole in English, while the game keeps it
// in Russian.
#include "computer/catalogue.h"
#include "core/clock.h"
#include "events/events.h"
#include "events/family.h"
#include "places/jobs.h"
#include "places/virus.h"
#include "rulesFixture.h"
#include "ui/language.h"

#include <QTranslator>

namespace {

// The catalogue the program carries; a build from a catalogue that has no
// English yet shows every text in Russian, and these checks wait for it.
bool catalogueHasEnglish() {
    QTranslator english;
    return english.load(QStringLiteral(":/i18n/quillmoret_en.qm")) && !english.isEmpty();
}

// What the events bring about, one way each.
enum class Happening {
    Wedding,
    DivorceWithChildren,
    Son,
    CoursesRank,
    CoursesFinished,
    JobRefused,
    VirusSetFree,
    VirusWithoutAntivirus,
    VirusFails,
    VirusKilled,
};

void bringAbout(Happening happening) {
    GameState& game = Game();
    switch (happening) {
    case Happening::Wedding:
        QueueDraw(24, 25);
        LifeEvents(False);
        break;
    case Happening::DivorceWithChildren:
        game.Married = True;
        game.Wife = True;
        game.Sons = 1;
        game.Daughters = 1;
        QueueDraw(24, 25);
        LifeEvents(False);
        break;
    case Happening::Son:
        game.Married = True;
        game.Wife = True;
        QueueDraw(8, 25);
        QueueDraw(1, 2);
        LifeEvents(False);
        break;
    case Happening::CoursesRank:
        game.Courses = True;
        SetStatus(2);
        QueueDraw(8, 25);
        LifeEvents(True);
        break;
    case Happening::CoursesFinished:
        game.Courses = True;
        SetStatus(qint16(TopStatus - 1));
        QueueDraw(8, 25);
        LifeEvents(True);
        break;
    case Happening::JobRefused:
        TakeJob(2);
        break;
    case Happening::VirusSetFree:
        SetMoney(50);
        ReleaseVirus();
        break;
    case Happening::VirusWithoutAntivirus:
        SetMoney(50);
        QueueDraw(10, 10);
        KillVirus();
        break;
    case Happening::VirusFails:
        SetMoney(50);
        game.SoftLevel[ANTIVIRUS] = 1;
        QueueDraw(5, 10);
        KillVirus();
        break;
    case Happening::VirusKilled:
        SetMoney(50);
        game.SoftLevel[ANTIVIRUS] = 1;
        QueueDraw(6, 10);
        KillVirus();
        break;
    }
}

// Every line the ticker typed in full, in order: a line is taken when the
// ticker clears it after its last letter.
QStringList typedLines() {
    QStringList lines;
    QString current;
    const QString prefix = QStringLiteral("message ");
    for (const QString& call : shown().calls) {
        if (!call.startsWith(prefix))
            continue;
        const QString text = call.mid(prefix.size());
        if (text.isEmpty() && !current.isEmpty())
            lines << current;
        current = text;
    }
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Happening)

class TestEventsInEnglish : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The catalogue built into the program holds the English.
        QVERIFY(catalogueHasEnglish());
        resetRules();
        startStoppedGame();
        Game().EatLevel = 50;
    }
    void cleanup() {
        SetGameLanguage(Language::Russian);
        QCOMPARE(QueuedRndLeft(), 0);
        QVERIFY(scriptUsedUp());
    }

    // The boxes are shown in the language of the moment; the box that the
    // Russian game shows stays as designed (the events' own tests check it).
    void boxesInEnglish_data() {
        QTest::addColumn<Happening>("happening");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("wedding") << Happening::Wedding << 0
                                 << "Congrats! Yesterday you found your wife! And today you got "
                                    "married! Congratulations!!!!!"
                                 << "To marry or not to marry... Too late!!!";
        QTest::newRow("divorce") << Happening::DivorceWithChildren << 0
                                 << "Your wife has left you!!! Congrats!"
                                 << "At last";
        // The amount sits inside the sentence, where English wants it.
        QTest::newRow("alimony with the amount inside")
            << Happening::DivorceWithChildren << 1
            << "Not so fast! She took the kids, and now you pay her $100 a month !!!"
            << "ARMAGEDDON";
        QTest::newRow("a son") << Happening::Son << 0 << "Congratulations! You've had a baby boy!"
                               << "Nurse";
        QTest::newRow("a rank from the courses")
            << Happening::CoursesRank << 0 << "Congratulations. Now you're -- GAMER"
            << "The Professor";
        QTest::newRow("courses finished")
            << Happening::CoursesFinished << 0 << "You've finished the computer courses!"
            << "The Professor";
        QTest::newRow("job refused") << Happening::JobRefused << 0 << "Smarten up to 25%"
                                     << "No flippin' way!";
        QTest::newRow("virus set free")
            << Happening::VirusSetFree << 0 << "The virus gobbled up 2 bucks!"
            << "Message";
        QTest::newRow("virus without an antivirus")
            << Happening::VirusWithoutAntivirus << 0
            << "You've got no antivirus! The virus gobbled up 2 bucks!"
            << "Message";
        QTest::newRow("antivirus fails")
            << Happening::VirusFails << 0 << "Bad luck! It gobbled up 2 bucks!"
            << "Message";
        QTest::newRow("virus killed")
            << Happening::VirusKilled << 0 << "Congrats! The virus is dead!"
            << "Message";
    }
    void boxesInEnglish() {
        QFETCH(Happening, happening);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, title);
        SetGameLanguage(Language::English);
        bringAbout(happening);
        QVERIFY(scripted().boxes.size() > box);
        QCOMPARE(scripted().boxes[box].text, text);
        QCOMPARE(scripted().boxes[box].title, title);
    }

    // The message line keeps the design's Russian, which the main window
    // shows through the catalogue: each line reads whole in English.
    void messageLinesInEnglish_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("english");
        QTest::newRow("fired, with the player's name")
            << int(4) << "Message from your boss: Dear Bob! You're fired!!!";
        QTest::newRow("robbed, with the amount")
            << int(6)
            << "Message from Police Major Sazonov E.K.: I'm very sorry, but burglars got into "
               "your place and nicked 20 dollars.";
    }
    void messageLinesInEnglish() {
        QFETCH(int, draw);
        QFETCH(QString, english);
        Game().PlayerName = QStringLiteral("Bob");
        SetGameLevel(2);
        Game().GameLevel = 2;
        SetWork(3);
        SetMoney(1000);
        QueueDraw(draw, 25);
        LifeEvents(False);
        const QStringList lines = typedLines();
        QCOMPARE(lines.size(), 1);
        // In Russian the line is the design's; shown in English it is whole.
        QVERIFY(lines[0].startsWith(QStringLiteral("Сообщение от ")));
        SetGameLanguage(Language::English);
        QCOMPARE(ShownText(lines[0]), english);
        // Back in Russian, the line is shown as the game keeps it.
        SetGameLanguage(Language::Russian);
        QCOMPARE(ShownText(lines[0]), lines[0]);
    }

    void walletAndChildInEnglish_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("english");
        QTest::newRow("the stolen wallet")
            << 15
            << "Message from your wife: You got drunk, honey, and someone stole your "
               "wallet with 10 bucks in it!!!";
        QTest::newRow("the ruined device")
            << 35
            << "Message from your child: Daddy, I just droped a mug of fresh milk on your "
               "open computer!!! And sparks came flying out of the ";
    }
    void walletAndChildInEnglish() {
        QFETCH(int, draw);
        QFETCH(QString, english);
        Game().Married = True;
        Game().Wife = True;
        Game().Sons = 1;
        SetMoney(1000);
        QueueDraw(draw, 50);
        if (draw == 35)
            QueueDraw(2, 8);
        QueueDraw(12, 25);
        DailyEvents();
        const QStringList lines = typedLines();
        QCOMPARE(lines.size(), 1);
        SetGameLanguage(Language::English);
        // The device is named as the computer's windows name it.
        if (draw == 35)
            english += ShownText(SlotName(2)) + QStringLiteral("!!!");
        QCOMPARE(ShownText(lines[0]), english);
    }

    void taxLineInEnglish() {
        SetGameLevel(2);
        Game().GameLevel = 2;
        SetMoney(1000);
        YearlyEvents();
        SetGameLanguage(Language::English);
        QCOMPARE(
            ShownText(shown().messageLine),
            QStringLiteral(
                "Message from the Tax Inspector: Time to pay your taxes!!! You paid 100 dollars"));
    }
};

QTEST_MAIN(TestEventsInEnglish)
#include "test_eventsInEnglish.moc"
