// The virtual clock must nest ticks the way the real event loop does, and
// the boxes, questions and file dialogs answer from the script.
#include "ui/scriptedBackend.h"

#include <QTest>

namespace {

// A player who says no to everything and closes every window.
class NoSayer : public ScriptedPlayer {
public:
    MsgAnswer answerBox(const ScriptedBackend::Box&) override { return MsgAnswer::No; }
    std::optional<QString> answerInput(const ScriptedBackend::Input&) override {
        return QStringLiteral("нет");
    }
    // No window is opened here.
    void playModal(QWidget&) override {}
    void duringWait() override {}
};

} // namespace

class TestScriptedBackend : public QObject {
    Q_OBJECT
private slots:
    void init() {
        auto owned = std::make_unique<ScriptedBackend>();
        m_backend = owned.get();
        SetUiBackend(std::move(owned));
    }

    void waitFiresEveryTickThatFallsDue() {
        QList<qint64> at;
        auto timer = m_backend->createTimer(250, [&] { at << m_backend->monotonicMs(); });
        timer->setEnabled(true);
        m_backend->wait(1000);
        QCOMPARE(at, QList<qint64>({250, 500, 750, 1000}));
        QCOMPARE(m_backend->monotonicMs(), qint64(1000));
        timer->setEnabled(false);
        m_backend->wait(1000);
        QCOMPARE(at.size(), 4);
    }

    void ticksNestInsideTheirOwnWaits() {
        int depth = 0, deepest = 0, ticks = 0;
        auto timer = m_backend->createTimer(250, [&] {
            ++ticks;
            ++depth;
            deepest = std::max(deepest, depth);
            if (ticks == 1)
                m_backend->wait(600); // a tick that shows a message for 0.6 s
            --depth;
        });
        timer->setEnabled(true);
        m_backend->wait(1000);
        // Ticks at 500 and 750 ran inside the first one; 1000 ran after it.
        QCOMPARE(ticks, 4);
        QCOMPARE(deepest, 2);
    }

    void boxesAreRecordedAndAnsweredFromTheScript() {
        int ticks = 0;
        auto timer = m_backend->createTimer(250, [&] { ++ticks; });
        timer->setEnabled(true);
        m_backend->answerBox(MsgAnswer::No, 1000);
        const MsgAnswer answer =
            m_backend->messageBox("Сохранить?", "Вопрос", MsgIcon::Question, MsgButtons::YesNo);
        QCOMPARE(answer, MsgAnswer::No);
        QCOMPARE(ticks, 4); // the box stayed open for a second
        QCOMPARE(m_backend->boxes.size(), 1);
        QCOMPARE(m_backend->boxes.first().title, QStringLiteral("Вопрос"));
        // Nothing scripted: the first button, after a few ticks ran under the box.
        QCOMPARE(m_backend->messageBox("x", "y", MsgIcon::Question, MsgButtons::YesNo),
                 MsgAnswer::Yes);
        QCOMPARE(ticks, 4 + int(ScriptedBackend::DefaultHoldMs / 250));
    }

    void inputBoxesAnswerFromTheScriptThenCancel() {
        m_backend->answerInput(QStringLiteral("abc"));
        QCOMPARE(m_backend->inputBox("p", "t", ""), std::optional<QString>("abc"));
        QCOMPARE(m_backend->inputBox("p", "t", ""), std::nullopt);
    }

    void saveFileDialogsAnswerFromTheScriptThenCancel() {
        int ticks = 0;
        auto timer = m_backend->createTimer(250, [&] { ++ticks; });
        timer->setEnabled(true);
        m_backend->answerSaveFile(QStringLiteral("/tmp/a.csv"), 500);
        QCOMPARE(m_backend->pendingSaveFileAnswers(), 1);
        QCOMPARE(m_backend->saveFileName("t", "s.csv", "CSV (*.csv)"),
                 std::optional<QString>("/tmp/a.csv"));
        QCOMPARE(ticks, 2);
        // The player, who answers boxes, leaves a file dialog to the script.
        NoSayer player;
        m_backend->setPlayer(&player);
        QCOMPARE(m_backend->saveFileName("t2", "", ""), std::nullopt);
        QCOMPARE(ticks, 2 + int(ScriptedBackend::DefaultHoldMs / 250));
        QCOMPARE(m_backend->saveDialogs.size(), 2);
        QCOMPARE(m_backend->saveDialogs[0].title, QStringLiteral("t"));
        QCOMPARE(m_backend->saveDialogs[0].suggested, QStringLiteral("s.csv"));
        QCOMPARE(m_backend->saveDialogs[0].filter, QStringLiteral("CSV (*.csv)"));
        m_backend->answerSaveFile(QStringLiteral("x"));
        m_backend->reset();
        QCOMPARE(m_backend->pendingSaveFileAnswers(), 0);
        QVERIFY(m_backend->saveDialogs.isEmpty());
    }

