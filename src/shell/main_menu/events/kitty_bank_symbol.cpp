/*
 * Shows the running kitty bank as an event button whose pill carries two labels, one for days and
 * one for the ticking clock. Create builds it and schedules a check for the next tick, which reads
 * the end time and switches on the label that fits. From then on Update writes the clock only if
 * that check found less than a day left. Times are measured against the server's clock.
 */
#include "shell/main_menu/events/kitty_bank_symbol.h"

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/animations.h"
#include "shell/main_menu/events/animate_event_buttons.h"
#include "shell/main_menu/events/event_button.h"
#include "shell/main_menu/events/event_countdowns.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv {
using namespace std::chrono;

KittyBankSymbol& KittyBankSymbol::Create(Node& column, const MVGameEvent& running) {
  const auto [button, icon, pill] =
      AddEventButton(column, std::string(kNodeName), "events/kitty_bank/symbol");
  Node& node = button.GetNode();
  auto& symbol = node.Add<KittyBankSymbol>();
  symbol.textKittySymbolTime = AddEventButtonLabel(pill, "Timer");
  symbol.textKittySymbolTimeDays = AddEventButtonLabel(pill, "Days");
  symbol.kittyEndTime = running.endTime;
  node.Add<AttentionWiggle>();
  auto& attention = node.Add<AnimateEventButtons>();
  attention.flagKey = kAttentionKey;
  // The popup controller is looked up at the tap and not kept, so a menu that has gone or is not
  // ready leaves the tap without effect.
  button.onClick.Add(symbol, [press = Ref<Node>(icon.GetNode()), self = Ref<Node>(node)] {
    if (press) Animations::ButtonPress(*press);
    MainMenuSceneController* menu = MainMenuSceneController::Current();
    if (menu && menu->mmpcRef) menu->mmpcRef->ShowKittyBankPopup();
  });
  // Visibility depends on the bank's gems alone; the countdown check is scheduled either way.
  node.SetActive(KittyBankEvent::ShowsSymbol(running.currentProgress));
  symbol.CheckRemainingTimeForKitty();
  return symbol;
}

void KittyBankSymbol::SwitchOff(Node& anywhere) {
  Node* root = &anywhere;
  while (root->Parent()) root = root->Parent();
  // The symbol is found by its node name from the scene's root, so kNodeName must stay the name
  // Create gives it.
  if (Node* symbol = root->Find(kNodeName)) symbol->SetActive(false);
}

std::string KittyBankSymbol::Caption(seconds left) {
  // 49 hours give 2 days and the plural text, 24 hours give 1 and the singular, and 23 hours fall
  // to the clock.
  const auto days = duration_cast<std::chrono::days>(left).count();
  if (days < 1) return MonospaceCountdown(left);
  // "1 days" would read wrong under the symbol; the popup says it the same way.
  return Localized(days == 1 ? "amountDay" : "amountDays", static_cast<int>(days));
}

void KittyBankSymbol::CheckRemainingTimeForKitty(int /*index*/) {
  After(0, [this] { WaitAndCheckKitty(); });
}

void KittyBankSymbol::WaitAndCheckKitty() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // While the event is active its end is read afresh, so a changed end is picked up; otherwise the
  // end given at creation stays in use instead of one from a missing event.
  if (player.IsGameEventActive(KittyBankEvent::kType)) {
    kittyEndTime = player.GetGameEventByType(KittyBankEvent::kType).endTime;
  }
  kittyRemainingTime = kittyEndTime - MVTimeManager::Instance().GetServerTime();
  _canTimerUpdate = kittyRemainingTime < days(1);
  // One flag drives both labels, so just one shows at a time, and the caption goes into that one.
  textKittySymbolTime->GetNode().SetActive(_canTimerUpdate);
  textKittySymbolTimeDays->GetNode().SetActive(!_canTimerUpdate);
  (_canTimerUpdate ? textKittySymbolTime : textKittySymbolTimeDays)
      ->SetText(Caption(duration_cast<seconds>(kittyRemainingTime)));
}

// The symbol starts its own attention animation after the shared start delay, as it does not add
// itself to the menu's common list.
void KittyBankSymbol::OnStart() {
  After(StartAnimateEventButtons::kStartDelay, [this] {
    if (auto* attention = GetNode().Get<AnimateEventButtons>()) attention->Init();
  });
}

void KittyBankSymbol::Update() {
  // Days are not rewritten here; the switch from days to the clock is made by WaitAndCheckKitty.
  if (!_canTimerUpdate) return;
  kittyRemainingTime = kittyEndTime - MVTimeManager::Instance().GetServerTime();
  textKittySymbolTime->SetText(MonospaceCountdown(duration_cast<seconds>(kittyRemainingTime)));
}

}  // namespace mv
