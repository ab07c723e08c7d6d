// The difficulties: how the player picks one, and what winning takes.
#pragma once

#include <QtGlobal>

#include <array>

struct Difficulty {
    const char16_t* name;  // the item in the name dialog's list and in the level menu
    qint16 winMoney;       // dollars that Money must exceed to win
    const char16_t* label; // the main window's difficulty label
};

// Indexed by GameLevel: 0 hard, 1 normal, 2 easy. The name dialog's list and
// the level menu show them in this order.
extern const std::array<Difficulty, 3> Difficulties;

// The level that the name dialog offers first, and the one given when none was chosen.
inline constexpr qint16 NormalLevel = 1;
