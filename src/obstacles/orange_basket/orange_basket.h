// A basket of oranges on the board. It is open at level 1, and has a cap for each level above.
#pragma once

#include <vector>

#include "obstacles/layered_view.h"
#include "obstacles/square_body.h"

namespace mv {
class Animator;
class ParticleSystem;
class SortingGroup;
}  // namespace mv

namespace mv::BasicMatch3 {

class OrangeBasket : public LayeredView {
 public:
  static constexpr int kOpen = 1;
  static constexpr int kOneCap = 2;
  static constexpr int kTwoCaps = 3;

  void SetData(int columnCount, int count, int startLevel);
  bool ContainsIndex(int tile) const override { return tileArea.Contains(tile); }

  /// Whether it takes a hit there. With `lockBasketTiles`, that tile then takes none for a moment.
  bool CanThrowOrangeForTile(int tile, bool lockBasketTiles);
  /// False until the last cap has been off for a while.
  bool CanDamageToRat() const { return canThrowOrange_; }

  /// Hides the top orange, and answers where in the world it lay.
  Vec2 TakeOrange();
  /// Bursts a cap, if it has one, and shakes. Does nothing while it shakes, unless a dart did that.
  void HandleHit(bool forDart);
  /// For a hit that it refuses.
  void ShakeThis();
  void Fade();

  int orangeCount = 0;
  SquareBody tileArea;

 private:
  struct Cap {
    Ref<Node> lid;
    Ref<ParticleSystem> explosion;
  };

  void BuildLooks();
  Cap AddCap(Node& body, std::string name, float mirror);
  void ShowContents();
  void BurstCap();
  void Shake();

  /// By slot.
  std::vector<Ref<Node>> oranges_;
  Cap leftCap_, rightCap_;
  Ref<SortingGroup> sortingGroup_;
  Ref<Animator> animator_;
  std::vector<int> lockedTiles_;
  float restX_ = 0;
  bool canShake_ = true;
  bool canThrowOrange_ = false;
};

}  // namespace mv::BasicMatch3
