// Family life: the wedding, the births, the divorce and its alimony. None of
// it is the player's choice; the daily life step's draw brings it about.
#pragma once

#include <QtGlobal>

void Marry();
void Divorce();
void ChildBirth();
// The main window's family label, refreshed from the family fields.
void UpdateFamilyLabel();
// What a divorced father pays at every month's end: $50 a child.
qint16 AlimonyAmount();
