// What each page of the chronicle window shows, as a CSV table for a
// spreadsheet of the player's own: the day samples, the log, the lives before.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <span>

struct LifeRow;

// Each file is UTF-8: a header line, then one row a sample, an entry or a
// life, dates in ISO form (2001-01-31) and amounts as plain numbers. The
// file is replaced whole or left as it was; false when it cannot be written.
// The headings and the game's words in the cells are in the language shown
// (below, the design's); the names the player gave stay as he wrote them.
//
// The days:  Дата,Бюджет,Настроение,Сытость,Здоровье,Образование
bool WriteChronicleCsv(const QString& path);
// The log:   Дата,Время,Заголовок,Текст
bool WriteLogCsv(const QString& path);
// The lives, in the order given, under the headings of the window's table.
bool WriteLivesCsv(const QString& path, std::span<const LifeRow> lives);

// A life's difficulty and best job in words, as the design names them (the
// window and the CSV show them translated); a number out of their tables as
// the number.
QString LifeDifficultyName(qint16 level);
QString LifeJobTitle(qint16 level);
// The headings of the lives' table, in the language shown.
QStringList LivesHeadings();
