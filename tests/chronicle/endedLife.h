// A life that a test ends one way or another, and the row that the lives
// file then holds: the rules end it on their own, the windows by the
// player's menu, close button or dialog.
#pragma once

#include "chronicle/chronicle.h"
#include "chronicle/lives.h"
#include "core/gameState.h"
#include "core/newGame.h"
#include "places/jobs.h"
#include "rulesFixture.h"
#include "saves/saveFile.h"

#include <QTest>

// A life of "Вася" at the easy level, saved early into the file given, then
// 40 days long with $500 at its best and the engineer's job his best.
inline void liveALifeToEnd(const QString& save) {
    startGame(QStringLiteral("Вася"), 2);
    View().stopClock();
    WriteSaveFile(save);
    SetWork(3);
    SetMoney(500);
    SetWork(1);
    SetMoney(100);
    Game().GameDate = QDate(2001, 2, 10);
    Game().GameTime = QTime(12, 0);
}

// The lives file's one row for that life, and the next life begun where
// there is one.
inline void checkEndedLife(LifeEnd end, qint16 bestJob) {
    const LivesRead read = ReadLives();
    QCOMPARE(read.lives.size(), std::size_t(1));
    const LifeRow& row = read.lives[0];
    QCOMPARE(row.player, QStringLiteral("Вася"));
    QCOMPARE(row.level, qint16(2));
    QCOMPARE(row.firstDate, QDate(2001, 1, 1));
    QCOMPARE(row.lastDate, QDate(2001, 2, 10));
    QCOMPARE(row.daysLived, 40);
    QCOMPARE(row.end, end);
    // The easy level's goal is $5000.
    QCOMPARE(row.highestMoney, end == LifeEnd::Victory ? 5001 : 500);
    QCOMPARE(row.bestJob, bestJob);
    // A life left with the program has no next one.
    if (end == LifeEnd::Quit)
        return;
    // The next life has begun, with its start sample.
    // A load on the saved day samples that day anew, in place of its start.
    QCOMPARE(Chronicle().days.size(), std::size_t(1));
    QCOMPARE(Chronicle().firstDate, QDate(2001, 1, 1));
    QCOMPARE(errorReports(), 0);
}
