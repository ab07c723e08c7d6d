// Draws every window of the game, in the states that show its colours, fonts
// and disabled controls, into PNG files: a game started through the scripted
// backend, with its clock stopped and its chances fixed, so that two runs of
// the same build draw the same pixels. Comparing two folders of these shows
// whether a change to the windows' code changed anything the player sees.
// Usage: window_gallery OUTPUT_FOLDER (with QT_QPA_PLATFORM=offscreen)
#include "chronicle/chronicle.h"
#include "chronicle/chronicleControls.h"
#include "chronicle/frmChronicle.h"
#include "chronicle/lives.h"
#include "computer/catalogue.h"
#include "computer/frmHard.h"
#include "computer/frmSoft.h"
#include "computer/hardware.h"
#include "computer/ladderWindow.h"
#include "computer/rating.h"
#include "computer/software.h"
#include "core/clock.h"
#include "core/frmPause.h"
#include "core/helpFiles.h"
#include "core/messageTicker.h"
#include "gameFixture.h"
#include "online/frmNetwork.h"
#include "places/frmEducation.h"
#include "places/frmHappy.h"
#include "places/frmHospital.h"
#include "places/frmShop.h"
#include "places/frmVirus.h"
#include "places/frmWork.h"
#include "places/jobs.h"
#include "saves/frmLocGame.h"
#include "saves/saveFolder.h"
#include "support/frmAbout.h"
#include "tableControls.h"
#include "ui/clickLabel.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/modal.h"
#include "ui/textViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

QString outputFolder;
int failures = 0;

