// The game state's setters, which store a value and tell the view.
#include "core/gameState.h"

#include "core/clock.h"
#include "core/difficulty.h"
#include "core/hooks.h"
#include "core/messageTicker.h"
#include "core/newGame.h"
#include "core/view.h"
#include "support/errors.h"
#include "ui/language.h"
#include "ui/ui.h"

#include <memory>

// Keeps the running game's single record, built on the first Game() call, and changes it through
// setters that pair a field with its display. AddToValue and AddToValues work out a sum from the
// field as it stands and hand it to the matching setter, so a relative change meets the same rules
// as a direct one. The three vital setters share setVital, which takes its limits and texts from a
// VitalRule and can go on to end the game. ShowWholeRecord uses the display half alone.
GameState& Game() {
    static GameState state;
    return state;
}

void ResetGameStateForTest() {
    // Built again in place: the record is never copied, not even from a fresh one.
    GameState& state = Game();
    // Rebuilding at the same address keeps references already taken from Game() valid. The two
    // calls must stay paired, since the static's destructor still runs at exit and needs a live
    // object.
    std::destroy_at(&state);
    std::construct_at(&state);
    ForgetMessageLine();
}

namespace {

// alarmBelow is exclusive and deathAtOrBelow inclusive: a value equal to the first raises no
// alarm, while one equal to the second ends the game.
struct VitalRule {
    qint16 GameState::*field;
    PlayerValue vital;
    int alarmBelow;
    int deathAtOrBelow;
    const char16_t* deathTitle;
    // The health death message ends in the time of death, its "%1".
    const char16_t* deathText;
    bool deathTextEndsInTime;
    LifeEnd death;
};

const VitalRule HappyRule{&GameState::Happy,
                          PlayerValue::Happy,
                          -100,
                          HappyDeathLimit,
                          DESIGN_TEXT("core", "Критический уровень настроения"),
                          DESIGN_TEXT("core", "Вы спрыгнули с 15 этажа и разбились насмерть!!!"),
                          false,
                          LifeEnd::Happy};
// With these limits -30 is shown without the alarm, -31 with it, and -50 ends the game.
const VitalRule HealthRule{
    &GameState::Health,
    PlayerValue::Health,
    -30,
    HealthDeathLimit,
    DESIGN_TEXT("core", "Дара Тимина"),
    DESIGN_TEXT("core", "Вы скончались от полученных травм. Время смерти -- %1"),
    true,
    LifeEnd::Health};
const VitalRule EatRule{&GameState::EatLevel,
                        PlayerValue::EatLevel,
                        -20,
                        EatLevelDeathLimit,
                        DESIGN_TEXT("core", "Желаю тебе быть большим и тольстым"),
                        DESIGN_TEXT("core", "Вы умерли голодной смертью!"),
                        false,
                        LifeEnd::EatLevel};

void showVital(const VitalRule& rule) {
    const qint16 value = Game().*rule.field;
    View().showVital(rule.vital, value, value < rule.alarmBelow);
}

// Stores and shows before testing the limit, so the fatal value is already on display when EndGame
// runs. The test reads the stored field again, not the argument.
void setVital(const VitalRule& rule, qint16 value) {
    Guarded([&] {
        Game().*rule.field = value;
        showVital(rule);
        if (Game().*rule.field <= rule.deathAtOrBelow) {
            QString text = QString::fromUtf16(rule.deathText);
            // Only a text with a "%1" goes through arg, which prints a warning when it finds no
            // placeholder.
            if (rule.deathTextEndsInTime)
                text = text.arg(Game().GameTime.toString(QStringLiteral("HH:mm:ss")));
            EndGame(rule.death, QString::fromUtf16(rule.deathTitle), text, MsgIcon::Information);
        }
    });
}

} // namespace

void SetMoney(qint32 value) {
    // Stores first, the reverse of SetStatus: if the view fails, the new amount stays in the
    // record.
    Guarded([&] {
        Game().Money = value;
        View().showMoney(value);
    });
}

void SetHappy(qint16 value) {
    setVital(HappyRule, value);
}

