// The game beside a bare Qt window of the same shape (a menu bar of five
// menus, 40 labels, a 250 ms timer that writes the time into one of them),
// every figure against the aim it has, in one run:
// - start to the first window painted: the game's name dialog, the bare window;
// - OK pressed to the main window painted, OK pressed a while after the name
//   dialog has been painted, as a player who types his name does;
// - start to the main window painted, the name typed the moment the dialog is
//   on the screen, beside the bare window's start;
// - the peak memory (VmHWM) of a stretch of play at the fastest game speed,
//   beside the bare window's over the same stretch;
// - the CPU time (user and system) per minute of a window minimised after its
//   start, the game running at its own speed; it needs a window manager to
//   minimise to (bench/underXvfb.sh gives it one);
// - the clock on the scripted backend, ticks per second, against a bare loop
//   that does its own date arithmetic and formatting of the same text;
// - the memory over a century of play on the scripted backend's clock, the
//   whole game with its windows: what the resident memory grows by from decade
//   to decade beyond what the chronicle itself holds, which is the one record
//   that grows with the years by design;
// - the instructions of one tick, timer, label and repaint included, counted
//   by callgrind tick by tick over the first ticks (after a few to warm up)
//   and over steady ticks (after the new digits have all been drawn once).
//
// Then the game's own program beside floor-design, the least a bare Qt
// program does to show the game's pixels (its pictures, fonts, texts and
// places), both started as a player starts them and driven alike by the
// preload shim that comes with it:
// - start to the name dialog's first drawing, and start to the main window's
//   with the name typed at once, each timed twice: by waitpaint, the X
//   server's stopwatch, which no order of a program's own timers can move,
//   and by the shim's milestone of the window's first paint;
// - OK pressed to the main window's first frame, the name typed a while after
//   the dialog's, floor-design building its main window ahead as the game does;
// - the peak memory of a stretch of play at the fastest speed;
// - the instructions from the start to the main window, counted by callgrind.
// They need floor-design, the shim and waitpaint built into the build tree
// (configure with -DQUILLMORET_FLOOR_DIR=the folder of their sources) and an
// X display without a window manager (bench/underXvfb.sh gives one beside the
// display with a window manager that the minimised figure needs).
//
// Every figure is measured several times, game and bare (or floor-design) paired: the start-up
// figures in rounds of whole processes one after another, which side goes
// first alternating from round to round; the memory and minimised figures in
// pairs of processes that run at the same time; the clock in alternating
// rounds inside one process; the ticks tick by tick. A figure prints the
// median, lowest, quartiles and highest of each side and of the pairs' own
// ratios (game over the other), and the aim is checked on the median of those
// ratios, or on the game's own median where there is no other side.
//
// Exit status: 1 when some figure misses its aim by more than its spread,
// that is when its median lies beyond the aim by more than half the
// interquartile range (upper quartile - lower quartile) / 2 of the same
// samples; a miss within that is the machine's noise and is reported, not
// failed. The quartiles, not the lowest and highest, because one round that
// the loaded machine stalled widens the range as far as it likes, and more
// rounds only find wilder ones. Otherwise 2 when some figure could not be
// measured (no valgrind, no window manager, no floor-design), else 0.
//
// Usage: quillmoret_bench [ROUNDS [SECONDS]]
//   ROUNDS: paired rounds of the start-up figures and of the clock (41);
//   SECONDS: the stretch of play and of the minimised window (60).
#include "benchGame.h"
#include "chronicle/chronicle.h"
#include "computer/rating.h"
#include "core/clock.h"
#include "core/dateText.h"
#include "core/frmMain.h"
#include "core/frmPlayerName.h"
#include "core/gameState.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "core/startUp.h"
#include "events/events.h"
#include "places/jobs.h"
#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/scriptedBackend.h"
#include "wiring.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

// Counting a tick's instructions needs valgrind's client header; without it
// the benchmark still builds, measures the rest and says why the count is missing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUILLMORET_CALLGRIND 1
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS
#define QUILLMORET_CALLGRIND 0
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <optional>
#include <sched.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int DefaultRounds = 41;
constexpr int DefaultSeconds = 60;
// Pairs of the memory and the minimised figures; they all run at once.
constexpr int LongPairs = 5;
// How long after the name dialog has been painted the typing player presses OK.
constexpr int TypingMs = 400;
// The ticks counted: CountedTicks after the first FirstTicksFrom, and as many
// after the first SteadyTicksFrom, when the time label has drawn every digit.
constexpr int FirstTicksFrom = 8;
constexpr int SteadyTicksFrom = 60;
constexpr int CountedTicks = 20;
// A minimised window settles (unmapped, its last events handled) before its
// CPU time is read; a window manager that has not minimised it by the limit
// is taken for none.
constexpr int SettleMs = 1000;
constexpr int MinimiseLimitMs = 5000;
constexpr int ClockYears = 5;
// The length of the life whose memory is followed, in game years.
constexpr int CenturyYears = 100;
// Flat: what a decade adds beyond the chronicle is within malloc's own slack.
constexpr double CenturyGrowthKiB = 64;
constexpr qint64 TicksPerYear = 365 * 48;
constexpr int BareMinutesPerTick = 30;
// The name the player types, and the titles of the windows it is typed into
// and that it opens.
constexpr char PlayerName[] = "Бенчмарк";
constexpr char NameDialogTitle[] = "Имя игрока";
const std::string MainTitle = std::string("Tarnovel Quillmoret 1.5 - ") + PlayerName;

constexpr qint16 fastestSpeed() {
    qint16 fastest = 0;
    for (const SpeedRow& row : GameSpeeds)
        fastest = std::max(fastest, row.minutesPerTick);
    return fastest;
}

const char16_t* const BareMonths[] = {u"января",   u"февраля", u"марта",  u"апреля",
                                      u"мая",      u"июня",    u"июля",   u"августа",
                                      u"сентября", u"октября", u"ноября", u"декабря"};

// The bare side's clock, as a bare Qt program writes it: thirty minutes a
// tick, and the game's text of the time made with Qt's own formatting.
struct BareClock {
    QDate date = QDate(2001, 1, 1);
    QTime time = QTime(0, 0);
    QString advance() {
        time = time.addSecs(BareMinutesPerTick * 60);
        if (time == QTime(0, 0))
            date = date.addDays(1);
        return QStringLiteral("%1 %2 %3 г. - %4")
            .arg(QString::number(date.day()), QString::fromUtf16(BareMonths[date.month() - 1]),
                 QString::number(date.year()), time.toString(QStringLiteral("hh:mm")));
    }
};

