// The hidden cheat prompt: exact codes, uncapped bonuses, overflow changes nothing.
#include "core/cheats.h"
#include "gameFixture.h"
#include "gameTest.h"

class TestCheats : public GameTest {
    Q_OBJECT
public:
    TestCheats() : GameTest(From::RunningGame) {}

private slots:
    void codes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::newRow("money") << "ZORKMUNDI"
                               << "lblMoney"
                               << "$5015";
        QTest::newRow("mood") << "QUARV"
                              << "lblHappy"
                              << "75%";
        QTest::newRow("satiety") << "MILVEN"
                                 << "lblEat"
                                 << "125%";
        QTest::newRow("health") << "RASKET"
                                << "lblHealth"
                                << "90%";
        QTest::newRow("education") << "TULBERANK"
                                   << "lblEducation"
                                   << "30%";
        QTest::newRow("rank") << "FESKOLD"
                              << "lblStatus"
                              << "USER";
        QTest::newRow("small letters do nothing") << "zorkmundi"
                                                  << "lblMoney"
                                                  << "$15";
        QTest::newRow("leading space does nothing") << " ZORKMUNDI"
                                                    << "lblMoney"
                                                    << "$15";
        QTest::newRow("trailing space does nothing") << "RASKET "
                                                     << "lblHealth"
                                                     << "40%";
        QTest::newRow("empty text does nothing") << ""
                                                 << "lblMoney"
                                                 << "$15";
    }
    void codes() {
        QFETCH(QString, typed);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        scripted().answerInput(typed);
        EnterCheat();
        QCOMPARE(scripted().inputs.size(), 1);
        QCOMPARE(scripted().inputs.first().prompt, QStringLiteral("Введите чит:"));
        QCOMPARE(scripted().inputs.first().title, QStringLiteral("Quillmoret 1.5"));
        QCOMPARE(scripted().inputs.first().initial, QString());
        QCOMPARE(Form<frmMain>().findChild<QLabel*>(label)->text(), shown);
        QVERIFY(scripted().boxes.isEmpty());
    }

    void cancelDoesNothing() {
        scripted().answerInput(std::nullopt);
        EnterCheat();
        QCOMPARE(Game().Money, 15);
        QCOMPARE(Game().Health, qint16(40));
        QVERIFY(scripted().boxes.isEmpty());
    }

    void bonusesAreNotCapped() {
        for (int i = 0; i < 2; ++i) {
            scripted().answerInput(QStringLiteral("RASKET"));
            EnterCheat();
        }
        QCOMPARE(mainLabel("lblHealth")->text(), QStringLiteral("140%"));
        SetStatus(8);
        scripted().answerInput(QStringLiteral("FESKOLD"));
        EnterCheat();
        QCOMPARE(Game().Status, qint16(9));
        QCOMPARE(mainLabel("lblStatus")->text(), QString());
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
        SetMoney(2147483647 - 100);
        SetEducation(32760);
        scripted().answerInput(typed);
        EnterCheat();
        QCOMPARE(Game().Money, 2147483647 - 100);
        QCOMPARE(Game().Education, qint16(32760));
        QCOMPARE(mainLabel("lblEducation")->text(), QStringLiteral("32760%"));
        QCOMPARE(scripted().boxes.size(), 1);
        QVERIFY(scripted().boxes.first().text.startsWith(
            QStringLiteral("Возникла непредвиденная ошибка № 6 : ")));
    }
};

QTEST_MAIN(TestCheats)
#include "test_cheats.moc"