void SetHealth(qint16 value) {
    setVital(HealthRule, value);
}

void SetEatLevel(qint16 value) {
    setVital(EatRule, value);
}

void SetEducation(qint16 value) {
    Guarded([&] {
        Game().Education = value;
        View().showEducation(value);
    });
}

void SetStatus(qint16 value) {
    // The label is written before the field is stored: a failure leaves the old rank.
    Guarded([&] {
        View().showStatus(value);
        Game().Status = value;
    });
}

void ShowWholeRecord() {
    Guarded([] {
        const GameState& game = Game();
        GameView& view = View();
        view.showMoney(game.Money);
        // Calls showVital rather than setVital, because showing a value again must not run the
        // death rule.
        for (const VitalRule* rule : {&HappyRule, &EatRule, &HealthRule})
            showVital(*rule);
        view.showEducation(game.Education);
        view.showStatus(game.Status);
        view.showJob(game.Work, game.WorkTitle, game.WorkPay);
        NewGameHooks().updateFamilyLabel();
        for (qint16 slot = 0; slot < HardSlotCount; ++slot)
            view.showHardware(slot,
                              RecordNames().hardwareName(slot, game.HardLevel[std::size_t(slot)]));
        for (qint16 category = 0; category < SoftCategoryCount; ++category)
            view.showSoftware(category, RecordNames().softwareName(
                                            category, game.SoftLevel[std::size_t(category)]));
        view.showDiskUsage(game.SoftSize);
        // When the lookup finds no row for the speed, the view is not called; the difficulty below
        // is treated alike.
        if (const SpeedRow* speed = FindGameSpeed(game.GameSpeed))
            view.showGameSpeed(game.GameSpeed, QString::fromUtf16(speed->label));
        if (const Difficulty* level = FindDifficulty(game.GameLevel))
            view.showGameLevel(game.GameLevel, QString::fromUtf16(level->label));
        view.showTime(game.GameDate, game.GameTime);
        view.showPlayerName(game.PlayerName);
    });
}

QString StatusName(qint16 status) {
    static const char* const names[] = {"BEGIN",   "USER",  "GAMER",  "LAMER",
                                        "PROG-ER", "ADMIN", "HACKER", "PROF"};
    static_assert(std::size(names) == TopStatus);
    // Ranks count from 1 and the array from 0: 1 gives BEGIN, 8 gives PROF, and 0 or 9 gives a
    // null string instead of a read outside the array.
    if (status < 1 || status > TopStatus)
        return QString();
    return QString::fromLatin1(names[status - 1]);
}

MsgAnswer EventBox(const QString& text, const QString& title, MsgIcon icon) {
    // Recorded before the box opens, so the entry carries the moment of the event, not of the
    // answer. The hook takes the title before the text, MsgBox the reverse.
    ChronicleEvents().eventBox(MomentDate(), Game().GameTime, title, text);
    return MsgBox(text, title, icon);
}

void AddToValue(PlayerValue value, qint64 change) {
    GameState& game = Game();
    switch (value) {
    case PlayerValue::Money:
        SetMoney(CheckedAdd32(game.Money, change));
        break;
    case PlayerValue::Happy:
        SetHappy(CheckedAdd16(game.Happy, change));
        break;
    case PlayerValue::Health:
        SetHealth(CheckedAdd16(game.Health, change));
        break;
    case PlayerValue::EatLevel:
        SetEatLevel(CheckedAdd16(game.EatLevel, change));
        break;
    case PlayerValue::Education:
        SetEducation(CheckedAdd16(game.Education, change));
        break;
    case PlayerValue::Status:
        SetStatus(CheckedAdd16(game.Status, change));
        break;
    case PlayerValue::Work:
        RaiseError(ErrInvalidCall);
    }
}

void AddToValues(const ValueChanges& changes, qint64 number) {
    // The product is 64-bit because number is: amount 5 and per -2 with number 10 give a change of
    // -15.
    for (const ValueChange& change : changes)
        AddToValue(change.value, change.amount + change.per * number);
}
