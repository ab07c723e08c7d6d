// The monkey: plays the real windows at random through the scripted backend
// and stops the process at the first fault, with its seed and last actions.
#include "monkey.h"

#include "core/frmMain.h"
#include "core/frmPlayerName.h"
#include "core/gameState.h"
#include "core/newGame.h"
#include "core/startUp.h"
#include "gameFixture.h"
#include "online/dialUp.h"
#include "online/frmNetwork.h"
#include "plainSave.h"
#include "saves/saveFile.h"
#include "saves/saveFolder.h"
#include "support/errors.h"
#include "support/files.h"
#include "support/random.h"
#include "ui/clickLabel.h"
#include "ui/forms.h"
#include "ui/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// How deep the player goes acting inside waits that run under other actions.
constexpr int MaxNestedActions = 3;
// The number of trace lines that record keeps for the fault report; the oldest is dropped when one
// more comes in.
constexpr int TraceLength = 60;

// answerInput compares this with the whole prompt; a prompt worded differently gets random letters
// or an entry of Texts instead of a code.
const QString CheatPrompt = QStringLiteral("Введите чит:");
// An answer from this list sets m_cheated, which makes checkErrorBox accept an overflow box. A
// code typed from Texts does not set it.
const QStringList CheatCodes = {
    QStringLiteral("ZORKMUNDI"), QStringLiteral("QUARV"),     QStringLiteral("MILVEN"),
    QStringLiteral("RASKET"),    QStringLiteral("TULBERANK"), QStringLiteral("FESKOLD"),
};
// The texts a player may type anywhere: names good and bad for a file, codes
// in the wrong case, the prompt itself, and a few that no file system takes.
const QStringList Texts = {
    QStringLiteral("Вася"),
    QStringLiteral("game"),
    QStringLiteral("game.qzv"),
    QStringLiteral("family"),
    QStringLiteral("online"),
    QString(),
    QStringLiteral(" "),
    QStringLiteral("a/b"),
    QStringLiteral(".."),
    QStringLiteral("CON"),
    QStringLiteral("nul.txt"),
    QStringLiteral("<>:\"|?*"),
    QStringLiteral("zorkmundi"),
    QStringLiteral("Введите Ваше имя"),
    QString(300, QLatin1Char('x')),
    QStringLiteral("строка\r\nс переводом"),
    QStringLiteral("-1"),
    QStringLiteral("32768"),
};
// Captions that leaveWindow looks for on buttons and labels. They are compared whole after
// trimming, so each must match the caption letter for letter.
const QStringList LeavingTexts = {QStringLiteral("Назад"),       QStringLiteral("OK"),
                                  QStringLiteral("Отмена"),      QStringLiteral("Продолжить"),
                                  QStringLiteral("Отключиться"), QStringLiteral("Выход")};

// The name has two uses: fail prints it in the replay line, and startProgram builds the name of
// the saved game to load from it. A changed name must therefore still match a fixture that play
// writes.
const char* startName(MonkeyStart start) {
    switch (start) {
    case MonkeyStart::NewGame:
        return "new game";
    case MonkeyStart::Family:
        return "family";
    case MonkeyStart::FullComputer:
        return "fullComputer";
    case MonkeyStart::Online:
        return "online";
    }
    return "";
}

// Notices a game that neither acts nor ticks for too long, which no wait of
// the game can notice from inside: a loop that never returns to the toolkit.
class Watchdog {
public:
    // The thread runs watch as soon as it is constructed. That works because m_thread is declared
    // last, so the mutex, the condition variable, the counter and the stop flag are all
    // initialised before it.
    Watchdog(int stallSeconds, std::function<void()> onStall)
        : m_stall(stallSeconds), m_onStall(std::move(onStall)), m_thread([this] { watch(); }) {}
    // The flag is set under the mutex so that the thread cannot test it, miss the notification and
    // then sleep a whole period more. The join ensures that the callback is not running once the
    // destructor returns.
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // Relaxed order is enough: the thread asks whether the number has changed and reads no other
    // data on the strength of it.
    void beat() { m_beats.fetch_add(1, std::memory_order_relaxed); }

private:
    // Wakes once per period and compares the count with the one seen last time. A stall is
    // therefore told between one and two periods after the last beat: with 10 s, a beat 1 s after
    // a check is noticed by the next check, and the stall by the one after, 19 s after the beat.
    // Setting m_stop ends the wait early and the loop with it.
    void watch() {
        std::unique_lock lock(m_mutex);
        quint64 last = m_beats.load();
        while (!m_wake.wait_for(lock, std::chrono::seconds(m_stall), [this] { return m_stop; })) {
            const quint64 now = m_beats.load();
            if (now == last)
                m_onStall();
            last = now;
        }
    }

