// The last word before a player throws event progress away: the first tap on quit or close only
// darkens all but the choice, and has the hero say what is at stake.
#pragma once

#include <string_view>
#include <vector>

#include "hud/popups/popup_flow.h"
#include "hud/popups/warning/events_at_stake.h"

namespace mv {
class Image;
class PleaPanel;
}  // namespace mv

namespace mv::BasicMatch3 {

class SecondScreen : public PopupFlow {
 public:
  using PopupFlow::PopupFlow;

  /// As a popup opens.
  void CheckEvents();
  /// The next quit or close shows the warning, instead of ending the level.
  bool IsEventActive() const { return stake_.Any() && !IsShown(); }
  bool IsShown() const { return static_cast<bool>(panel_); }

  /// `choices` stay lit, along with the hero. `tag` names the popup to analytics.
  void Enable(PleaPanel& panel, std::vector<Ref<Node>> choices, std::string_view tag);
  /// Does nothing unless it is shown.
  void Disable(float bubbleFadeSeconds);
  /// Tells analytics that the warning made the player pay.
  void ReportPlayOn() const;

  void OnCreate() override;

 private:
  EventsAtStake stake_;
  Ref<Image> fadeImg_;
  Ref<PleaPanel> panel_;
  std::vector<Ref<Node>> lifted_;
};

}  // namespace mv::BasicMatch3
