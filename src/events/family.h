// Family life: the wedding, the births, the divorce and its alimony. None of
// it is the player's choice; the daily life step's draw brings it about.
// UpdateFamilyLabel is declared with the game core's hooks, for the new game.
#pragma once

#include "core/hooks.h"

#include <QtGlobal>

void Marry();
void Divorce();
void ChildBirth();
// What a divorced father pays at every month's end: $50 a child.
qint16 AlimonyAmount();
