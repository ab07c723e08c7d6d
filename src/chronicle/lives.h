// The lives played before this one, one row a game that ended, kept across
// runs of the program in the player's own data folder.
#pragma once

#include "core/hooks.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <vector>

struct LifeRow {
    QString player;
    qint16 level = 0; // the difficulty, as GameState::GameLevel
    QDate firstDate;
    QDate lastDate;
    qint32 daysLived = 0;
    LifeEnd end = LifeEnd::NewGame;
    qint32 highestMoney = 0;
    qint16 bestJob = 0; // the highest rung of the job ladder reached
};

// The file keeps the newest lives only.
inline constexpr int MaxLives = 1000;

// What the chronicle window says of a life's end.
QString LifeEndName(LifeEnd end);

struct LivesRead {
    std::vector<LifeRow> lives; // oldest first
    // Empty, or the one line the window shows when the file was damaged and
    // set aside (a new one is begun at the next life's end).
    QString problem;
};

// Where the lives are kept: a file in the player's own data folder, the same
// one that the saves fall back on (UserDataFolder); empty without a home.
QString LivesFilePath();
LivesRead ReadLives();
// Adds the row, dropping the oldest beyond MaxLives, and replaces the file
// atomically. False, with the file as it was, when it cannot be written.
bool AppendLife(const LifeRow& row);

// For tests: no file set aside yet in this run.
void ResetLivesForTest();
