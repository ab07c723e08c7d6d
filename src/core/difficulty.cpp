// The table of the difficulties.
#include "core/difficulty.h"

// Keeps the numbers that set the difficulties apart in one constant table and finds a row by its
// level. A row's position is its level, so reordering the rows would change what a stored level
// means. Values are matched to the fields of Difficulty by position alone, and five of those
// fields share one list type, so two swapped lists would still compile.
const std::array<Difficulty, 3> Difficulties{{
    {DESIGN_TEXT("core", "Сложный"),
     30000,
     DESIGN_TEXT("core", "Сложность: Сложная"),
     {{PlayerValue::Happy, -5}, {PlayerValue::EatLevel, -10}, {PlayerValue::Health, -5}},
     {{PlayerValue::Health, -30}, {PlayerValue::EatLevel, -60}},
     4,
     {{PlayerValue::Happy, -50}, {PlayerValue::Health, -30}, {PlayerValue::EatLevel, -40}},
     {{PlayerValue::Happy, -60}, {PlayerValue::Health, -40}, {PlayerValue::EatLevel, -5}},
     50,
     {{PlayerValue::Happy, -20}}},
    {DESIGN_TEXT("core", "Нормальный"),
     10000,
     DESIGN_TEXT("core", "Сложность: Нормальная"),
     {{PlayerValue::Happy, -2}, {PlayerValue::EatLevel, -5}, {PlayerValue::Health, -2}},
     {{PlayerValue::Health, -15}, {PlayerValue::EatLevel, -20}},
     10,
     {{PlayerValue::Happy, -20}, {PlayerValue::Health, -15}, {PlayerValue::EatLevel, -20}},
     {{PlayerValue::Happy, -45}, {PlayerValue::Health, -30}, {PlayerValue::EatLevel, 2}},
     25,
     {{PlayerValue::Happy, -10}}},
    {DESIGN_TEXT("core", "Простой"),
     5000,
     DESIGN_TEXT("core", "Сложность: Лёгкая"),
     {{PlayerValue::Happy, -1}, {PlayerValue::EatLevel, -2}, {PlayerValue::Health, -1}},
     {{PlayerValue::Health, -5}, {PlayerValue::EatLevel, -10}},
     50,
     {{PlayerValue::Happy, -10}, {PlayerValue::Health, -5}, {PlayerValue::EatLevel, -10}},
     {{PlayerValue::Happy, -25}, {PlayerValue::Health, -15}, {PlayerValue::EatLevel, 10}},
     10,
     {{PlayerValue::Happy, -5}}},
}};

const Difficulty* FindDifficulty(qint64 level) {
    // The size is made signed so that -1 compares as a negative number, not a huge one. With three
    // rows, 0 to 2 pass, while -1 and 3 give null.
    if (level < 0 || level >= qint64(Difficulties.size()))
        return nullptr;
    // Points into the table itself, which lasts as long as the program, so the caller must not
    // free it.
    return &Difficulties[std::size_t(level)];
}
