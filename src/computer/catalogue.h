// The home computer's fixed catalogue: for each hardware slot a ladder of
// devices with their prices, for each software category a ladder of programs.
// A rung is (slot, level) or (category, level); level 0 is "nothing installed".
#pragma once

#include <QString>
#include <QtGlobal>

// The highest level of a slot or category; -1 for one outside the catalogue.
qint16 HardTopLevel(qint16 slot);
qint16 SoftTopLevel(qint16 category);

// The rung's item string, name + "|" + price; empty for a rung outside the catalogue.
QString HardItem(qint16 slot, qint16 level);
// Empty for a rung outside the catalogue, without a report.
QString HardName(qint16 slot, qint16 level);
// For a rung outside the catalogue: error 5 is reported and the price is 0.
qint16 HardPrice(qint16 slot, qint16 level);
// The slot's display name; empty for a slot outside 0..8.
QString SlotName(qint16 slot);
// Empty for a rung outside the catalogue.
QString SoftName(qint16 category, qint16 level);

struct HardItemParts {
    QString name;
    qint16 price;
};
// Splits an item string at its bar. An empty item string (a rung outside the
// catalogue) raises error 5.
HardItemParts SplitHardItem(const QString& item);
