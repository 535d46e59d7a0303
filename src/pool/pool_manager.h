// The pool that every drop, tile and effect of a level comes from. It is filled as a level starts,
// only grows while that is played, and is emptied when it is left. Users give back what they took,
// and never destroy it.
#pragma once

#include <vector>

#include "foundation/singleton.h"
#include "pool/effect_pool.h"

namespace mv::BasicMatch3 {

class DropView;
class GameSceneController;
class TileView;

class PoolManager : public Singleton<PoolManager>, public EffectPool {
 public:
  /// Fills the pool for the level in `gsc`. True if that had been done already.
  bool Initialize();
  /// The last thing before another scene is loaded. A level cannot go on without its views, so this
  /// also stops its controller and kills all tweens. Without `canDestroy` the effects are kept.
  void ReleaseAllObjects(bool canDestroy = true);

  /// Shown and in use, but not placed. Null for a type that has no looks.
  DropView* GetDropViewForDropType(DropType dropType);
  TileView& GeTileViewForTileType(TileType tileType);

  /// Also ends the wait for its fall. Null is ignored.
  void DeactivateDropView(DropView* dropView);
  /// Also ends the wait whose reason is the effect's name. Null is ignored.
  void DeactivateAnimationObject(Ref<Node> effect);

  static Material ButtonShineMaterial() { return {.kind = Material::Kind::Additive}; }

  void OnCreate() override;

  Ref<GameSceneController> gsc;

 private:
  DropView& CreateDropView(DropType dropType);
  TileView& CreateTileView(TileType tileType);
  void EndWait(std::string_view reason);
  void StopLevel();
  void Empty(bool canDestroy);

  std::vector<Ref<DropView>> createdDropViews_;
  std::vector<Ref<TileView>> createdTileViews_;
  bool isInitialized_ = false;
  Ref<GameSceneController> filledFor_;
};

inline PoolManager& Pool() { return PoolManager::Instance(); }

}  // namespace mv::BasicMatch3