    int m_stall;
    std::function<void()> m_onStall;
    std::atomic<quint64> m_beats{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    // Must stay the last member, since the thread uses the ones above from its first moment.
    std::thread m_thread;
};

// Guards the trace between record, on the game's thread, and the stall report, on the watchdog's.
// The mutex is not recursive and the stall callback holds it while it calls fail, so fail must not
// lock it.
std::mutex traceMutex;
std::unique_ptr<Watchdog> watchdog;

// Tells whether an overflow may come from downloads: the network window must be loaded, and either
// open modally or with one of the two lines connected. Without the window the answer is false
// whatever the lines say.
bool networkBusy() {
    const frmNetwork* network = LoadedForm<frmNetwork>();
    const OnlineLines& lines = GameLines().lines();
    return network &&
           (Modals().isOpenModally(network) || IsTrue(lines.InetOnline) || IsTrue(lines.BbsOnline));
}

// Gives the object name, followed by the first 40 characters of the caption for a button or a
// label that has one.
QString describe(const QWidget& control) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&control))
        text = label->text();
    QString name = control.objectName();
    return text.isEmpty() ? name : name + QStringLiteral(" '") + text.left(40) + QLatin1Char('\'');
}

// What the player can press in a window: its enabled, visible controls of the
// kinds that take a click, a key or a text. Windows opened over it are not its.
QList<QWidget*> controlsOf(QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, so the answer does
        // not depend on the window itself being on screen.
        if (control->window() != &window || !control->isVisibleTo(&window) || !control->isEnabled())
            continue;
        // Leaves out what Qt puts directly in a menu bar, such as its button for titles that don't
        // fit; the menus have their own path through menuItems.
        if (qobject_cast<QMenuBar*>(control->parentWidget()))
            continue;
        // The line edit inside an editable combo box is skipped, because the combo box is already
        // in the list and would otherwise be picked twice as often.
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<ClickLabel*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QListWidget*>(control) ||
            (qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control->parent())))
            controls << control;
    }
    return controls;
}

// The menu items of the main window, each with how often the player picks it:
// the ends of the program and of the game come seldom, so that games get deep.
QList<std::pair<QAction*, int>> menuItems(frmMain& main) {
    // Goes one level deep: an entry that opens a submenu is listed as an item itself, and the
    // submenu's own entries are not. The weights are relative: with eight ordinary items and both
    // ending ones the total is 82, so an ending one comes up twice in 82 picks.
    QList<std::pair<QAction*, int>> items;
    for (QAction* title : main.menuBar()->actions()) {
        if (!title->menu())
            continue;
        for (QAction* item : title->menu()->actions()) {
            if (item->isSeparator() || !item->isEnabled())
                continue;
            const bool ends = spokenText(item) == QStringLiteral("Выход") ||
                              spokenText(item) == QStringLiteral("Новая игра");
            items.append({item, ends ? 1 : 10});
        }
    }
    return items;
}

// The title bar's close button. QWidget::close would mark the window as
// closing until its close event returns, and one that ends the program never
// returns: the window could not be closed again in the next run.
void closeWindow(QWidget& window) {
    // A close event starts out accepted, so the window is hidden unless its handler ignores the
    // event. An exception from the handler skips the hiding.
    QCloseEvent event;
    QApplication::sendEvent(&window, &event);
    if (event.isAccepted())
        window.hide();
}

} // namespace

// Counts the actions under way, nested in one another.
class Monkey::Nesting {
public:
    // The count falls again in the destructor, so it is also right after ProgramExit has unwound
    // through several nested actions.
    explicit Nesting(Monkey& monkey) : m_monkey(monkey) { ++m_monkey.m_nesting; }
    ~Nesting() { --m_monkey.m_nesting; }
    // A copy would lower the count a second time when it is destroyed.
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    Monkey& m_monkey;
};

