// What the game core calls but cannot know: the subsystems' operations that
// the clock, the new game, the main window and the pause window need. Each hook
// does nothing until the game's wiring (WireGame) fills it, and a test may put
// its own in place to watch when the core calls it.
#pragma once

#include "support/numeric.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// The clock's events at each new hour, at midnight, after a month's last day
// (with its month-end flag) and after 31 December, and the computer's rating
// that the victory test asks for on every tick.
struct ClockHooks {
    std::function<void()> hourly = [] {};
    std::function<void()> daily = [] {};
    std::function<void(Bool16)> lifeEvents = [](Bool16) {};
    std::function<void()> yearly = [] {};
    std::function<qint16()> rating = [] { return qint16(0); };
};

ClockHooks& TickHooks();

// What victory asks beyond the money goal: the top of the job ladder and the
// rating of a computer with the top device in every slot. A game whose
// thresholds are not known cannot be won.
struct VictoryThresholds {
    std::optional<qint16> topJob;
    std::optional<qint16> topRating;
};

VictoryThresholds& Victory();

// The setters of the other subsystems that give a new game its starting
// values. The new game calls them in its own order, between its own values.
struct StartingHooks {
    std::function<void(qint16 level)> setWork = [](qint16) {};
    std::function<void(qint16 megabytes)> setSoftSize = [](qint16) {};
    std::function<void()> updateFamilyLabel = [] {};
    std::function<void(qint16 slot, qint16 level, Bool16 buy)> setHardware = [](qint16, qint16,
                                                                                Bool16) {};
    std::function<void(qint16 category, qint16 level)> installSoftware = [](qint16, qint16) {};
};

StartingHooks& NewGameHooks();

// The places of the town, each opening its window modally over the main
// window from its button and its item of the "Игра" menu, and the chronicle,
// which opens from the menu's last item alone.
struct PlaceHooks {
    std::function<void()> openHardware = [] {};
    std::function<void()> openSoftware = [] {};
    std::function<void()> openEntertainment = [] {};
    std::function<void()> openHospital = [] {};
    std::function<void()> openShop = [] {};
    std::function<void()> openEmployment = [] {};
    std::function<void()> openEducation = [] {};
    std::function<void()> openNetwork = [] {};
    std::function<void()> openChronicle = [] {};
};

PlaceHooks& TownPlaces();

// The saved games, for the "Файл" menu, the closing question and the pause
// window: each opens the save and load dialog and then writes or reads the
// chosen game.
struct SaveHooks {
    std::function<void()> saveGame = [] {};
    std::function<void()> loadGame = [] {};
};

SaveHooks& SavedGames();

// The values as the main window shows them, for the chronicle of the life.
enum class ShownValue { Money, Happy, Health, EatLevel, Education, Job };
// How a game ends by its own rules: one of the three deaths or the victory.
enum class GameEnd { Happy, Health, EatLevel, Victory };

// What the chronicle of the life records, as it happens: the values that the
// main window's view operations show, the messages of the game's events, the
// end of each game day's midnight work, and where a game ends and begins.
struct ChronicleHooks {
    std::function<void(ShownValue value, qint32 shown)> shown = [](ShownValue, qint32) {};
    // A text that the message line types, or that is written into it at once.
    std::function<void(const QString& text)> messageLine = [](const QString&) {};
    // A message box of the game's events and rules.
    std::function<void(const QString& title, const QString& text)> eventBox = [](const QString&,
                                                                                 const QString&) {};
    // All the work of the midnight after this day is done.
    std::function<void(const QDate& day)> dayDone = [](const QDate&) {};
    // A death or the victory, as its message is about to be shown.
    std::function<void(GameEnd end)> gameEnded = [](GameEnd) {};
    // A new game has its player's name and is about to take its values; once
    // it has them all it has started.
    std::function<void()> gameStarting = [] {};
    std::function<void()> gameStarted = [] {};
};

ChronicleHooks& Chronicling();
