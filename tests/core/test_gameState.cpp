// The setters' colour and death rules, and the message ticker's timing.
#include "gameFixture.h"

#include <functional>

namespace {

using Setter = std::function<void(qint16)>;

Setter setterNamed(const QString& name) {
    if (name == QLatin1String("happy"))
        return SetHappy;
    if (name == QLatin1String("health"))
        return SetHealth;
    return SetEatLevel;
}

QLabel* labelNamed(const QString& name) {
    if (name == QLatin1String("happy"))
        return Form<frmMain>().lblHappy;
    if (name == QLatin1String("health"))
        return Form<frmMain>().lblHealth;
    return Form<frmMain>().lblEat;
}

// Samples the message line every 100 ms, half-way between the ticker's steps.
struct LineSampler {
    explicit LineSampler(std::function<void(qint64)> extra = {}) : m_extra(std::move(extra)) {
        m_start = scripted().monotonicMs();
        m_offset = scripted().createTimer(50, [this] {
            m_offset->setEnabled(false);
            m_timer->setEnabled(true);
            sample();
        });
        m_timer = scripted().createTimer(100, [this] { sample(); });
        m_offset->setEnabled(true);
    }
    void sample() {
        const qint64 at = scripted().monotonicMs() - m_start;
        samples.insert(at, Form<frmMain>().lblMessage->text());
        if (m_extra)
            m_extra(at);
    }
    QMap<qint64, QString> samples;

private:
    std::function<void(qint64)> m_extra;
    qint64 m_start;
    std::unique_ptr<UiTimer> m_offset;
    std::unique_ptr<UiTimer> m_timer;
};

} // namespace

class TestGameState : public QObject {
    Q_OBJECT
private slots:
    void init() {
        startGame(QStringLiteral("Первый"));
        scripted().clearRecords();
    }
    void cleanup() {
        restoreHooks();
        QVERIFY(scriptUsedUp());
    }