Monkey::Monkey(std::uint64_t seed, MonkeyStart start, QString saveFolder, MonkeyLimits limits)
    : m_seed(seed), m_start(start), m_saveFolder(std::move(saveFolder)), m_limits(limits),
      m_rng(seed) {
    // The callback runs on the watchdog's thread, where it takes the trace's lock so that record
    // cannot change the list while fail prints it. It captures this, so the watchdog must end
    // before the object does.
    watchdog = std::make_unique<Watchdog>(m_limits.stallSeconds, [this] {
        std::lock_guard lock(traceMutex);
        std::fprintf(stderr, "MONKEY STALL: nothing happened for %d s\n", m_limits.stallSeconds);
        fail(QStringLiteral("the game hangs without returning to any wait"));
    });
}

// The watchdog goes first, as its callback uses this object; resetting it waits for its thread.
// The backend's pointer to this player is then cleared so that it does not dangle.
Monkey::~Monkey() {
    watchdog.reset();
    scripted().setPlayer(nullptr);
}

// Does not return: it prints the report and aborts. The replay asks for one action more than were
// done, because countAction starts leaving when the budget reaches zero. After 37 actions the line
// says 38, so the 37th still finds a budget of 1 and the player acts as before.
void Monkey::fail(const QString& why) const {
    std::fprintf(stderr, "\nMONKEY FAULT, seed %llu, start %s, after %d actions: %s\n",
                 static_cast<unsigned long long>(m_seed), startName(m_start), m_done,
                 qPrintable(why));
    std::fprintf(stderr, "Last actions (time in ms, depth of nesting):\n");
    for (const QString& line : m_trace)
        std::fprintf(stderr, "  %s\n", qPrintable(line));
    std::fprintf(stderr,
                 "Replay: QUILLMORET_MONKEY_SEEDS=%llu QUILLMORET_MONKEY_START=%s "
                 "QUILLMORET_MONKEY_ACTIONS=%d\n",
                 static_cast<unsigned long long>(m_seed), startName(m_start), m_done + 1);
    std::fflush(stderr);
    std::abort();
}

// Each line takes the time since play began, the nesting and the modal depth, so two runs that do
// the same things at different moments differ in their hash too.
void Monkey::record(const QString& action) {
    const QString line = QStringLiteral("%1 d%2 m%3 %4")
                             .arg(Ui().monotonicMs() - m_startMs)
                             .arg(m_nesting)
                             .arg(Modals().modalDepth())
                             .arg(action);
    // The former hash is the seed of the next, so the result depends on the order of the lines and
    // not just on which ones occurred.
    m_hash = qHash(line, m_hash);
    // QUILLMORET_MONKEY_TRACE names a file that gets every action, for
    // comparing two runs of one seed.
    static FILE* const whole = [] {
        // Evaluated at the first call and kept for the whole process, so all the plays of one
        // process write to the same file.
        const QByteArray path = qgetenv("QUILLMORET_MONKEY_TRACE");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "w");
    }();
    if (whole)
        std::fprintf(whole, "%s\n", qPrintable(line));
    // The lock covers the list alone; the hash and the file are touched by the game's thread only.
    std::lock_guard lock(traceMutex);
    m_trace.push_back(line);
    if (m_trace.size() > TraceLength)
        m_trace.pop_front();
}

QByteArray Monkey::fingerprint() const {
    return QByteArray::number(quint64(m_hash), 16);
}

QString Monkey::windowsSeen() const {
    QStringList seen;
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it)
        seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return seen.join(QStringLiteral(", "));
}

// The budget is tested as well as the flag because play clears the flag at the main window, while
// a spent budget stays spent.
bool Monkey::leaving() const {
    return m_leaving || m_budget <= 0;
}

// Every action passes here once, before it is carried out. m_budget counts down for the whole
// play, m_done counts up for the report, and m_sinceTop counts from the last return to the main
// window.
void Monkey::countAction() {
    watchdog->beat();
    --m_budget;
    ++m_done;
    // Once m_sinceTop passes its limit the player stops exploring and heads back. With a limit of
    // 200, the 201st action begins the leaving.
    if (++m_sinceTop > m_limits.actionsBeforeLeaving || m_budget <= 0) {
        // The time is taken at the first such action only; taking it again at each one would keep
        // pushing back the limit that check applies.
        if (!m_leaving)
            m_leavingSince = Ui().monotonicMs();
        m_leaving = true;
    }
    check();
}

