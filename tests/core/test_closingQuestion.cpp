// The closing question ends the program with either answer, at the moment it
// is given, whatever the game was doing under it: a message typing, a
// midnight's events waiting, a box of the night stacked over it.
#include "core/messageTicker.h"
#include "gameFixture.h"
#include "gameTest.h"

namespace {

// Which state the game is in when the player closes the main window.
enum class State {
    // The question is asked while a message types in the message line.
    AskedWhileAMessageTypes,
    // The question is asked while the midnight's assault message types, the
    // rest of the night's events still to come.
    AskedWhileMidnightWaits,
    // The question is asked at 23:30, and the midnight under it starts typing
    // a message that is still typing when the player answers.
    MessageBeginsUnderTheQuestion,
    // The month's end under the question opens its box over the question; the
    // player closes that box first, then answers.
    BoxStackedOverTheQuestion,
};

constexpr qint64 QuestionHoldMs = 2000;
constexpr qint64 StackedBoxHoldMs = 3000;
constexpr int AssaultDraw = 10;

const QString Assault =
    QStringLiteral("Сообщение от хирурга Лисова П.Р.: Кто-то напал на Вас и сломал ребро!");

// Closes the main window, as its title bar's button does, the first time the
// condition holds while the game waits; every box it is left is answered OK.
class Closer : public ScriptedPlayer {
public:
    explicit Closer(std::function<bool()> when) : m_when(std::move(when)) {}
    MsgAnswer answerBox(const ScriptedBackend::Box&) override { return MsgAnswer::Ok; }
    std::optional<QString> answerInput(const ScriptedBackend::Input&) override {
        return std::nullopt;
    }
    void playModal(QWidget& window) override { window.hide(); }
    void duringWait() override {
        if (m_closedAt >= 0 || !m_when())
            return;
        m_closedAt = Ui().monotonicMs();
        Form<frmMain>().close();
    }
    qint64 closedAt() const { return m_closedAt; }

private:
    std::function<bool()> m_when;
    qint64 m_closedAt = -1;
};

bool messageTyping() {
    return !Form<frmMain>().messageLine().isEmpty();
}

// The next tick strikes midnight, whose life step is the assault.
void assaultAtMidnight() {
    Game().GameTime = QTime(23, 30);
    QueueDraw(0, 50);
    QueueDraw(AssaultDraw, 25);
}

} // namespace

class TestClosingQuestion : public GameTest {
    Q_OBJECT
public:
    TestClosingQuestion() : GameTest(From::RunningGame) {}

protected:
    void tearDown() override { scripted().setPlayer(nullptr); }

private slots:
    void bothAnswersEndTheProgramAsTheyAreGiven_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("answer");
        const std::pair<const char*, State> states[] = {
            {"asked while a message types", State::AskedWhileAMessageTypes},
            {"asked while the midnight waits", State::AskedWhileMidnightWaits},
            {"a message begins under the question", State::MessageBeginsUnderTheQuestion},
            {"a box stacked over the question", State::BoxStackedOverTheQuestion},
        };
        for (const auto& [name, state] : states) {
            QTest::addRow("%s, Да", name) << int(state) << int(MsgAnswer::Yes);
            QTest::addRow("%s, Нет", name) << int(state) << int(MsgAnswer::No);
        }
    }
    void bothAnswersEndTheProgramAsTheyAreGiven() {
        QFETCH(int, state);
        QFETCH(int, answer);
        const auto given = MsgAnswer(answer);
        GameState& game = Game();
        // The question's answer, and after it the stacked box's.
        scripted().answerBox(given, QuestionHoldMs);
        // "Да" offers the save dialog, which the player cancels after a while.
        constexpr qint64 SaveDialogMs = 1500;
        qint64 saveDialogClosedAt = -1;
        if (given == MsgAnswer::Yes)
            scripted().onModal([&](QWidget& window) {
                Ui().wait(SaveDialogMs);
                saveDialogClosedAt = Ui().monotonicMs();
                window.close();
            });
        const qint16 health = game.Health;
        Closer closer(messageTyping);
        qint64 askedAt = -1;
        qint64 answeredAt = -1;
        bool ended = false;
        try {
            switch (State(state)) {
            case State::AskedWhileAMessageTypes:
                scripted().setPlayer(&closer);
                ShowMessage(Assault);
                break;
            case State::AskedWhileMidnightWaits:
                scripted().setPlayer(&closer);
                assaultAtMidnight();
                scripted().advance(20000);
                break;
            case State::MessageBeginsUnderTheQuestion:
                assaultAtMidnight();
                askedAt = Ui().monotonicMs();
                Form<frmMain>().close();
                break;
            case State::BoxStackedOverTheQuestion:
                // The month's last evening, in computer courses: the month's
                // end names the next rank in a box of its own.
                game.GameDate = QDate(2001, 1, 31);
                game.GameTime = QTime(23, 30);
                game.Courses = True;
                QueueDraw(0, 50);
                QueueDraw(0, 25);
                QueueDraw(0, 25);
                scripted().answerBox(MsgAnswer::Ok, StackedBoxHoldMs);
                askedAt = Ui().monotonicMs();
                Form<frmMain>().close();
                break;
            }
        } catch (const ProgramExit&) {
            ended = true;
            answeredAt = Ui().monotonicMs();
        }
        if (askedAt < 0)
            askedAt = closer.closedAt();
        const QString line = Form<frmMain>().messageLine();
        Form<frmMain>().stopClock();
        QVERIFY2(ended, "the game went on after the closing question");
        QVERIFY(askedAt >= 0);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("Вопрос"));
        QCOMPARE(scripted().boxes.first().text, QStringLiteral("Сохранить игру сейчас???"));
        QCOMPARE(scripted().boxes.first().openedAt, askedAt);

        // The answer is given once its hold is over, or once the box over the
        // question has been closed; the program ends there and then, or once
        // the save dialog that "Да" offers is closed.
        qint64 expected = askedAt + QuestionHoldMs;
        if (State(state) == State::BoxStackedOverTheQuestion) {
            QCOMPARE(scripted().boxes.size(), 2);
            QCOMPARE(scripted().boxes[1].title, QStringLiteral("Доцент"));
            expected = scripted().boxes[1].openedAt + StackedBoxHoldMs;
            QVERIFY(expected > askedAt + QuestionHoldMs);
        } else {
            QCOMPARE(scripted().boxes.size(), 1);
        }
        if (given == MsgAnswer::Yes) {
            QCOMPARE(scripted().modalsShown, QStringList{"frmLocGame"});
            QCOMPARE(saveDialogClosedAt, expected + SaveDialogMs);
            expected += SaveDialogMs;
        } else {
            QVERIFY(scripted().modalsShown.isEmpty());
        }
        QCOMPARE(answeredAt, expected);
        if (State(state) != State::BoxStackedOverTheQuestion) {
            // The message was still typing, and the assault it tells of never
            // came to be: nothing of the night after the answer happened.
            QVERIFY(!line.isEmpty());
            QVERIFY(Assault.startsWith(line));
            QVERIFY(line.size() < Assault.size());
            QCOMPARE(game.Health, health);
        }
    }
};

QTEST_MAIN(TestClosingQuestion)
#include "test_closingQuestion.moc"
