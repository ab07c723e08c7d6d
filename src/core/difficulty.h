// The difficulties: how the player picks one, what winning takes, and what
// the days and the years cost.
#pragma once

#include "core/gameState.h"

#include <QtGlobal>

#include <array>

struct Difficulty {
    const char16_t* name;  // the item in the name dialog's list and in the level menu
    qint16 winMoney;       // dollars that Money must exceed to win
    const char16_t* label; // the main window's difficulty label
    // What the life step and the year take, each list in the order of its setters.
    ValueChanges decline;
    ValueChanges firing;
    int robberyDivisor;
    ValueChanges robbery;
    ValueChanges assault;
    int taxPercent;
    ValueChanges tax;
};

// Indexed by GameLevel: 0 hard, 1 normal, 2 easy. The name dialog's list and
// the level menu show them in this order.
extern const std::array<Difficulty, 3> Difficulties;

// The level that the name dialog offers first, and the one given when none was chosen.
inline constexpr qint16 NormalLevel = 1;

// The row of a level; null for a level outside the table, which each place
// that meets one treats in its own way.
const Difficulty* FindDifficulty(qint64 level);
