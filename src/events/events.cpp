// What every game hour, day, month and year brings: the day's random event,
// the wage, the daily life step with its month-end settlement, and the tax.
// Each event changes the game one setter call at a time, in a fixed order, each
// value computed from the field at that moment: a death inside one setter
// starts a new game, and the steps after it act on that new game.
#include "events/events.h"

#include "computer/catalogue.h"
#include "computer/hardware.h"
#include "core/difficulty.h"
#include "core/gameState.h"
#include "core/messageTicker.h"
#include "events/family.h"
#include "online/dialUp.h"
#include "places/education.h"
#include "places/jobs.h"
#include "places/virus.h"
#include "support/errors.h"
#include "support/random.h"
#include "ui/language.h"
#include "ui/ui.h"

#include <vector>

namespace {

// The family's and the town's small disasters, met while the wife lives at home.
enum class Needs { Nothing, DeepSadness, Children };
// What the message names in place of its %1.
enum class Names { Nothing, StolenWallet, BrokenDevice };

struct FamilyEvent {
    int draw;
    Needs needs;
    const char16_t* text;
    Names names;
    ValueChanges changes;
};

const FamilyEvent FamilyEvents[] = {
    {10,
     Needs::Nothing,
     DESIGN_TEXT("events", "Сообщение от бомжа в мусорке: Твоя жена тебя выгнала на улицу!!!"),
     Names::Nothing,
     {{PlayerValue::Happy, -15}, {PlayerValue::EatLevel, -15}, {PlayerValue::Health, -15}}},
    {15,
     Needs::Nothing,
     DESIGN_TEXT(
         "events",
         "Сообщение от твоей жены: Ты напился, милый, у тебя украли кошелёк с %1 баксами!!!"),
     Names::StolenWallet,
     // The money falls by exactly the amount that the message names.
     {{PlayerValue::Happy, -15}, {PlayerValue::Money, 0, -1}, {PlayerValue::Health, 20}}},
    {25,
     Needs::Nothing,
     DESIGN_TEXT("events", "Сообщение от твоей жены: Сволочь!!! Где все деньги, всё на своё "
                           "барахло от интел копишь!!!"),
     Names::Nothing,
     {{PlayerValue::Happy, -10}, {PlayerValue::Health, -10}, {PlayerValue::EatLevel, -5}}},
    {29,
     Needs::Nothing,
     DESIGN_TEXT("events", "Сообщение от уборщицы: Старый дурак, ты посмотри что ты на полу "
                           "сделал, пьяница!!! С тебя "
                           "$10!!!"),
     Names::Nothing,
     {{PlayerValue::Money, -10}}},
    {30,
     Needs::Nothing,
     DESIGN_TEXT("events",
                 "Сообщение от контролёра в трамвае: Ну что браток, помнишь заветную фразу: ''за "
                 "безбилетный проезд штраф $15!!!''!!! Плати, сынок!!!"),
     Names::Nothing,
     {{PlayerValue::Money, -15}}},
    {31,
     Needs::DeepSadness,
     DESIGN_TEXT(
         "events",
         "Сообщение от твоего любимого бомжа: Спасибо, что дал мне $15, я вижу ты несчастен и "
         "неконтролируешь свои поступки!!!"),
     Names::Nothing,
     {{PlayerValue::Money, -15}}},
    {32,
     Needs::Nothing,
     DESIGN_TEXT(
         "events",
         "Сообщение от твоей жены: Сволочь!!!! Подонок!!!!! Кусок безобразный!!!! Ты изменил мне с "
         "этой.... с этой.... с этой нехорошей женщиной!!!! Плати мне $50, а если нету, то я тебя "
         "убью!!!"),
     Names::Nothing,
     {{PlayerValue::Money, -50}}},
    {33,
     Needs::Nothing,
     DESIGN_TEXT(
         "events",
         "Сообщение от майора милиции Ряпушкина Д.С: Сынок, ты попал на такие налоги!!!! Ты вчера "
         "вывел свою жену под Ниогарский Водопад, т.к. она тебе изменила, но чтобы ты её не убил "
         "вооще, она тебе дала $150 (какая жена твоя богатая)!!!"),
     Names::Nothing,
     {{PlayerValue::Money, 150}}},
    // A child ruins the device that the message names; its slot is reset for nothing.
    {35,
     Needs::Children,
     DESIGN_TEXT(
         "events",
         "Сообщение от Вашего ребёнка: Папа, я тут на твой открытый компьютер уранила кружку "
         "парного молока!!! И искры посыпались с %1!!!"),
     Names::BrokenDevice,
     {}},
};

bool needsMet(Needs needs) {
    switch (needs) {
    case Needs::DeepSadness:
        return Game().Happy <= -15;
    case Needs::Children:
        return CheckedAdd16(Game().Sons, Game().Daughters) > 0;
    case Needs::Nothing:
        break;
    }
    return true;
}

// The number behind what a message names (the stolen dollars, the ruined
// device's slot), and how the message writes it.
struct Named {
    qint64 number = 0;
    QString text;
};

Named namesOf(Names names) {
    switch (names) {
    case Names::StolenWallet: {
        const qint64 dollars = qAbs(RoundHalfEven(Game().Money / 100.0));
        return {dollars, Dec(dollars)};
    }
    case Names::BrokenDevice: {
        const qint16 slot = qint16(Draw(8));
        return {slot, SlotName(slot)};
    }
    case Names::Nothing:
        break;
    }
    return {};
}

void familyEvent(int draw) {
    for (const FamilyEvent& event : FamilyEvents) {
        if (event.draw != draw || !needsMet(event.needs))
            continue;
        const Named shown = namesOf(event.names);
        const QString pattern = QString::fromUtf16(event.text);
        ShowMessage(event.names == Names::Nothing ? pattern : pattern.arg(shown.text));
        AddToValues(event.changes, shown.number);
        if (event.names == Names::BrokenDevice) {
            // A slot already empty is reset all the same; installed software stays.
            SetHardware(qint16(shown.number), 0, False);
            // An open hardware window shows the empty slot.
            EventWindows().hardwareChanged();
        }
    }
}

// A level outside the table plays as easy.
const Difficulty& playedDifficulty() {
    const Difficulty* row = FindDifficulty(Game().GameLevel);
    return row ? *row : Difficulties[2];
}

constexpr int VirusDraw = 21;

enum LifeDraw { FiringDay = 4, Robbery = 6, Birth = 8, Assault = 10, Wedding = 24 };

constexpr int CoursesFee = 75;
constexpr int SchoolFee = 50;
constexpr qint16 SchoolStep = 10;

// The unemployed have no boss, and the boss of the firm has nobody above him.
bool mayBeFired() {
    return Game().Work > 0 && Game().Work < TopJob;
}

void lifeStep(int draw) {
    GameState& game = Game();
    const Difficulty& level = playedDifficulty();
    switch (draw) {
    case FiringDay:
        if (mayBeFired()) {
            ShowMessage(
                DESIGN_STRING("events", "Сообщение от Вашего босса: Уважаемый %1! Вы уволены!!!")
                    .arg(game.PlayerName));
            // The player may have become the boss while the message was typed.
            if (mayBeFired())
                SetWork(0);
        }
        AddToValues(level.firing);
        break;
    case Robbery: {
        const double divisor = level.robberyDivisor;
        ShowMessage(DESIGN_STRING("events", "Сообщение от Майора Милиции Сазонова Е.К.: Мне очень "
                                            "жаль, но к вам пробрались грабители и стащили %1 "
                                            "долларов.")
                        .arg(Dec(RoundHalfEven(game.Money / divisor))));
        // Rounded once, from the unrounded share: not Money less the amount shown.
        SetMoney(CheckedInt32(RoundHalfEven(game.Money - game.Money / divisor)));
        AddToValues(level.robbery);
        break;
    }
    case Birth:
        if (MayHaveChild())
            ChildBirth();
        break;
    case Assault:
        ShowMessage(DESIGN_STRING(
            "events", "Сообщение от хирурга Лисова П.Р.: Кто-то напал на Вас и сломал ребро!"));
        AddToValues(level.assault);
        break;
    case Wedding:
        if (MayMarry())
            Marry();
        else if (MayDivorce())
            Divorce();
        break;
    default:
        AddToValues(level.decline);
        break;
    }
}

void monthEnd() {
    GameState& game = Game();
    AddToValue(PlayerValue::Happy, game.SoftLevel[GAMES]);
    if (game.Alimony > 0)
        AddToValue(PlayerValue::Money, -qint64(game.Alimony));
    // Fees are charged even when they drive Money below zero.
    if (IsTrue(game.Courses) && game.Status < TopStatus) {
        AddToValue(PlayerValue::Money, -CoursesFee);
        AddToValue(PlayerValue::Status, 1);
        if (game.Status == TopStatus) {
            EventBox(DESIGN_STRING("events", "Вы прошли компьютерные курсы!"),
                     DESIGN_STRING("events", "Доцент"), MsgIcon::Information);
            game.Courses = False;
            FinishStudy(Study::Courses);
        } else {
            EventBox(DESIGN_STRING("events", "Поздравляем. Теперь Вы -- %1")
                         .arg(StatusName(game.Status)),
                     DESIGN_STRING("events", "Доцент"), MsgIcon::Information);
        }
    }
    // School stays on after the last class; the education bound alone stops the fee.
    if (IsTrue(game.School) && game.Education < FullEducation) {
        AddToValue(PlayerValue::Money, -SchoolFee);
        AddToValue(PlayerValue::Education, SchoolStep);
        if (game.Education == FullEducation) {
            FinishStudy(Study::School);
            EventBox(DESIGN_STRING("events", "Поздравляем! Вы имеете два высших образования!!!"),
                     QString(), MsgIcon::Information);
        }
    }
}

} // namespace

