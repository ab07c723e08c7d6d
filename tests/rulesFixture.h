// Set-up for tests that drive the game through the scripted backend. By
// default the game is the rules alone: wired as the program wires them, shown
// on a recording view with the chronicle watching that view, and named by the
// test instead of the name dialog; such a test links no window and cannot
// build one. A test of the windows includes gameFixture.h, which puts the
// whole game, its windows and the scripted windows in place instead.
#pragma once

#include "chronicle/chronicle.h"
#include "chronicle/lives.h"
#include "core/gameState.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "core/view.h"
#include "events/events.h"
#include "online/dialUp.h"
#include "places/education.h"
#include "places/virus.h"
#include "recordingView.h"
#include "ruleWiring.h"
#include "saves/saveFile.h"
#include "support/random.h"
#include "ui/language.h"
#include "ui/scriptedBackend.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

inline std::unique_ptr<RecordingView>& recordingSlot() {
    static std::unique_ptr<RecordingView> view;
    return view;
}

// What the rules have shown the player since the test's reset.
inline RecordingView& shown() {
    if (!recordingSlot())
        recordingSlot() = std::make_unique<RecordingView>();
    return *recordingSlot();
}

// The name and level that the next new game is given.
inline PlayerChoice& nextPlayer() {
    static PlayerChoice player;
    return player;
}

// How many times a new game asked the player for a name since the test's reset.
inline int& namesAsked() {
    static int asked = 0;
    return asked;
}

// The rules wired as the program wires them, shown on the recording view in
// the main window's place, and the windows that the rules reach: the name
// hook, and windows that show nothing.
inline void installRecordingView() {
    WireRules([]() -> GameView& { return shown(); });
    GameWindows() = {.closeAll = [] { shown().unload(); },
                     .askPlayer =
                         [] {
                             ++namesAsked();
                             return nextPlayer();
                         },
                     .showMainWindow = [] {}};
    EventWindows() = {.hardwareChanged = [] {}};
    EducationWindow() = {.showFinished = [] {}};
    VirusWindow() = {.openWindow = [] {}};
}

// How the tests' game is made: the backend, every hook filled, what closes
// before a reset, and how the next new game's player names himself.
struct TestGame {
    std::function<std::unique_ptr<ScriptedBackend>()> makeBackend;
    std::function<void()> wire;
    std::function<void()> closeWindows;
    std::function<void(const QString& name, int level)> namePlayer;
};

inline TestGame& testGame() {
    static TestGame game{.makeBackend = [] { return std::make_unique<ScriptedBackend>(); },
                         .wire = installRecordingView,
                         .closeWindows = [] {},
                         .namePlayer =
                             [](const QString& name, int level) {
                                 nextPlayer() = {name, qint16(level)};
                             }};
    return game;
}

// The scripted backend once it has been set; a test of the real backend sets
// that one instead.
inline ScriptedBackend*& scriptedIfMade() {
    static ScriptedBackend* backend = nullptr;
    return backend;
}

// The scripted backend under the game as the tests wire it.
inline ScriptedBackend& scripted() {
    ScriptedBackend*& backend = scriptedIfMade();
    if (!backend) {
        std::unique_ptr<ScriptedBackend> owned = testGame().makeBackend();
        backend = owned.get();
        SetUiBackend(std::move(owned));
        testGame().wire();
    }
    return *backend;
}

// The program's start: no game, nothing recorded or scripted, every hook as
// the tests wire it.
inline void resetGame() {
    // The games that a test ends are lives too: run by hand, outside ctest,
    // a test keeps them out of the player's own data folder all the same.
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        qputenv("XDG_DATA_HOME", QFile::encodeName(QDir::tempPath() + "/quillmoret-test-data"));
    testGame().closeWindows();
    // The design's Russian, unless the run asks for the game in English (the
    // fit checks run in both).
    SetGameLanguage(qEnvironmentVariable("QUILLMORET_TEST_LANGUAGE") == QLatin1String("en")
                        ? Language::English
                        : Language::Russian);
    ResetGameStateForTest();
    ResetNewGameForTest();
    ResetChronicleForTest();
    ResetLivesForTest();
    ResetGameLinesForTest();
    ForgetFinishedStudies();
    namesAsked() = 0;
    RestartGenerator();
    testGame().wire();
    SetSavePointHook(nullptr);
    if (!HasUiBackend())
        scripted();
    if (ScriptedBackend* backend = scriptedIfMade())
        backend->reset();
    // A recording view keeps nothing of the test before: what a test finds
    // shown, this test's game showed.
    if (recordingSlot())
        recordingSlot() = std::make_unique<RecordingView>();
}

// The program's start with a fresh recording view.
inline void resetRules() {
    resetGame();
    recordingSlot() = std::make_unique<RecordingView>();
}

// Every hook as the program fills it, after a test put its own in place,
// and the same recording view, which keeps what it was shown.
inline void rewireRules() {
    testGame().wire();
    installRecordingView();
}

// Starts a new game as a player who names himself and picks a level.
inline void startGame(const QString& name = QStringLiteral("Вася"), int level = 1) {
    // Before any reset as well: the backend made and every hook filled.
    scripted();
    testGame().namePlayer(name, level);
    NewGame();
}

// Readies a new game for a test that drives its events by hand: the clock
// stopped, nothing recorded or queued, and no school or courses left over
// from the game before (a new game keeps those).
inline void readyForHandDriving() {
    View().stopClock();
    scripted().clearRecords();
    ClearQueuedRnd();
    Game().School = False;
    Game().Courses = False;
}

inline void startStoppedGame() {
    startGame();
    readyForHandDriving();
}

// A data folder of the calling test function's own, for the lives that its
// games end: no other test and no other run shares it. It lasts as long as
// the folder returned.
inline std::unique_ptr<QTemporaryDir> ownDataFolder() {
    auto folder = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder->path()));
    return folder;
}

// The run-time errors that the game reported: its error boxes have no title
// and the critical icon.
inline int errorReports() {
    int count = 0;
    for (const ScriptedBackend::Box& box : scripted().boxes)
        if (box.title.isEmpty() && box.icon == MsgIcon::Critical)
            ++count;
    return count;
}

// True when every scripted answer was used: a leftover one would answer a box
// of the next test, with references into this test's stack.
inline bool scriptUsedUp() {
    return scripted().pendingBoxAnswers() == 0 && scripted().pendingModalActions() == 0 &&
           scripted().pendingSaveFileAnswers() == 0;
}