// The bare program's window: what the game's main window is made of, with
// nothing of the game behind it.
class BareWindow : public QMainWindow {
public:
    BareWindow() {
        setWindowTitle(QStringLiteral("Bare"));
        auto* client = new QWidget(this);
        client->setFixedSize(434, 465);
        setCentralWidget(client);
        for (int i = 0; i < 40; ++i) {
            auto* label = new QLabel(QStringLiteral("Метка %1").arg(i), client);
            label->setGeometry(8 + (i % 2) * 216, 8 + (i / 2) * 22, 200, 17);
            m_labels.push_back(label);
        }
        const char16_t* const menus[][9] = {
            {u"Файл", u"Новая игра", u"Сохранить игру...", u"Загрузить игру...", u"Выход"},
            {u"Игра", u"Апгрейд компьютера", u"Установка ПО", u"Развлечения", u"Больница",
             u"Магазин", u"Центр занятости", u"Школа", u"Выход в свет"},
            {u"Уровень игры", u"Сложный", u"Нормальный", u"Простой"},
            {u"Скорость игры", u"Быстрый", u"Нормальный", u"Медленный"},
            {u"Справка", u"Справка", u"Лицензионное соглашение", u"О программе..."},
        };
        for (const auto& items : menus) {
            QMenu* menu = menuBar()->addMenu(QString::fromUtf16(items[0]));
            for (int i = 1; i < 9 && items[i]; ++i)
                menu->addAction(QString::fromUtf16(items[i]));
        }
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start(250);
    }
    std::function<void()> onTick;

private:
    void tick() {
        const QString text = m_clock.advance();
        if (onTick)
            onTick();
        m_labels.front()->setText(text);
    }

    std::vector<QLabel*> m_labels;
    QTimer m_timer;
    BareClock m_clock;
};

// Runs `then` from the event queue once a widget of the window that `isTarget`
// picks has been painted, so after that paint has gone to the screen. A
// measurement goes ahead of whatever the paint's handlers queued, so that
// their work is not counted in it; a player's answer comes behind it, as a
// key press does.
class FirstPaint : public QObject {
public:
    enum class Turn { AheadOfQueue, BehindQueue };
    FirstPaint(std::function<bool(QWidget*)> isTarget, Turn turn,
               std::function<void(QWidget*)> then)
        : QObject(qApp), m_isTarget(std::move(isTarget)), m_turn(turn), m_then(std::move(then)) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
            m_isTarget(static_cast<QWidget*>(watched)->window())) {
            m_painted = true;
            m_window = static_cast<QWidget*>(watched)->window();
            QCoreApplication::postEvent(this, new QEvent(QEvent::User),
                                        m_turn == Turn::AheadOfQueue ? Qt::HighEventPriority
                                                                     : Qt::NormalEventPriority);
        }
        return false;
    }
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        qApp->removeEventFilter(this);
        m_then(m_window);
        return true;
    }

private:
    std::function<bool(QWidget*)> m_isTarget;
    Turn m_turn;
    std::function<void(QWidget*)> m_then;
    bool m_painted = false;
    QPointer<QWidget> m_window;
};

[[noreturn]] void reportAndEnd(const char* line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
    _exit(0);
}

// A figure of this process's memory, in KiB, from the kernel's own account.
long statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + field.size(), nullptr, 10);
    return 0;
}

// This process's peak resident memory.
long peakKiB() {
    return statusKiB("VmHWM:");
}

// User and system time of every thread of this process, in milliseconds.
double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Callgrind dumps one tick at a time: each dump holds what was counted since
// the last one, from one tick to the next.
void countTick() {
    static int ticks = 0;
    ++ticks;
    for (const int from : {FirstTicksFrom, SteadyTicksFrom}) {
        if (ticks == from) {
            CALLGRIND_ZERO_STATS;
            CALLGRIND_TOGGLE_COLLECT;
        } else if (ticks > from && ticks <= from + CountedTicks) {
            CALLGRIND_DUMP_STATS;
            if (ticks == from + CountedTicks)
                CALLGRIND_TOGGLE_COLLECT;
        }
    }
    if (ticks == SteadyTicksFrom + CountedTicks)
        reportAndEnd("ticked\n");
}

// How the player answers the name dialog: not at all, the moment it is on
// the screen, or TypingMs after it was painted.
enum class Answer { Never, AtOnce, Typing };

QElapsedTimer& sinceOk() {
    static QElapsedTimer timer;
    return timer;
}

void pressOk() {
    frmPlayerName& dialog = Form<frmPlayerName>();
    qobject_cast<QLineEdit*>(dialog.controls().find("Text1"))
        ->setText(QString::fromUtf8(PlayerName));
    sinceOk().start();
    qobject_cast<QPushButton*>(dialog.controls().find("Command1"))->click();
}

// The game as the player starts it, up to its event loop; `atMain` runs once
// the main window, shown, has been painted. Without an answer the program
// ends at the name dialog's first paint.
void prepareGame(Answer answer, std::function<void(QWidget*)> atMain) {
    SetUpApplication();
    WireGame();
    new FirstPaint([](QWidget* window) { return dynamic_cast<frmPlayerName*>(window) != nullptr; },
                   answer == Answer::AtOnce ? FirstPaint::Turn::BehindQueue
                                            : FirstPaint::Turn::AheadOfQueue,
                   [answer](QWidget*) {
                       if (answer == Answer::Never)
                           reportAndEnd("painted\n");
                       else if (answer == Answer::AtOnce)
                           pressOk();
                       else
                           QTimer::singleShot(TypingMs, qApp, pressOk);
                   });
    // The main window may be drawn before it is shown; only its showing counts.
    if (atMain)
        new FirstPaint(
            [](QWidget* window) { return dynamic_cast<frmMain*>(window) && window->isVisible(); },
            FirstPaint::Turn::AheadOfQueue, std::move(atMain));
}

int playGame() {
    Main();
    return QApplication::exec();
}

int runStart(const std::string& side) {
    if (side == "bare") {
        BareWindow window;
        new FirstPaint([&](QWidget* shown) { return shown == &window; },
                       FirstPaint::Turn::AheadOfQueue, [](QWidget*) { reportAndEnd("painted\n"); });
        window.show();
        return QApplication::exec();
    }
    if (side == "dialog")
        prepareGame(Answer::Never, nullptr);
    else
        prepareGame(Answer::AtOnce, [](QWidget*) { reportAndEnd("painted\n"); });
    return playGame();
}

int runOkToMain() {
    prepareGame(Answer::Typing, [](QWidget*) {
        char line[64];
        std::snprintf(line, sizeof line, "painted %.3f\n", double(sinceOk().nsecsElapsed()) / 1e6);
        reportAndEnd(line);
    });
    return playGame();
}

int runTicks(bool game) {
    if (!game) {
        BareWindow window;
        window.onTick = countTick;
        window.show();
        return QApplication::exec();
    }
    prepareGame(Answer::AtOnce, nullptr);
    // The rating is asked once in every tick.
    TickHooks().rating = [] {
        countTick();
        return ComputerRating();
    };
    return playGame();
}