EventWindowHooks& EventWindows() {
    static EventWindowHooks hooks;
    return hooks;
}

void HourlyEvents() {
    // The internet's connection time.
    Guarded([] { GameLines().hourPassed(); });
}

void DailyEvents() {
    Guarded([] {
        RandomizeFromClock();
        const int draw = Draw(50);
        GameState& game = Game();
        // Any operating system will do for a virus; the family has no part in it.
        if (draw == VirusDraw && game.SoftLevel[OS] >= 1)
            VirusAttack();
        if (IsTrue(game.Wife))
            familyEvent(draw);
        // The wage is paid every day, whatever the day brought.
        AddToValue(PlayerValue::Money, game.WorkPay);
        LifeEvents(False);
    });
}

void LifeEvents(Bool16 MonthEnded) {
    Guarded([&] {
        lifeStep(Draw(25));
        if (IsTrue(MonthEnded))
            monthEnd();
    });
}

void YearlyEvents() {
    Guarded([] {
        GameState& game = Game();
        const Difficulty& level = playedDifficulty();
        // In this order, in floating point: $109 on the hard level pays 55, not 54.
        const qint64 tax = RoundHalfEven(game.Money / 100.0 * level.taxPercent);
        // Written straight into the line, so it stays until the next message.
        WriteMessageLine(DESIGN_STRING("events", "Сообщение от Налогового Инспектора: Пора платить "
                                                 "налоги!!! Вы заплатили %1 долларов")
                             .arg(Dec(tax)));
        AddToValues(level.tax);
        AddToValue(PlayerValue::Money, -tax);
    });
}
