// A deterministic stand-in for the event loop, for tests that never sleep.
#include "ui/scriptedBackend.h"

#include "ui/language.h"

#include <algorithm>

// Runs the game's dialogs and timers on a virtual clock, m_now, which moves forward in wait()
// alone. A box records what it shows, marks itself open, then takes its answer from a queue, the
// player or a default. Scripted and default answers are held through wait(), which fires ticks and
// delayed answers in order of their due times. Those callbacks may open boxes and wait again, so
// the shared lists and m_now can change under any wait.
struct ScriptedBackend::TimerRecord {
    int interval = 0;
    bool enabled = false;
    bool alive = true;
    qint64 due = 0;
    std::function<void()> onTick;
};

class ScriptedBackend::Timer : public UiTimer {
public:
    Timer(ScriptedBackend& backend, std::shared_ptr<TimerRecord> record)
        : m_backend(backend), m_record(std::move(record)) {}
    // The record stays in m_timers until a wait ends or reset() runs; the flag stops its ticks
    // meanwhile.
    ~Timer() override { m_record->alive = false; }
    void setEnabled(bool enabled) override {
        // Enabling a running timer keeps its due time; enabling a stopped one starts a full
        // interval, so 100 ms enabled at 250 falls due at 350.
        if (enabled && !m_record->enabled)
            m_record->due = m_backend.m_now + m_record->interval;
        m_record->enabled = enabled;
    }
    bool isEnabled() const override { return m_record->enabled; }

private:
    ScriptedBackend& m_backend;
    std::shared_ptr<TimerRecord> m_record;
};

// Marks a box or a modal window as open for as long as it is in scope.
ScriptedBackend::BoxAnswer ScriptedBackend::takeBoxAnswer(MsgButtons buttons) {
    if (m_boxAnswers.empty())
        return {buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok, DefaultHoldMs, {}};
    BoxAnswer answer = std::move(m_boxAnswers.front());
    m_boxAnswers.pop_front();
    return answer;
}

MsgAnswer ScriptedBackend::messageBox(const QString& text, const QString& title, MsgIcon icon,
                                      MsgButtons buttons) {
    // What the player reads, in the language shown.
    boxes.append({ShownText(text), ShownText(title), icon, buttons, m_now});
    const Opened opened(*this, true);
    // A copy: boxes opened under this one's answer grow the record.
    if (m_boxAnswers.empty() && m_player)
        return m_player->answerBox(Box(boxes.back()));
    // Taken off the queue before whileOpen runs, so a box opened under this one gets the next
    // answer.
    const BoxAnswer answer = takeBoxAnswer(buttons);
    if (answer.whileOpen)
        answer.whileOpen();
    // Even a hold of 0 fires whatever is already due.
    wait(answer.holdMs);
    return answer.answer;
}

void ScriptedBackend::askThenAct(const QString& text, const QString& title, MsgIcon icon,
                                 const std::function<void(MsgAnswer)>& act) {
    boxes.append({ShownText(text), ShownText(title), icon, MsgButtons::YesNo, m_now});
    const Opened opened(*this, true);
    if (m_boxAnswers.empty() && m_player) {
        act(m_player->answerBox(Box(boxes.back())));
        return;
    }
    const BoxAnswer answer = takeBoxAnswer(MsgButtons::YesNo);
    // The depth counts the question itself, already in m_open. Asked at 200 with a hold of 750,
    // the answer falls due at 950.
    const auto due = std::make_shared<DueAnswer>(DueAnswer{
        m_now + answer.holdMs, m_open.size(), [act, given = answer.answer] { act(given); }});
    // Listed before whileOpen runs, so that a wait inside it can already give the answer.
    m_dueAnswers.push_back(due);
    // An answer not given when the question goes (the program ended under
    // it) must not fire later in a wait of some other question.
    struct Forget {
        std::vector<std::shared_ptr<DueAnswer>>& answers;
        const std::shared_ptr<DueAnswer>& answer;
        ~Forget() { std::erase(answers, answer); }
    } forget{m_dueAnswers, due};
    if (answer.whileOpen)
        answer.whileOpen();
    wait(answer.holdMs);
    // The flag keeps an answer already given during whileOpen or the wait from being given twice.
    if (!due->fired)
        give(due);
}

std::shared_ptr<ScriptedBackend::DueAnswer> ScriptedBackend::nextAnswer(qint64 target) const {
    std::shared_ptr<DueAnswer> next;
    // Of answers due at the same moment, the one listed first wins.
    for (const auto& answer : m_dueAnswers) {
        // Only the box on top can be answered.
        if (answer->depth == m_open.size() && answer->due <= target &&
            (!next || answer->due < next->due))
            next = answer;
    }
    return next;
}

void ScriptedBackend::give(const std::shared_ptr<DueAnswer>& answer) {
    // Marked and unlisted before acting, because the act may wait and that inner wait would
    // otherwise find the same answer again.
    answer->fired = true;
    std::erase(m_dueAnswers, answer);
    answer->act();
}

std::optional<QString> ScriptedBackend::inputBox(const QString& prompt, const QString& title,
                                                 const QString& initial) {
    inputs.append({ShownText(prompt), ShownText(title), initial});
    const Opened opened(*this, true);
    if (m_inputAnswers.empty() && m_player)
        return m_player->answerInput(Input(inputs.back()));
    if (m_inputAnswers.empty()) {
        wait(DefaultHoldMs);
        return std::nullopt;
    }
    InputAnswer answer = std::move(m_inputAnswers.front());
    m_inputAnswers.pop_front();
    wait(answer.holdMs);
    return answer.text;
}

