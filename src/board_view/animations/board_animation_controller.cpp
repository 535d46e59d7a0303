/*
 * Owns the board's animation parts and carries out the operations they share: locking groups of
 * tiles, flashing the floor, shaking the camera and working out the tilt of a drop. The
 * constructor builds all parts at once and exposes them as references, which stay valid as long as
 * the controller. Initialize comes later and gives the swap animations the controller's node.
 */
#include "board_view/animations/board_animation_controller.h"

#include "battle/hero/area/bomb_attack.h"
#include "battle/hero/area/light_chain.h"
#include "board/model/game_view_model.h"
#include "board_view/animations/animation_parameters.h"
#include "board_view/animations/disco/disco_disco_combo.h"
#include "board_view/animations/disco/disco_explosion.h"
#include "board_view/animations/disco/firework_disco_combo.h"
#include "board_view/animations/fireworks/firework_combos.h"
#include "board_view/animations/fireworks/firework_explosions.h"
#include "board_view/animations/fireworks/firework_flights.h"
#include "board_view/animations/level_end_animations.h"
#include "board_view/animations/neighbour_push.h"
#include "board_view/animations/swap_animations.h"
#include "board_view/drop_view.h"
#include "board_view/tile_view.h"
#include "engine/content/content.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "play/board_camera.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Color kHighlightColor = Color::Bytes(213, 217, 66, 100);
constexpr float kHighlightRiseSeconds = 0.3f;
/// The fade takes over before the flash has reached its full colour.
constexpr float kHighlightFadeDelay = 0.2f;
constexpr float kMergeTilt = 45;
constexpr const char* kCameraShakeId = "camShakeId";

const AnimationParameters& LoadParameters() {
  // The controller keeps a reference to this object and no copy, so the loaded parameters must
  // outlive it.
  const auto* loaded = TheContent().Get<AnimationParameters>("AnimationParameters");
  if (!loaded) throw std::runtime_error("The board cannot be animated without its parameters");
  return *loaded;
}

}  // namespace

// Kept out of the header so that its users need no part's full type. gsc has to stay the first
// member, because the initializer of each part below reads it.
struct BoardAnimationController::Parts {
  GameSceneController& gsc;

  SwapAnimations swaps{gsc};
  NeighbourPush push{gsc};

  FireworkExplosions fireworks{gsc};
  FireworkFlights flights{gsc};
  FireworkCombos fireworkCombos{gsc};

  DiscoExplosion disco{gsc};
  DiscoDiscoCombo discoDisco{gsc};
  FireworkDiscoCombo fireworkDisco{gsc};
  BombAttack bomb{gsc};
  LightChain lightChain{gsc};

  LevelEndAnimations levelEnd{gsc};
};

// Members are set up in the order of their declaration, so parts_ exists before the references
// bind to its contents. The parts are built before parameters is bound, and so must not read it in
// their constructors.
BoardAnimationController::BoardAnimationController(GameSceneController& gsc)
    : gsc_(gsc),
      parts_(new Parts{gsc}),
      parameters(LoadParameters()),
      swaps(parts_->swaps),
      push(parts_->push),
      fireworks(parts_->fireworks),
      flights(parts_->flights),
      fireworkCombos(parts_->fireworkCombos),
      disco(parts_->disco),
      discoDisco(parts_->discoDisco),
      fireworkDisco(parts_->fireworkDisco),
      bomb(parts_->bomb),
      lightChain(parts_->lightChain),
      levelEnd(parts_->levelEnd) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
BoardAnimationController::~BoardAnimationController() = default;

void BoardAnimationController::Initialize() { swaps.Initialize(GetNode()); }

void BoardAnimationController::LockTiles(const TileViews& tileViews, bool lockIfHasDrop) {
  for (const Ref<TileView>& tile : tileViews) {
    if (tile) gsc_.tileLocks.LockTile(*tile, lockIfHasDrop);
  }
}

void BoardAnimationController::UnlockTiles(const TileViews& tileViews) {
  for (const Ref<TileView>& tile : tileViews) {
    if (tile) gsc_.tileLocks.UnlockTile(*tile);
  }
}

void BoardAnimationController::HighlightTiles(const TileViews& tileViews, float fadeOutDuration) {
  for (const Ref<TileView>& tile : tileViews) HighlightSingleTileView(tile.Get(), fadeOutDuration);
}

void BoardAnimationController::HighlightSingleTileView(TileView* tileView, float fadeOutDuration) {
  if (!tileView || !tileView->bgRenderer) return;
  const Ref<Sprite> flash = tileView->bgRenderer;
  // The old tweens must go first, or the end of an earlier fade would hide the sprite in the
  // middle of the new flash.
  KillTweensOf(*flash);
  flash->color = kHighlightColor.WithAlpha(0);
  flash->GetNode().SetActive(true);
  Tween(*flash).Color(kHighlightColor, kHighlightRiseSeconds);
  // With the default fade of 0.8 s the flash is hidden 1 s after it began: 0.2 s of delay, then
  // the fade.
  Tween(*flash)
      .Color(kHighlightColor.WithAlpha(0), fadeOutDuration)
      .Delay(kHighlightFadeDelay)
      .OnComplete([flash] { flash->GetNode().SetActive(false); });
}

void BoardAnimationController::ShakeCamera(const CameraShake& shake) {
  KillTweens(kCameraShakeId);
  // The final position is asked of gsc_.camera when the shake ends. A shake that began while the
  // camera was still displaced by another thus leaves no offset behind.
  Tween(MainCamera().GetNode())
      .ShakePosition(Vec2(shake.strength), shake.seconds, shake.vibrato)
      .Delay(shake.delay)
      .Id(kCameraShakeId)
      .OnComplete([this] { MainCamera().GetNode().SetPosition(gsc_.camera.GetCameraPosition()); });
}

// Splits both indices into row and column. With 8 columns and base tile 10, tile 19 lies one up
// and one right and gives 45, tile 17 lies one up and one left and gives -45, and tile 11 shares
// the row and gives 0.
float BoardAnimationController::CalculateRotation(int baseTileIndex, int dropTileIndex) const {
  const int columns = gsc_.GetViewModel().maxColumnCount;
  const int up = dropTileIndex / columns - baseTileIndex / columns;
  const int right = dropTileIndex % columns - baseTileIndex % columns;
  if (up == 0 || right == 0) return 0;
  return (up > 0) == (right > 0) ? kMergeTilt : -kMergeTilt;
}

DropView* BoardAnimationController::GetDropViewFromStackByTileIndex(int tileIndex,
                                                                    const DropViews& stack) {
  for (const Ref<DropView>& drop : stack) {
    if (drop && drop->tileIndex == tileIndex) return drop.Get();
  }
  return nullptr;
}

}  // namespace mv::BasicMatch3
