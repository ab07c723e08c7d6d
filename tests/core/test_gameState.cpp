// The setters' alarm and death rules, and the message ticker's timing.
#include "core/messageTicker.h"
#include "rulesFixture.h"
#include "support/errors.h"

#include <functional>
#include <limits>

namespace {

using Setter = std::function<void(qint16)>;

// Names other than "happy" and "health" fall through to SetEatLevel, so a further vital needs its
// own branch here and in labelNamed.
Setter setterNamed(const QString& name) {
    if (name == QLatin1String("happy"))
        return SetHappy;
    if (name == QLatin1String("health"))
        return SetHealth;
    return SetEatLevel;
}

PlayerValue vitalNamed(const QString& name) {
    if (name == QLatin1String("happy"))
        return PlayerValue::Happy;
    if (name == QLatin1String("health"))
        return PlayerValue::Health;
    return PlayerValue::EatLevel;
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
        samples.insert(at, shown().messageLine);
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

// The 16-bit field that each value of the rules but Money lands in; the job
// is no value that the rules add to.
qint16 GameState::*smallField(PlayerValue value) {
    switch (value) {
    case PlayerValue::Happy:
        return &GameState::Happy;
    case PlayerValue::Health:
        return &GameState::Health;
    case PlayerValue::EatLevel:
        return &GameState::EatLevel;
    case PlayerValue::Education:
        return &GameState::Education;
    case PlayerValue::Status:
        return &GameState::Status;
    case PlayerValue::Money:
    case PlayerValue::Work:
        break;
    }
    return nullptr;
}

qint64 fieldOf(PlayerValue value) {
    return value == PlayerValue::Money ? Game().Money : Game().*smallField(value);
}

void storeField(PlayerValue value, qint64 number) {
    if (value == PlayerValue::Money)
        Game().Money = qint32(number);
    else
        Game().*smallField(value) = qint16(number);
}

// Held as qint64 to keep the sums in the rows exact: Top32 - 4999 + 5000 is 2147483648, one more
// than qint32 holds.
constexpr qint64 Top16 = std::numeric_limits<qint16>::max();
constexpr qint64 Bottom16 = std::numeric_limits<qint16>::min();
constexpr qint64 Top32 = std::numeric_limits<qint32>::max();
constexpr qint64 Bottom32 = std::numeric_limits<qint32>::min();

} // namespace

Q_DECLARE_METATYPE(PlayerValue)

class TestGameState : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetRules();
        startGame(QStringLiteral("Первый"));
        scripted().clearRecords();
        namesAsked() = 0;
    }
    void cleanup() {
        rewireRules();
        QVERIFY(scriptUsedUp());
    }

    void vitalThresholds_data() {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("deathTitle");
        QTest::newRow("health -49 red, alive") << "health" << -49 << true << "";
        QTest::newRow("health -30 normal") << "health" << -30 << false << "";
        QTest::newRow("health -31 red") << "health" << -31 << true << "";
        QTest::newRow("health -50 dies") << "health" << -50 << true << "Дара Тимина";
        QTest::newRow("mood -74 normal") << "happy" << -74 << false << "";
        QTest::newRow("mood -75 normal colour, dies")
            << "happy" << -75 << false << "Критический уровень настроения";
        QTest::newRow("mood -101 red, dies")
            << "happy" << -101 << true << "Критический уровень настроения";
        QTest::newRow("satiety -20 normal") << "eat" << -20 << false << "";
        QTest::newRow("satiety -21 red") << "eat" << -21 << true << "";
        QTest::newRow("satiety -35 dies")
            << "eat" << -35 << true << "Желаю тебе быть большим и тольстым";
        QTest::newRow("health above a hundred") << "health" << 140 << false << "";
    }
    // The value and its alarm as the view is told them; the main window's
    // test shows the alarm in red.
    void vitalThresholds() {
        QFETCH(QString, setter);
        QFETCH(int, value);
        QFETCH(bool, red);
        QFETCH(QString, deathTitle);
        const PlayerValue vital = vitalNamed(setter);
        qint32 shownValue = 0;
        bool shownAlarm = false;
        // The value is seen as the player sees it while the death message is open.
        if (!deathTitle.isEmpty()) {
            scripted().answerBox(MsgAnswer::Ok, 0, [&] {
                shownValue = shown().valueOf(vital);
                shownAlarm = shown().alarmOf(vital);
            });
            nextPlayer() = {QStringLiteral("Второй"), 1};
        }

        setterNamed(setter)(qint16(value));

        if (deathTitle.isEmpty()) {
            QVERIFY(scripted().boxes.isEmpty());
            shownValue = shown().valueOf(vital);
            shownAlarm = shown().alarmOf(vital);
            QCOMPARE(namesAsked(), 0);
        } else {
            QCOMPARE(scripted().boxes.size(), 1);
            QCOMPARE(scripted().boxes.first().title, deathTitle);
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Information);
            QCOMPARE(namesAsked(), 1);
            QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
        }
        QCOMPARE(shownValue, value);
        QCOMPARE(shownAlarm, red);
    }

    void deathMessagesTexts() {
        Game().GameTime = QTime(14, 30);
        nextPlayer() = {QStringLiteral("Второй"), 1};
        SetHealth(-60);
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("Вы скончались от полученных травм. Время смерти -- 14:30:00"));
        scripted().clearRecords();
        nextPlayer() = {QStringLiteral("Третий"), 1};
        SetEatLevel(-35);
        QCOMPARE(scripted().boxes.first().text, QStringLiteral("Вы умерли голодной смертью!"));
        scripted().clearRecords();
        nextPlayer() = {QStringLiteral("Четвёртый"), 1};
        SetHappy(-80);
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("Вы спрыгнули с 15 этажа и разбились насмерть!!!"));
    }

    void moneyAndRankLabels() {
        SetMoney(-20);
        QCOMPARE(shown().money, -20);
        SetStatus(8);
        QCOMPARE(shown().status, qint16(8));
        QCOMPARE(StatusName(shown().status), QStringLiteral("PROF"));
        SetStatus(9);
        QCOMPARE(Game().Status, qint16(9));
        QCOMPARE(shown().status, qint16(9));
        QCOMPARE(StatusName(shown().status), QString());
        SetStatus(0);
        QCOMPARE(shown().status, qint16(0));
        QCOMPARE(StatusName(shown().status), QString());
        QVERIFY(scripted().boxes.isEmpty());
    }

    void addingChecksTheFieldsOwnRange_data() {
        QTest::addColumn<PlayerValue>("value");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("change");
        QTest::addColumn<bool>("overflows");
        const auto row = [](const char* name, PlayerValue value, qint64 start, qint64 change,
                            bool overflows) {
            QTest::newRow(name) << value << start << change << overflows;
        };
        row("money up to the 32-bit top", PlayerValue::Money, Top32 - 5000, 5000, false);
        row("money past the 32-bit top", PlayerValue::Money, Top32 - 4999, 5000, true);
        row("money down to the 32-bit bottom", PlayerValue::Money, Bottom32 + 15, -15, false);
        row("money below the 32-bit bottom", PlayerValue::Money, Bottom32 + 14, -15, true);
        row("money is not held to 16 bits", PlayerValue::Money, Top16, 1, false);
        row("mood up to the 16-bit top", PlayerValue::Happy, Top16 - 50, 50, false);
        row("mood past the 16-bit top", PlayerValue::Happy, Top16 - 49, 50, true);
        row("health past the 16-bit top", PlayerValue::Health, Top16, 1, true);
        row("satiety past the 16-bit top", PlayerValue::EatLevel, Top16, 1, true);
        row("education up to the 16-bit top", PlayerValue::Education, Top16 - 10, 10, false);
        row("education past the 16-bit top", PlayerValue::Education, Top16 - 9, 10, true);
        row("education below the 16-bit bottom", PlayerValue::Education, Bottom16, -1, true);
        row("rank up by one", PlayerValue::Status, 1, 1, false);
        row("rank past the 16-bit top", PlayerValue::Status, Top16, 1, true);
        row("rank below the 16-bit bottom", PlayerValue::Status, Bottom16, -1, true);
    }
    void addingChecksTheFieldsOwnRange() {
        QFETCH(PlayerValue, value);
        QFETCH(qint64, start);
        QFETCH(qint64, change);
        QFETCH(bool, overflows);
        storeField(value, start);
        Guarded([&] { AddToValue(value, change); });
        QCOMPARE(errorReports(), overflows ? 1 : 0);
        QCOMPARE(fieldOf(value), overflows ? start : start + change);
        if (overflows)
            QVERIFY(scripted().boxes.first().text.contains(QStringLiteral("№ 6 : Переполнение")));
    }

    void tickerTypesLetterByLetter() {
        LineSampler sampler;
        const qint64 start = scripted().monotonicMs();
        View().showMessageLine(QStringLiteral("old"));
        ShowMessage(QStringLiteral("AB"));
        // n + 1 waits of 0.1 s, then 2 s.
        QCOMPARE(scripted().monotonicMs() - start, qint64(2300));
        QCOMPARE(sampler.samples.value(50), QString());
        QCOMPARE(sampler.samples.value(150), QStringLiteral("A"));
        QCOMPARE(sampler.samples.value(250), QStringLiteral("AB"));
        QCOMPARE(sampler.samples.value(2250), QStringLiteral("AB"));
        QCOMPARE(shown().messageLine, QString());
    }

    void emptyMessageWaitsAndClears() {
        const qint64 start = scripted().monotonicMs();
        View().showMessageLine(QStringLiteral("old"));
        ShowMessage(QString());
        QCOMPARE(scripted().monotonicMs() - start, qint64(2100));
        QCOMPARE(shown().messageLine, QString());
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
        QCOMPARE(shown().messageLine, QString());
    }
};

// The class is defined in a .cpp file, so its meta-object code has to be included below, after the
// class; without it the program does not link.
QTEST_MAIN(TestGameState)
#include "test_gameState.moc"