// Runs at every counted action, at every opened window and inside waits, so that both limits also
// hold while the player itself does nothing.
void Monkey::check() {
    if (Modals().modalDepth() > m_limits.modalDepth)
        fail(QStringLiteral("%1 modal windows open in one another").arg(Modals().modalDepth()));
    if (m_leaving && Ui().monotonicMs() - m_leavingSince > m_limits.leavingMs)
        fail(QStringLiteral("no return to the main window within %1 s of leaving")
                 .arg(m_limits.leavingMs / 1000));
}

void Monkey::startProgram() {
    record(QStringLiteral("program starts"));
    // A fresh program: the record as the program starts it, the generator
    // from where it starts, and every window closed by the new game.
    GameState& game = Game();
    // The record is rebuilt at the same address, so the reference above stays good for the new
    // object.
    std::destroy_at(&game);
    std::construct_at(&game);
    RestartGenerator();
    // Each restart gets a generator seed of its own that a replay gets again: seed 3 after two
    // restarts gives 3 * 7919 + 2 = 23759. Neighbouring seeds stay apart for 7919 restarts.
    Randomize(qint64(m_seed * 7919 + std::uint64_t(m_restarts)));
    scripted().clearRecords();
    // Which control of a window last had the focus outlives a game; a replay
    // must not depend on the run before it.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (QWidget* focus = window->focusWidget())
            focus->clearFocus();
    Main();
    // A run from a saved game loads it again after each end of the program.
    if (m_start == MonkeyStart::NewGame)
        return;
    const QString name = QString::fromLatin1(startName(m_start));
    record(QStringLiteral("load ") + name);
    ReadSaveFile(AddBackslash(m_saveFolder) + name + SaveExtension, name + SaveExtension);
    // Connects at once after loading. The guard is needed here because play sets up its own only
    // after startProgram has returned.
    if (m_start == MonkeyStart::Online) {
        Nesting nesting(*this);
        if (frmMain* main = LoadedForm<frmMain>())
            clickControl(*buttonOf(*main, "cmdInInet"));
    }
}

void Monkey::play(int actions) {
    scripted().setPlayer(this);
    m_budget = actions;
    // Times count from here, and the system clock reads the same at this
    // moment in every run, for the daily re-seed.
    m_startMs = Ui().monotonicMs();
    scripted().setSystemClock(QDateTime(QDate(2001, 1, 1), QTime(12, 0)).addMSecs(-m_startMs));
    // Written anew for each play, since the texts typed as file names include "family" and
    // "online" and an earlier play may have saved over them.
    for (const char* fixture : {"family", "fullComputer", "online", "divorced"}) {
        const QString name = QString::fromLatin1(fixture);
        QFile file(AddBackslash(m_saveFolder) + name + SaveExtension);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(SaveFromPlainText(ReadPlainSave(name + QStringLiteral(".txt")))) < 0)
            fail(QStringLiteral("can't write the fixture ") + name);
    }
    bool started = false;
    while (m_budget > 0) {
        // The try block lies inside the loop so that a ProgramExit, thrown from however deep, ends
        // one run of the program and the next pass starts another while budget remains. A
        // GameError that gets this far is a fault.
        try {
            if (!started) {
                started = true;
                startProgram();
            }
            // Each pass begins at the main window with no modal window open; there the count of
            // actions and the leaving flag start again.
            while (m_budget > 0) {
                m_sinceTop = 0;
                m_leaving = false;
                if (Modals().modalDepth() != 0)
                    fail(QStringLiteral("a modal window is still open at the main window"));
                // Keeps the backend's records from growing through a long play.
                scripted().clearRecords();
                Nesting nesting(*this);
                mainWindowAction(true);
            }
        } catch (const ProgramExit&) {
            record(QStringLiteral("program ended"));
            ++m_restarts;
            started = false;
        } catch (const GameError& error) {
            fail(QStringLiteral("error %1 escaped its operation").arg(error.number));
        }
    }
    record(QStringLiteral("done"));
    scripted().setPlayer(nullptr);
}