// A stretch of play from the program's start; the fastest speed packs the
// most game into it.
int runPlay(bool game, int seconds) {
    QTimer::singleShot(seconds * 1000, qApp, [] {
        char line[64];
        std::snprintf(line, sizeof line, "peak %ld\n", peakKiB());
        reportAndEnd(line);
    });
    if (!game) {
        BareWindow window;
        window.show();
        return QApplication::exec();
    }
    prepareGame(Answer::AtOnce, [](QWidget*) { SetGameSpeed(fastestSpeed()); });
    return playGame();
}

// Minimises the window, as the task bar does, and reads the CPU time spent
// over `seconds` once the window manager has taken it off the screen.
void measureMinimised(QWidget* window, int seconds) {
    QPointer<QWidget> watched = window;
    window->showMinimized();
    auto* poll = new QTimer(qApp);
    QElapsedTimer since;
    since.start();
    QObject::connect(poll, &QTimer::timeout, qApp, [=] {
        const bool off =
            watched && watched->windowHandle() && !watched->windowHandle()->isExposed();
        if (!off) {
            if (since.elapsed() > MinimiseLimitMs)
                reportAndEnd("not minimised\n");
            return;
        }
        poll->stop();
        QTimer::singleShot(SettleMs, qApp, [=] {
            const double from = cpuMs();
            QTimer::singleShot(seconds * 1000, qApp, [=] {
                if (!watched || watched->windowHandle()->isExposed())
                    reportAndEnd("restored\n");
                char line[64];
                std::snprintf(line, sizeof line, "cpu %.3f\n", (cpuMs() - from) * 60 / seconds);
                reportAndEnd(line);
            });
        });
    });
    poll->start(50);
}

int runMinimised(bool game, int seconds) {
    if (!game) {
        BareWindow window;
        new FirstPaint([&](QWidget* shown) { return shown == &window; },
                       FirstPaint::Turn::AheadOfQueue,
                       [seconds](QWidget* shown) { measureMinimised(shown, seconds); });
        window.show();
        return QApplication::exec();
    }
    prepareGame(Answer::AtOnce, [seconds](QWidget* main) { measureMinimised(main, seconds); });
    return playGame();
}

double bareLoop(qint64 ticks) {
    QLabel label;
    label.resize(400, 20);
    label.show();
    BareClock clock;
    QElapsedTimer timer;
    timer.start();
    for (qint64 i = 0; i < ticks; ++i)
        label.setText(clock.advance());
    return double(ticks) / (double(timer.nsecsElapsed()) / 1e9);
}

double gameClock(ScriptedBackend& backend, qint64 ticks) {
    QElapsedTimer timer;
    timer.start();
    backend.advance(ticks * 250);
    return double(ticks) / (double(timer.nsecsElapsed()) / 1e9);
}

// Ticks per second of the game's clock and of the bare loop, a line a round,
// which side goes first alternating.
int runClock(int rounds) {
    // Both sides write the same text, or the race is not the same race.
    BareClock check;
    for (int i = 0; i < 3 * 48; ++i) {
        const QString bare = check.advance();
        if (bare != GameTimeText(check.date, check.time)) {
            std::fprintf(stderr, "the bare clock writes %s where the game writes %s\n",
                         qPrintable(bare), qPrintable(GameTimeText(check.date, check.time)));
            return 1;
        }
    }
    ScriptedBackend& backend = StartBenchGame(QStringLiteral("Бенчмарк"));
    if (Game().GameSpeed != BareMinutesPerTick) {
        std::fprintf(stderr, "the game's clock runs at %d minutes a tick, the bare one at %d\n",
                     Game().GameSpeed, BareMinutesPerTick);
        return 1;
    }
    // The clock alone: the events of the hours, days, months and years would
    // measure the life of the game, and end it.
    TickHooks().hourly = [] {};
    TickHooks().daily = [] {};
    TickHooks().lifeEvents = [](Bool16) {};
    TickHooks().yearly = [] {};
    const qint64 ticks = ClockYears * TicksPerYear;
    for (int round = 0; round < rounds; ++round) {
        double game = 0, bare = 0;
        if (round % 2 == 0) {
            game = gameClock(backend, ticks);
            bare = bareLoop(ticks);
        } else {
            bare = bareLoop(ticks);
            game = gameClock(backend, ticks);
        }
        std::printf("%.0f %.0f\n", game, bare);
    }
    return 0;
}

// A century of play on the scripted backend's clock: the whole game, its
// windows and the days' events included, the player kept alive and in work
// each morning, as a long life would be; every box answered and every window
// closed as the script's defaults do, and what the backend recorded of them
// let go each year. Prints, after each decade, the years played, the resident
// memory and the chronicle's own share of it, in KiB.
int runCentury() {
    ScriptedBackend& backend = StartBenchGame(QStringLiteral("Долгожитель"));
    View().stopClock();
    SetWork(8);
    SetGameSpeed(fastestSpeed());
    TickHooks().daily = [] {
        SetEatLevel(200);
        SetHappy(200);
        SetHealth(200);
        SetMoney(Game().Money + 50);
        if (Game().Work == 0)
            SetWork(8);
        DailyEvents();
        // The windows are drawn and what was let go is deleted, once a day.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    TickHooks().yearly = [&backend] {
        YearlyEvents();
        backend.clearRecords();
    };
    const quint64 generation = GameGeneration();
    View().startClock();
    const QDate start = Game().GameDate;
    // The clock ticks every 250 ms.
    const qint64 msPerYear = qint64(365) * 24 * 60 / fastestSpeed() * 250;
    for (int decade = 1; decade <= CenturyYears / 10; ++decade) {
        backend.advance(10 * msPerYear);
        if (GameGeneration() != generation) {
            std::printf("the life ended in %d\n", Game().GameDate.year());
            return 1;
        }
        std::printf("%d %ld %lld\n", Game().GameDate.year() - start.year(), statusKiB("VmRSS:"),
                    ChronicleMemoryBytes() / 1024);
        std::fflush(stdout);
    }
    return 0;
}

// ---- The driver: runs the sides as whole processes and judges the figures.

// Another program running, its output read from a pipe.
struct Running {
    pid_t pid = -1;
    int out = -1;
    QElapsedTimer clock;
};

// What a run of another program printed, the milliseconds from its start to
// its first line, and its peak resident memory in KiB as the kernel counted it.
struct Child {
    std::string output;
    double firstLineMs = 0;
    long peakKiB = 0;
    bool ok = false;
};

// Whether a child's standard error is read with its output or thrown away.
enum class Errors { Discard, Read };

// This program's environment with the NAME=VALUE entries of `extra` over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('=') + 1);
        if (std::none_of(extra.begin(), extra.end(),
                         [&](const std::string& set) { return set.rfind(name, 0) == 0; }))
            result.push_back(variable);
    }
    result.insert(result.end(), extra.begin(), extra.end());
    return result;
}

