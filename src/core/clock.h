// Game time: the 250 ms tick and the speed.
#pragma once

#include "ui/language.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// One tick of the clock.
void tmrTime_Timer();

// A speed the player can choose: the minutes of game time per tick, its item
// in the speed menu and the text of the speed label.
struct SpeedRow {
    qint16 minutesPerTick;
    const char16_t* menuItem;
    const char16_t* label;
};

// In the order of the speed menu.
inline constexpr SpeedRow GameSpeeds[] = {
    {60, DESIGN_TEXT("core", "Быстрый"), DESIGN_TEXT("core", "Скорость игры: Быстрая")},
    {30, DESIGN_TEXT("core", "Нормальный"), DESIGN_TEXT("core", "Скорость игры: Нормальная")},
    {15, DESIGN_TEXT("core", "Медленный"), DESIGN_TEXT("core", "Скорость игры: Медленная")},
};

// The row of the speed; null for a speed that the game does not offer.
constexpr const SpeedRow* FindGameSpeed(qint64 minutesPerTick) {
    for (const SpeedRow& row : GameSpeeds)
        if (row.minutesPerTick == minutesPerTick)
            return &row;
    return nullptr;
}

// Any number of minutes is kept; only the speeds of the table are shown.
void SetGameSpeed(qint16 minutesPerTick);

// The day that the present moment belongs to: the game's date, or the next
// day while the work of a midnight runs before the date has turned (the
// day's own events still see their day, but they happen at its end).
QDate MomentDate();

// True when midnight after this day ends its month.
bool IsLastDayOfMonth(const QDate& date);
