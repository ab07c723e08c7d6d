// The table of the difficulties.
#include "core/difficulty.h"

const std::array<Difficulty, 3> Difficulties{{
    {u"Сложный",
     30000,
     u"Сложность: Сложная",
     {{GameValue::Happy, -5}, {GameValue::EatLevel, -10}, {GameValue::Health, -5}},
     {{GameValue::Health, -30}, {GameValue::EatLevel, -60}},
     4,
     {{GameValue::Happy, -50}, {GameValue::Health, -30}, {GameValue::EatLevel, -40}},
     {{GameValue::Happy, -60}, {GameValue::Health, -40}, {GameValue::EatLevel, -5}},
     50,
     {{GameValue::Happy, -20}}},
    {u"Нормальный",
     10000,
     u"Сложность: Нормальная",
     {{GameValue::Happy, -2}, {GameValue::EatLevel, -5}, {GameValue::Health, -2}},
     {{GameValue::Health, -15}, {GameValue::EatLevel, -20}},
     10,
     {{GameValue::Happy, -20}, {GameValue::Health, -15}, {GameValue::EatLevel, -20}},
     {{GameValue::Happy, -45}, {GameValue::Health, -30}, {GameValue::EatLevel, 2}},
     25,
     {{GameValue::Happy, -10}}},
    {u"Простой",
     5000,
     u"Сложность: Лёгкая",
     {{GameValue::Happy, -1}, {GameValue::EatLevel, -2}, {GameValue::Health, -1}},
     {{GameValue::Health, -5}, {GameValue::EatLevel, -10}},
     50,
     {{GameValue::Happy, -10}, {GameValue::Health, -5}, {GameValue::EatLevel, -10}},
     {{GameValue::Happy, -25}, {GameValue::Health, -15}, {GameValue::EatLevel, 10}},
     10,
     {{GameValue::Happy, -5}}},
}};

const Difficulty* FindDifficulty(qint64 level) {
    if (level < 0 || level >= qint64(Difficulties.size()))
        return nullptr;
    return &Difficulties[std::size_t(level)];
}