std::vector<char*> pointersTo(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& string : strings)
        pointers.push_back(const_cast<char*>(string.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

Running startChild(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {},
                   Errors errors = Errors::Discard) {
    Running running;
    int out[2];
    // Close-on-exec: a child started later must not hold this one's pipe
    // open, or reading it would wait for that other child's end too.
    if (pipe2(out, O_CLOEXEC) != 0)
        return running;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (errors == Errors::Read)
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::vector<std::string> variables = environmentWith(environment);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(variables);
    running.clock.start();
    const int spawned =
        posix_spawnp(&running.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        running.pid = -1;
        return running;
    }
    running.out = out[0];
    return running;
}

Child finishChild(Running& running) {
    Child child;
    if (running.pid < 0)
        return child;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(running.out, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        const bool first = child.output.find('\n') == std::string::npos;
        child.output.append(buffer, std::size_t(got));
        if (first && child.output.find('\n') != std::string::npos)
            child.firstLineMs = double(running.clock.nsecsElapsed()) / 1e6;
    }
    close(running.out);
    int status = 0;
    rusage usage{};
    while (wait4(running.pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    child.peakKiB = usage.ru_maxrss;
    child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return child;
}

Child runChild(const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {}, Errors errors = Errors::Discard) {
    Running running = startChild(arguments, environment, errors);
    return finishChild(running);
}

std::string selfPath() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, std::size_t(length)) : std::string("quillmoret_bench");
}

// The samples of one side, or of the pairs' ratios.
struct Spread {
    double low = 0, lowerQuartile = 0, median = 0, upperQuartile = 0, high = 0;
};

// Quantiles between neighbouring samples, so that a few samples still have them.
Spread spreadOf(std::vector<double> values) {
    Spread spread;
    if (values.empty())
        return spread;
    std::sort(values.begin(), values.end());
    auto quantile = [&](double fraction) {
        const double at = fraction * double(values.size() - 1);
        const std::size_t below = std::size_t(at);
        const std::size_t above = std::min(below + 1, values.size() - 1);
        return values[below] + (at - double(below)) * (values[above] - values[below]);
    };
    spread = {values.front(), quantile(0.25), quantile(0.5), quantile(0.75), values.back()};
    return spread;
}

enum class Verdict { Met, MissedWithinSpread, Missed, NotMeasured };

struct Figure {
    std::string title;
    // The samples' unit as printed: value / scale with that many decimals.
    const char* unit = "ms";
    double scale = 1;
    int decimals = 1;
    bool atMost = true;
    double aim = 1;
    // The side the game is paired with, as printed; its samples are paired
    // with the game's by index. With none the aim is on the game's own value.
    const char* against = "bare";
    std::vector<double> game{}, other{};
    // Why the figure has no samples.
    std::string notMeasured{};
};

std::vector<double> ratios(const Figure& figure) {
    std::vector<double> result;
    for (std::size_t i = 0; i < std::min(figure.game.size(), figure.other.size()); ++i)
        if (figure.other[i] > 0)
            result.push_back(figure.game[i] / figure.other[i]);
    return result;
}

void printSpread(const char* side, const Spread& spread, double scale, int decimals,
                 const char* unit) {
    const bool ratio = std::string(unit) == "x";
    auto number = [&](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*f%s", decimals, value / scale, ratio ? "x" : "");
        return std::string(text);
    };
    std::printf("    %-6s %10s %-4s lowest %9s   quartiles %9s to %9s   highest %9s\n", side,
                number(spread.median).c_str(), ratio ? "" : unit, number(spread.low).c_str(),
                number(spread.lowerQuartile).c_str(), number(spread.upperQuartile).c_str(),
                number(spread.high).c_str());
}

Verdict judge(const Figure& figure) {
    std::printf("%s\n", figure.title.c_str());
    if (!figure.notMeasured.empty() || figure.game.empty()) {
        std::printf("    not measured: %s\n\n", figure.notMeasured.c_str());
        return Verdict::NotMeasured;
    }
    const bool paired = !figure.other.empty();
    printSpread("game", spreadOf(figure.game), figure.scale, figure.decimals, figure.unit);
    const char* unit = "x";
    double scale = 1;
    std::vector<double> checked = figure.game;
    if (paired) {
        printSpread(figure.against, spreadOf(figure.other), figure.scale, figure.decimals,
                    figure.unit);
        checked = ratios(figure);
        printSpread("ratio", spreadOf(checked), 1, 2, "x");
    } else {
        unit = figure.unit;
        scale = figure.scale;
    }
    const Spread spread = spreadOf(checked);
    const double miss = (figure.atMost ? spread.median - figure.aim : figure.aim - spread.median);
    const double halfSpread = (spread.upperQuartile - spread.lowerQuartile) / 2;
    const int decimals = paired ? 2 : figure.decimals;
    std::printf("    aim    %s %.*f%s%s: ", figure.atMost ? "at most" : "at least", decimals,
                figure.aim / scale, paired ? "" : " ", unit);
    Verdict verdict = Verdict::Met;
    if (miss <= 0) {
        std::printf("met\n\n");
    } else {
        verdict = miss <= halfSpread ? Verdict::MissedWithinSpread : Verdict::Missed;
        std::printf("%s by %.*f, %s half its interquartile range (%.*f)\n\n",
                    verdict == Verdict::Missed ? "MISSED" : "missed", decimals + 1, miss / scale,
                    verdict == Verdict::Missed ? "beyond" : "within", decimals + 1,
                    halfSpread / scale);
    }
    return verdict;
}

// The instructions that callgrind counted into one file of its output, or
// nothing when the file holds no total.
std::optional<double> callgrindTotal(const std::string& file) {
    std::ifstream dump(file);
    for (std::string line; std::getline(dump, line);)
        if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
            return std::strtod(line.c_str() + line.find(':') + 1, nullptr);
    return std::nullopt;
}

// A file of our own for callgrind to write, or empty.
std::string temporaryFile() {
    char file[] = "/tmp/quillmoret-callgrind-XXXXXX";
    const int fd = mkstemp(file);
    if (fd < 0)
        return {};
    close(fd);
    return file;
}

// The instructions of each tick that callgrind dumped, in the order counted.
struct TickCount {
    Running running;
    std::string file;
};

TickCount startTickCount(const std::string& self, const char* side) {
    TickCount count;
    count.file = temporaryFile();
    if (count.file.empty())
        return count;
    count.running = startChild({"valgrind", "--tool=callgrind", "--collect-atstart=no",
                                "--callgrind-out-file=" + count.file, self, "--ticks", side});
    return count;
}

std::vector<double> finishTickCount(TickCount& count) {
    if (count.file.empty())
        return {};
    const Child child = finishChild(count.running);
    std::vector<double> ticks;
    // A dump after the first is written to the file's name and its number;
    // one more may follow at the program's end.
    for (int part = 1; part <= 2 * CountedTicks + 1; ++part) {
        const std::string name = count.file + "." + std::to_string(part);
        if (const auto total = callgrindTotal(name))
            ticks.push_back(*total);
        std::remove(name.c_str());
    }
    std::remove(count.file.c_str());
    if (!child.ok || child.output.find("ticked") == std::string::npos ||
        ticks.size() < std::size_t(2 * CountedTicks))
        return {};
    ticks.resize(2 * CountedTicks);
    return ticks;
}

std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// A child's line "WORD NUMBER", or nothing.
std::optional<double> valueAfter(const Child& child, const std::string& word) {
    if (!child.ok || child.output.rfind(word + " ", 0) != 0)
        return std::nullopt;
    return std::strtod(child.output.c_str() + word.size() + 1, nullptr);
}

bool haveValgrind() {
    return std::system("valgrind --version >/dev/null 2>&1") == 0;
}

// ---- Against the design's own floor: the game's own program beside
// floor-design, the least a bare Qt program does to show the same pixels,
// both started as a player starts them and driven alike by the preload shim.

enum class Side { Game, Design };

// The programs of the pairs, and the display they run on.
struct FloorPrograms {
    std::string game, design, resources, shim, qtShim, waitpaint;
    // The X server's stopwatch sees a window's own drawing only where no
    // window manager has taken the window into a frame of its own, so the
    // pairs run on a display without one where there is one to spare.
    std::string display;
    // Why the pairs cannot run, or empty.
    std::string missing;
};

FloorPrograms findFloorPrograms([[maybe_unused]] const std::string& self) {
    FloorPrograms programs;
#ifdef QUILLMORET_FLOOR_BUILD
    const std::string floor = QUILLMORET_FLOOR_BUILD;
    programs.game = self.substr(0, self.rfind('/') + 1) + "quillmoret";
    programs.design = floor + "/floor-design";
    programs.resources = QUILLMORET_RESOURCES;
    programs.shim = floor + "/benchshim.so";
    programs.qtShim = floor + "/benchshim-qt.so";
    programs.waitpaint = floor + "/waitpaint";
    for (const std::string* path :
         {&programs.game, &programs.design, &programs.waitpaint, &programs.shim, &programs.qtShim})
        if (access(path->c_str(), R_OK) != 0)
            programs.missing = *path + " is missing (build quillmoret_bench again; waitpaint "
                                       "needs libxdamage-dev)";
#else
    programs.missing = "built without floor-design (configure with "
                       "-DQUILLMORET_FLOOR_DIR=the folder of its sources)";
#endif
    const char* plain = std::getenv("QUILLMORET_BENCH_PLAIN_DISPLAY");
    const char* display = std::getenv("DISPLAY");
    programs.display = plain && *plain ? plain : display ? display : "";
    if (programs.missing.empty() && programs.display.empty())
        programs.missing = "no X display, which the X server's stopwatch needs, without a "
                           "window manager (bench/underXvfb.sh gives one)";
    return programs;
}

const char* nameOf(Side side) {
    return side == Side::Game ? "the game" : "floor-design";
}

// The program of a side with its arguments; `ahead` has floor-design build
// its main window unseen while the name dialog waits, as the game does.
std::vector<std::string> commandOf(const FloorPrograms& programs, Side side, bool ahead = false) {
    if (side == Side::Game)
        return {programs.game};
    std::vector<std::string> command{programs.design, "--resources", programs.resources};
    if (ahead)
        command.push_back("--main-ahead");
    return command;
}

// The variables of a start on the pairs' display, `variables` among them.
std::vector<std::string> onDisplay(const FloorPrograms& programs,
                                   std::vector<std::string> variables) {
    variables.push_back("DISPLAY=" + programs.display);
    variables.push_back("QT_QPA_PLATFORM=xcb");
    return variables;
}

// ... with the shim preloaded and printing its milestones, counted from this
// moment, just before the start.
std::vector<std::string> shimTimed(const FloorPrograms& programs,
                                   std::vector<std::string> variables) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    variables.push_back("LD_PRELOAD=" + programs.shim);
    variables.push_back("BENCH_TIMINGS=1");
    variables.push_back("BENCH_T0_NS=" +
                        std::to_string(qint64(now.tv_sec) * 1000000000 + now.tv_nsec));
    return onDisplay(programs, std::move(variables));
}

const std::string PlayerNameVariable = std::string("BENCH_TYPE_NAME=") + PlayerName;

// The fastest speed's item: the game's menus mark the letter of each
// keyboard accelerator, floor-design's show the same texts without.
std::string fastestMenuItem(Side side) {
    return side == Side::Game ? "С&корость игры/&Быстрый" : "Скорость игры/Быстрый";
}

// The milliseconds of the shim's first milestone whose text begins with
// `text` ("bench   12.34 ms  first paint of '...'"), or nothing.
std::optional<double> milestone(const std::string& output, const std::string& text) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t ms = line.find(" ms  ");
        if (line.rfind("bench ", 0) == 0 && ms != std::string::npos &&
            line.compare(ms + 5, text.size(), text) == 0)
            return std::strtod(line.c_str() + 6, nullptr);
    }
    return std::nullopt;
}

