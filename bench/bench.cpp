// The game beside a bare Qt window of the same shape (a menu bar, 40 labels,
// a 250 ms timer that writes the time into one of them), in one run:
// - start-up to the main window's first paint, median of several starts of
//   each, the game answering its name dialog as soon as it has been painted;
// - from OK to the main window's first paint, OK pressed a while after the
//   name dialog has been painted, as a player who types his name does;
// - the instructions of one tick, timer, label and repaint included, counted
//   by callgrind over twenty ticks after a few to warm up;
// - the clock on the scripted backend, game years of ticks with no events,
//   against a bare loop that does the same date arithmetic into a label.
// Usage: quillmoret_bench [starts]   (each side is started this many times, 9 by default)
#include "benchGame.h"
#include "computer/rating.h"
#include "core/clock.h"
#include "core/frmMain.h"
#include "core/frmPlayerName.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "ui/application.h"
#include "ui/scriptedBackend.h"
#include "wiring.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

// Counting a tick's instructions needs valgrind's client header; without it
// the benchmark still builds, times the rest and says why the count is missing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUILLMORET_CALLGRIND 1
#else
#define CALLGRIND_TOGGLE_COLLECT
#define QUILLMORET_CALLGRIND 0
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int WarmUpTicks = 8;
// How long after the name dialog has been painted the typing player presses OK.
constexpr int TypingMs = 400;
constexpr int CountedTicks = 20;
constexpr int ClockYears = 5;
constexpr qint64 TicksPerYear = 365 * 48;

