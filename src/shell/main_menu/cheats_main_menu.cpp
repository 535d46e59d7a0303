#include "shell/main_menu/cheats_main_menu.h"

#include "backend/analytics/adjust_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "foundation/general_helper.h"
#include "shell/main_menu/events/main_menu_event_controller.h"

namespace mv {
namespace {

struct Fanfare {
  float after;
  const char* sound;
};
constexpr std::array kFanfare{
    Fanfare{0, "orangutan_completion"},
    Fanfare{0.3f, "Confetti"},
    Fanfare{0.6f, "bird_flying"},
};

Node& RootOf(Node& node) {
  Node* at = &node;
  while (at->Parent()) at = at->Parent();
  return *at;
}

}  // namespace

CheatsMainMenu& CheatsMainMenu::Of(Node& node) { return RootOf(node).GetOrAdd<CheatsMainMenu>(); }

void CheatsMainMenu::ActiveCheats() {
  cheatDone = true;
  // By the flag as it was: a player who switches developer mode on keeps the attribution events
  // until the next check.
  AdjustEventManager::Instance().CheckAdjustEventsBool();
  GeneralHelper::Instance().ActivateCheats();
  for (const Fanfare& note : kFanfare) {
    After(note.after, [sound = note.sound] { Sounds().Play(sound); });
  }
}

void CheatsMainMenu::DisableCheats() {
  cheatDone = false;
  GeneralHelper::Instance().DeActivateCheats();
}

void CheatsMainMenu::StartShortAdventurerPack() {
  if (auto* events = RootOf(GetNode()).GetInChildren<MainMenuEventController>()) {
    events->EnableSOAPForCheat();
  }
}

}  // namespace mv
