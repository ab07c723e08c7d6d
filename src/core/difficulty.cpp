// The table of the difficulties.
#include "core/difficulty.h"

const std::array<Difficulty, 3> Difficulties{{
    {u"Сложный", 30000, u"Сложность: Сложная"},
    {u"Нормальный", 10000, u"Сложность: Нормальная"},
    {u"Простой", 5000, u"Сложность: Лёгкая"},
}};
