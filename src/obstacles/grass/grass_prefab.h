// The grass on one tile. Drops stand, fall and match on it as on a bare floor.
#pragma once

#include "obstacles/layered_view.h"

namespace mv {
class Sprite;
}

namespace mv::BasicMatch3 {

class GrassPrefab : public LayeredView {
 public:
  /// From a hit until it shows.
  static constexpr float kRedrawDelay = 0.05f;

  /// Once.
  void SetData(int grassLevel);
  void HandleHit();

 private:
  void Redraw();

  Ref<Sprite> sprite_;
};

}  // namespace mv::BasicMatch3