// waitpaint's own line, "MAP_MS PAINT_MS": the milliseconds from the start to
// the first drawing into the window.
std::optional<double> serverPaint(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        double map = 0, paint = 0;
        int used = 0;
        if (std::sscanf(line.c_str(), "%lf %lf%n", &map, &paint, &used) == 2 &&
            std::size_t(used) == line.size())
            return paint;
    }
    return std::nullopt;
}

// One start of a side up to the first drawing into the window whose title
// begins with `title`, by the X server's stopwatch.
std::optional<double> timeServerPaint(const FloorPrograms& programs, Side side,
                                      const std::string& title,
                                      const std::vector<std::string>& variables) {
    // The shim goes into the side alone: the stopwatch has no toolkit to bind
    // it to.
    std::vector<std::string> command{programs.waitpaint, title, "env",
                                     "LD_PRELOAD=" + programs.shim};
    for (std::string& argument : commandOf(programs, side))
        command.push_back(std::move(argument));
    const Child child = runChild(command, onDisplay(programs, variables));
    const auto paint = serverPaint(child.output);
    return child.ok ? paint : std::nullopt;
}

// The same start by the shim's milestone of that window's first paint. The
// stopwatch's own start cannot be told to the shim, so this is a start of
// its own, the side started directly.
std::optional<double> timeShimPaint(const FloorPrograms& programs, Side side,
                                    const std::string& title,
                                    const std::vector<std::string>& variables) {
    const Child child =
        runChild(commandOf(programs, side), shimTimed(programs, variables), Errors::Read);
    const auto paint = milestone(child.output, "first paint of '" + title);
    return child.ok ? paint : std::nullopt;
}

