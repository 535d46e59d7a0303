// Commands that set the week's events up as the developers' panel does, so that a script can show
// an event's screens on any day: "event cheat", "event festival TYPE LEVEL KIND" and
// "event values VALUE LEVEL TYPE", with TYPE as a number or a name ("RescueMission"). The menu is
// entered again afterwards, as at the next visit, so that it shows what now runs. "event quiet"
// keeps the week's own events from starting, from the game's next start on, for a script about
// other screens.

#include "engine/scene/world.h"
#include "events/model/mv_game_event_manager.h"
#include "foundation/screens/scene_names.h"
#include "playtest/script.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv::playtest {
namespace {

constexpr float kMenuWaitSeconds = 30;

MVEventType TypeNamed(const std::string& word) {
  for (const MVEventType type : kTimedEventTypes) {
    if (word == NameOf(type) || word == std::to_string(static_cast<int>(type))) return type;
  }
  throw std::invalid_argument("no kind of event is called " + word);
}

MVGameEventManager& MenuScheduler(Session& session) {
  const auto scheduler = [] {
    MainMenuSceneController* menu = MainMenuSceneController::Current();
    return menu ? menu->GetNode().Get<MVGameEventManager>() : nullptr;
  };
  if (!session.WaitUntil([&] { return scheduler() != nullptr; }, kMenuWaitSeconds))
    throw std::runtime_error("the main menu is not running");
  return *scheduler();
}

void EnterMenuAgain(Session& session) {
  TheWorld().LoadScene(scenes::kMainMenu);
  session.Tick();
  if (!session.WaitUntil([] { return MainMenuSceneController::Current() != nullptr; },
                         kMenuWaitSeconds))
    throw std::runtime_error("the main menu did not come back");
}

void Event(Session& session, Arguments& arguments) {
  const std::string what = arguments.Next();
  if (what == "quiet") {
    session.quietWeek = true;
    session.Quit();
    return;
  }
  MVGameEventManager& scheduler = MenuScheduler(session);
  if (what == "cheat") {
    scheduler.EventForCheat();
  } else if (what == "festival") {
    const MVEventType type = TypeNamed(arguments.Next());
    const int level = arguments.Next<int>(), kind = arguments.Next<int>();
    scheduler.CheatFestivalKindEvents(level, type, kind);
  } else if (what == "values") {
    const int value = arguments.Next<int>(), level = arguments.Next<int>();
    const MVEventType type = TypeNamed(arguments.Next());
    if (!MVGameEventManager::IsRunning(type))
      throw std::runtime_error(std::string("no ") + std::string(NameOf(type)) + " is running");
    scheduler.CheatChangeEventValues(value, level, type);
  } else {
    throw std::invalid_argument("expected cheat, festival or values");
  }
  EnterMenuAgain(session);
}

}  // namespace

std::vector<Command> CheatEventCommands() {
  return {{"event quiet|cheat|festival TYPE LEVEL KIND|values VALUE LEVEL TYPE", Event}};
}

}  // namespace mv::playtest
