// What the boosters show around their use: the pooled hammer effects, and the two messages that
// float over the board, one for a booster aimed where it cannot act, one for a locked booster.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "play/level_part.h"

namespace mv {
class Text;
}

namespace mv::BasicMatch3 {

class BoosterEffects : public LevelPart {
 public:
  explicit BoosterEffects(GameSceneController& controller);

  /// Builds the two messages on the level's canvas. Once, as the level starts.
  void Initialize(Node& canvas);

  void PlayHammerTargetPS(Vec2 pos);
  void PlayHammerDestroyPS(Vec2 pos);
  /// Sends four sparks from `initialPos` out to the ends of the row and the column.
  void PlayCrossHammerDirectionPS(Vec2 leftPos, Vec2 rightPos, Vec2 upPos, Vec2 downPos,
                                  Vec2 initialPos);
  void PlayHeavyHammerExplosion(Vec2 initialPos);

  // Each is dropped, not queued, while the same message is showing.

  /// Rises through `targetPos`, in the world.
  void AnimateIllegalBoosterUsageText(Vec2 targetPos);
  /// Rises through the height of `targetPos`, where it stands across.
  void AnimateUnlockLevelText(Vec2 targetPos, std::string_view strText);

  bool IsIllegalTextShowing() const { return !canShowIllegalBoosterUsageText_; }
  bool IsUnlockTextShowing() const { return !canShowUnlockText_; }

 private:
  void Float(Text& text, Vec2 from, Vec2 through, float rise, bool& gate);

  Ref<Text> illegalBoosterUsageText_;
  Ref<Text> unlockText_;
  bool canShowIllegalBoosterUsageText_ = true;
  bool canShowUnlockText_ = true;
};

}  // namespace mv::BasicMatch3
