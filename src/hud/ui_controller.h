// The first HUD the level had: a moves label, a gauge that fills with flying particles under a
// passing shine, and a hero that rocks and glows when the gauge is nearly full. The level's own HUD
// has taken its place; a scene that still holds one behaves the same when it is driven.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace mv {
class Image;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class UIController : public Component {
 public:
  /// Makes one flying particle under `parent`.
  using ParticleTemplate = std::function<Node&(Node& parent)>;

  void UpdateMovesText(int moves);
  /// Adds `amount`, a share of the full gauge, brought by a power-up from `particlePos` in the
  /// world. A full gauge takes no more.
  void IncreaseGauge(float amount, Vec2 particlePos);
  /// The hero jumps at the rat at `ratPos`, and comes back calm with the gauge empty.
  void HitToRat(Vec2 ratPos);
  /// Empties the gauge and calms the hero.
  void ResetCat();
  /// One particle flies from `pos` in the world to the gauge.
  void CreateParticleForPowerUp(Vec2 pos);

  float GaugeValue() const { return gaugeVal; }
  bool HasFilled() const { return hasFilled; }

  // What the scene points it to.
  Ref<Text> movesText;
  /// Filled from 0 to 1.
  Ref<Image> gaugeFillImage;
  Ref<Node> shineEffect;
  /// Ride on the rim of the fill while it rises.
  Ref<Node> gaugeParticles;
  Ref<Node> gaugeBar;
  ParticleTemplate gaugeFillParticleForPowerup;
  Ref<Image> catHero;

  // Every animation has its own id, so that starting it again replaces it.
  static constexpr int _gaugeFillAnimId = 100;
  static constexpr int _catColorAnimId = 101;
  static constexpr int _catColorRotateId = 102;
  static constexpr int _gaugeAnimId = 103;
  static constexpr int _gaugeAnimId1 = 104;
  static constexpr int _particleHideTweenId = 105;
  static constexpr int _shineAnimId = 106;

 private:
  void ShowFill(float value);
  void WakeCat();
  void PassShine();
  void SettleGauge();

  float gaugeVal = 0;
  bool hasFilled = false;
  bool _canPlayCatAnim = true;
  std::vector<Ref<Node>> _createdGaugeParticles;
};

}  // namespace mv::BasicMatch3
