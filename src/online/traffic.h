// The two dial-up lines' state and the internet's hourly charge. The game's
// lines keep one of these for the whole run; it is not part of the saved game.
#pragma once

#include "support/numeric.h"

#include <QtGlobal>

inline constexpr qint16 TrafficLimit = 32767;

struct OnlineLines {
    Bool16 InetOnline = False;
    Bool16 BbsOnline = False;
    // Game hours counted while the internet was up, charged as dollars at the hang-up.
    qint16 Traffic = 0;
    // Set once the count has hit its limit and the overflow has been told:
    // at fast speed a box an hour would pile up several nested boxes a second.
    bool TrafficOverflowTold = false;
};

// The internet is up and its hours count from now.
void StartTraffic(OnlineLines& lines);
// The internet is down; the counted hours are taken from Money, which may go
// negative, and the count starts again from zero.
void StopTraffic(OnlineLines& lines);
// One game hour: counted while the internet is up. The hour past the limit is
// an overflow, told once; the count then holds at the limit until the hang-up.
void TrafficEvent(OnlineLines& lines);
// A new game: both lines down, the count dropped without a charge.
void ResetLines(OnlineLines& lines);
