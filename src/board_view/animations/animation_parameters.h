// The timing and geometry of the power-ups' animations, from
// content/tables/AnimationParameters.json. Times are seconds, and count from the start of their
// animation unless they are the length of a step. Offsets are world units from the power-up.
#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/ease.h"

namespace mv {
class Content;
}

namespace mv::BasicMatch3 {

struct HomingFireworkParams {
  /// From the landing until the missile has its trail back.
  float trailDestroyDelay = 0;
  /// The path takes 0.8 of this.
  float flyDuration = 0;
  Curve scaleCurve;
  Curve moveCurve;
};

struct DoubleFireworkParams {
  /// From the end of the flight until the rocket has its trail back.
  float trailDestroyDelay = 0;
  /// In units a second.
  float fireworkSpeed = 0;
  Curve moveCurve;
};

struct MissileLaunch {
  Vec2 launchPosOffset{};
  float launchAngle = 0;
};

struct SingleFireworkExplosionParams {
  /// A freed cage bird starts here too.
  Vec2 launchPosOffset{};
  float launchAngle = 0;
  float homingFireworkStartDelay = 0;
  float fireworkLaunchDelay = 0;
  float fireworkLaunchDuration = 0;
  float explosionAreaDelay = 0;
  float explosionAreaDuration = 0;
  /// The tiles are unlocked 0.1 s after the sum of these two.
  float dropDestroyDelay = 0;
  float dropDestroyDuration = 0;
  float animationDuration = 0;
};

/// For the horizontal and the vertical double firework.
struct LineFireworkExplosionParams {
  float fireworkLaunchDelay = 0;
  float fireworkLaunchDuration = 0;
  float doubleFireworkStartDelay = 0;
  /// Of the rocket that flies right, or up.
  Vec2 forwardFireworkPosOffset{};
  Vec2 backwardFireworkPosOffset{};
};

struct TripleFireworkExplosionParams {
  std::vector<MissileLaunch> missiles;
  float homingFireworkStartDelay = 0;
  float homingFireworkSpawnCycleDelay = 0;
  float fireworkLaunchDelay = 0;
  float fireworkLaunchDuration = 0;
  float explosionAreaDelay = 0;
  float explosionAreaDuration = 0;
  float animationDuration = 0;
};

struct DiscoballExplosionParams {
  float discoBallTransformDelay = 0;
  float discoBallTransformDuration = 0;
  float discoBallLightsDelay = 0;
  float discoBallLightSpawnCycleDelay = 0;
  float discoBallLightMoveTime = 0;
  float discoBallScaleAmount = 0;
  /// From the moment the last light has left.
  float endParticleDelay = 0;
  float endParticleDuration = 0;
  float dropScaleAmount = 0;
  float dropScaleDuration = 0;
  /// In degrees. A hero's attack shakes drops by these two as well.
  float dropShakeAmount = 0;
  float dropShakeDuration = 0;
  float discoBallScaleDownDuration = 0;
  Curve discoBallScaleDownCurve;
  /// From the start of the ball's shrinking.
  float dropDestroyDelay = 0;
};

/// For the six combos of two fireworks. Each sets only what it uses.
struct FireworkComboParams {
  float mergeDelay = 0;
  float mergeDuration = 0;
  float fusionDelay = 0;
  /// The moments at which the two effects go back to the pool.
  float fusionDuration = 0;
  float explosionDuration = 0;
  float dropDestroyDuration = 0;

  std::vector<MissileLaunch> missiles;
  float homingFireworkStartDelay = 0;
  float homingFireworkSpawnCycleDelay = 0;

  Vec2 rightFireworkPosOffset{};
  Vec2 leftFireworkPosOffset{};
  Vec2 upFireworkPosOffset{};
  Vec2 downFireworkPosOffset{};
  float doubleFireworkStartDelay = 0;

  /// The moment at which the swipe highlight is hidden.
  float swapAnimationDuration = 0;
  float animationTime = 0;
};

/// For a disco ball with a firework, and for the leftover moves that turn into power-ups.
struct DiscoPowerupExplosionParams {
  float mergeDelay = 0;
  float mergeDuration = 0;
  /// Also the gap between two lights.
  float dropScaleDownDuration = 0;
  float dropScaleUpDuration = 0;
  float dropScaleUpDelay = 0;
  float fadeDuration = 0;
  Curve powerUpScaleCurve;
  float discoBallTransformDuration = 0;
  float discoBallLightMoveTime = 0;
  float swapAnimationDuration = 0;
  /// These two count from the moment the last light has left.
  float endParticleDelay = 0;
  float endParticleDuration = 0;
  float powerUpShakeDuration = 0;
  float powerUpShakeStrenght = 0;
  int powerUpShakeVibrato = 0;
  float powerUpShakeRandomness = 0;
  float discoBallScaleDownDuration = 0;
  Curve discoBallScaleDownCurve;
};

/// The two legs of one ball's way, each from where the ball stands.
struct DiscoballLegs {
  Vec2 movePos1{};
  Vec2 movePos2{};
  Curve moveEase1;
  Curve moveEase2;
};

struct DiscoDiscoExplosionParams {
  float startDelay = 0;
  /// By where a ball stands to the other.
  DiscoballLegs right, left, up, down;
  float movementTime1 = 0;
  float movementTime2 = 0;
  float discoBallDestroyDelay = 0;
  /// The combo ends at the sum of these two.
  float dropsDestoryDelay = 0;
  float extraReturnTime = 0;
  /// From `startDelay`.
  float shockWaveParticleDelay = 0;
  float blackFadeDelay = 0;
  float blackFadeDuration = 0;
  Curve blackFadeCurve;
};

struct AnimationParameters {
  /// Throws if a block is missing or a key is misspelt.
  static AnimationParameters Load(Content& content, std::string_view name);

  HomingFireworkParams homingFirework;
  DoubleFireworkParams doubleFirework;
  SingleFireworkExplosionParams singleFireworkExplosion;
  LineFireworkExplosionParams horizontalFireworkExplosion;
  LineFireworkExplosionParams verticalFireworkExplosion;
  TripleFireworkExplosionParams tripleFireworkExplosion;
  DiscoballExplosionParams discoExplosion;
  FireworkComboParams singleSingleExplosion;
  FireworkComboParams singleDoubleExplosion;
  FireworkComboParams singleTripleExplosion;
  FireworkComboParams doubleDoubleExplosion;
  FireworkComboParams doubleTripleExplosion;
  FireworkComboParams tripleTripleExplosion;
  DiscoPowerupExplosionParams discoPowerupExplosion;
  DiscoDiscoExplosionParams discoDiscoExplosion;
};

}  // namespace mv::BasicMatch3
