/*
 * Adds the mission's button to the menu's column, keeps its time label current and opens the
 * mission's popup on a tap. Building wires the label, the wiggle and the tap; each update then
 * works out the time left from the server's clock and turns it into a caption.
 */
#include "shell/main_menu/events/rescue_mission_symbol.h"

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "events/model/rescue_mission_event.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/animations.h"
#include "shell/main_menu/events/animate_event_buttons.h"
#include "shell/main_menu/events/event_button.h"
#include "shell/main_menu/events/event_countdowns.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv {
namespace {

using namespace std::chrono;

void OpenPanel() {
  MainMenuSceneController* menu = MainMenuSceneController::Current();
  if (menu && menu->mmpcRef) menu->mmpcRef->ShowRescueMissionPopup();
}

}  // namespace

void RescueMissionSymbol::AddTo(Node& column, const MVGameEvent& running) {
  // A mission that is over gets no button at all.
  if (RescueMissionEvent::IsOver(running)) return;
  const auto [button, icon, pill] =
      AddEventButton(column, std::string(kNodeName), "events/rescue/button");
  Node& node = button.GetNode();
  auto& symbol = node.Add<RescueMissionSymbol>();
  symbol.endTime = running.endTime;
  symbol.timer = AddEventButtonLabel(pill, "Timer");
  node.Add<AttentionWiggle>();
  node.Add<AnimateEventButtons>().flagKey = kFlagKey;
  button.onClick.Add(symbol, [press = Ref<Node>(icon.GetNode())] {
    if (press) Animations::ButtonPress(*press);
    OpenPanel();
  });
  // Fills the label at once; it needs the end time and the label set above.
  symbol.Update();
}

// Whole days are cut, not rounded: 47 hours give 1 and the singular text, 23 hours give 0 and the
// ticking clock.
std::string RescueMissionSymbol::Caption(seconds left) {
  const auto wholeDays = duration_cast<days>(left).count();
  if (wholeDays < 1) return PlainCountdown(left);
  return Localized(wholeDays == 1 ? "amountDay" : "amountDays", static_cast<int>(wholeDays));
}

void RescueMissionSymbol::OnStart() {
  After(StartAnimateEventButtons::kStartDelay,
        [this] { GetNode().Require<AnimateEventButtons>().Init(); });
}

void RescueMissionSymbol::Update() {
  const auto left = duration_cast<seconds>(endTime - MVTimeManager::Instance().GetServerTime());
  std::string caption = Caption(left);
  // The text is set only when it changes, so a caption in days stays untouched for hours.
  if (caption == caption_) return;
  caption_ = std::move(caption);
  timer->SetText(caption_);
}

}  // namespace mv
