// Everything that is animated on the board. The controller has the operations that all animations
// share; the animations themselves are its parts: `Animations().swaps.PlayMatchBlast(...)`.
//
// An animation holds up the turn in three ways: by a reason in `gsc.locks`, by the tiles it locks,
// and by the seconds it returns, after which its caller goes on. It schedules its own end as it
// starts.
#pragma once

#include <functional>
#include <memory>

#include "board_view/view_lists.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace mv::BasicMatch3 {

class BombAttack;
class DiscoDiscoCombo;
class DiscoExplosion;
class FireworkCombos;
class FireworkDiscoCombo;
class FireworkExplosions;
class FireworkFlights;
class GameSceneController;
class LevelEndAnimations;
class LightChain;
class NeighbourPush;
class SwapAnimations;
struct AnimationParameters;
enum class RatDamageType;

struct CameraShake {
  float seconds;
  float strength;
  int vibrato = 10;
  float delay = 0;
};

class BoardAnimationController : public Component {
  struct Parts;
  GameSceneController& gsc_;
  const std::unique_ptr<Parts> parts_;

 public:
  static constexpr float kHighlightFadeSeconds = 0.8f;

  /// Both must be in one scene, so that they end together.
  explicit BoardAnimationController(GameSceneController& gsc);
  ~BoardAnimationController() override;

  /// Builds what the animations keep in the scene. Once, as the level starts.
  void Initialize();

  void LockTiles(const TileViews& tileViews, bool lockIfHasDrop = false);
  void UnlockTiles(const TileViews& tileViews);

  /// Flashes the floor. Holes have none, and a flash that is running starts over.
  void HighlightTiles(const TileViews& tileViews, float fadeOutDuration = kHighlightFadeSeconds);
  void HighlightSingleTileView(TileView* tileView, float fadeOutDuration = kHighlightFadeSeconds);

  /// Ends the shake that is running, if any. The camera is back in its place afterwards.
  void ShakeCamera(const CameraShake& shake);

  /// The tilt, in degrees, of a drop that flies to the base tile.
  float CalculateRotation(int baseTileIndex, int dropTileIndex) const;
  /// The first view of `stack` on that tile, or null.
  static DropView* GetDropViewFromStackByTileIndex(int tileIndex, const DropViews& stack);

  const AnimationParameters& parameters;

  SwapAnimations& swaps;
  NeighbourPush& push;

  FireworkExplosions& fireworks;
  FireworkFlights& flights;
  FireworkCombos& fireworkCombos;

  DiscoExplosion& disco;
  DiscoDiscoCombo& discoDisco;
  FireworkDiscoCombo& fireworkDisco;
  BombAttack& bomb;
  LightChain& lightChain;

  LevelEndAnimations& levelEnd;

  /// Called by whatever flies to a rat, as it lands. Set by the level's controller.
  Delegate<int, int, RatDamageType> OnHitTarget;
};

}  // namespace mv::BasicMatch3
