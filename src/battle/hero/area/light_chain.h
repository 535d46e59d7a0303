// The Asian leopard cat's light, which jumps from drop to drop and then blasts them all at once.
#pragma once

#include <vector>

#include "board_view/view_lists.h"
#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

/// There is one light, so one chain runs at a time.
class LightChain : public ObstacleRules {
 public:
  explicit LightChain(GameSceneController& controller);

  /// Visits the tiles in this order; there is at least one. Returns the seconds that the caller
  /// waits.
  float PlayAsianLeopardAttack(const TileViews& tileViews);

 private:
  struct Link {
    int tile;
    /// What stood there as the chain began.
    Ref<DropView> drop;
  };

  void SwitchOnLight();
  TweenHandle JumpTo(int link, float seconds);
  void Mark(int link);
  void Arrive(int link);
  void Blast();
  void Strike(int tile, DropView& drop);
  void Destroy(int tile, DropView& drop);

  std::vector<Link> links_;
  std::vector<Ref<Node>> marks_;
  Ref<Node> asianMovingLight_;
  Ref<Node> asianElectricTrail_;
};

}  // namespace mv::BasicMatch3
