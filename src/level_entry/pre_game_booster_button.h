// One of the three boosters that the player may arm before a level: a disco ball, a triple or a
// double firework. It is locked below its unlock level (or when the level keeps it locked), free
// on that very level, and otherwise shows the player's count, or a "+" that leads to the buy
// panel. An armed icon pulses with the others of its scene.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "foundation/records/booster.h"

namespace mv {

class Text;
struct BoosterItemData;

class PreGameBoosterButton : public Component {
 public:
  explicit PreGameBoosterButton(BoosterType type) : boosterType(type) {}

  /// Binds it to the player's record of its booster, for this popup: whether it is unlocked, and
  /// whether it is free, is decided here once.
  void SetData();
  /// Redraws it from its state and the player's record.
  void RenderState();
  void HandleClick();
  /// Shows the new count by counting up to it from 1, and takes no taps meanwhile.
  void UpdateCount(int newCount);
  /// An unlocked button takes taps again; a locked one is left alone.
  void SetAsClickable();
  /// Back to its place in the panel, after the lesson has lifted it out.
  void ResetParent();
  /// False when the level keeps this booster locked.
  bool IsBoosterActiveForThisLevel(BoosterType type) const;

  bool IsSelected() const { return isSelected_; }
  bool IsUnlocked() const { return isUnlocked_; }
  bool IsEnabled() const { return isEnabled_; }
  /// The icon that pulses while it is armed.
  Node& Icon() const { return *iconParent; }
  /// What its count shows; empty while it shows none.
  std::string ShownCount() const;

  void OnCreate() override;
  void OnEnable() override;

  const BoosterType boosterType;

  /// The popup's click blocker, shown for a moment after a tap that leads to the buy panel.
  Ref<Node> disableClick;
  /// The panel's one label that names the unlock level, and where it rests.
  Ref<Text> unlockText;
  Vec2 defaultUnlockTextPos{};

  Delegate<BoosterType, PreGameBoosterButton&> OnBoosterActivated, OnBoosterDeactivated;
  Delegate<BoosterType> OnBuyBoosterPopupActivated;
  /// Set by the main menu's lesson while it points at this button.
  Delegate<> OnClickHandlerForTutorial;

 private:
  BoosterItemData* Data() const;
  int Count() const;
  bool IsFree() const;
  void ShowUnlockText();

  Ref<Node> checkedImage, selectedBgImage, selectedBgGlow;
  Ref<Text> countText;
  Ref<Node> plusButton, countContainer, freeBg;
  Ref<Node> deactiveBg, deactiveImage, activeImage;
  Ref<Node> iconParent;

  Ref<Node> initialParent_;
  int initialChildIndex_ = 0;
  Vec2 initialScale_{1};
  bool isBound_ = false;
  bool isEnabled_ = true;
  bool isSelected_ = false;
  bool isUnlocked_ = false;
  bool canShowUnlockText_ = true;
  int unlockLevel_ = 0;
};

}  // namespace mv
