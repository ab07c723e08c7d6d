// The save reader under libFuzzer. An input is the plain text of a saved game
// after its title line; the harness puts the title in front and scrambles the
// whole as the game writes it, so that every input gets past the version
// check. Each input is read into a fresh game with the clock stopped, a few
// ticks run, the hardware and software windows are refreshed, and the game
// must then hold its invariants; a broken one aborts as a crash would.
#include "chronicle/lives.h"
#include "computer/catalogue.h"
#include "computer/frmHard.h"
#include "computer/frmSoft.h"
#include "computer/hardware.h"
#include "computer/software.h"
#include "core/clock.h"
#include "core/frmMain.h"
#include "core/frmPlayerName.h"
#include "nameDialog.h"
#include "core/gameState.h"
#include "core/newGame.h"
#include "places/jobs.h"
#include "saves/saveFile.h"
#include "support/random.h"
#include "ui/pictureBox.h"
#include "ui/scriptedBackend.h"
#include "ui/scriptedWindows.h"
#include "wiring.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// Answers every box at once and gives every new game a name: a saved game
// that kills the player starts one while it loads.
class QuietPlayer : public ScriptedPlayer {
public:
    MsgAnswer answerBox(const ScriptedBackend::Box& box) override {
        return box.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    std::optional<QString> answerInput(const ScriptedBackend::Input&) override {
        return std::nullopt;
    }
    void playModal(QWidget& window) override {
        if (auto* dialog = dynamic_cast<frmPlayerName*>(&window)) {
            nameBox(*dialog)->setText(QStringLiteral("Игрок"));
            okButton(*dialog)->click();
        }
        window.hide();
    }
    void duringWait() override {}
};

[[noreturn]] void broken(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "Invariant broken after loading: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// The software categories' rows, in category order.
const char* const SoftRows[] = {"lblOs",      "lblAntiv", "lblProg",
                                "lblGraphic", "lblInet",  "lblGames"};

// The main window's label of that design name, a row's element by its index.
const QLabel* labelOf(const frmMain& main, const char* name, int index = -1) {
    QString objectName = QString::fromLatin1(name);
    if (index >= 0)
        objectName += QString::number(index);
    const auto* label = main.client()->findChild<const QLabel*>(objectName);
    if (!label)
        broken("main window without its label", objectName);
    return label;
}

void expectText(const QLabel* label, const QString& text, const char* what) {
    if (label->text() != text)
        broken(what, label->text() + QStringLiteral(" instead of ") + text);
}

QString percent(qint16 value) {
    return QString::number(value) + QLatin1Char('%');
}

void checkInvariants() {
    const GameState& game = Game();
    frmMain& main = Form<frmMain>();
    for (qint16 slot = 0; slot < HardSlotCount; ++slot) {
        const qint16 level = game.HardLevel[std::size_t(slot)];
        if (level < 0 || level > HardTopLevel(slot))
            broken("hardware level outside its catalogue", QString::number(level));
        expectText(labelOf(main, "lblhard", slot), SplitHardItem(HardItem(slot, level)).name,
                   "hardware label");
    }
    for (qint16 category = 0; category < SoftCategoryCount; ++category) {
        const qint16 level = game.SoftLevel[std::size_t(category)];
        if (level < 0 || level > SoftTopLevel(category))
            broken("software level outside its catalogue", QString::number(level));
        expectText(labelOf(main, SoftRows[category]), SoftName(category, level), "software label");
    }
    if (game.GameSpeed != 15 && game.GameSpeed != 30 && game.GameSpeed != 60)
        broken("speed", QString::number(game.GameSpeed));
    if (game.GameLevel < 0 || game.GameLevel > 2)
        broken("difficulty", QString::number(game.GameLevel));
    if (game.Work < 0 || game.Work > TopJob)
        broken("job", QString::number(game.Work));
    if (!game.GameDate.isValid() || !game.GameTime.isValid())
        broken("date or time");
    if (game.PlayerName.isEmpty())
        broken("player's name");
    expectText(labelOf(main, "lblMoney"), QLatin1Char('$') + QString::number(game.Money),
               "money label");
    expectText(labelOf(main, "lblHappy"), percent(game.Happy), "mood label");
    expectText(labelOf(main, "lblHealth"), percent(game.Health), "health label");
    expectText(labelOf(main, "lblEat"), percent(game.EatLevel), "satiety label");
    expectText(labelOf(main, "lblEducation"), percent(game.Education), "education label");
    expectText(labelOf(main, "lblStatus"), StatusName(game.Status), "rank label");
}

ScriptedBackend* backend = nullptr;
QuietPlayer player;

// The fuzzer's data folder, made afresh for each process and removed at its
// end: the lives that its loads end never reach the player's own.
std::string& dataFolder() {
    static std::string folder;
    return folder;
}

void removeDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder(), ignored);
}

// In memory where the system has a folder there: each input's lives file is
// committed to the disk, and on a disk the wait for it takes longer than all
// the rest of the input.
std::string temporaryFolder() {
    const char* const folders[] = {"/dev/shm", std::getenv("TMPDIR")};
    for (const char* folder : folders)
        if (folder && *folder && ::access(folder, W_OK | X_OK) == 0)
            return folder;
    return "/tmp";
}

void makeDataFolder() {
    std::string pattern = temporaryFolder() + "/quillmoret-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    dataFolder() = pattern;
    std::atexit(removeDataFolder);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        setenv(variable, pattern.c_str(), 1);
}

// Every load ends the running life with a row in the lives file. The file
// is begun anew for each input, so that a row costs a short file's write and
// not a read and rewrite of the thousand that it would soon hold; what each
// input leaves must read back whole.
void beginLivesFile() {
    QFile::remove(LivesFilePath());
}

void checkLivesFile() {
    const LivesRead read = ReadLives();
    if (!read.problem.isEmpty())
        broken("lives file", read.problem);
}

// A fresh record given a new game's values through the setters, over the
// windows that the one real new game at start-up loaded: a new game for each
// input would spend most of the time loading windows again.
void startFromScratch() {
    GameState& game = Game();
    std::destroy_at(&game);
    std::construct_at(&game);
    RestartGenerator();
    backend->clearRecords();
    Form<frmMain>().stopClock();
    game.PlayerName = QStringLiteral("Игрок");
    GiveStartingValues(1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    makeDataFolder();
    new QApplication(*argc, *argv);
    auto owned = std::make_unique<ScriptedWindowBackend>();
    backend = owned.get();
    SetUiBackend(std::move(owned));
    backend->setPlayer(&player);
    WireGame();
    NewGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A saved game is a few hundred bytes; far longer inputs only slow the search.
    if (size > 4096)
        return 0;
    try {
        startFromScratch();
        beginLivesFile();
        const QByteArray plain(reinterpret_cast<const char*>(data), qsizetype(size));
        ReadSaveBytes(EncodeSaveText(SaveTitle.toLatin1() + QByteArrayLiteral("\r\n") + plain));
        for (int tick = 0; tick < 4; ++tick)
            tmrTime_Timer();
        Form<frmHard>().Form_Load();
        Form<frmSoft>().Form_Load();
        checkInvariants();
        checkLivesFile();
        // No event loop runs here: the toolkit's posted events and the window
        // system's queue (every window shown queues its exposure) would pile
        // up over millions of inputs.
        QCoreApplication::processEvents();
    } catch (const ProgramExit&) {
        broken("the program ended");
    }
    return 0;
}
