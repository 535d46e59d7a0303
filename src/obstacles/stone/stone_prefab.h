// A stone that fills a tile: whole, or cracked.
#pragma once

#include "engine/render/sprite.h"
#include "obstacles/layered_view.h"

namespace mv::BasicMatch3 {

class StonePrefab : public LayeredView {
 public:
  void OnCreate() override;

  void SetData(int stoneLevel);
  /// A dart also gets through while it is locked.
  void HandleHit(bool isDart);
  void ChangeSortingOrder(Sorting sorting, MaskInteraction mask);

  Ref<Sprite> spriteRenderer;
};

}  // namespace mv::BasicMatch3
