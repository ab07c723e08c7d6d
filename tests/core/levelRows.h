// The difficulty levels as the player picks them: the level, the money that
// wins at it and the main window's line for it.
#pragma once

#include <QString>
#include <QTest>

inline void levelRows() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("winMoney");
    QTest::addColumn<QString>("label");
    QTest::newRow("hard") << 0 << 30000 << "Сложность: Сложная";
    QTest::newRow("normal") << 1 << 10000 << "Сложность: Нормальная";
    QTest::newRow("easy") << 2 << 5000 << "Сложность: Лёгкая";
}