    void vitalThresholds_data() {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("deathTitle");
        QTest::newRow("health -49 red, alive") << "health" << -49 << "-49%" << true << "";
        QTest::newRow("health -30 normal") << "health" << -30 << "-30%" << false << "";
        QTest::newRow("health -31 red") << "health" << -31 << "-31%" << true << "";
        QTest::newRow("health -50 dies") << "health" << -50 << "-50%" << true << "Дара Тимина";
        QTest::newRow("mood -74 normal") << "happy" << -74 << "-74%" << false << "";
        QTest::newRow("mood -75 normal colour, dies")
            << "happy" << -75 << "-75%" << false << "Критический уровень настроения";
        QTest::newRow("mood -101 red, dies")
            << "happy" << -101 << "-101%" << true << "Критический уровень настроения";
        QTest::newRow("satiety -20 normal") << "eat" << -20 << "-20%" << false << "";
        QTest::newRow("satiety -21 red") << "eat" << -21 << "-21%" << true << "";
        QTest::newRow("satiety -35 dies")
            << "eat" << -35 << "-35%" << true << "Желаю тебе быть большим и тольстым";
        QTest::newRow("health above a hundred") << "health" << 140 << "140%" << false << "";
    }
    void vitalThresholds() {
        QFETCH(QString, setter);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(bool, red);
        QFETCH(QString, deathTitle);
        QString shownText, shownColourName;
        // The label is seen as the player sees it while the death message is open.
        if (!deathTitle.isEmpty()) {
            scripted().answerBox(MsgAnswer::Ok, 0, [&] {
                shownText = labelNamed(setter)->text();
                shownColourName = textColour(labelNamed(setter)).name();
            });
            scriptNameDialog(QStringLiteral("Второй"));
        }

        setterNamed(setter)(qint16(value));

        if (deathTitle.isEmpty()) {
            QVERIFY(scripted().boxes.isEmpty());
            shownText = labelNamed(setter)->text();
            shownColourName = textColour(labelNamed(setter)).name();
        } else {
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().title, deathTitle);
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Information);
            QCOMPARE(scripted().modalsShown, QStringList{"frmPlayerName"});
            QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
        }
        QCOMPARE(shownText, text);
        QCOMPARE(shownColourName, (red ? AlarmColour : NormalColour).name());
    }

    void deathMessagesTexts() {
        Game().GameTime = QTime(14, 30);
        scriptNameDialog(QStringLiteral("Второй"));
        SetHealth(-60);
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("Вы скончались от полученных травм. Время смерти -- 14:30:00"));
        scripted().clearRecords();
        scriptNameDialog(QStringLiteral("Третий"));
        SetEatLevel(-35);
        QCOMPARE(scripted().boxes.first().text, QStringLiteral("Вы умерли голодной смертью!"));
        scripted().clearRecords();
        scriptNameDialog(QStringLiteral("Четвёртый"));
        SetHappy(-80);
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("Вы спрыгнули с 15 этажа и разбились насмерть!!!"));
    }

    void moneyAndRankLabels() {
        SetMoney(-20);
        QCOMPARE(Form<frmMain>().lblMoney->text(), QStringLiteral("$-20"));
        SetStatus(8);
        QCOMPARE(Form<frmMain>().lblStatus->text(), QStringLiteral("PROF"));
        SetStatus(9);
        QCOMPARE(Game().Status, qint16(9));
        QCOMPARE(Form<frmMain>().lblStatus->text(), QString());
        SetStatus(0);
        QCOMPARE(Form<frmMain>().lblStatus->text(), QString());
        QVERIFY(scripted().boxes.isEmpty());
    }

    void tickerTypesLetterByLetter() {
        LineSampler sampler;
        const qint64 start = scripted().monotonicMs();
        Form<frmMain>().lblMessage->setText(QStringLiteral("old"));
        ShowMessage(QStringLiteral("AB"));
        // n + 1 waits of 0.1 s, then 2 s.
        QCOMPARE(scripted().monotonicMs() - start, qint64(2300));
        QCOMPARE(sampler.samples.value(50), QString());
        QCOMPARE(sampler.samples.value(150), QStringLiteral("A"));
        QCOMPARE(sampler.samples.value(250), QStringLiteral("AB"));
        QCOMPARE(sampler.samples.value(2250), QStringLiteral("AB"));
        QCOMPARE(Form<frmMain>().lblMessage->text(), QString());
    }

    void emptyMessageWaitsAndClears() {
        const qint64 start = scripted().monotonicMs();
        Form<frmMain>().lblMessage->setText(QStringLiteral("old"));
        ShowMessage(QString());
        QCOMPARE(scripted().monotonicMs() - start, qint64(2100));
        QCOMPARE(Form<frmMain>().lblMessage->text(), QString());
    }

    void secondMessageTakesOverTheLine() {
        bool started = false;
        LineSampler sampler([&](qint64 at) {
            if (at == 150 && !started) {
                started = true;
                ShowMessage(QStringLiteral("XY"));
            }
        });
        const qint64 start = scripted().monotonicMs();
        ShowMessage(QStringLiteral("AB"));
        QVERIFY(started);
        // The nested message typed its own text from 150 ms; the first one then
        // appended its remaining letter to the cleared line.
        QCOMPARE(sampler.samples.value(350), QStringLiteral("X"));
        QCOMPARE(sampler.samples.value(450), QStringLiteral("XY"));
        QCOMPARE(sampler.samples.value(2550), QStringLiteral("B"));
        QCOMPARE(sampler.samples.value(4450), QStringLiteral("B"));
        QCOMPARE(scripted().monotonicMs() - start, qint64(4550));
        QCOMPARE(Form<frmMain>().lblMessage->text(), QString());
    }
};

QTEST_MAIN(TestGameState)
#include "test_gameState.moc"
