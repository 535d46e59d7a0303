/*
 * Shows a caption with the time left of the seasonal offer on an event button and switches the
 * button off at the end. Create builds it switched off; each switch-on runs Restart, which reads
 * the end from the profile and picks the caption. With a day or more left that caption stands
 * still, and under a day Update rewrites it on each tick.
 */
#include "shell/main_menu/events/halloween_symbol.h"

#include "backend/playfab_profile.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/animations.h"
#include "shell/main_menu/events/animate_event_buttons.h"
#include "shell/main_menu/events/event_button.h"
#include "shell/main_menu/events/event_countdowns.h"

namespace mv {
using namespace std::chrono;

HalloweenSymbol& HalloweenSymbol::Create(Node& column, const Referable& owner, Callback tapped) {
  const auto [button, icon, pill] =
      AddEventButton(column, std::string(kNodeName), "seasonal/symbol");
  Node& node = button.GetNode();
  node.SetActive(false);
  auto& symbol = node.Add<HalloweenSymbol>();
  symbol.timer = AddEventButtonLabel(pill, "Timer");
  node.Add<AttentionWiggle>();
  // The icon is held as a checked reference, so the tap still runs its callback if the picture has
  // gone.
  button.onClick.Add(owner, [tapped = std::move(tapped), press = Ref<Node>(icon.GetNode())] {
    if (press) Animations::ButtonPress(*press);
    tapped();
  });
  return symbol;
}

std::string HalloweenSymbol::Caption(seconds left) {
  // Whole days are cut, not rounded: 47 hours read as 1 day, and 23:59:59 gives 0 days and goes to
  // the clock.
  const auto days = duration_cast<std::chrono::days>(left).count();
  if (days < 1) return PlainCountdown(left);
  return Localized(days > 1 ? "amountDays" : "amountDay", static_cast<int>(days));
}

void HalloweenSymbol::OnEnable() { Restart(); }

void HalloweenSymbol::Restart() {
  // The component exists before Create gives it its label, so a start without one must do nothing.
  if (!timer) return;
  endTime = PlayfabProfile::Instance().seasonalOfferEnd;
  _remainingTime = Remaining();
  _canTimerUpdate = _remainingTime < days(1);
  timer->SetText(Caption(duration_cast<seconds>(_remainingTime)));
}

TimeSpan HalloweenSymbol::Remaining() const {
  return endTime - MVTimeManager::Instance().GetServerTime();
}

void HalloweenSymbol::Update() {
  if (!_canTimerUpdate) return;
  _remainingTime = Remaining();
  // Past its end the offer is off, and its button goes with it.
  if (_remainingTime <= TimeSpan::zero()) {
    // Cleared along with the button, so the clock runs again only after a new Restart finds less
    // than a day left.
    _canTimerUpdate = false;
    GetNode().SetActive(false);
    return;
  }
  timer->SetText(PlainCountdown(duration_cast<seconds>(_remainingTime)));
}

}  // namespace mv
