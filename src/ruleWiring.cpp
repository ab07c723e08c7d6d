// The rules' half of the wiring: every hook that one rule reaches another by.
#include "ruleWiring.h"

#include "chronicle/chronicle.h"
#include "chronicle/chronicledView.h"
#include "computer/catalogue.h"
#include "computer/hardware.h"
#include "computer/rating.h"
#include "computer/software.h"
#include "core/hookCheck.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "core/view.h"
#include "events/events.h"
#include "events/family.h"
#include "places/jobs.h"
#include "ui/ui.h"

void WireRules(std::function<GameView&()> shownOn) {
    TickHooks() = {.hourly = HourlyEvents,
                   .daily = DailyEvents,
                   .lifeEvents = LifeEvents,
                   .yearly = YearlyEvents,
                   .rating = ComputerRating};
    Victory() = {.topJob = TopJob, .topRating = TopRating};
    NewGameHooks() = {.setWork = SetWork,
                      .setSoftSize = SetSoftSize,
                      .updateFamilyLabel = UpdateFamilyLabel,
                      .setHardware = SetHardware,
                      .installSoftware = InstallSoftware};
    RecordNames() = {.hardwareName = HardName, .softwareName = SoftName};
    // The chronicle records what the view beneath it is shown. The wiring
    // may be filled again while the game runs (a test puts back what it
    // replaced): the view itself stays, only what it shows on changes.
    static std::function<GameView&()> beneath;
    beneath = std::move(shownOn);
    static ChronicledView view([]() -> GameView& { return beneath(); });
    SetViewSource([]() -> GameView& { return view; });
    ChronicleEvents() = {.messageLine = RecordMessageLine,
                         .eventBox = RecordEventBox,
                         .dayDone = RecordDayDone,
                         .gameEnded = RecordLifeEnded,
                         .gameStarting = RecordLifeReplaced,
                         .gameStarted = RecordGameStarted};
    // Leaving the program ends the life being played as well.
    SetProgramEndHook([] { RecordLifeEnded(EndingNow(LifeEnd::Quit)); });

    RequireEveryHook(TickHooks(), "the clock");
    RequireEveryHook(NewGameHooks(), "the new game");
    RequireEveryHook(RecordNames(), "the record's names");
    RequireEveryHook(ChronicleEvents(), "the chronicle");
}