// OK pressed TypingMs after the name dialog's first frame, to the main
// window's first frame done, by the shim's milestones.
std::optional<double> timeOkToMain(const FloorPrograms& programs, Side side) {
    const Child child = runChild(
        commandOf(programs, side, true),
        shimTimed(programs, {PlayerNameVariable, "BENCH_TYPE_DELAY_MS=" + std::to_string(TypingMs),
                             "BENCH_FIRST_PAINT_EXIT=main"}),
        Errors::Read);
    const auto typed = milestone(child.output, "typed a name");
    const auto shown = milestone(child.output, "first frame of '" + MainTitle + "' done");
    if (!child.ok || !typed || !shown)
        return std::nullopt;
    return *shown - *typed;
}

Running startPlay(const FloorPrograms& programs, Side side, int seconds) {
    return startChild(
        commandOf(programs, side),
        shimTimed(programs, {PlayerNameVariable, "BENCH_MENU=" + fastestMenuItem(side),
                             "BENCH_RUN_SECONDS=" + std::to_string(seconds)}),
        Errors::Read);
}

// The stretch of play's peak memory in KiB, once the fastest speed was chosen.
std::optional<double> finishPlay(Running& running, Side side) {
    const Child child = finishChild(running);
    if (!child.ok || !milestone(child.output, "menu " + fastestMenuItem(side)))
        return std::nullopt;
    return double(child.peakKiB);
}

// Every instruction from the program's start to the main window's first
// frame, the name typed at once. Under valgrind the shim linked to the
// toolkit goes in, since valgrind's own launcher receives it too, and no
// session bus is looked for, as under the other shim.
std::optional<double> countToMain(const FloorPrograms& programs, Side side) {
    const std::string file = temporaryFile();
    if (file.empty())
        return std::nullopt;
    std::vector<std::string> command{"valgrind", "--tool=callgrind",
                                     "--callgrind-out-file=" + file};
    for (std::string& argument : commandOf(programs, side))
        command.push_back(std::move(argument));
    const Child child =
        runChild(command, onDisplay(programs, {"LD_PRELOAD=" + programs.qtShim, PlayerNameVariable,
                                               "BENCH_FIRST_PAINT_EXIT=main",
                                               "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"}));
    const auto total = callgrindTotal(file);
    std::remove(file.c_str());
    if (!child.ok)
        return std::nullopt;
    return total;
}

// The side that goes first alternates from pair to pair.
Side sideOf(int pair, int turn) {
    return (turn == 0) == (pair % 2 == 0) ? Side::Game : Side::Design;
}

void add(Figure& figure, Side side, double value) {
    (side == Side::Game ? figure.game : figure.other).push_back(value);
}

// ---- The figures and the order they are measured in.

struct BareFigures {
    Figure firstWindow, okToMain, mainWindow, memory, minimised, clock, century, firstTicks,
        steadyTicks;
};

struct DesignFigures {
    Figure firstServer, firstShim, mainServer, mainShim, okToMain, memory, instructions;
};

// Of the design's figures, the stretch of play is no longer than this.
constexpr int DesignPlaySeconds = 20;
constexpr int InstructionPairs = 5;

BareFigures bareFigures(int rounds, int seconds) {
    const std::string paired = std::to_string(rounds) + " paired rounds";
    const std::string longPairs = std::to_string(LongPairs) + " pairs at once";
    const std::string over = std::to_string(seconds) + " s";
    BareFigures figures;
    figures.firstWindow = {.title = "start to the first window painted (the game's name dialog), " +
                                    paired,
                           .aim = 1.03};
    figures.okToMain = {.title = "OK pressed to the main window painted, the name typed " +
                                 std::to_string(TypingMs) + " ms after the dialog painted, " +
                                 std::to_string(rounds) + " rounds",
                        .aim = 8};
    figures.mainWindow = {
        .title = "start to the main window painted, the name typed at once, " + paired, .aim = 1.2};
    figures.memory = {.title = "peak memory over " + over + " of play at the fastest speed, " +
                               longPairs,
                      .unit = "MiB",
                      .scale = 1024,
                      .aim = 1.1};
    figures.minimised = {
        .title = "CPU per minute, minimised, measured over " + over + ", " + longPairs, .aim = 1.1};
    figures.clock = {.title = "the clock on the scripted backend, ticks per second, " +
                              std::to_string(ClockYears) + " game years a round, " +
                              std::to_string(rounds) + " alternating rounds",
                     .unit = "M/s",
                     .scale = 1e6,
                     .decimals = 3,
                     .atMost = false,
                     .aim = 0.97};
    figures.century = {.title = "memory over " + std::to_string(CenturyYears) +
                                " game years, the whole game on the scripted clock: what the "
                                "resident memory grows by in a decade beyond the chronicle's "
                                "own growth, decade by decade from the second",
                       .unit = "KiB",
                       .decimals = 0,
                       .aim = CenturyGrowthKiB};
    figures.firstTicks = {.title = "instructions of one tick, ticks " +
                                   std::to_string(FirstTicksFrom + 1) + " to " +
                                   std::to_string(FirstTicksFrom + CountedTicks) + ", tick by tick",
                          .unit = "k",
                          .scale = 1e3,
                          .aim = 1.1};
    figures.steadyTicks = figures.firstTicks;
    figures.steadyTicks.title = "instructions of one tick, steady: ticks " +
                                std::to_string(SteadyTicksFrom + 1) + " to " +
                                std::to_string(SteadyTicksFrom + CountedTicks) + ", tick by tick";
    return figures;
}

DesignFigures designFigures(const FloorPrograms& programs, int rounds, int seconds) {
    const std::string paired =
        ", against floor-design, " + std::to_string(rounds) + " paired rounds";
    const std::string byServer = "first drawing at the X server";
    const std::string byShim = "first paint by the shim's milestone";
    DesignFigures figures;
    figures.firstServer = {.title = "start to the first window (\"" + std::string(NameDialogTitle) +
                                    "\"), " + byServer + paired,
                           .aim = 1.0,
                           .against = "design"};
    figures.firstShim = figures.firstServer;
    figures.firstShim.title = "start to the first window, " + byShim + paired;
    figures.mainServer = {.title = "start to the main window, the name typed at once, " + byServer +
                                   paired,
                          .aim = 0.95,
                          .against = "design"};
    figures.mainShim = figures.mainServer;
    figures.mainShim.title = "start to the main window, the name typed at once, " + byShim + paired;
    figures.okToMain = {.title = "OK pressed to the main window's first frame, the name typed " +
                                 std::to_string(TypingMs) +
                                 " ms after the dialog's, against floor-design --main-ahead, " +
                                 std::to_string(rounds) + " paired rounds",
                        .decimals = 2,
                        .aim = 1.0,
                        .against = "design"};
    figures.memory = {.title = "peak memory over " +
                               std::to_string(std::min(seconds, DesignPlaySeconds)) +
                               " s of play at the fastest speed, against floor-design, " +
                               std::to_string(LongPairs) + " pairs at once",
                      .unit = "MiB",
                      .scale = 1024,
                      .aim = 1.0,
                      .against = "design"};
    figures.instructions = {.title = "instructions from the start to the main window's first "
                                     "frame, the name typed at once, against floor-design, " +
                                     std::to_string(InstructionPairs) + " paired runs",
                            .unit = "M",
                            .scale = 1e6,
                            .decimals = 2,
                            .aim = 1.0,
                            .against = "design"};
    if (!programs.missing.empty())
        for (Figure* figure :
             {&figures.firstServer, &figures.firstShim, &figures.mainServer, &figures.mainShim,
              &figures.okToMain, &figures.memory, &figures.instructions})
            figure->notMeasured = programs.missing;
    return figures;
}

