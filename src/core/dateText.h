// The game's date and time as the player reads them: on the main window's
// label, in the chronicle's log and on its chart.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The text of the date-and-time label in the language shown, e.g.
// "1 января 2001 г. - 09:05", in English "1 January 2001 - 09:05".
QString GameTimeText(const QDate& date, const QTime& time);

// A day as the chronicle names it in its lines and on its axis, e.g. "01.01.2001".
QString GameDateText(const QDate& date);