// The bare side's clock: thirty minutes a tick, and the text of the time.
struct BareClock {
    QDate date = QDate(2001, 1, 1);
    int hour = 0, minute = 0;
    QString advance() {
        minute += 30;
        if (minute >= 60) {
            minute -= 60;
            if (++hour > 23) {
                hour = 0;
                date = date.addDays(1);
            }
        }
        return GameTimeText(date, QTime(hour, minute));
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
// picks has been painted, so after that paint has gone to the screen.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<bool(QWidget*)> isTarget, std::function<void()> then)
        : m_isTarget(std::move(isTarget)), m_then(std::move(then)) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_done && event->type() == QEvent::Paint && watched->isWidgetType() &&
            m_isTarget(static_cast<QWidget*>(watched)->window())) {
            m_done = true;
            QMetaObject::invokeMethod(qApp, m_then, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> m_isTarget;
    std::function<void()> m_then;
    bool m_done = false;
};

[[noreturn]] void reportAndEnd(const char* line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
    _exit(0);
}

// Counts ticks and has callgrind count instructions over CountedTicks of
// them, after the warm-up; the program then ends.
void countTick() {
    static int ticks = 0;
    ++ticks;
    if (ticks == WarmUpTicks) {
        CALLGRIND_TOGGLE_COLLECT;
    } else if (ticks == WarmUpTicks + CountedTicks) {
        CALLGRIND_TOGGLE_COLLECT;
        reportAndEnd("ticked\n");
    }
}

// The game as the player starts it. The player names himself the moment the
// name dialog is on the screen, or, typing as a player does, a while after;
// then the line printed at the main window's first paint carries the
// milliseconds from OK to it.
int runGame(bool countTicks, int typingMs) {
    SetUpApplication();
    WireGame();
    static QElapsedTimer sinceOk;
    FirstPaint answer([](QWidget* window) { return dynamic_cast<frmPlayerName*>(window); },
                      [typingMs] {
                          auto ok = [] {
                              frmPlayerName& dialog = Form<frmPlayerName>();
                              dialog.Text1->setText(QStringLiteral("Бенчмарк"));
                              sinceOk.start();
                              dialog.Command1->click();
                          };
                          if (typingMs > 0)
                              QTimer::singleShot(typingMs, ok);
                          else
                              ok();
                      });
    std::optional<FirstPaint> painted;
    if (countTicks) {
        // The rating is asked once in every tick.
        TickHooks().rating = [] {
            countTick();
            return ComputerRating();
        };
    } else {
        // The main window may be drawn before it is shown; only its showing counts.
        painted.emplace(
            [](QWidget* window) { return dynamic_cast<frmMain*>(window) && window->isVisible(); },
            [] {
                char line[64];
                std::snprintf(line, sizeof line, "painted %.3f\n",
                              double(sinceOk.nsecsElapsed()) / 1e6);
                reportAndEnd(line);
            });
    }
    Main();
    return QApplication::exec();
}

int runBare(bool countTicks) {
    BareWindow window;
    std::optional<FirstPaint> painted;
    if (countTicks)
        window.onTick = countTick;
    else
        painted.emplace([&](QWidget* shown) { return shown == &window; },
                        [] { reportAndEnd("painted\n"); });
    window.show();
    return QApplication::exec();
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

// Ticks per second of the game's clock and of the bare loop, best of
// alternating rounds, so that a busy moment of the machine does not count
// against one side only.
int runClock(int years) {
    ScriptedBackend& backend = StartBenchGame(QStringLiteral("Бенчмарк"));
    // The clock alone: the events of the hours, days, months and years would
    // measure the life of the game, and end it.
    TickHooks().hourly = [] {};
    TickHooks().daily = [] {};
    TickHooks().lifeEvents = [](Bool16) {};
    TickHooks().yearly = [] {};
    const qint64 ticks = years * TicksPerYear;
    double bare = 0, game = 0;
    for (int round = 0; round < 3; ++round) {
        bare = std::max(bare, bareLoop(ticks));
        game = std::max(game, gameClock(backend, ticks));
    }
    std::printf("%.0f %.0f\n", game, bare);
    return 0;
}

// What a run of another program printed, and the milliseconds from its start
// to its first line.
struct Child {
    std::string output;
    double firstLineMs = 0;
    bool ok = false;
};

Child runChild(const std::vector<std::string>& arguments) {
    Child child;
    int out[2];
    if (pipe(out) != 0)
        return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return child;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        const bool first = child.output.find('\n') == std::string::npos;
        child.output.append(buffer, std::size_t(got));
        if (first && child.output.find('\n') != std::string::npos)
            child.firstLineMs = double(clock.nsecsElapsed()) / 1e6;
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return child;
}

std::string selfPath() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, std::size_t(length)) : std::string("quillmoret_bench");
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The instructions of one tick: what callgrind counted while collection was
// on, over the ticks it was on for.
std::optional<double> tickInstructions(const std::string& self, const char* side) {
    char file[] = "/tmp/quillmoret-callgrind-XXXXXX";
    const int fd = mkstemp(file);
    if (fd < 0)
        return std::nullopt;
    close(fd);
    const Child child =
        runChild({"valgrind", "--tool=callgrind", "--collect-atstart=no",
                  std::string("--callgrind-out-file=") + file, self, "--ticks", side});
    std::optional<double> result;
    std::ifstream dump(file);
    for (std::string line; std::getline(dump, line);) {
        if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
            result = std::strtod(line.c_str() + line.find(':') + 1, nullptr) / CountedTicks;
            break;
        }
    }
    std::remove(file);
    if (!child.ok || child.output.find("ticked") == std::string::npos)
        return std::nullopt;
    return result;
}

void printRow(const char* what, double game, double bare, const char* aim) {
    std::printf("%-36s %12.1f %12.1f %7.2fx   %s\n", what, game, bare, bare > 0 ? game / bare : 0,
                aim);
}

int drive(int starts) {
    // Without a display the windows are painted offscreen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (platform)
        std::printf("platform: %s\n", platform);
    else
        std::printf("platform: the session's own (DISPLAY=%s)\n", display ? display : "");
    const std::string self = selfPath();

    std::vector<double> game, bare;
    for (int round = 0; round < starts; ++round) {
        // Alternating which side starts first, so that neither always finds
        // the caches warm.
        for (int side = 0; side < 2; ++side) {
            const bool gameSide = (side == 0) == (round % 2 == 0);
            const Child child = runChild({self, "--first-paint", gameSide ? "game" : "bare"});
            if (!child.ok || child.output.find("painted") == std::string::npos) {
                std::fprintf(stderr, "the %s did not paint its window\n",
                             gameSide ? "game" : "bare window");
                return 1;
            }
            (gameSide ? game : bare).push_back(child.firstLineMs);
        }
    }
    std::vector<double> okToMain;
    for (int round = 0; round < starts; ++round) {
        const Child child = runChild({self, "--ok-to-main"});
        double ms = 0;
        if (!child.ok || std::sscanf(child.output.c_str(), "painted %lf", &ms) != 1) {
            std::fprintf(stderr, "the game did not paint its main window after OK\n");
            return 1;
        }
        okToMain.push_back(ms);
    }
    std::printf("\n%-36s %12s %12s %8s   %s\n", "", "game", "bare", "ratio", "aim");
    printRow("first paint of the main window, ms", median(game), median(bare),
             "at most 1.20x (the game shows its name dialog first)");
    std::printf("%-36s %12.1f %12s %8s   %s\n", "OK to the main window painted, ms",
                median(okToMain), "-", "-", "at most 8 ms (OK pressed as a player types)");

    if (!QUILLMORET_CALLGRIND) {
        std::printf(
            "%-36s not counted: built without valgrind's headers (apt-get install valgrind)\n",
            "instructions of one tick");
    } else if (std::system("valgrind --version >/dev/null 2>&1") == 0) {
        const auto gameTick = tickInstructions(self, "game");
        const auto bareTick = tickInstructions(self, "bare");
        if (gameTick && bareTick)
            printRow("instructions of one tick", *gameTick, *bareTick, "at most 1.10x");
        else
            std::printf("%-36s callgrind did not count the ticks\n", "instructions of one tick");
    } else {
        std::printf("%-36s valgrind is not installed (apt-get install valgrind)\n",
                    "instructions of one tick");
    }

    const Child clock = runChild({self, "--clock", std::to_string(ClockYears)});
    double clockGame = 0, clockBare = 0;
    if (!clock.ok || std::sscanf(clock.output.c_str(), "%lf %lf", &clockGame, &clockBare) != 2) {
        std::fprintf(stderr, "the clock benchmark failed\n");
        return 1;
    }
    // Faster is better here: the ratio is the game's speed over the bare loop's.
    printRow("clock, ticks per second", clockGame, clockBare, "at least 0.95x");
    std::printf("\nFirst paint: median of %d starts of each side. Tick: %d ticks counted after "
                "%d to warm up.\nClock: %d game years of ticks, best of 3 rounds.\n",
                starts, CountedTicks, WarmUpTicks, ClockYears);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::string side = argc > 2 ? argv[2] : "";
    if (mode == "--first-paint" || mode == "--ticks") {
        QApplication app(argc, argv);
        const bool countTicks = mode == "--ticks";
        return side == "game" ? runGame(countTicks, 0) : runBare(countTicks);
    }
    if (mode == "--ok-to-main") {
        QApplication app(argc, argv);
        return runGame(false, TypingMs);
    }
    if (mode == "--clock") {
        QApplication app(argc, argv);
        return runClock(side.empty() ? ClockYears : std::atoi(side.c_str()));
    }
    return drive(argc > 1 ? std::max(1, std::atoi(argv[1])) : 9);
}
