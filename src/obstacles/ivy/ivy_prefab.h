// The ivy that ties a drop to its tile: one vine, or two crossed.
#pragma once

#include "engine/render/sprite.h"
#include "obstacles/layered_view.h"

namespace mv::BasicMatch3 {

class IvyPrefab : public LayeredView {
 public:
  void OnCreate() override;

  /// Unlocks it, and shows the look of its `level`.
  void SetData();
  /// It stays hidden and locked until `SetData`.
  void HandleHit();
  void DisableSprite() { sprite_->SetEnabled(false); }
  void EnableSprite() { sprite_->SetEnabled(true); }

 private:
  Ref<Sprite> sprite_;
};

}  // namespace mv::BasicMatch3