// Of 100 rolls, 40 press a button, 16 pick a menu item, 12 type a key and 3 process events; most
// others pass time. Calls from duringWait give false for mayPassTime, so that no new wait starts
// here inside the one under way.
void Monkey::mainWindowAction(bool mayPassTime) {
    frmMain* main = LoadedForm<frmMain>();
    if (!main || main->isHidden())
        return passTime(250);
    countAction();
    const int roll = below(100);
    if (roll < 40) {
        QList<QWidget*> buttons;
        for (QPushButton* button :
             {buttonOf(*main, "cmdHard"), buttonOf(*main, "cmdSoft"), buttonOf(*main, "cmdHappy"),
              buttonOf(*main, "cmdHealth"), buttonOf(*main, "cmdShop"), buttonOf(*main, "cmdWork"),
              buttonOf(*main, "cmdSchool"), buttonOf(*main, "cmdInInet")})
            if (button->isEnabled())
                buttons << button;
        if (!buttons.isEmpty())
            clickControl(*pick(buttons));
    } else if (roll < 56) {
        const QList<std::pair<QAction*, int>> items = menuItems(*main);
        int total = 0;
        for (const auto& item : items)
            total += item.second;
        // Walks the weights until the choice falls within one. With weights 10, 1 and 10 the total
        // is 21; a choice of 10 is not below the first, becomes 0 and picks the second.
        int choice = below(total);
        for (const auto& [action, weight] : items) {
            if (choice < weight) {
                // Recorded before the item is triggered, as it may end the program by an exception
                // or open windows whose actions should follow it in the trace.
                record(QStringLiteral("menu ") + spokenText(action));
                action->trigger();
                break;
            }
            choice -= weight;
        }
    } else if (roll < 68) {
        // The two Cyrillic letters share the P and W keys on a Russian keyboard, so they come with
        // the same key codes but another text.
        static const QList<std::pair<QString, int>> keys = {
            {QStringLiteral("p"), Qt::Key_P},         {QString(QChar(0x0437)), Qt::Key_P},
            {QStringLiteral("w"), Qt::Key_W},         {QString(QChar(0x0446)), Qt::Key_W},
            {QStringLiteral("x"), Qt::Key_X},         {QStringLiteral("P"), Qt::Key_P},
            {QStringLiteral("\x1b"), Qt::Key_Escape}, {QStringLiteral("\r"), Qt::Key_Return},
        };
        const auto& [text, key] = pick(keys);
        typeKey(*main, text, key);
    } else if (roll < 71) {
        record(QStringLiteral("events processed"));
        QCoreApplication::processEvents();
    } else if (roll < 72 && chance(0.5)) {
        // Reached by one roll in a hundred and then half the time, so about once in 200 actions;
        // the other half passes time if it may.
        record(QStringLiteral("main window closed"));
        closeWindow(*main);
    } else if (mayPassTime) {
        static const QList<qint64> spans = {100, 250, 1000, 3000, 12000, 30000};
        passTime(pick(spans));
    }
}

// A window without usable controls shifts the odds: rolls below 78 all wait, 83 to 90 close it,
// and those from 93 do nothing. The controls are collected anew each time, since the last action
// may have changed them.
void Monkey::windowAction(QWidget& window) {
    countAction();
    const int roll = below(100);
    const QList<QWidget*> controls = controlsOf(window);
    if (roll < 62 && !controls.isEmpty()) {
        clickControl(*pick(controls));
    } else if (roll < 78) {
        static const QList<qint64> spans = {0, 100, 250, 750, 2000, 5000};
        passTime(pick(spans));
    } else if (roll < 83) {
        typeKey(window, QStringLiteral("\x1b"), Qt::Key_Escape);
    } else if (roll < 88 && !controls.isEmpty()) {
        // Keys go to a control, not to the focus: which control holds the
        // focus depends on the toolkit's window activation, not on the seed.
        typeKey(*pick(controls), QStringLiteral("\r"), Qt::Key_Return);
    } else if (roll < 91) {
        record(QStringLiteral("close ") + window.objectName());
        closeWindow(window);
    } else if (roll < 93) {
        record(QStringLiteral("events processed"));
        QCoreApplication::processEvents();
    } else if (!controls.isEmpty()) {
        typeKey(*pick(controls), QStringLiteral(" "), Qt::Key_Space);
    }
}