std::optional<QString> ScriptedBackend::saveFileName(const QString& title, const QString& suggested,
                                                     const QString& filter) {
    saveDialogs.append({ShownText(title), suggested, filter});
    const Opened opened(*this, true);
    // Without a queued answer the dialog ends as cancelled, even when a player is set.
    InputAnswer answer{std::nullopt, DefaultHoldMs};
    if (!m_saveFileAnswers.empty()) {
        answer = std::move(m_saveFileAnswers.front());
        m_saveFileAnswers.pop_front();
    }
    wait(answer.holdMs);
    return answer.text;
}

void ScriptedBackend::runModal(QWidget* window) {
    // The rules' tests have no windows; a window that opens there is a rule
    // reaching past the view.
    (void)window;
    qFatal("A window was opened where the scripted backend has none");
}

void ScriptedBackend::wait(qint64 ms) {
    // A negative wait counts as 0. The target is fixed here, so time spent in nested waits counts
    // towards it.
    const qint64 target = m_now + std::max<qint64>(ms, 0);
    auto playerMayAct = [this] {
        if (m_player && (m_open.empty() || !m_open.back().isBox))
            m_player->duringWait();
    };
    playerMayAct();
    // Each round searches afresh, since a callback can create, stop or destroy timers.
    for (;;) {
        std::shared_ptr<TimerRecord> next;
        for (const auto& timer : m_timers) {
            if (timer->alive && timer->enabled && timer->due <= target &&
                (!next || timer->due < next->due))
                next = timer;
        }
        // A click comes before a tick of the same moment.
        if (const std::shared_ptr<DueAnswer> answer = nextAnswer(target);
            answer && (!next || answer->due <= next->due)) {
            // An answer held back by a box above it may be overdue, and the clock must not run
            // backwards.
            m_now = std::max(m_now, answer->due);
            give(answer);
            playerMayAct();
            continue;
        }
        if (!next)
            break;
        m_now = std::max(m_now, next->due);
        // Like Qt, a timer that fell behind skips the ticks it missed.
        next->due += next->interval;
        // With an interval of 100, a tick due at 300 but fired at 650 is next due at 750. This is
        // settled before the callback, so a nested wait does not repeat the tick.
        if (next->due <= m_now)
            next->due = m_now + next->interval;
        // The local pointer keeps the record, and so the running callback, alive if the tick
        // destroys its own timer.
        next->onTick();
        playerMayAct();
    }
    // A nested wait may have carried the clock past this target already.
    m_now = std::max(m_now, target);
    std::erase_if(m_timers, [](const auto& timer) { return !timer->alive; });
}

QDateTime ScriptedBackend::systemClock() const {
    // Virtual time is added to the time set: noon set reads 12:00:05 once m_now is 5000.
    return m_systemClock.addMSecs(m_now);
}

std::unique_ptr<UiTimer> ScriptedBackend::createTimer(int intervalMs,
                                                      std::function<void()> onTick) {
    auto record = std::make_shared<TimerRecord>();
    // An interval of 0 would never move the due time on, and wait() would loop forever.
    record->interval = std::max(intervalMs, 1);
    record->onTick = std::move(onTick);
    m_timers.push_back(record);
    return std::make_unique<Timer>(*this, record);
}

void ScriptedBackend::endProgram() {
    // Unwinding closes the open marks and drops unanswered questions on the way out.
    throw ProgramExit{};
}

void ScriptedBackend::answerBox(MsgAnswer answer, qint64 holdMs, std::function<void()> whileOpen) {
    m_boxAnswers.push_back({answer, holdMs, std::move(whileOpen)});
}

void ScriptedBackend::answerInput(std::optional<QString> text, qint64 holdMs) {
    m_inputAnswers.push_back({std::move(text), holdMs});
}

void ScriptedBackend::answerSaveFile(std::optional<QString> path, qint64 holdMs) {
    m_saveFileAnswers.push_back({std::move(path), holdMs});
}

void ScriptedBackend::onModal(std::function<void(QWidget&)> action) {
    m_modalActions.push_back(std::move(action));
}

void ScriptedBackend::clearRecords() {
    boxes.clear();
    inputs.clear();
    saveDialogs.clear();
    modalsShown.clear();
}

void ScriptedBackend::reset() {
    clearRecords();
    m_boxAnswers.clear();
    m_inputAnswers.clear();
    m_saveFileAnswers.clear();
    m_modalActions.clear();
    m_dueAnswers.clear();
    m_player = nullptr;
    m_systemClock = StartOfSystemClock;
    std::erase_if(m_timers, [](const auto& timer) { return !timer->alive; });
    // Must come before m_now is zeroed: a tick due at 1040 when the clock reads 1000 becomes due
    // at 40.
    for (const auto& timer : m_timers)
        timer->due -= m_now;
    m_now = 0;
}

std::optional<std::function<void(QWidget&)>> ScriptedBackend::takeModalAction() {
    if (m_modalActions.empty())
        return std::nullopt;
    auto action = std::move(m_modalActions.front());
    m_modalActions.pop_front();
    return action;
}