void shoot(QWidget& window, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(outputFolder).filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

// A town or computer window drawn as it opens, then left through "Назад".
template <class Window> void townWindow(void (*open)(), const QString& name) {
    scripted().onModal([name](QWidget& window) {
        shoot(window, name);
        window.hide();
    });
    open();
}

// The main window while its message line holds a whole message: the line
// is typed letter by letter under waits, and the last wait holds it.
class MessageWatcher : public ScriptedPlayer {
public:
    MessageWatcher(QString text, QString shot) : m_text(std::move(text)), m_name(std::move(shot)) {}
    MsgAnswer answerBox(const ScriptedBackend::Box&) override { return MsgAnswer::Ok; }
    std::optional<QString> answerInput(const ScriptedBackend::Input&) override {
        return std::nullopt;
    }
    void playModal(QWidget& window) override { window.hide(); }
    void duringWait() override {
        // The line types the message as it is shown, in the language shown.
        if (m_shot || mainLabel("lblMessage")->text() != ShownText(m_text))
            return;
        m_shot = true;
        shoot(Form<frmMain>(), m_name);
    }

private:
    QString m_text;
    QString m_name;
    bool m_shot = false;
};

// Types the message into the line and shoots the main window once it is whole.
void showTyped(const QString& message, const QString& shot) {
    MessageWatcher watcher(message, shot);
    scripted().setPlayer(&watcher);
    ShowMessage(message);
    scripted().setPlayer(nullptr);
}

void mainWindow() {
    shoot(Form<frmMain>(), QStringLiteral("main"));

    const QString message = QStringLiteral("Вы нашли на улице $5");
    showTyped(message, QStringLiteral("main-message"));

    // Values past their alarm levels but short of death, a job and a computer.
    SetMoney(123456);
    SetHealth(-40);
    SetEatLevel(-25);
    SetEducation(60);
    SetStatus(5);
    SetWork(4);
    SetHardware(CPU, 3, False);
    SetHardware(HDD, 2, False);
    InstallSoftware(OS, 2);
    SetSoftSize(345);
    shoot(Form<frmMain>(), QStringLiteral("main-values"));

    // The ends of the values' ranges, under a message longer than its line;
    // the windows after it are shot with the values above.
    const GameState& game = Game();
    const qint32 money = game.Money;
    const qint16 happy = game.Happy, health = game.Health, eat = game.EatLevel;
    const qint16 education = game.Education, softSize = game.SoftSize;
    SetMoney(-2147483647 - 1);
    SetHappy(32767);
    SetHealth(32767);
    SetEatLevel(32767);
    SetEducation(-32768);
    SetSoftSize(32767);
    showTyped(QStringLiteral("Сообщение от Майора Милиции Сазонова Е.К.: Мне очень жаль, но к вам "
                             "пробрались грабители и стащили 1073741824 долларов."),
              QStringLiteral("main-extremes"));
    SetMoney(money);
    SetHappy(happy);
    SetHealth(health);
    SetEatLevel(eat);
    SetEducation(education);
    SetSoftSize(softSize);
}

void playerNameDialog() {
    // The next new game's dialog, as every game begins with it.
    scripted().onModal([](QWidget& window) {
        auto& dialog = static_cast<frmPlayerName&>(window);
        shoot(dialog, QStringLiteral("playerName"));
        nameBox(dialog)->setText(QStringLiteral("Вася"));
        levelList(dialog)->setCurrentIndex(2);
        shoot(dialog, QStringLiteral("playerName-filled"));
        okButton(dialog)->click();
    });
    NewGame();
}

void pauseWindow() {
    scripted().onModal([](QWidget& window) {
        shoot(window, QStringLiteral("pause"));
        control<QPushButton>(static_cast<frmPause&>(window), "Command1")->click();
    });
    PauseGame();
    Form<frmMain>().stopClock();
}

void aboutBox() {
    scripted().onModal([](QWidget& window) {
        shoot(window, QStringLiteral("about"));
        control<QPushButton>(static_cast<frmAbout&>(window), "Command1")->click();
    });
    Modals().showModal(&Form<frmAbout>());
}

void townPlaces() {
    townWindow<frmShop>(OpenShop, QStringLiteral("shop"));
    townWindow<frmHospital>(OpenHospital, QStringLiteral("hospital"));
    townWindow<frmHappy>(OpenEntertainment, QStringLiteral("entertainment"));
    townWindow<frmWork>(OpenEmployment, QStringLiteral("employment"));
    townWindow<frmEducation>(OpenEducation, QStringLiteral("education"));
    // Both courses finished: the two buttons disabled with their last captions.
    Game().School = True;
    Game().Status = 8;
    Game().Education = 100;
    // Loaded again, as a new game would, so that its refresh runs.
    Form<frmEducation>().unload();
    townWindow<frmEducation>(OpenEducation, QStringLiteral("education-finished"));
    Game().School = False;
    Game().Status = 5;
    Game().Education = 60;
}

void computerWindows() {
    townWindow<frmHard>(OpenHardware, QStringLiteral("hardware"));
    townWindow<frmSoft>(OpenSoftware, QStringLiteral("software"));
    // The top of every ladder: each label shows its last rung, disabled.
    const auto hardware = Game().HardLevel;
    const auto software = Game().SoftLevel;
    for (qint16 slot = 0; slot < HardSlotCount; ++slot)
        Game().HardLevel[std::size_t(slot)] = HardTopLevel(slot);
    for (qint16 category = 0; category < SoftCategoryCount; ++category)
        Game().SoftLevel[std::size_t(category)] = SoftTopLevel(category);
    townWindow<frmHard>(OpenHardware, QStringLiteral("hardware-top"));
    townWindow<frmSoft>(OpenSoftware, QStringLiteral("software-top"));
    Game().HardLevel = hardware;
    Game().SoftLevel = software;
}

void virusWindow() {
    scripted().onModal([](QWidget& window) {
        shoot(window, QStringLiteral("virus"));
        window.hide();
    });
    Modals().showModal(&Form<frmVirus>());
}

void onlineWindow() {
    Game().HardLevel[COMM] = 1;
    Game().SoftLevel[BROWSER] = 1;
    scripted().onModal([](QWidget& window) {
        auto& net = static_cast<frmNetwork&>(window);
        auto activate = [&net](const char* name) { control<ClickLabel>(net, name)->activate(); };
        auto location = [&net](int index) {
            control<QPushButton>(net, "cmdChangeLocation", index)->click();
        };
        shoot(net, QStringLiteral("online"));
        activate("Command1");
        shoot(net, QStringLiteral("online-connected"));
        location(0);
        shoot(net, QStringLiteral("online-jokes"));
        QueueRnd(0.25);
        activate("cmdRnd");
        shoot(net, QStringLiteral("online-joke"));
        activate("Command2");
        location(1);
        shoot(net, QStringLiteral("online-software"));
        activate("Command2");
        location(2);
        shoot(net, QStringLiteral("online-antivirus"));
        activate("Command2");
        activate("Command1");
        activate("Command5");
        shoot(net, QStringLiteral("online-bbs"));
        activate("Command5");
        shoot(net, QStringLiteral("online-hungUp"));
        activate("Command9");
    });
    OpenNetwork();
    Game().HardLevel[COMM] = 0;
    Game().SoftLevel[BROWSER] = 0;
}

void saveAndLoadDialogs() {
    // Listed from a folder of the gallery's own, whatever the program's holds.
    QTemporaryDir folder;
    for (const char* name : {"Вторая игра", "first", "Первая игра"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromUtf8(name) + SaveExtension));
        if (!file.open(QIODevice::WriteOnly))
            ++failures;
    }
    for (const auto& dialogCommand : {std::pair{QStringLiteral("save"), &SaveGame},
                                      std::pair{QStringLiteral("load"), &LoadGame}}) {
        const QString name = dialogCommand.first;
        scripted().onModal([&folder, name](QWidget& window) {
            auto& dialog = static_cast<frmLocGame&>(window);
            dialog.ListSavedGames({folder.path()});
            shoot(dialog, name);
            control<QListWidget>(dialog, "List1")->setCurrentRow(1);
            shoot(dialog, name + QStringLiteral("-chosen"));
            control<QPushButton>(dialog, "Command2")->click();
        });
        dialogCommand.second();
    }
}

