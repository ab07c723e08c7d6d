// The game state's setters and the message ticker of the main window.
#include "core/gameState.h"

#include "core/frmMain.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "support/errors.h"
#include "ui/ui.h"

#include <memory>

GameState& Game() {
    static GameState state;
    return state;
}

void ResetGameStateForTest() {
    // Built again in place: the record is never copied, not even from a fresh one.
    GameState& state = Game();
    std::destroy_at(&state);
    std::construct_at(&state);
}

namespace {

struct VitalRule {
    qint16 GameState::*field;
    Vital vital;
    int alarmBelow;
    int deathAtOrBelow;
    const char16_t* deathTitle;
    const char16_t* deathText;
    // The health death message ends in the time of death.
    bool deathTextEndsInTime;
    GameEnd death;
};

const VitalRule HappyRule{&GameState::Happy,
                          Vital::Happy,
                          -100,
                          HappyDeathLimit,
                          u"Критический уровень настроения",
                          u"Вы спрыгнули с 15 этажа и разбились насмерть!!!",
                          false,
                          GameEnd::Happy};
const VitalRule HealthRule{&GameState::Health,
                           Vital::Health,
                           -30,
                           HealthDeathLimit,
                           u"Дара Тимина",
                           u"Вы скончались от полученных травм. Время смерти -- ",
                           true,
                           GameEnd::Health};
const VitalRule EatRule{&GameState::EatLevel,
                        Vital::EatLevel,
                        -20,
                        EatLevelDeathLimit,
                        u"Желаю тебе быть большим и тольстым",
                        u"Вы умерли голодной смертью!",
                        false,
                        GameEnd::EatLevel};

void setVital(const VitalRule& rule, qint16 value) {
    Guarded([&] {
        Game().*rule.field = value;
        Form<frmMain>().showVital(rule.vital, value, value < rule.alarmBelow);
        if (Game().*rule.field <= rule.deathAtOrBelow) {
            QString text = QString::fromUtf16(rule.deathText);
            if (rule.deathTextEndsInTime)
                text += Game().GameTime.toString(QStringLiteral("HH:mm:ss"));
            EndGame(rule.death, QString::fromUtf16(rule.deathTitle), text, MsgIcon::Information);
        }
    });
}

} // namespace

void SetMoney(qint32 value) {
    Guarded([&] {
        Game().Money = value;
        Form<frmMain>().showMoney(value);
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
        Form<frmMain>().showEducation(value);
    });
}

void SetStatus(qint16 value) {
    // The label is written before the field is stored: a failure leaves the old rank.
    Guarded([&] {
        Form<frmMain>().showStatus(value);
        Game().Status = value;
    });
}

QString StatusName(qint16 status) {
    static const char* const names[] = {"BEGIN",   "USER",  "GAMER",  "LAMER",
                                        "PROG-ER", "ADMIN", "HACKER", "PROF"};
    static_assert(std::size(names) == TopStatus);
    if (status < 1 || status > TopStatus)
        return QString();
    return QString::fromLatin1(names[status - 1]);
}

void ShowMessage(const QString& text) {
    Guarded([&] {
        Chronicling().messageLine(text);
        Form<frmMain>().showMessageLine(QString());
        // Every pass appends to whatever the label holds then: a message started
        // during one of these waits clears the line and types its own text, and
        // this one carries on with its remaining letters afterwards.
        for (qsizetype position = 1;; ++position) {
            Ui().wait(100);
            frmMain& main = Form<frmMain>();
            if (position > text.size())
                break;
            main.showMessageLine(main.messageLine() + text.at(position - 1));
        }
        Ui().wait(2000);
        Form<frmMain>().showMessageLine(QString());
    });
}

void WriteMessageLine(const QString& text) {
    Guarded([&] {
        Chronicling().messageLine(text);
        Form<frmMain>().showMessageLine(text);
    });
}

MsgAnswer EventBox(const QString& text, const QString& title, MsgIcon icon) {
    Chronicling().eventBox(title, text);
    return MsgBox(text, title, icon);
}

void AddToValue(GameValue value, qint64 change) {
    GameState& game = Game();
    switch (value) {
    case GameValue::Money:
        SetMoney(CheckedAdd32(game.Money, change));
        break;
    case GameValue::Happy:
        SetHappy(CheckedAdd16(game.Happy, change));
        break;
    case GameValue::Health:
        SetHealth(CheckedAdd16(game.Health, change));
        break;
    case GameValue::EatLevel:
        SetEatLevel(CheckedAdd16(game.EatLevel, change));
        break;
    case GameValue::Education:
        SetEducation(CheckedAdd16(game.Education, change));
        break;
    case GameValue::Status:
        SetStatus(CheckedAdd16(game.Status, change));
        break;
    }
}

void AddToValues(const ValueChanges& changes, qint64 number) {
    for (const ValueChange& change : changes)
        AddToValue(change.value, change.amount + change.per * number);
}
