// What the game core calls but cannot know: the subsystems' operations that
// the clock, the new game, the main window and the pause window need. Each hook
// is empty until the wiring fills it (WireRules, WireGame), which checks that
// it left none empty; a test may put its own in place to watch when the core
// calls it.
#pragma once

#include "support/numeric.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <functional>
#include <optional>

// The clock's events at each new hour, at midnight, after a month's last day
// (with its month-end flag) and after 31 December, and the computer's rating
// that the victory test asks for on every tick.
struct ClockHooks {
    std::function<void()> hourly;
    std::function<void()> daily;
    std::function<void(Bool16)> lifeEvents;
    std::function<void()> yearly;
    std::function<qint16()> rating;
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
    std::function<void(qint16 level)> setWork;
    std::function<void(qint16 megabytes)> setSoftSize;
    std::function<void()> updateFamilyLabel;
    std::function<void(qint16 slot, qint16 level, Bool16 buy)> setHardware;
    std::function<void(qint16 category, qint16 level)> installSoftware;
};

StartingHooks& NewGameHooks();

// The names the catalogue gives a hardware slot's and a software category's
// rungs, for the main window to show the record again as it stands.
struct RecordNameHooks {
    std::function<QString(qint16 slot, qint16 level)> hardwareName;
    std::function<QString(qint16 category, qint16 level)> softwareName;
};
RecordNameHooks& RecordNames();

// The places of the town, each opening its window modally over the main
// window from its button and its item of the "Игра" menu.
struct PlaceHooks {
    std::function<void()> openHardware;
    std::function<void()> openSoftware;
    std::function<void()> openEntertainment;
    std::function<void()> openHospital;
    std::function<void()> openShop;
    std::function<void()> openEmployment;
    std::function<void()> openEducation;
    std::function<void()> openNetwork;
};

PlaceHooks& TownPlaces();

// The chronicle's window, which opens from the "Игра" menu's last item.
struct ChronicleWindowHooks {
    std::function<void()> open;
};

ChronicleWindowHooks& ChronicleWindow();

// Saving and loading, for the "Файл" menu, the closing question and the pause
// window: each opens the save and load dialog and then writes or reads the
// chosen game.
struct SaveHooks {
    std::function<void()> saveGame;
    std::function<void()> loadGame;
};

SaveHooks& GameSaving();

// What the player chose in the name dialog of a new game.
struct PlayerChoice {
    QString name;
    qint16 level = 0;
};

// The windows around a new game: every window closes before the player names
// himself, and the main window comes up once the game has its values.
struct WindowHooks {
    std::function<void()> closeAll;
    // Asks until the player gives a name; "Отмена" ends the program instead.
    std::function<PlayerChoice()> askPlayer;
    // Restored and centred, wherever the last game left it.
    std::function<void()> showMainWindow;
};

WindowHooks& GameWindows();

// The ways a life ends: one of the three deaths or the victory, by the
// game's own rules, or a new game, a loaded game or the program's end.
enum class LifeEnd { Happy, Health, EatLevel, Victory, NewGame, Load, Quit };

// A life as it ends: how, whose, at which difficulty, on which day.
struct LifeEnding {
    LifeEnd end = LifeEnd::NewGame;
    QString player;
    qint16 level = 0;
    QDate date;
};

// A life as it begins or goes on from a save: its number, counted from 1 in
// the running program, and the moment of its first values.
struct LifeStart {
    quint64 life = 0;
    QDate date;
    QTime time;
};

// What the chronicle of the life records beyond the values shown, as it
// happens, each with the moment that it is dated by: the messages of the
// game's events, the end of each game day's midnight work, and where a game
// ends and begins.
struct ChronicleHooks {
    // A text that the message line types, or that is written into it at once.
    std::function<void(const QDate& date, const QTime& time, const QString& text)> messageLine;
    // A message box of the game's events and rules.
    std::function<void(const QDate& date, const QTime& time, const QString& title,
                       const QString& text)>
        eventBox;
    // All the work of the midnight after this day is done; the game's date is
    // now `today`.
    std::function<void(const QDate& day, const QDate& today)> dayDone;
    // A death or the victory, as its message is about to be shown.
    std::function<void(const LifeEnding& ending)> gameEnded;
    // A new game has its player's name and is about to take its values: the
    // game before it ends here, unless it has ended already. Once the new game
    // has them all it has started.
    std::function<void(const LifeEnding& ending)> gameStarting;
    std::function<void(const LifeStart& start)> gameStarted;
};

ChronicleHooks& ChronicleEvents();
