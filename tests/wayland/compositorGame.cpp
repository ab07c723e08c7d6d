// The real game on a Wayland compositor, driven from inside as the player,
// the toolkit's title bars and the compositor would drive it: the name
// dialog, the main window and the pause window each asked to maximise (as
// their title bar's button asks), "Свернуть игру", the game brought back as a
// task bar brings it, and "Продолжить". It prints what it sees, one line a
// step; the compositor's own record of the requests is checked beside it.
// Usage: compositor_game [--start-only]
#include "core/clock.h"
#include "core/frmMain.h"
#include "core/frmPause.h"
#include "core/frmPlayerName.h"
#include "core/newGame.h"
#include "core/startUp.h"
#include "nameDialog.h"
#include "quietGame.h"
#include "ui/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct Step {
    const char* what;
    std::function<bool()> ready; // the step runs once this holds
    std::function<void()> run;
};

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

bool shown(QWidget& window) {
    return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
}

QString sizeOf(const QWidget& window) {
    return QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
}

// What the title bar's maximise button does: it asks through the window.
void askToMaximise(QWidget& window) {
    QWindow* handle = window.windowHandle();
    handle->setWindowStates(handle->windowStates() | Qt::WindowMaximized);
}

// After a request, the compositor's answer has time to come back.
std::function<bool()> after(int ms) {
    auto clock = std::make_shared<QElapsedTimer>();
    return [clock, ms] {
        if (!clock->isValid())
            clock->start();
        return clock->elapsed() >= ms;
    };
}

// The steps run from a timer, which keeps firing inside the game's modal waits.
void runSteps(std::vector<Step> steps) {
    auto* timer = new QTimer(qApp);
    auto state = std::make_shared<std::pair<std::vector<Step>, std::size_t>>(std::move(steps), 0);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [state, clock] {
        auto& [list, next] = *state;
        if (next == list.size())
            return;
        Step& step = list[next];
        if (!step.ready()) {
            if (clock->elapsed() > 15000) {
                say(QStringLiteral("FAIL: timed out waiting for %1").arg(step.what));
                std::_Exit(1);
            }
            return;
        }
        clock->restart();
        ++next;
        step.run();
    });
    timer->start(20);
}

} // namespace

int main(int argc, char* argv[]) {
    const bool startOnly = argc > 1 && std::strcmp(argv[1], "--start-only") == 0;
    ChooseDisplayPlatform(argc, argv);
    QApplication app(argc, argv);
    SetUpQuietGame();

    auto& name = FormObject<frmPlayerName>();
    std::vector<Step> steps;
    steps.push_back({"the name dialog", [&] { return shown(name); },
                     [&] {
                         say(QStringLiteral("platform %1").arg(QGuiApplication::platformName()));
                         say(QStringLiteral("name dialog %1").arg(sizeOf(name)));
                         if (!startOnly)
                             askToMaximise(name);
                     }});
    steps.push_back({"the name dialog's answer", after(startOnly ? 0 : 700), [&] {
                         say(QStringLiteral("name dialog after maximise %1").arg(sizeOf(name)));
                         nameBox(name)->setText(QStringLiteral("Tester"));
                         okButton(name)->click();
                     }});
    steps.push_back(
        {"the main window", [] { return shown(FormObject<frmMain>()); },
         [&] {
             auto& main = FormObject<frmMain>();
             say(QStringLiteral("main window %1 %2").arg(sizeOf(main), main.windowTitle()));
             if (startOnly) {
                 std::fflush(nullptr);
                 std::_Exit(0);
             }
             askToMaximise(main);
         }});
    steps.push_back({"the main window's answer", after(700), [] {
                         say(QStringLiteral("main window after maximise %1")
                                 .arg(sizeOf(FormObject<frmMain>())));
                         QTimer::singleShot(0, [] { PauseGame(); });
                     }});
    steps.push_back({"the pause window", [] { return shown(FormObject<frmPause>()); },
                     [] {
                         auto& pause = FormObject<frmPause>();
                         say(QStringLiteral("pause window %1 title \"%2\"")
                                 .arg(sizeOf(pause), pause.windowTitle()));
                         askToMaximise(pause);
                     }});
    steps.push_back({"the pause window's answer", after(700), [] {
                         auto& pause = FormObject<frmPause>();
                         say(QStringLiteral("pause window after maximise %1").arg(sizeOf(pause)));
                         pause.Command3->click();
                     }});
    // A moment later, as a player who looks for the game in the task bar.
    steps.push_back({"the game to be minimised",
                     [waited = after(700)] { return waited() && !QGuiApplication::focusWindow(); },
                     [] {
                         say(QStringLiteral("minimised"));
                         // What the toolkit hears when a task bar brings the main
                         // window back: the compositor gives it the focus.
                         QWindowSystemInterface::handleWindowActivated<
                             QWindowSystemInterface::SynchronousDelivery>(
                             FormObject<frmMain>().windowHandle(), Qt::ActiveWindowFocusReason);
                     }});
    steps.push_back({"the windows to come back", after(700), [] {
                         auto& pause = FormObject<frmPause>();
                         say(QStringLiteral("restored main %1 pause %2")
                                 .arg(shown(FormObject<frmMain>()) ? "shown" : "gone",
                                      shown(pause) ? "shown" : "gone"));
                         pause.Command1->click();
                     }});
    steps.push_back(
        {"the game to go on", [] { return FormObject<frmPause>().isHidden(); },
         [] {
             say(QStringLiteral("resumed, clock %1")
                     .arg(FormObject<frmMain>().clockRunning() ? "running" : "stopped"));
             QTimer::singleShot(0, [] { FormObject<frmMain>().close(); });
         }});
    const auto question = [] {
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    };
    steps.push_back(
        {"the closing question", [question] { return question() && shown(*question()); },
         [question] {
             say(QStringLiteral("question \"%1\"").arg(question()->windowTitle()));
             // What the title bar's close button does.
             QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                 question()->windowHandle());
         }});
    steps.push_back({"the question to go", after(300), [question] {
                         say(QStringLiteral("question %1, main window %2")
                                 .arg(question() ? "still open" : "withdrawn",
                                      shown(FormObject<frmMain>()) ? "shown" : "gone"));
                         std::fflush(nullptr);
                         std::_Exit(0);
                     }});
    runSteps(std::move(steps));
    Main();
    return QApplication::exec();
}