void printConditions() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (platform)
        std::printf("platform: %s\n", platform);
    else
        std::printf("platform: the session's own (DISPLAY=%s)\n", display ? display : "");
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof processors, &processors) == 0)
        std::printf("processors this run may use: %d\n", CPU_COUNT(&processors));
    std::printf("load average at the start: %s\n\n", loadAverage().c_str());
    std::fflush(stdout);
}

// Start-up against the bare window: whole processes one after another, the
// side that goes first alternating from round to round so that neither
// always finds the caches warm or the machine in the same mood. False when
// the game did not paint.
bool measureBareStartUp(const std::string& self, int rounds, BareFigures& figures) {
    for (int round = 0; round < rounds; ++round) {
        for (Figure* figure : {&figures.firstWindow, &figures.mainWindow}) {
            const std::string gameSide = figure == &figures.firstWindow ? "dialog" : "main";
            for (int turn = 0; turn < 2; ++turn) {
                const bool game = (turn == 0) == (round % 2 == 0);
                const Child child = runChild({self, "--start", game ? gameSide : "bare"});
                if (!child.ok || child.output.find("painted") == std::string::npos) {
                    std::fprintf(stderr, "the %s did not paint its window\n",
                                 game ? "game" : "bare window");
                    return false;
                }
                (game ? figure->game : figure->other).push_back(child.firstLineMs);
            }
        }
        const Child child = runChild({self, "--ok-to-main"});
        const auto ms = valueAfter(child, "painted");
        if (!ms) {
            std::fprintf(stderr, "the game did not paint its main window after OK\n");
            return false;
        }
        figures.okToMain.game.push_back(*ms);
    }
    return true;
}

// A start-up figure against floor-design: the window, how it is reached and
// how it is timed.
struct DesignStart {
    Figure& figure;
    std::optional<double> (*time)(const FloorPrograms&, Side, const std::string&,
                                  const std::vector<std::string>&);
    std::string title;
    std::vector<std::string> variables;
    const char* window;
};

// Start-up against floor-design, paired the same way; a pair that could not
// be timed leaves its figure unmeasured and says which side failed.
void measureDesignStartUp(const FloorPrograms& programs, int rounds, DesignFigures& figures) {
    if (!programs.missing.empty())
        return;
    // Under the X server's stopwatch a side does not end by itself: the
    // stopwatch reads the title of every window it sees mapped, and a window
    // already gone by then, its program ended on a loaded machine, ends the
    // stopwatch with an X error. It ends the side once it has seen the drawing.
    const std::vector<std::string> dialog{};
    const std::vector<std::string> dialogThenEnd{"BENCH_FIRST_PAINT_EXIT=1"};
    const std::vector<std::string> atOnce{PlayerNameVariable};
    const std::vector<std::string> atOnceThenEnd{PlayerNameVariable, "BENCH_FIRST_PAINT_EXIT=main"};
    const DesignStart starts[] = {
        {figures.firstServer, timeServerPaint, NameDialogTitle, dialog, "its name dialog"},
        {figures.firstShim, timeShimPaint, NameDialogTitle, dialogThenEnd, "its name dialog"},
        {figures.mainServer, timeServerPaint, MainTitle, atOnce, "its main window"},
        {figures.mainShim, timeShimPaint, MainTitle, atOnceThenEnd, "its main window"},
    };
    // Each figure's pair one right after the other, so that the two find the
    // machine alike.
    for (int round = 0; round < rounds; ++round) {
        for (const DesignStart& start : starts) {
            for (int turn = 0; turn < 2; ++turn) {
                const Side side = sideOf(round, turn);
                if (const auto ms = start.time(programs, side, start.title, start.variables))
                    add(start.figure, side, *ms);
                else
                    start.figure.notMeasured =
                        std::string(nameOf(side)) + " did not draw " + start.window;
            }
        }
        for (int turn = 0; turn < 2; ++turn) {
            const Side side = sideOf(round, turn);
            if (const auto ms = timeOkToMain(programs, side))
                add(figures.okToMain, side, *ms);
            else
                figures.okToMain.notMeasured =
                    std::string(nameOf(side)) + " did not show its main window after OK";
        }
    }
}

// The clock wants the machine to itself as far as this run goes, so it
// comes before the processes that run at the same time.
void measureClock(const std::string& self, int rounds, Figure& clock) {
    const Child child = runChild({self, "--clock", std::to_string(rounds)});
    const char* line = child.output.c_str();
    double game = 0, bare = 0;
    int used = 0;
    while (child.ok && std::sscanf(line, "%lf %lf\n%n", &game, &bare, &used) == 2) {
        clock.game.push_back(game);
        clock.other.push_back(bare);
        line += used;
    }
    if (clock.game.empty())
        clock.notMeasured = "the clock benchmark failed";
}

// Each decade's growth of the resident memory beyond the chronicle's, from
// the second decade on: the first one's holds what the game takes once, as
// its windows and events first come round.
void measureCentury(const std::string& self, Figure& century) {
    const Child child = runChild({self, "--century"});
    std::vector<std::pair<double, double>> decades;
    const char* line = child.output.c_str();
    int years = 0, used = 0;
    double resident = 0, chronicle = 0;
    while (child.ok &&
           std::sscanf(line, "%d %lf %lf\n%n", &years, &resident, &chronicle, &used) == 3) {
        decades.emplace_back(resident, chronicle);
        line += used;
    }
    if (decades.size() != std::size_t(CenturyYears / 10)) {
        century.notMeasured = "the century of play did not end as it should: " + child.output;
        return;
    }
    for (std::size_t decade = 1; decade < decades.size(); ++decade)
        century.game.push_back((decades[decade].first - decades[decade - 1].first) -
                               (decades[decade].second - decades[decade - 1].second));
}

void finishMinimised(Running& running, bool game, Figure& minimised) {
    const Child quiet = finishChild(running);
    if (const auto ms = valueAfter(quiet, "cpu"))
        (game ? minimised.game : minimised.other).push_back(*ms);
    else if (quiet.output.rfind("not minimised", 0) == 0)
        minimised.notMeasured = "no window manager minimised the window (run it under "
                                "bench/underXvfb.sh, or on a desktop)";
    else if (quiet.output.rfind("restored", 0) == 0)
        minimised.notMeasured = "a minimised window came back onto the screen";
    else
        minimised.notMeasured = "a minimised window did not end as it should";
}

