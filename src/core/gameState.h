// The one record of the running game, and the setters that change what the
// player is shown: each stores its value, refreshes the label and, for the
// three vital values, applies the colour and death rules.
#pragma once

#include "core/view.h"
#include "support/numeric.h"
#include "ui/language.h"
#include "ui/ui.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <iterator>
#include <vector>

enum HardSlot { CPU, RAM, VIDEO, HDD, CDROM, COMM, SOUND, SCANNER, PRINTER, HardSlotCount };
enum SoftCategory { OS, ANTIVIRUS, PROGRAMMING, GRAPHIC, BROWSER, GAMES, SoftCategoryCount };

// What the windows call a software category. The main window's row and the
// software window's offer name some categories differently.
struct SoftCategoryName {
    const char16_t* row;         // caption of the main window's row
    const char16_t* placeholder; // the row's label before a program is shown
    const char16_t* offer;       // the software window's prefix to a program
};

// Indexed by category.
inline constexpr SoftCategoryName SoftCategoryNames[] = {
    {DESIGN_TEXT("frmMain", "ОС:"), u"%OS%", DESIGN_TEXT("frmSoft", "ОС - ")},
    {DESIGN_TEXT("frmMain", "Антивирус:"), u"%ANTIVIRUS%", DESIGN_TEXT("frmSoft", "Антивирус - ")},
    {DESIGN_TEXT("frmMain", "Программ-е:"), u"%PROGRAMMING%", DESIGN_TEXT("frmSoft", "Прог-е - ")},
    {DESIGN_TEXT("frmMain", "Графика:"), u"%GRAPHIC%", DESIGN_TEXT("frmSoft", "Графика - ")},
    {DESIGN_TEXT("frmMain", "Интернет:"), u"%BROWSER%", DESIGN_TEXT("frmSoft", "Интернет - ")},
    {DESIGN_TEXT("frmMain", "Развлечения:"), u"%GAMES%", DESIGN_TEXT("frmSoft", "Игра - ")},
};
static_assert(std::size(SoftCategoryNames) == SoftCategoryCount);

// The last rank, where the computer courses end, and the education at which
// school ends.
inline constexpr qint16 TopStatus = 8;
inline constexpr qint16 FullEducation = 100;

// The longest name a player has. A saved game holds no longer one: the main
// window's caption carries the name, and the window system takes only so
// much in one request.
inline constexpr int PlayerNameMaxLength = 32767;

// Every game starts on this day.
inline const QDate GameStartDate(2001, 1, 1);

struct GameState {
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    // Moved aside while a new game's values are rehearsed, and back.
    GameState(GameState&&) = default;
    GameState& operator=(GameState&&) = default;

    qint32 Money = 0;
    qint16 Happy = 0;
    qint16 Health = 0;
    qint16 EatLevel = 0;
    qint16 Education = 0;
    qint16 Status = 0;
    // Before the first game the clock already stands at a game's start, so
    // that the tick that creates the main window shows no earlier date.
    QDate GameDate = GameStartDate;
    QTime GameTime = QTime(0, 0);
    qint16 GameSpeed = 0;
    qint16 GameLevel = 0;
    qint16 WinMoney = 0;
    QString PlayerName;
    qint16 Work = 0;
    QString WorkTitle;
    qint16 WorkPay = 0;
    std::array<qint16, HardSlotCount> HardLevel{};
    std::array<qint16, SoftCategoryCount> SoftLevel{};
    qint16 SoftSize = 0;
    Bool16 Married = False;
    Bool16 Wife = False;
    qint16 Sons = 0;
    qint16 Daughters = 0;
    qint16 Alimony = 0;
    Bool16 Courses = False;
    Bool16 School = False;
    Bool16 UnloadingAll = False;
};

GameState& Game();
// For tests: the record as the program starts, before its first game.
void ResetGameStateForTest();

// A vital value at or below its limit ends the life.
inline constexpr qint16 HappyDeathLimit = -75;
inline constexpr qint16 HealthDeathLimit = -50;
inline constexpr qint16 EatLevelDeathLimit = -35;

void SetMoney(qint32 value);
void SetHappy(qint16 value);
void SetHealth(qint16 value);
void SetEatLevel(qint16 value);
void SetEducation(qint16 value);
void SetStatus(qint16 value);

// Adds the change to the value and stores the sum through the value's setter;
// the job is no sum, and a change to it is an invalid call (error 5).
// The sum is checked against the field's range (32 bits for Money, 16 for the
// others) before the setter runs: an overflow raises error 6 to the caller and
// changes nothing.
void AddToValue(PlayerValue value, qint64 change);

// One setter call of a rule: the value moves by `amount`, plus `per` times a
// number that only the moment knows (the dollars that a message names, the
// price of an item).
struct ValueChange {
    PlayerValue value;
    int amount = 0;
    int per = 0;
};
using ValueChanges = std::vector<ValueChange>;

// Each change in order, each sum taken from the field as it is at that step:
// a setter that ends the game leaves the steps after it to act on the new game.
// An overflow ends the list at its step; the steps before it stay done.
void AddToValues(const ValueChanges& changes, qint64 number = 0);

// Tells the view every value of the record again, as it stands, changing
// none: for a view that shows them anew, in another language.
void ShowWholeRecord();

QString StatusName(qint16 status);

// A message box of the game's events and rules, with an OK button: the
// chronicle's log keeps it with its date. The town's refusals, invalid input,
// the closing question and the errors are plain message boxes and stay out.
MsgAnswer EventBox(const QString& text, const QString& title, MsgIcon icon);
