// A booster of the inventory page: how many the player holds, or, below the level at which it
// unlocks, its locked picture with no count.
#pragma once

#include <string>

#include "engine/ui/builders.h"
#include "foundation/records/booster.h"

namespace mv {

class Image;
class Text;

class MainMenuStickerPageBoosterPrefab : public Component {
 public:
  /// As the last child of `parent`, drawn once `Init` runs.
  static MainMenuStickerPageBoosterPrefab& Build(NodeArg parent, BoosterType type);

  /// Redraws it from the player's record.
  void Init();

  bool IsLocked() const { return playerLevel < boosterUnlockLevel; }

  BoosterType boosterType = BoosterType::None;
  Ref<Image> imgBooster;
  Ref<Image> imgTextBase;
  Ref<Text> textBoosterCount;
  /// Over a locked booster, whose picture is drained of its colour.
  Ref<Image> imgLock;
  int playerLevel = 0;
  int boosterUnlockLevel = 0;

 private:
  /// The picture's size as laid out, which the types without a locked size of their own keep.
  Vec2 laidOutSize_;
  Vec2 laidOutPosition_;
};

}  // namespace mv
