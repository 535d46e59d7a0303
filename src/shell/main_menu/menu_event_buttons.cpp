/*
 * Puts the running events' buttons into the menu's two side columns, driven by one table of event
 * kinds. The build walks the table, not the running events, so the rows' order is the stacking
 * order whatever order the events arrive in. Each row names a column and a builder function, and
 * the builder may still decide to add nothing. A row without a builder is passed over when
 * building but counts in the check that each kind has its row.
 */
#include "shell/main_menu/menu_event_buttons.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/builders.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "shell/main_menu/events/animate_event_buttons.h"
#include "shell/main_menu/events/hidden_treasure_button.h"
#include "shell/main_menu/events/kitty_bank_symbol.h"
#include "shell/main_menu/events/rescue_mission_symbol.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

using Side = MenuEventButton::Side;

void AddHiddenTreasureButton(Node& column, const MVGameEvent& running) {
  // Once its end window has been shown, the treasure has nothing more to show.
  if (running.currentLevel <= HiddenTreasureEvent::kStages) {
    HiddenTreasureButton::Create(column, running);
  }
}

constexpr Vec2 kFestButtonSize{164, 206};
// The icon hangs from the button's top edge and is 164 of its 206 units high, which leaves 42
// units free beneath it.
constexpr Place kFestIcon{Anchor::Top, {0, 0}, {164, 164}, {0.5f, 1}};
constexpr std::string_view kFestFlagKey = "eventButtonFestAttention";

// The fest's symbol, while the fest has chests to win: a tap opens its popup.
void AddFestButton(Node& column, const MVGameEvent& /*running*/) {
  // A running fest is not enough: the player's own data must also have it active.
  if (!PlayerDataManager::Instance().IsGameEventActive(MVEventType::VictoryOrFireworkFest)) return;
  const bool festival =
      TimedEvents::Instance().victoryFeast.feastOrFireworkKind != VictoryFeastEvent::kVictoryFeast;
  Button& button = AddButton(column, "FestButton", {}, {.size = kFestButtonSize});
  button.transition = ButtonTransition::None;
  AddImage(button, "Icon", festival ? "events/fest/symbol_festival" : "events/fest/symbol_feast",
           kFestIcon);
  // The menu and its controller are looked up at the tap, not held from the build; if either is
  // not found, the tap does nothing.
  button.onClick.Add(button, [] {
    const Node* menu = TheWorld().FindScene(scenes::kMainMenu);
    if (auto* popups = menu ? menu->GetInChildren<MainMenuPopupController>() : nullptr) {
      popups->ShowVictryFeastPopupFromSymbol();
    }
  });
  Node& node = button.GetNode();
  node.Add<AttentionWiggle>();
  auto& attention = node.Add<AnimateEventButtons>();
  attention.flagKey = kFestFlagKey;
  node.After(StartAnimateEventButtons::kStartDelay,
             [wiggle = Ref<AnimateEventButtons>(attention)] { wiggle->Init(); });
}

void AddKittyBankSymbol(Node& column, const MVGameEvent& running) {
  KittyBankSymbol::Create(column, running);
}

// The acorn streak has no button: its sticker stands on the menu's Play.
constexpr std::array kButtons{
    MenuEventButton{MVEventType::Streak, Side::Left},
    MenuEventButton{MVEventType::VictoryOrFireworkFest, Side::Left, &AddFestButton},
    MenuEventButton{MVEventType::RescueMission, Side::Left, &RescueMissionSymbol::AddTo},
    MenuEventButton{MVEventType::HiddenTreasure, Side::Left, &AddHiddenTreasureButton},
    MenuEventButton{MVEventType::KittyBank, Side::Right, &AddKittyBankSymbol},
};

}  // namespace

// The table is a constant with static lifetime, so the span stays valid as long as the program
// runs.
std::span<const MenuEventButton> MenuEventButtons() { return kButtons; }

void CheckMenuEventButtons(std::span<const MenuEventButton> buttons) {
  std::vector<MVEventType> kinds;
  // Rows without a builder are collected too, so the streak's row satisfies the check for its
  // kind.
  for (const MenuEventButton& button : buttons) kinds.push_back(button.type);
  CheckEveryEventKindOnce("the menu's event buttons", kinds);
}

void BuildMenuEventButtons(Node& left, Node& right, std::span<const MVGameEvent> running,
                           std::span<const MenuEventButton> buttons) {
  for (const MenuEventButton& button : buttons) {
    if (!button.build) continue;
    // Takes the first running event of the kind; a second one of the same kind would get no
    // button.
    const auto event = std::ranges::find(running, button.type, &MVGameEvent::eventType);
    if (event == running.end()) continue;
    button.build(button.side == Side::Left ? left : right, *event);
  }
}

}  // namespace mv
