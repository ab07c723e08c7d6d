// Family life: the wedding, the births, the divorce and its alimony. None of
// it is the player's choice; the daily life step's draw brings it about.
#pragma once

#include <QtGlobal>

// Whether the family may change so now: the wedding of a single man, the
// divorce of a man whose wife is at home, a child of a married couple with
// fewer than three. Each change is checked before its news and again after:
// the game goes on while a box stands, and may have changed the family.
bool MayMarry();
bool MayDivorce();
bool MayHaveChild();

void Marry();
void Divorce();
void ChildBirth();
// The main window's family label, refreshed from the family fields.
void UpdateFamilyLabel();
// What a divorced father pays at every month's end: $50 a child.
qint16 AlimonyAmount();
