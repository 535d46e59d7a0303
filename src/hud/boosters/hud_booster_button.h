// One button of the booster bar. It is locked, free, stocked or empty, and selected while its
// booster is being aimed. It shows the player's stock, and never changes it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "foundation/records/booster.h"

namespace mv {
class Text;
}

namespace mv::BasicMatch3 {

class GameSceneController;
class HudBoosterButton;

struct BoosterHandlers {
  Delegate<BoosterType, HudBoosterButton&> OnBoosterActivated, OnBoosterDeactivated;
  Delegate<BoosterType> OnBuyBoosterPopupActivated;
};

class HudBoosterButton : public Component {
 public:
  explicit HudBoosterButton(BoosterType booster) : type(booster) {}

  /// Binds it to the player's stock, and remembers its place in the bar. Once a level.
  void SetData(BoosterHandlers handlers, GameSceneController& gsc);
  /// Redraws it from the player's stock; `countStr` stands in for the count.
  void RenderState(std::optional<std::string> countStr = {});
  /// Counts up to the stock, to which the purchase must already have been credited.
  void RenderStateForBuy();
  /// Until it is next drawn: while its purchase popup is open.
  void HidePlus();

  void HandleClick();
  void OnBoosterUsed();
  /// Goes back to the bar, after being lifted over the shade.
  void ResetParent();

  /// Whether taps are taken. These two leave a locked button alone.
  void SetAsClickable() { isEnabled_ |= isUnlocked_; }
  void SetAsNotClickable() { isEnabled_ &= !isUnlocked_; }
  void SetCanRun(bool canRun) { isEnabled_ = canRun; }
  void SetIsSelected(bool isSelected) { isSelected_ = isSelected; }
  bool IsSelected() const { return isSelected_; }
  bool IsUnlocked() const { return isUnlocked_; }
  bool IsEnabled() const { return isEnabled_; }
  /// What the count shows, for the playtests: empty while it shows none.
  std::string ShownCount() const;

  void OnCreate() override;

  const BoosterType type;

 private:
  int Count() const;
  bool IsFree() const;

  Ref<GameSceneController> gsc_;
  BoosterHandlers handlers_;
  Ref<Node> initialParent_;
  int initialChildIndex_ = 0;
  bool isEnabled_ = true;
  bool isSelected_ = false;
  bool isUnlocked_ = false;
  int unlockLevel_ = 0;

  Ref<Node> selectedBgImage_, checkedImage_, activeImage_, deactiveBg_, deactiveImage_;
  Ref<Node> icon_, countContainer_, plusButton_, freeBg_;
  Ref<Text> countText_;
};

}  // namespace mv::BasicMatch3
