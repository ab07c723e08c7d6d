// The hidden cheat prompt: exact codes, uncapped bonuses, overflow changes nothing.
#include "core/cheats.h"
#include "rulesFixture.h"

// Plays the cheat prompt through the scripted backend: a test queues what the player types, calls
// EnterCheat(), then compares the value shown, the game's own state and the boxes that opened. The
// answer has to be queued before the call, because the prompt is answered inside it. Every test
// and every data row begins with a new game, so the expected numbers are the starting value plus
// the bonus. The metatype declaration lets PlayerValue be a column of a test table.
Q_DECLARE_METATYPE(PlayerValue)

class TestCheats : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetRules();
        startGame();
        // Comes last, so that nothing recorded while the game started is counted: codes() expects
        // exactly one input and no box.
        scripted().clearRecords();
    }
    void cleanup() { QVERIFY(scriptUsedUp()); }

private slots:
    void codes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<PlayerValue>("value");
        QTest::addColumn<int>("shown");
        // The column holds the total, not the bonus: 15 at the start + 5000 = 5015. The rows that
        // do nothing expect the plain starting value.
        QTest::newRow("money") << "ZORKMUNDI" << PlayerValue::Money << 5015;
        QTest::newRow("mood") << "QUARV" << PlayerValue::Happy << 75;
        QTest::newRow("satiety") << "MILVEN" << PlayerValue::EatLevel << 125;
        QTest::newRow("health") << "RASKET" << PlayerValue::Health << 90;
        QTest::newRow("education") << "TULBERANK" << PlayerValue::Education << 30;
        // The rank "USER".
        QTest::newRow("rank") << "FESKOLD" << PlayerValue::Status << 2;
        QTest::newRow("small letters do nothing") << "zorkmundi" << PlayerValue::Money << 15;
        QTest::newRow("leading space does nothing") << " ZORKMUNDI" << PlayerValue::Money << 15;
        QTest::newRow("trailing space does nothing") << "RASKET " << PlayerValue::Health << 40;
        QTest::newRow("empty text does nothing") << "" << PlayerValue::Money << 15;
    }
    void codes() {
        QFETCH(QString, typed);
        QFETCH(PlayerValue, value);
        QFETCH(int, shown);
        scripted().answerInput(typed);
        EnterCheat();
        QCOMPARE(scripted().inputs.size(), 1);
        QCOMPARE(scripted().inputs.first().prompt, QStringLiteral("Введите чит:"));
        QCOMPARE(scripted().inputs.first().title, QStringLiteral("Quillmoret 1.5"));
        QCOMPARE(scripted().inputs.first().initial, QString());
        // The fetched local "shown" hides the function of that name, hence the "::".
        QCOMPARE(::shown().valueOf(value), shown);
        // A wrong code is as silent as a right one.
        QVERIFY(scripted().boxes.isEmpty());
    }

    void cancelDoesNothing() {
        // No value at all stands for Cancel, unlike the empty text of codes().
        scripted().answerInput(std::nullopt);
        EnterCheat();
        QCOMPARE(Game().Money, 15);
        QCOMPARE(Game().Health, qint16(40));
        QVERIFY(scripted().boxes.isEmpty());
    }

    void bonusesAreNotCapped() {
        // 40 + 50 + 50 = 140.
        for (int i = 0; i < 2; ++i) {
            scripted().answerInput(QStringLiteral("RASKET"));
            EnterCheat();
        }
        QCOMPARE(shown().valueOf(PlayerValue::Health), 140);
        SetStatus(8);
        scripted().answerInput(QStringLiteral("FESKOLD"));
        EnterCheat();
        QCOMPARE(Game().Status, qint16(9));
        // A rank past the last has no name on its label.
        QCOMPARE(shown().status, qint16(9));
        QCOMPARE(StatusName(shown().status), QString());
        scripted().answerInput(QStringLiteral("FESKOLD"));
        EnterCheat();
        QCOMPARE(Game().Status, qint16(10));
    }

    void overflowIsReportedAndChangesNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("money past 32 bits") << "ZORKMUNDI";
        QTest::newRow("education past 16 bits") << "TULBERANK";
    }
    void overflowIsReportedAndChangesNothing() {
        QFETCH(QString, typed);
        // Only 100 is left below the 32-bit limit and the bonus is 5000; education has 7 left
        // below 32767. Both are set in both rows, so each row also shows that the other value
        // stays.
        SetMoney(2147483647 - 100);
        SetEducation(32760);
        scripted().answerInput(typed);
        EnterCheat();
        QCOMPARE(Game().Money, 2147483647 - 100);
        QCOMPARE(Game().Education, qint16(32760));
        QCOMPARE(shown().valueOf(PlayerValue::Education), 32760);
        QCOMPARE(scripted().boxes.size(), 1);
        QVERIFY(scripted().boxes.first().text.startsWith(
            QStringLiteral("Возникла непредвиденная ошибка № 6 : ")));
    }
};

QTEST_MAIN(TestCheats)
#include "test_cheats.moc"
