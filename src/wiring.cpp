// The one place that knows every subsystem: it fills the game core's hooks,
// so that the clock, the new game, the main window and the pause window reach
// the events, the places, the computer, the online world, the saved games and
// the chronicle, and it installs the main window as the game's view.
#include "wiring.h"

#include "chronicle/chronicle.h"
#include "chronicle/chronicledView.h"
#include "chronicle/frmChronicle.h"
#include "computer/frmHard.h"
#include "computer/frmSoft.h"
#include "computer/hardware.h"
#include "computer/rating.h"
#include "computer/software.h"
#include "core/frmMain.h"
#include "core/frmPlayerName.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "core/startUp.h"
#include "core/view.h"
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
#include "ui/forms.h"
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
                    .openNetwork = [] { GoOnline(OpenNetwork); }};
    ChronicleWindow() = {.open = OpenChronicle};
    SetLineViewSource([]() -> LineView& { return FormObject<frmNetwork>().lineView(); });
    EventWindows() = {.hardwareChanged = RefreshHardware};
    EducationWindow() = {.showFinished = ShowFinishedStudies};
    VirusWindow() = {.openWindow = OpenVirus};
    GameSaving() = {.saveGame = SaveGame, .loadGame = LoadGame};
    GameWindows() = {.closeAll = CloseAllWindows,
                     .askPlayer = AskPlayerByDialog,
                     .showMainWindow = [] { Form<frmMain>().showForNewGame(); }};
    MainWindow() = {.built = [] { return FormCreated<frmMain>(); },
                    .decodeAhead = frmMain::decodePictureAhead,
                    .drawAhead = frmMain::drawAhead,
                    .fixSize = [] { Form<frmMain>().fixSize(); },
                    .minimise = [] { Form<frmMain>().showMinimized(); }};
    // The main window is the game's view, built and loaded by the first value
    // it is told; the chronicle records what it shows.
    SetViewSource([]() -> GameView& {
        static ChronicledView view([]() -> GameView& { return Form<frmMain>(); });
        return view;
    });
    ChronicleEvents() = {.messageLine = RecordMessageLine,
                         .eventBox = RecordEventBox,
                         .dayDone = RecordDayDone,
                         .gameEnded = RecordLifeEnded,
                         .gameStarting = RecordLifeReplaced,
                         .gameStarted = RecordGameStarted};
    // Leaving the program ends the life being played as well.
    SetProgramEndHook([] { RecordLifeEnded(EndingNow(LifeEnd::Quit)); });
}
