// What the hero does to the board and the rats with a full gauge.
#pragma once

#include <memory>
#include <optional>

#include "battle/hero/targets/hero_targets.h"
#include "engine/core/math.h"

namespace mv::BasicMatch3 {

class HeroAttacks : public LevelPart {
 public:
  explicit HeroAttacks(GameSceneController& controller);
  ~HeroAttacks() override;

  /// For the selected hero.
  bool HasAvaliableTileForCatAttack();
  /// The hero is ready, has a target, and has not begun.
  bool WillHeroAttack();

  /// Called at the moment of the hero's throw, which leaves from the paw at `uiRef`. It lifts the
  /// focus mask, and empties the gauge unless the target has gone meanwhile.
  void StartHeroAttackAnimationForBoard(CatType cat, const Node& uiRef);

  TileValuation values{gsc};
  HeroTargets targets{gsc, values};

 private:
  struct Shows;
  /// The seconds for which an attack holds the board; none if it found no target.
  using Hold = std::optional<float>;

  Hold Attack(CatType cat, const Node& uiRef);
  Hold PlacePowerUp(DropType powerUp, int tile, const Node& uiRef);
  Hold ThrowDart(Vec2 from);
  Hold BounceRopeBall(Vec2 from);
  Hold ThrowBomb(Vec2 from);
  Hold CastLightChain();
  Hold CallThunder(Vec2 from);
  void StrikeRat();
  void HideFocusMask();
  Vec2 AimPoint(int tile) const;

  const std::unique_ptr<Shows> shows_;
};

}  // namespace mv::BasicMatch3
