// The popups of the menu's two timed real-money offers: the adventurer pack, three packs of
// gems and boosters, and cat day's one pack. The event controller opens and closes them; their
// buy buttons go to its `BuyOffer`.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuPopupController;
class PopupHost;
class Text;

/// The adventurer pack's texts, set each time its popup shows.
class AdventurerPackSpecialOfferLanguage : public Component {
 public:
  /// The percentage lines' prefixes, before the text of "more".
  static constexpr std::array<std::string_view, 3> kMorePrefixes{
      "<size=100%>100% <size=70%>", "<size=100%>120% <size=70%>", "<size=100%>200% <size=70%>"};

  void OnEnable() override;

  Ref<Text> title, more100, more120, more200;
  /// The unlimited lives of the third pack.
  Ref<Text> time;
};

void RegisterOfferPopups(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
