// Game time: the 250 ms tick, the speed and the pause.
#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// One tick of the clock.
void tmrTime_Timer();

void SetGameSpeed(qint16 minutesPerTick);
void PauseGame();
void ResumeGame();

// The text of the date-and-time label, e.g. "1 января 2001 г. - 09:05".
QString GameTimeText(const QDate& date, const QTime& time);

// True when midnight after this day ends its month.
bool IsLastDayOfMonth(const QDate& date);