void helpViewers() {
    ShowHelpFile(HelpFile::Readme, LoadedForm<frmMain>());
    ShowHelpFile(HelpFile::License, LoadedForm<frmMain>());
    for (const auto& [file, name] :
         {std::pair{"Readme.txt", "help-readme"}, std::pair{"License.txt", "help-license"}}) {
        TextViewer& viewer = TextViewerFor(QString::fromLatin1(file));
        shoot(viewer, QString::fromLatin1(name));
        viewer.hide();
    }
}

// The chronicle of a made-up year, whatever this run of the gallery played,
// and two lives before it.
void chronicleWindow() {
    QFile::remove(LivesFilePath());
    AppendLife({QStringLiteral("Вася"), 1, QDate(1996, 1, 1), QDate(1996, 8, 14), 226,
                LifeEnd::EatLevel, 2400, 3});
    AppendLife({QStringLiteral("Вася"), 2, QDate(1996, 8, 14), QDate(1997, 12, 31), 504,
                LifeEnd::NewGame, 18500, 8});
    LifeChronicle& chronicle = Chronicle();
    chronicle = LifeChronicle();
    const QDate first(1998, 1, 1);
    for (int day = 0; day <= 365; ++day) {
        // Money spent down below zero by the autumn, then earned back; the
        // vitals swing towards their limits and back.
        const double t = day / 365.0;
        chronicle.days.push_back(
            {first.addDays(day), QTime(0, 0),
             qint32(3000 - 9000 * t + 10000 * t * t * t + 400 * std::sin(day / 9.0)),
             qint16(40 + 60 * std::sin(day / 40.0) - 30 * t),
             qint16(20 + 45 * std::cos(day / 23.0)), qint16(60 - 90 * t * (1 - t) * 4 + 5),
             qint16(std::min(100, day / 3))});
    }
    // Texts the game itself writes, so that the log reads as the game's in
    // either language: every third entry a box, the others the message line.
    const char* const lines[] = {"Вы прошли компьютерные курсы!",
                                 "Сообщение от Вашего босса: Уважаемый Вася! Вы уволены!!!",
                                 "Поздравляем! Вы имеете два высших образования!!!"};
    for (int entry = 0; entry < 40; ++entry) {
        const bool box = entry % 3 == 0;
        chronicle.log.push_back({first.addDays(entry * 9), QTime(8 + entry % 12, 0),
                                 box ? LogKind::MessageBox : LogKind::MessageLine,
                                 box ? QStringLiteral("Медсестра") : QString(),
                                 box ? QStringLiteral("Поздравляем! У тебя родился сын!")
                                     : QString::fromUtf8(lines[(entry / 3) % 3])});
    }
    scripted().onModal([](QWidget& window) {
        auto& chronicleWindow = static_cast<frmChronicle&>(window);
        shoot(window, QStringLiteral("chronicle"));
        chronicleControl<QTabWidget>(chronicleWindow, "tabs")->setCurrentIndex(1);
        shoot(window, QStringLiteral("chronicle-log"));
        chronicleControl<QTabWidget>(chronicleWindow, "tabs")->setCurrentIndex(2);
        shoot(window, QStringLiteral("chronicle-lives"));
        window.hide();
    });
    OpenChronicle();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    outputFolder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outputFolder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    // The lives of the games the gallery plays, and those the chronicle window
    // shows, are kept in a data folder of its own, never in the player's.
    QTemporaryDir dataFolder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));
    // A text cursor that blinks would be drawn in some pictures and not others.
    QApplication::setCursorFlashTime(0);
    // In the desktop's language: LANGUAGE=en draws the English pages.
    SetGameLanguage(DesktopLanguage());
    scripted();
    InstallGameFonts();
    InstallClickLabelAccessibility();
    RestartGenerator();

    try {
        playerNameDialog();
        Form<frmMain>().stopClock();
        mainWindow();
        pauseWindow();
        aboutBox();
        townPlaces();
        computerWindows();
        virusWindow();
        onlineWindow();
        saveAndLoadDialogs();
        helpViewers();
        chronicleWindow();
    } catch (const ProgramExit&) {
        std::fprintf(stderr, "the game ended while it was drawn\n");
        return 1;
    }
    if (!scriptUsedUp()) {
        std::fprintf(stderr, "a window did not open\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
