// The job ladder and what each job asks of the player: the titles and pay of
// the thirteen levels, the employment centre's requirements and its refusals.
#pragma once

#include "ui/language.h"

#include <QtGlobal>

#include <limits>

struct JobRow {
    const char16_t* title;
    qint16 pay; // dollars per game day
};

// Indexed by job level; level 0 is the unemployed.
inline constexpr JobRow JobTable[] = {
    {DESIGN_TEXT("jobs", "Безработный"), 0},
    {DESIGN_TEXT("jobs", "Дворник"), 10},
    {DESIGN_TEXT("jobs", "Сантехник"), 15},
    {DESIGN_TEXT("jobs", "Инженер"), 20},
    {DESIGN_TEXT("jobs", "Мененджер"), 80},
    {DESIGN_TEXT("jobs", "Дизайнер"), 95},
    {DESIGN_TEXT("jobs", "Архитектор"), 115},
    {DESIGN_TEXT("jobs", "Бухгалтер"), 125},
    {DESIGN_TEXT("jobs", "Программист"), 150},
    {DESIGN_TEXT("jobs", "Сисадмин"), 175},
    {DESIGN_TEXT("jobs", "Спец. по комп. безоп."), 200},
    {DESIGN_TEXT("jobs", "Хакер"), 540},
    {DESIGN_TEXT("jobs", "Босс hack-фирмы"), 750},
};

// The top of the ladder, which victory needs.
extern const qint16 TopJob;

// Stores the job of the level (0 to TopJob) and shows it in the main window;
// a level off the ladder keeps the old job.
void SetWork(qint16 level);

// A bound that every value meets.
inline constexpr qint16 NoBound = std::numeric_limits<qint16>::min();

// Every bound is a minimum; the computer's bounds are levels of the software
// categories OS and GRAPHIC and of the hardware slots SCANNER and COMM.
struct JobRequirement {
    qint16 level;
    qint16 status;
    qint16 education;
    qint16 os;
    qint16 graphic;
    qint16 scanner;
    qint16 comm;
    const char16_t* refusal;
};

// One row per job that can be taken, levels 1 to 12. The texts are not always
// the rules: the designer's asks for the Lamer rank, but the Gamer rank will do.
inline constexpr JobRequirement JobRequirements[] = {
    {1, NoBound, NoBound, NoBound, NoBound, NoBound, NoBound, u""},
    {2, NoBound, 25, NoBound, NoBound, NoBound, NoBound, DESIGN_TEXT("jobs", "Поумнейте до 25%")},
    {3, 2, 35, 1, NoBound, NoBound, NoBound,
     DESIGN_TEXT("jobs", "Поумнейте до 35% и станьте Юзером с Windows 3.1")},
    {4, 2, 45, 2, NoBound, NoBound, NoBound,
     DESIGN_TEXT("jobs", "Поумнейте до 45% и станьте Юзером с Windows 95")},
    {5, 3, 60, 3, 2, 2, NoBound,
     DESIGN_TEXT(
         "jobs",
         "Приобретите компьютер с Windows 98 и Adobe Photoshop 6 и сканером Mustek 600 CP, станьте "
         "Ламером и поумнейте до 60%")},
    {6, 4, 65, 3, 2, NoBound, NoBound,
     DESIGN_TEXT(
         "jobs",
         "Приобретите компьютер с Windows 98 и Adobe Photoshop 6, станьте Ламером и поумнейте до "
         "65%")},
    {7, 2, 70, 3, NoBound, NoBound, NoBound,
     DESIGN_TEXT("jobs", "Приобретите компьютер с Windows 98, станьте Юзером и поумнейте до 70%")},
    {8, 5, 85, 5, NoBound, NoBound, NoBound,
     DESIGN_TEXT("jobs",
                 "Приобретите компьютер с Windows NT4, станьте Программером и поумнейте до 85%")},
    {9, 6, 85, 6, NoBound, NoBound, 4,
     DESIGN_TEXT(
         "jobs",
         "Приобретите компьютер с Windows 2000 с 56000 bps V.90 модемом, станьте Сисадмином и "
         "поумнейте до 85%")},
    {10, 6, 90, 4, NoBound, NoBound, NoBound,
     DESIGN_TEXT(
         "jobs",
         "Приобретите компьютер с Windows Millenium, станьте Сисадмином и поумнейте до 90%")},
    {11, 7, 98, 7, NoBound, NoBound, 6,
     DESIGN_TEXT(
         "jobs",
         "Приобретите компьютер с Linux с DVB 2 Mb/s Satelette Device за $600, станьте Хакером и "
         "поумнейте до 98")},
    {12, 8, 100, 8, NoBound, NoBound, 6,
     DESIGN_TEXT(
         "jobs",
         "Приобретите компьютер с Unix с DVB 2 Mb/s Satelette Device за $600, станьте Профи и "
         "поумнейте до 100")},
};

// True when the player meets every requirement of the job level (1 to 12).
bool JobRequirementsMet(qint16 level);
// The employment centre's offer of a job level: taken when its requirements
// hold, at no cost and without a word; refused with the level's text otherwise.
void TakeJob(qint16 level);
