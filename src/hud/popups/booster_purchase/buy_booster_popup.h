// Three packs of one booster, on cards that slide across the screen.
#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace mv {
class Button;
class CanvasGroup;
enum class BoosterType;
}  // namespace mv

namespace mv::BasicMatch3 {

class BuyBoosterPopup : public Component {
 public:
  explicit BuyBoosterPopup(BoosterType booster) : currentBooster_(booster) {}

  void Show();
  /// Ends by destroying it.
  void Hide();

  void OnCreate() override;

  /// With the pack's index.
  Signal<int> buyClicked;
  Ref<Button> closeButton;

 private:
  Node& BuildPanel(int pack);

  const BoosterType currentBooster_;
  std::array<Ref<Node>, 3> panels_;
  Ref<CanvasGroup> boosterInfo_;
  /// Swallows all taps while the panels move.
  Ref<Node> disableClickObj_;
};

}  // namespace mv::BasicMatch3
