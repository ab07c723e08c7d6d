// The backend for tests: a virtual monotonic clock on which waits fire every
// timer tick that falls due, and boxes, windows and chances answered from a script.
#pragma once

#include "ui/ui.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

// Thrown where the real program would end at once.
struct ProgramExit {};

class ScriptedPlayer;

class ScriptedBackend : public UiBackend {
public:
    struct Box {
        QString text;
        QString title;
        MsgIcon icon;
        MsgButtons buttons;
        qint64 openedAt;
    };
    struct Input {
        QString prompt;
        QString title;
        QString initial;
    };
    struct SaveDialog {
        QString title;
        QString suggested;
        QString filter;
    };

    MsgAnswer messageBox(const QString& text, const QString& title, MsgIcon icon,
                         MsgButtons buttons) override;
    // The scripted answer falls due after its hold like a click: in whichever
    // wait is innermost then, once nothing opened after the question is still
    // open over it.
    void askThenAct(const QString& text, const QString& title, MsgIcon icon,
                    const std::function<void(MsgAnswer)>& act) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& initial) override;
    std::optional<QString> saveFileName(const QString& title, const QString& suggested,
                                        const QString& filter) override;
    // Opens no window: see ScriptedWindowBackend.
    void runModal(QWidget* window) override;
    void wait(qint64 ms) override;
    qint64 monotonicMs() const override { return m_now; }
    QDateTime systemClock() const override;
    std::unique_ptr<UiTimer> createTimer(int intervalMs, std::function<void()> onTick) override;
    [[noreturn]] void endProgram() override;

    // How long a player who was given no script looks at a box or a modal
    // window before closing it: a few ticks, so that ticks nest under every
    // box in every test, as they do in the real game.
    static constexpr qint64 DefaultHoldMs = 750;

    // The script. Each queue is answered in order. A box with no answer
    // queued is held for DefaultHoldMs and answered with its first button;
    // an input box with none is held as long and then cancelled.
    void answerBox(MsgAnswer answer, qint64 holdMs = 0, std::function<void()> whileOpen = {});
    void answerInput(std::optional<QString> text, qint64 holdMs = 0);
    // A save-file dialog with no answer queued is held as long as an input
    // box and then cancelled; the player never answers one.
    void answerSaveFile(std::optional<QString> path, qint64 holdMs = 0);
    // What the player does while the next modal window is open. The action
    // must close the window: one still open when it returns fails the test.
    // A window with nothing scripted is held for DefaultHoldMs and then
    // closed as with its title-bar button.
    void onModal(std::function<void(QWidget&)> action);
    void setSystemClock(const QDateTime& at) { m_systemClock = at; }
    // Whoever answers what the script leaves unanswered, in place of the
    // default hold; null for none. Not owned.
    void setPlayer(ScriptedPlayer* player) { m_player = player; }

    // Lets virtual time pass in the outer event loop.
    void advance(qint64 ms) { wait(ms); }

    // What the game showed.
    QList<Box> boxes;
    QList<Input> inputs;
    QList<SaveDialog> saveDialogs;
    QStringList modalsShown;
    int pendingBoxAnswers() const { return int(m_boxAnswers.size()); }
    int pendingModalActions() const { return int(m_modalActions.size()); }
    int pendingSaveFileAnswers() const { return int(m_saveFileAnswers.size()); }
    void clearRecords();
    // As the program starts: nothing recorded, nothing scripted, no player,
    // both clocks at their start. A timer still alive keeps the time to its
    // next tick.
    void reset();

protected:
    // Keeps a player from acting under a box: boxes and windows open, innermost last.
    struct OpenThing {
        bool isBox;
    };
    // Marks a box or a window open for as long as it is in scope.
    class Opened {
    public:
        Opened(ScriptedBackend& backend, bool isBox) : m_open(backend.m_open) {
            m_open.push_back({isBox});
        }
        ~Opened() { m_open.pop_back(); }
        Opened(const Opened&) = delete;
        Opened& operator=(const Opened&) = delete;

    private:
        std::vector<OpenThing>& m_open;
    };

    ScriptedPlayer* player() const { return m_player; }
    // The next scripted action on a modal window, or none.
    std::optional<std::function<void(QWidget&)>> takeModalAction();

private:
    struct TimerRecord;
    class Timer;
    struct BoxAnswer {
        MsgAnswer answer;
        qint64 holdMs;
        std::function<void()> whileOpen;
    };
    struct InputAnswer {
        std::optional<QString> text;
        qint64 holdMs;
    };

    // The next scripted answer, or the first button after the default hold.
    BoxAnswer takeBoxAnswer(MsgButtons buttons);

    // A question's answer waiting for its moment.
    struct DueAnswer {
        qint64 due;
        // The number of things open with the question innermost.
        size_t depth;
        std::function<void()> act;
        bool fired = false;
    };
    // The earliest answer that may be given by the target time, or none.
    std::shared_ptr<DueAnswer> nextAnswer(qint64 target) const;
    void give(const std::shared_ptr<DueAnswer>& answer);

    qint64 m_now = 0;
    ScriptedPlayer* m_player = nullptr;
    std::vector<OpenThing> m_open;
    static inline const QDateTime StartOfSystemClock = QDateTime(QDate(2001, 1, 1), QTime(12, 0));
    QDateTime m_systemClock = StartOfSystemClock;
    std::vector<std::shared_ptr<TimerRecord>> m_timers;
    std::deque<BoxAnswer> m_boxAnswers;
    std::deque<InputAnswer> m_inputAnswers;
    std::deque<InputAnswer> m_saveFileAnswers;
    std::deque<std::function<void(QWidget&)>> m_modalActions;
    std::vector<std::shared_ptr<DueAnswer>> m_dueAnswers;
};

// A player who is not given a script: answers every box, input box and modal
// window as it comes, and may act on the window on top while the game waits.
// Each answer may itself wait, so that ticks run under it.
class ScriptedPlayer {
public:
    virtual ~ScriptedPlayer() = default;
    virtual MsgAnswer answerBox(const ScriptedBackend::Box& box) = 0;
    virtual std::optional<QString> answerInput(const ScriptedBackend::Input& input) = 0;
    // Must leave the window hidden.
    virtual void playModal(QWidget& window) = 0;
    // Called as a wait begins and after each tick under it, unless a box is
    // the innermost thing open: the player can't reach any window then.
    virtual void duringWait() = 0;
};