    // What one test left is gone for the next: the answers it did not use,
    // what was recorded, its player and its clocks. A timer that lives on
    // keeps the time to its next tick.
    void resetForgetsTheScriptAndRestartsTheClocks() {
        QList<qint64> at;
        auto timer = m_backend->createTimer(250, [&] { at << m_backend->monotonicMs(); });
        timer->setEnabled(true);
        NoSayer player;
        m_backend->setPlayer(&player);
        m_backend->messageBox("x", "y", MsgIcon::Question, MsgButtons::YesNo);
        m_backend->wait(1100);
        m_backend->answerBox(MsgAnswer::No);
        m_backend->answerInput(QStringLiteral("abc"));
        m_backend->onModal([](QWidget&) {});
        m_backend->setSystemClock(QDateTime(QDate(2020, 5, 5), QTime(8, 0)));
        QCOMPARE(at, QList<qint64>({250, 500, 750, 1000}));

        m_backend->reset();
        QCOMPARE(m_backend->monotonicMs(), qint64(0));
        QCOMPARE(m_backend->systemClock(), QDateTime(QDate(2001, 1, 1), QTime(12, 0)));
        QVERIFY(m_backend->boxes.isEmpty());
        QCOMPARE(m_backend->pendingBoxAnswers(), 0);
        QCOMPARE(m_backend->pendingModalActions(), 0);
        // Neither the script nor the player answers now: the first button,
        // after the default hold, and the timer's next tick 150 ms on.
        at.clear();
        QCOMPARE(m_backend->messageBox("x", "y", MsgIcon::Question, MsgButtons::YesNo),
                 MsgAnswer::Yes);
        QCOMPARE(at, QList<qint64>({150, 400, 650}));
        QCOMPARE(m_backend->inputBox("p", "t", ""), std::nullopt);
    }

    // A question acted on as it is answered: the answer falls due after its
    // hold inside whatever wait is innermost then, as a click is dispatched by
    // the innermost event loop; a box opened over the question holds it back
    // until that box is closed.
    void questionIsActedOnWhereItsAnswerFallsDue_data() {
        QTest::addColumn<qint64>("hold");
        QTest::addColumn<bool>("boxOverIt");
        QTest::addColumn<qint64>("actedAt");
        QTest::addColumn<bool>("insideTheTick");
        QTest::newRow("under a wait begun by a tick")
            << qint64(1000) << false << qint64(1000) << true;
        QTest::newRow("after the wait, had it ended sooner")
            << qint64(6000) << false << qint64(6000) << false;
        QTest::newRow("once the box over it is closed")
            << qint64(1000) << true << qint64(3250) << false;
        QTest::newRow("at once, for a hold of nothing") << qint64(0) << false << qint64(0) << false;
    }
    void questionIsActedOnWhereItsAnswerFallsDue() {
        QFETCH(qint64, hold);
        QFETCH(bool, boxOverIt);
        QFETCH(qint64, actedAt);
        QFETCH(bool, insideTheTick);
        bool inTick = false;
        int ticks = 0;
        auto timer = m_backend->createTimer(250, [&] {
            if (++ticks != 1)
                return;
            inTick = true;
            // The first tick types a message for five seconds, or shows a box.
            if (boxOverIt)
                m_backend->messageBox("Поздравляем", "Доцент", MsgIcon::Information,
                                      MsgButtons::Ok);
            else
                m_backend->wait(5000);
            inTick = false;
        });
        timer->setEnabled(true);
        m_backend->answerBox(MsgAnswer::No, hold);
        m_backend->answerBox(MsgAnswer::Ok, 3000);
        QList<std::pair<MsgAnswer, qint64>> acted;
        bool actedInTick = false;
        m_backend->askThenAct("Сохранить?", "Вопрос", MsgIcon::Question, [&](MsgAnswer answer) {
            acted.append({answer, m_backend->monotonicMs()});
            actedInTick = inTick;
        });
        QCOMPARE(acted, (QList<std::pair<MsgAnswer, qint64>>{{MsgAnswer::No, actedAt}}));
        QCOMPARE(actedInTick, insideTheTick);
        QCOMPARE(m_backend->boxes.first().buttons, MsgButtons::YesNo);
        QCOMPARE(m_backend->boxes.size(), boxOverIt ? 2 : 1);
        // Nothing of the question is left to fire in a later wait.
        m_backend->wait(10000);
        QCOMPARE(acted.size(), 1);
        if (!boxOverIt)
            m_backend->answerBox(MsgAnswer::Ok);
    }

private:
    ScriptedBackend* m_backend = nullptr;
};

QTEST_MAIN(TestScriptedBackend)
#include "test_scriptedBackend.moc"
