// The kitty bank's badge on the level-enter popup: on a hard or super hard level it tells that the
// level fills the bank two or three times faster, and a tap brings that up in a bubble for a few
// seconds. It stays hidden on a normal level and once the bank has been bought.
#pragma once

#include "engine/scene/node.h"
#include "foundation/level_type.h"
#include "foundation/records/game_event.h"

namespace mv {

class CanvasGroup;
class Text;

class LevelEnterKittyBadge : public Component {
 public:
  static constexpr std::string_view kNodeName = "KittyBankBadge";
  static constexpr float kBubbleFadeIn = 0.5f;
  static constexpr float kBubbleHolds = 3;
  static constexpr float kBubbleFadeOut = 0.25f;

  /// On `strip`, hidden until the strip checks it.
  static LevelEnterKittyBadge& Create(Node& strip);

  /// Shows or hides it for the running events and the player's level.
  void Check(const MVGameEvent* running, LevelType levelType);
  /// Its tap: the bubble, unless it is showing already.
  void KittyBadgePressed();
  bool IsBubbleShowing() const { return _isKittyBubbleAnimating; }

  Ref<CanvasGroup> kittyBubble;
  Ref<Text> kittyEventMultiplier, kittyBubbleText;

 private:
  bool _isKittyBubbleAnimating = false;
};

}  // namespace mv
