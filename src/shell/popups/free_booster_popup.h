// The gift of three boosters when the player reaches the level after a booster unlocks: the popup
// names the booster and how many came. The boosters are the player's before it shows; closing it
// only lets the start-up queue go on.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "foundation/records/booster.h"

namespace mv {

class MainMenuPopupController;
class MVButton;
class PopupHost;
class Text;

class FreeBoosterPopup : public Component {
 public:
  /// One panel a booster, in this order.
  static constexpr std::array kPanelBoosters{
      BoosterType::Disco,        BoosterType::Triple,       BoosterType::Double,
      BoosterType::HammerLevel1, BoosterType::HammerLevel2, BoosterType::HammerLevel3,
      BoosterType::Paw,
  };

  /// As the last child of `layer`. Its claim button closes it through the menu's scene controller.
  static FreeBoosterPopup& Build(Node& layer, MainMenuPopupController& controller);

  /// Shows the panel of `booster` alone; a booster without one shows none.
  void ShowPanelOf(BoosterType booster);

  std::array<Ref<Node>, kPanelBoosters.size()> boosterInfoPanelsForRewardPopup;
  Ref<Node> freeBosterCountText;
  Ref<Text> freeBoosterSign;
  Ref<MVButton> claim;
};

/// Registers it with the menu's host. It plays no sound; the backdrop comes up almost clear at
/// once, so that nothing is tapped while it waits half a second to grow; and as it closes with
/// entries left in the queue, the backdrop stays dark for the next one.
void RegisterFreeBoosterPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