void Monkey::clickControl(QWidget& control) {
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        const bool down = chance(0.5);
        record(QStringLiteral("combo %1 %2").arg(describe(control), down ? "down" : "up"));
        // An arrow key changes the choice without opening the popup list.
        QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
        // An empty list has no item to draw, so it gets Return before any index is asked for.
        if (list->count() == 0 || chance(0.2)) {
            record(QStringLiteral("list %1 Return").arg(describe(control)));
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            QListWidgetItem* item = list->item(below(list->count()));
            record(QStringLiteral("list %1 item '%2'").arg(describe(control), item->text()));
            // The item's rectangle is in viewport coordinates, and the centre of one scrolled out
            // of sight would lie outside the viewport that gets the click.
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(item).center());
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        const QString text = chance(0.3) ? QString::number(below(1000)) : pick(Texts);
        record(QStringLiteral("type '%1' into %2").arg(text.left(40), describe(control)));
        // Sets the whole text at once, which emits textChanged but not textEdited.
        edit->setText(text);
        if (chance(0.3))
            QTest::keyClick(edit, Qt::Key_Return);
    } else if (auto* label = qobject_cast<ClickLabel*>(&control)) {
        record(QStringLiteral("click ") + describe(control));
        label->activate();
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        // As the keyboard clicks it: a mouse event that the program's end
        // unwinds through is never freed by the toolkit, which is built
        // without exceptions.
        record(QStringLiteral("click ") + describe(control));
        button->click();
    }
}

void Monkey::typeKey(QWidget& target, const QString& text, int key) {
    record(QStringLiteral("key %1 on %2")
               .arg(text == QStringLiteral("\x1b") ? "Esc"
                    : text == QStringLiteral("\r") ? "Enter"
                                                   : text,
                    target.objectName()));
    QTest::sendKeyEvent(QTest::Click, &target, Qt::Key(key), text, Qt::NoModifier);
}

void Monkey::passTime(qint64 ms) {
    record(QStringLiteral("wait %1 ms").arg(ms));
    // The backend may call duringWait before this returns, so windows can open, close or end the
    // program within it.
    Ui().wait(ms);
}

void Monkey::duringWait() {
    watchdog->beat();
    check();
    // The nesting limit bounds the recursion. An action at the main window counts 1 and a window
    // it opens 2; a wait there may still act, at 3, and waits below that one do nothing more. The
    // chance is drawn last, so refused waits use no random number.
    if (leaving() || m_nesting >= MaxNestedActions || !chance(0.02))
        return;
    QWidget* top = Modals().ownerWindow();
    if (!top || top->isHidden())
        return;
    Nesting nesting(*this);
    record(QStringLiteral("acts during a wait on ") + top->objectName());
    if (top == LoadedForm<frmMain>())
        mainWindowAction(false);
    else if (dynamic_cast<frmPlayerName*>(top))
        return;
    else
        windowAction(*top);
}

void Monkey::checkErrorBox(const ScriptedBackend::Box& box) {
    // Only an untitled critical box is taken for a run-time error; the rest are ordinary messages.
    if (!box.title.isEmpty() || box.icon != MsgIcon::Critical)
        return;
    ++m_errorBoxes;
    static const QRegularExpression number(QStringLiteral("№ (\\d+) :"));
    // A text without a number in this form fails as well, since it cannot be shown to be an
    // overflow.
    const QRegularExpressionMatch match = number.match(box.text);
    // An overflow is what a player gets who pumps values up with cheats or
    // fills the disk with downloads; any other run-time error is a fault.
    if (match.hasMatch() && match.captured(1).toInt() == ErrOverflow &&
        (m_cheated || networkBusy()))
        return;
    fail(QStringLiteral("an error box that no play should bring: ") + box.text);
}

