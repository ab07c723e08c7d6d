// The computer's rating and the disk space its downloads take.
#pragma once

#include <QtGlobal>

// The sum of the nine hardware levels.
qint16 ComputerRating();
// The rating of a computer with the top device in every slot, which victory needs.
extern const qint16 TopRating;

// Stores the disk usage in megabytes and shows it in the main window's "Прочее:" row.
void SetSoftSize(qint16 megabytes);
