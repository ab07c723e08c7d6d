// Set-up for tests of the rules alone: the game wired as the program wires
// it, but shown on a recording view, with the chronicle watching that view,
// and named by the test instead of the name dialog. No window is built.
#pragma once

#include "chronicle/chronicledView.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "core/view.h"
#include "gameFixture.h"
#include "recordingView.h"

#include <memory>

inline std::unique_ptr<RecordingView>& recordingSlot() {
    static std::unique_ptr<RecordingView> view;
    return view;
}

// What the rules have shown the player since the test's reset.
inline RecordingView& shown() {
    return *recordingSlot();
}

// The name and level that the next new game is given.
inline PlayerChoice& nextPlayer() {
    static PlayerChoice player;
    return player;
}

// The recording view in the main window's place, and the name hook.
inline void installRecordingView() {
    SetViewSource([]() -> GameView& {
        static ChronicledView view([]() -> GameView& { return shown(); });
        return view;
    });
    GameWindows() = {.closeAll = [] { shown().unload(); },
                     .askPlayer = [] { return nextPlayer(); },
                     .showMainWindow = [] {}};
}

// The program's start for a rule test: everything as resetGame() leaves it,
// then a fresh recording view in the main window's place.
inline void resetRules() {
    resetGame();
    recordingSlot() = std::make_unique<RecordingView>();
    installRecordingView();
}

// Every hook as the program fills it, after a test put its own in place,
// and the same recording view, which keeps what it was shown.
inline void rewireRules() {
    WireGame();
    installRecordingView();
}

// Starts a new game as a player who names himself and picks a level.
inline void startRulesGame(const QString& name = QStringLiteral("Вася"), qint16 level = 1) {
    nextPlayer() = {name, level};
    NewGame();
}

// A fresh game for tests that drive its events by hand, as startStoppedGame()
// gives one under the main window.
inline void startStoppedRulesGame() {
    startRulesGame();
    View().stopClock();
    scripted().clearRecords();
    ClearQueuedRnd();
    Game().School = False;
    Game().Courses = False;
}

// True while the rules have built neither the main window nor the name
// dialog: what they showed went to the recording view alone.
inline bool noGameWindowBuilt() {
    return !FormCreated<frmMain>() && !FormCreated<frmPlayerName>();
}