MsgAnswer Monkey::answerBox(const ScriptedBackend::Box& box) {
    Nesting nesting(*this);
    record(QStringLiteral("box '%1': %2").arg(box.title, box.text.left(70)));
    // Checked before the action is counted and before any wait, so that the report ends at the box
    // itself.
    checkErrorBox(box);
    countAction();
    // The repeated zero makes a third of the boxes be answered at once; the others stay open while
    // the game's time runs on.
    static const QList<qint64> holds = {0, 0, 250, 750, 2000, 6000};
    Ui().wait(leaving() ? 0 : pick(holds));
    if (box.buttons == MsgButtons::YesNo) {
        const bool yes = chance(0.5);
        record(yes ? QStringLiteral("answer Yes") : QStringLiteral("answer No"));
        return yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    return MsgAnswer::Ok;
}

// The cheat prompt gets a code in 55 of 100 rolls, random letters in 20, an odd text in 15 and a
// cancel in 10. Another prompt gets random letters in the first 75.
std::optional<QString> Monkey::answerInput(const ScriptedBackend::Input& input) {
    Nesting nesting(*this);
    countAction();
    static const QList<qint64> holds = {0, 250, 750, 2000};
    Ui().wait(leaving() ? 0 : pick(holds));
    std::optional<QString> answer;
    const int roll = below(100);
    if (input.prompt == CheatPrompt && roll < 55) {
        answer = pick(CheatCodes);
        m_cheated = true;
    } else if (roll < 75) {
        // Zero to nine capital letters. The empty string is an answer, unlike the missing value
        // that stands for cancelling.
        QString code;
        for (int letter = below(10); letter > 0; --letter)
            code += QChar(u'A' + below(26));
        answer = code;
    } else if (roll < 90) {
        answer = pick(Texts);
    }
    record(QStringLiteral("input '%1': %2")
               .arg(input.prompt, answer ? QLatin1Char('\'') + *answer + QLatin1Char('\'')
                                         : QStringLiteral("cancelled")));
    return answer;
}

// Returns when the window is hidden, whichever action hid it. Once leaving has begun it stays so
// here, since play resets it only at the main window.
void Monkey::playModal(QWidget& window) {
    Nesting nesting(*this);
    record(QStringLiteral("window opens: ") + window.objectName());
    ++m_windows[window.objectName()];
    check();
    const bool nameDialog = dynamic_cast<frmPlayerName*>(&window) != nullptr;
    int attempts = 0;
    while (!window.isHidden()) {
        if (leaving()) {
            leaveWindow(window, attempts);
            // Each pass makes one attempt, so the 401st that leaves the window open is a fault.
            if (++attempts > 400)
                fail(QStringLiteral("window %1 can't be left").arg(window.objectName()));
            continue;
        }
        if (!nameDialog) {
            windowAction(window);
            continue;
        }
        // The name dialog comes with every new game; it is mostly answered
        // with a name, so that games are played, and seldom cancelled.
        countAction();
        auto& dialog = static_cast<frmPlayerName&>(window);
        // Of 100 rolls, 2 cancel, 1 closes, 7 go to the level list, 10 wait and 80 press OK; 7 of
        // those 80 use an odd text for the name. If the dialog stays open, the loop rolls again.
        const int roll = below(100);
        if (roll < 2) {
            record(QStringLiteral("name dialog cancelled"));
            cancelButton(dialog)->click();
        } else if (roll < 3) {
            record(QStringLiteral("name dialog closed"));
            closeWindow(dialog);
        } else if (roll < 10) {
            clickControl(*levelList(dialog));
        } else if (roll < 20) {
            passTime(pick(QList<qint64>{100, 750, 3000}));
        } else {
            const QString name =
                roll < 27 ? pick(Texts) : QStringLiteral("Игрок %1").arg(below(50));
            record(QStringLiteral("name '%1', OK").arg(name.left(40)));
            nameBox(dialog)->setText(name);
            okButton(dialog)->click();
        }
    }
    record(QStringLiteral("window closed: ") + window.objectName());
}

void Monkey::leaveWindow(QWidget& window, int attempt) {
    countAction();
    if (auto* dialog = dynamic_cast<frmPlayerName*>(&window)) {
        record(QStringLiteral("leaving: a name, OK"));
        nameBox(*dialog)->setText(QStringLiteral("Игрок"));
        okButton(*dialog)->click();
        return;
    }
    // Attempts go round in fours: close the window, press a control with a leaving caption, wait
    // half a second, press any control. Attempt 5 has remainder 1 and so looks for a caption.
    switch (attempt % 4) {
    case 0:
        record(QStringLiteral("leaving: close ") + window.objectName());
        closeWindow(window);
        return;
    case 2:
        passTime(500);
        return;
    default:
        break;
    }
    const QList<QWidget*> controls = controlsOf(window);
    // Passing time moves the clock on, so the limit on leaving is still reached in a window that
    // offers nothing to press.
    if (controls.isEmpty())
        return passTime(250);
    QList<QWidget*> ways;
    for (QWidget* control : controls) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(control))
            text = label->text();
        if (LeavingTexts.contains(text.trimmed()))
            ways << control;
    }
    record(QStringLiteral("leaving: try a control"));
    // Falls back to all the controls when none has a leaving caption, so that pick does not get an
    // empty list.
    clickControl(*pick(attempt % 4 == 1 && !ways.isEmpty() ? ways : controls));
}
