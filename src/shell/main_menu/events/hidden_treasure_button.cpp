/*
 * Puts the running treasure on an event button, with a chest picture picked from level and
 * progress and a countdown to the event's end. Create fixes the picture and the end time from the
 * event it is given, and Update rewrites the caption each tick from the server's clock. Once
 * started, the button joins the menu's shared attention animation, and a tap finds the popup
 * controller through the scene's root.
 */
#include "shell/main_menu/events/hidden_treasure_button.h"

#include <array>

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/animations.h"
#include "shell/main_menu/events/animate_event_buttons.h"
#include "shell/main_menu/events/event_button.h"
#include "shell/main_menu/events/event_countdowns.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

using namespace std::chrono;

// Indexed by stage, from the empty chest at 0 to the full one at 6; ChestPicture depends on this
// order and on there being seven.
constexpr std::array<std::string_view, 7> kStages{
    "events/treasure/empty",  "events/treasure/stage1", "events/treasure/stage2",
    "events/treasure/stage3", "events/treasure/stage4", "events/treasure/stage5",
    "events/treasure/stage6"};

// Climbs to the topmost ancestor, so a search from there covers the whole scene and not just the
// button's column.
Node& Root(Node& node) {
  Node* root = &node;
  while (root->Parent()) root = root->Parent();
  return *root;
}

}  // namespace

std::string_view HiddenTreasureButton::ChestPicture(int level, int progress) {
  if (level >= 3) return kStages.back();
  if (level < 0) return kStages.front();
  // The same pictures as the popup's chest: the chests already reached, and one more while the
  // next one fills.
  const int stage = progress > 0 ? 2 * level + 1 : 2 * level;
  // Level 0 gives 0 without progress and 1 with it; level 2 with progress gives 5. The last
  // picture is left to level 3 and up, handled above, so the index stays within the table.
  return kStages.at(stage);
}

HiddenTreasureButton& HiddenTreasureButton::Create(Node& column, const MVGameEvent& running) {
  const auto [button, picture, pill] = AddEventButton(
      column, std::string(kNodeName), ChestPicture(running.currentLevel, running.currentProgress));
  Node& node = button.GetNode();
  auto& treasure = node.Add<HiddenTreasureButton>();
  treasure.icon = picture;
  treasure.endTime = running.endTime;
  treasure.timer = AddEventButtonLabel(pill, "Timer");
  node.Add<AttentionWiggle>();
  node.Add<AnimateEventButtons>().flagKey = kFlagKey;
  button.onClick.Add(treasure, [&treasure] { treasure.Tapped(); });
  // Writes the caption once now, so the label is not empty before the first tick.
  treasure.Update();
  return treasure;
}

void HiddenTreasureButton::OnStart() {
  // The menu's other event buttons start drawing attention together, a while after it opens.
  if (auto* start = Root(GetNode()).GetInChildren<StartAnimateEventButtons>()) {
    // The list belongs to a component elsewhere in the scene; without one the button simply does
    // not take part.
    start->animateEventButtons.push_back(GetNode().Require<AnimateEventButtons>());
  }
}

void HiddenTreasureButton::Update() {
  const auto left = duration_cast<seconds>(endTime - MVTimeManager::Instance().GetServerTime());
  const auto wholeDays = duration_cast<days>(left).count();
  if (wholeDays >= 1) {
    timer->SetText(
        Localized(wholeDays > 1 ? "amountDays" : "amountDay", static_cast<int>(wholeDays)));
    return;
  }
  // After the end the countdown holds at 00:00:00, as PlainCountdown writes nothing below zero;
  // the button itself stays.
  timer->SetText(PlainCountdown(left));
}

void HiddenTreasureButton::Tapped() {
  Animations::ButtonPress(icon->GetNode());
  auto* popups = Root(GetNode()).GetInChildren<MainMenuPopupController>();
  if (popups) popups->ShowHiddenTreasurePopup();
}

}  // namespace mv
