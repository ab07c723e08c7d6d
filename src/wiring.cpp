// The one place that knows every subsystem: it fills the game core's hooks,
// so that the clock, the new game, the main window and the pause window reach
// the events, the places, the computer, the online world, the saved games and
// the chronicle.
#include "wiring.h"

#include "chronicle/chronicle.h"
#include "chronicle/frmChronicle.h"
#include "computer/frmHard.h"
#include "computer/frmSoft.h"
#include "computer/hardware.h"
#include "computer/rating.h"
#include "computer/software.h"
#include "core/hooks.h"
#include "events/events.h"
#include "events/family.h"
#include "online/dialUp.h"
#include "online/frmNetwork.h"
#include "places/education.h"
#include "places/frmEducation.h"
#include "places/frmHappy.h"
#include "places/frmHospital.h"
#include "places/frmShop.h"
#include "places/frmVirus.h"
#include "places/frmWork.h"
#include "places/jobs.h"
#include "places/virus.h"
#include "saves/frmLocGame.h"
#include "ui/ui.h"

void WireGame() {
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
    TownPlaces() = {.openHardware = OpenHardware,
                    .openSoftware = OpenSoftware,
                    .openEntertainment = OpenEntertainment,
                    .openHospital = OpenHospital,
                    .openShop = OpenShop,
                    .openEmployment = OpenEmployment,
                    .openEducation = OpenEducation,
                    .openNetwork = [] { GoOnline(OpenNetwork); },
                    .openChronicle = OpenChronicle};
    SetLineViewSource([]() -> LineView& { return FormObject<frmNetwork>().lineView(); });
    EventWindows() = {.hardwareChanged = RefreshHardware};
    EducationWindow() = {.showFinished = ShowFinishedStudies};
    VirusWindow() = {.openWindow = OpenVirus};
    SavedGames() = {.saveGame = SaveGame, .loadGame = LoadGame};
    Chronicling() = {.shown = RecordShown,
                     .messageLine = RecordMessageLine,
                     .eventBox = RecordEventBox,
                     .dayDone = RecordDayDone,
                     .gameEnded = RecordGameEnded,
                     .gameStarting = RecordGameStarting,
                     .gameStarted = RecordGameStarted};
    // Leaving the program ends the life being played as well.
    SetProgramEndHook(RecordProgramEnding);
}
