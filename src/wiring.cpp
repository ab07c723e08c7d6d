// The one place that knows every floor: the rules' wiring, with the main
// window as the game's view, and every hook by which the rules and the main
// window reach the other windows: the places, the computer, the online world,
// the saved games and the chronicle.
#include "wiring.h"

#include "chronicle/frmChronicle.h"
#include "computer/frmHard.h"
#include "computer/frmSoft.h"
#include "core/frmMain.h"
#include "core/frmPlayerName.h"
#include "core/hookCheck.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "core/startUp.h"
#include "core/view.h"
#include "events/events.h"
#include "online/dialUp.h"
#include "online/frmNetwork.h"
#include "places/education.h"
#include "places/frmEducation.h"
#include "places/frmHappy.h"
#include "places/frmHospital.h"
#include "places/frmShop.h"
#include "places/frmVirus.h"
#include "places/frmWork.h"
#include "places/virus.h"
#include "ruleWiring.h"
#include "saves/frmLocGame.h"
#include "ui/forms.h"
#include "ui/ui.h"

#include <utility>

void WireGame() {
    // The main window is the game's view, built and loaded by the first value
    // it is told.
    WireRules([]() -> GameView& { return Form<frmMain>(); });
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
                    .minimise = [] { Form<frmMain>().showMinimized(); },
                    .afterNextFrame =
                        [](std::function<void()> action) {
                            FormObject<frmMain>().afterNextFrame(std::move(action));
                        }};

    RequireEveryHook(TownPlaces(), "the town's places");
    RequireEveryHook(ChronicleWindow(), "the chronicle window");
    RequireEveryHook(EventWindows(), "the events' windows");
    RequireEveryHook(EducationWindow(), "the education window");
    RequireEveryHook(VirusWindow(), "the virus window");
    RequireEveryHook(GameSaving(), "the saved games");
    RequireEveryHook(GameWindows(), "the new game's windows");
    RequireEveryHook(MainWindow(), "the main window");
}
