// The rows of a data table over every background picture: its key and its
// size, in pixels of the window. The software and online pictures are as
// wide as their windows, 281 and 313 pixels.
#pragma once

#include <QSize>
#include <QString>
#include <QTest>

inline void addEveryPictureRow() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QSize>("size");
    QTest::newRow("main") << "MAIN" << QSize(440, 520);
    QTest::newRow("work") << "WORK" << QSize(387, 282);
    QTest::newRow("shop") << "SHOP" << QSize(317, 247);
    QTest::newRow("hospital") << "HOSP" << QSize(232, 248);
    QTest::newRow("entertainment") << "HAPPY" << QSize(228, 247);
    QTest::newRow("education") << "EDUC" << QSize(318, 303);
    QTest::newRow("hardware") << "HARD" << QSize(239, 383);
    QTest::newRow("software") << "SOFT" << QSize(281, 280);
    QTest::newRow("online") << "NET" << QSize(313, 335);
    QTest::newRow("name dialog's views") << "NAME" << QSize(168, 112);
}
