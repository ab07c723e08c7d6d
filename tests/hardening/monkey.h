// A player who presses whatever is there: random clicks on the enabled
// controls of the window on top, keys, menu items, and random answers to every
// box, input box and modal window after a random number of ticks, so that
// ticks run nested under every wait. One seed gives one game, move for move.
#pragma once

#include "ui/scriptedBackend.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <random>

class QWidget;

// Where a run starts: a new game, or one of the saved games that reach deep
// states at once.
enum class MonkeyStart { NewGame, Family, FullComputer, Online };

struct MonkeyLimits {
    // Nested modal windows past this are a fault: each window opens only once.
    int modalDepth = 8;
    // Actions since the last return to the main window after which the player
    // stops playing and only leaves; and the time it then has to get back.
    int actionsBeforeLeaving = 300;
    qint64 leavingMs = 10 * 60 * 1000;
    // Wall-clock seconds without a single action or tick: the game hangs.
    int stallSeconds = 60;
};

class Monkey : public ScriptedPlayer {
public:
    Monkey(std::uint64_t seed, MonkeyStart start, QString saveFolder, MonkeyLimits limits = {});
    ~Monkey() override;
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays until `actions` actions are done; an ending of the program starts
    // it again. A fault ends the test process with the seed and the last actions.
    void play(int actions);

    // Every action and answer so far, hashed: two runs of one seed play the same game.
    QByteArray fingerprint() const;
    int restarts() const { return m_restarts; }
    int actionsDone() const { return m_done; }
    int errorBoxes() const { return m_errorBoxes; }
    // How often each modal window was opened, for the log.
    QString windowsSeen() const;

    // Reports the fault and ends the process.
    [[noreturn]] void fail(const QString& why) const;

    MsgAnswer answerBox(const ScriptedBackend::Box& box) override;
    std::optional<QString> answerInput(const ScriptedBackend::Input& input) override;
    void playModal(QWidget& window) override;
    void duringWait() override;

private:
    class Nesting;

    void startProgram();
    void mainWindowAction(bool mayPassTime);
    void windowAction(QWidget& window);
    void leaveWindow(QWidget& window, int attempt);
    void clickControl(QWidget& control);
    void typeKey(QWidget& target, const QString& text, int key);
    void passTime(qint64 ms);
    void check();
    void checkErrorBox(const ScriptedBackend::Box& box);
    void record(const QString& action);
    bool leaving() const;
    void countAction();

    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_rng)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    template <class T> const T& pick(const QList<T>& items) {
        return items[below(int(items.size()))];
    }

    std::uint64_t m_seed;
    MonkeyStart m_start;
    QString m_saveFolder;
    MonkeyLimits m_limits;
    std::mt19937_64 m_rng;

    int m_budget = 0;
    int m_done = 0;
    int m_restarts = 0;
    int m_errorBoxes = 0;
    int m_nesting = 0;
    int m_sinceTop = 0;
    bool m_leaving = false;
    qint64 m_leavingSince = 0;
    qint64 m_startMs = 0;
    bool m_cheated = false;
    std::deque<QString> m_trace;
    QMap<QString, int> m_windows;
    std::size_t m_hash = 0;
};
