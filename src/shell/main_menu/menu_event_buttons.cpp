#include "shell/main_menu/menu_event_buttons.h"

#include <algorithm>
#include <array>
#include <vector>

#include "events/model/timed_events.h"
#include "shell/main_menu/events/rescue_mission_symbol.h"

namespace mv {
namespace {

using Side = MenuEventButton::Side;

// TODO(events): the buttons of the acorn streak, the fest and the hidden treasure, and the kitty
// bank's symbol with its countdown.
constexpr std::array kButtons{
    MenuEventButton{MVEventType::Streak, Side::Left},
    MenuEventButton{MVEventType::VictoryOrFireworkFest, Side::Left},
    MenuEventButton{MVEventType::RescueMission, Side::Left, &RescueMissionSymbol::AddTo},
    MenuEventButton{MVEventType::HiddenTreasure, Side::Left},
    MenuEventButton{MVEventType::KittyBank, Side::Right},
};

}  // namespace

std::span<const MenuEventButton> MenuEventButtons() { return kButtons; }

void CheckMenuEventButtons(std::span<const MenuEventButton> buttons) {
  std::vector<MVEventType> kinds;
  for (const MenuEventButton& button : buttons) kinds.push_back(button.type);
  CheckEveryEventKindOnce("the menu's event buttons", kinds);
}

void BuildMenuEventButtons(Node& left, Node& right, std::span<const MVGameEvent> running,
                           std::span<const MenuEventButton> buttons) {
  for (const MenuEventButton& button : buttons) {
    if (!button.build) continue;
    const auto event = std::ranges::find(running, button.type, &MVGameEvent::eventType);
    if (event == running.end()) continue;
    button.build(button.side == Side::Left ? left : right, *event);
  }
}

}  // namespace mv