void finishTickCounts(bool canCount, std::vector<TickCount>& counts, BareFigures& figures) {
    Figure& first = figures.firstTicks;
    Figure& steady = figures.steadyTicks;
    if (!canCount) {
        first.notMeasured = steady.notMeasured =
            QUILLMORET_CALLGRIND ? "valgrind is not installed (apt-get install valgrind)"
                                 : "built without valgrind's headers (apt-get install valgrind)";
        return;
    }
    const std::vector<double> game = finishTickCount(counts[0]);
    const std::vector<double> bare = finishTickCount(counts[1]);
    if (game.empty() || bare.empty()) {
        first.notMeasured = steady.notMeasured = "callgrind did not count the ticks";
        return;
    }
    first.game.assign(game.begin(), game.begin() + CountedTicks);
    first.other.assign(bare.begin(), bare.begin() + CountedTicks);
    steady.game.assign(game.begin() + CountedTicks, game.end());
    steady.other.assign(bare.begin() + CountedTicks, bare.end());
}

// The instructions to the main window, pair after pair, while the stretches
// of play go on: a count does not depend on the time it takes.
void countDesignInstructions(const FloorPrograms& programs, Figure& instructions) {
    if (!programs.missing.empty())
        return;
    if (!haveValgrind()) {
        instructions.notMeasured = "valgrind is not installed (apt-get install valgrind)";
        return;
    }
    for (int pair = 0; pair < InstructionPairs; ++pair) {
        for (int turn = 0; turn < 2; ++turn) {
            const Side side = sideOf(pair, turn);
            if (const auto count = countToMain(programs, side))
                add(instructions, side, *count);
            else
                instructions.notMeasured =
                    std::string("callgrind did not count ") + nameOf(side) + " to its main window";
        }
    }
}

// Memory, the minimised windows and callgrind's counts take seconds of the
// clock each and little of the processors: they all run at once.
void measureAlongside(const std::string& self, int seconds, const FloorPrograms& programs,
                      BareFigures& bare, DesignFigures& design) {
    const bool canCount = QUILLMORET_CALLGRIND && haveValgrind();
    std::vector<TickCount> counts;
    if (canCount) {
        counts.push_back(startTickCount(self, "game"));
        counts.push_back(startTickCount(self, "bare"));
    }
    const std::string secondsArgument = std::to_string(seconds);
    std::vector<Running> plays, minimisedRuns, designPlays;
    for (int pair = 0; pair < LongPairs; ++pair) {
        for (int turn = 0; turn < 2; ++turn) {
            const char* side = sideOf(pair, turn) == Side::Game ? "game" : "bare";
            plays.push_back(startChild({self, "--play", side, secondsArgument}));
            minimisedRuns.push_back(startChild({self, "--minimised", side, secondsArgument}));
            if (programs.missing.empty())
                designPlays.push_back(
                    startPlay(programs, sideOf(pair, turn), std::min(seconds, DesignPlaySeconds)));
        }
    }
    countDesignInstructions(programs, design.instructions);
    for (std::size_t i = 0; i < designPlays.size(); ++i) {
        const Side side = sideOf(int(i / 2), int(i % 2));
        if (const auto kib = finishPlay(designPlays[i], side))
            add(design.memory, side, *kib);
        else
            design.memory.notMeasured =
                std::string(nameOf(side)) + " did not play at the fastest speed to the end";
    }
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const bool game = sideOf(int(i / 2), int(i % 2)) == Side::Game;
        const Child play = finishChild(plays[i]);
        if (const auto kib = valueAfter(play, "peak"))
            (game ? bare.memory.game : bare.memory.other).push_back(*kib);
        else
            bare.memory.notMeasured = "a stretch of play did not end as it should";
        finishMinimised(minimisedRuns[i], game, bare.minimised);
    }
    finishTickCounts(canCount, counts, bare);
}

// The exit status of the whole run, every figure printed with its verdict.
int judgeAll(const std::vector<const Figure*>& figures) {
    int missed = 0, unmeasured = 0;
    for (const Figure* figure : figures) {
        const Verdict verdict = judge(*figure);
        missed += verdict == Verdict::Missed;
        unmeasured += verdict == Verdict::NotMeasured;
    }
    std::printf("load average at the end: %s\n", loadAverage().c_str());
    if (missed) {
        std::printf("%d figure(s) missed the aim by more than the spread measured\n", missed);
        return 1;
    }
    if (unmeasured) {
        std::printf("%d figure(s) could not be measured\n", unmeasured);
        return 2;
    }
    std::printf("every figure meets its aim, or misses it by less than its spread\n");
    return 0;
}

int drive(int rounds, int seconds) {
    // Without a display the windows are painted offscreen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    printConditions();
    const std::string self = selfPath();
    const FloorPrograms programs = findFloorPrograms(self);
    BareFigures bare = bareFigures(rounds, seconds);
    DesignFigures design = designFigures(programs, rounds, seconds);
    if (!measureBareStartUp(self, rounds, bare))
        return 1;
    measureDesignStartUp(programs, rounds, design);
    measureClock(self, rounds, bare.clock);
    measureCentury(self, bare.century);
    measureAlongside(self, seconds, programs, bare, design);
    return judgeAll({&bare.firstWindow, &bare.okToMain, &bare.mainWindow, &bare.memory,
                     &bare.minimised, &bare.clock, &bare.century, &bare.firstTicks,
                     &bare.steadyTicks, &design.firstServer, &design.firstShim, &design.mainServer,
                     &design.mainShim, &design.okToMain, &design.memory, &design.instructions});
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::string side = argc > 2 ? argv[2] : "";
    const int seconds = argc > 3 ? std::max(1, std::atoi(argv[3])) : DefaultSeconds;
    if (mode.rfind("--", 0) == 0) {
        // The game's side starts as the game's own main() does.
        if (side != "bare" && mode != "--clock")
            StartReadingFontConfig();
        QApplication app(argc, argv);
        if (mode == "--start")
            return runStart(side);
        if (mode == "--ok-to-main")
            return runOkToMain();
        if (mode == "--ticks")
            return runTicks(side == "game");
        if (mode == "--play")
            return runPlay(side == "game", seconds);
        if (mode == "--minimised")
            return runMinimised(side == "game", seconds);
        if (mode == "--century")
            return runCentury();
        if (mode == "--clock")
            return runClock(side.empty() ? DefaultRounds : std::max(1, std::atoi(side.c_str())));
        std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
        return 1;
    }
    return drive(argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRounds,
                 argc > 2 ? std::max(1, std::atoi(argv[2])) : DefaultSeconds);
}
