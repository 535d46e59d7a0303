// A cage on the board, with up to four levels and perhaps a bird.
#pragma once

#include <vector>

#include "obstacles/layered_view.h"

namespace mv::BasicMatch3 {

class BirdCagePrefab : public LayeredView {
 public:
  void SetData(int startLevel, bool hasBird, DropType color);
  bool HoldsCaptive() const override { return containsBird; }

  /// A dart's hit also gets through to a cage that is locked or broken.
  void HandleHit(bool forDart = false);
  void SetIdleAnimation();
  void RemoveIdleAnimation();

  bool containsBird = false;
  /// The only colour whose matches hit it, or `None`.
  DropType dropType = DropType::None;
  bool canPlayIdleAnimation = false;

 private:
  void ShowLevel();

  /// One for each level from 1.
  std::vector<Ref<Node>> levels_;
  Ref<Node> level1BirdImage_;
  /// Lent by the pool.
  Ref<Node> idleAnimation_;
  TweenHandle unlock_, firstIdle_, idleEnd_;
};

}  // namespace mv::BasicMatch3
