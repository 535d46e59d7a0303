// InGameBoosters: the three hammers. The basic one hits its tile, the cross one its row and column
// within the window, and the heavy one drops a blast that reaches two tiles around.

#include <algorithm>
#include <array>

#include "board/model/game_view_model.h"
#include "board/rules/game_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/explosion_forces.h"
#include "board_view/animations/fireworks/blast_effects.h"
#include "board_view/animations/neighbour_push.h"
#include "board_view/animations/swap_animations.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "board_view/tile_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/screen.h"
#include "hud/hud_controller.h"
#include "hud/tutorial/tutorial_controller.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/board_input.h"
#include "play/boosters/in_game_boosters.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "play/moves/power_ups.h"
#include "pool/effect_components.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

/// How each hammer shows and when it lands, in seconds from the tap.
struct HammerLook {
  // The picture shown while the hammer swings.
  const char* picture;
  // The reason under which the swing is held. It is entered in BeginHammer and removed in
  // SwingHammer, and both read it from here, so the two match.
  const char* lock;
  // What the use costs: handed to SpendActiveBooster.
  CardType card;
  // From the middle of the tile to the hammer's position, in world units.
  Vec2 offset;
  float scale;
  // The swing is timed to strike at this moment. The basic and cross hammers also land their hits
  // by it, while the heavy one uses kHeavyHitAt, so the two values for it, both 0.7, must agree.
  float hitAt;
};

constexpr std::array kHammers{
    HammerLook{
        "boosters/hammer_1", "hammer 1", CardType::BoosterHammerLevel1, {0.7f, 0.95f}, 1.6f, 0.75f},
    HammerLook{
        "boosters/hammer_2", "hammer 2", CardType::BoosterHammerLevel2, {0.75f, 1}, 1.7f, 0.66f},
    HammerLook{
        "boosters/hammer_3", "hammer 3", CardType::BoosterHammerLevel3, {0.8f, 1.05f}, 1.9f, 0.7f},
};

// The first hammer has the value 1 in BoosterType and the index 0 here, so the table must keep the
// enum's order. Another type makes at() throw.
const HammerLook& LookOf(BoosterType type) { return kHammers.at(static_cast<int>(type) - 1); }

// The swing: it pops up, winds up, strikes as the hit lands, and shrinks away.
constexpr float kPopSeconds = 0.15f;
constexpr float kWindUpDegrees = 30;
constexpr float kStrikeDegrees = -35;
constexpr float kStrikeSeconds = 0.12f;
// Counted from the tap, so it must lie after the latest hit, at 0.75 seconds.
constexpr float kShrinkDelay = 1;
constexpr float kShrinkSeconds = 0.1f;

// Time for the hit to play out before the tiles are unlocked. The basic hammer thaws the board at
// 0.75 + 0.6 = 1.35 seconds, the cross one at 1.26.
constexpr float kUnlockAfterHit = 0.6f;
constexpr float kFrameFadeSeconds = 0.11f;
constexpr float kHalfTile = 0.62f;
constexpr CameraShake kHitShake{.seconds = 0.1f, .strength = 0.6f};
constexpr CameraShake kHeavyShake{.seconds = 0.6f, .strength = 0.6f};

// Two tiles each way make a square of five by five, cut off at the window's edges.
constexpr int kHeavyReach = 2;
// The explosion shows 0.06 seconds before the blow lands.
constexpr float kHeavyExplosionAt = 0.64f;
constexpr float kHeavyHitAt = 0.7f;
constexpr AreaSweep kHeavySweep{.scale = 7.6f, .seconds = 0.3f};
constexpr float kHeavyEffectSeconds = 1;

}  // namespace

// Ivy makes a tile a fair target whatever else is on it, and so does a drop other than an owl egg.
// An owl egg or an empty cell needs one of the listed obstacles: an egg on grass may be hit, an
// egg on a bare tile may not.
bool InGameBoosters::IsIllegalHammerTarget(int tile) const {
  const DropView* drop = Board().GetDropViewByTileIndex(tile);
  const bool nothingToHit = !drop || drop->dropType == DropType::OwlEgg;
  if (!nothingToHit || Model().HasIvy(tile)) return false;
  // Only what the hammer can break makes an empty cell worth a blow.
  using enum ObstacleType;
  return std::ranges::none_of(std::array{Stone, Mole, ChineseFirework, OrangeBasket, Leaf, Grass,
                                         Ice, CoconutTree, BirdCage},
                              [&](ObstacleType type) { return Model().obstacles.Has(tile, type); });
}

// Every early return comes before BeginHammer, so a refused tap costs no booster and leaves no
// lock behind.
void InGameBoosters::TryToUseHammerBoosters() {
  const int tile = gsc.input.TileUnderPointer();
  if (!gsc.tutorialController->IsValidIndex(tile)) return;
  // Must precede the lookups below, which take a tile of the board.
  if (!Model().IsOnBoard(tile)) return;
  const Vec2 pointer = MainCamera().ScreenToWorld(TheInput().PointerPosition());
  if (IsIllegalHammerTarget(tile)) {
    // A tap on another zone is ignored without a message.
    if (!Model().IsIndexValidForMultipleBoard(tile)) return;
    // Centred across on the camera and at the height of the pointer.
    effects.AnimateIllegalBoosterUsageText({MainCamera().GetNode().Position().x, pointer.y});
    return;
  }
  const DropView* drop = Board().GetDropViewByTileIndex(tile);
  // A moving drop may leave the tile before the blow lands. Snow shields the tile, and without a
  // tile view there is nothing to highlight.
  if ((drop && drop->isMoving) || !Model().IsIndexValidForMultipleBoard(tile) ||
      Model().HasSnow(tile) || !Board().GetTileViewByTileIndex(tile)) {
    return;
  }

  const BoosterType type = Hud().activeBoosterType;
  // Does what the three hammers share. The Use methods then add their own tiles, lock them and
  // time the hits.
  HammerUse use = BeginHammer(tile, type);
  switch (type) {
    case BoosterType::HammerLevel1:
      return UseBasicHammer(std::move(use));
    case BoosterType::HammerLevel2:
      return UseCrossHammer(std::move(use));
    default:
      return UseHeavyHammer(std::move(use));
  }
}

// Takes two locks with separate ends. The hold on updating is released by EndHammer, the animation
// reason at the end of the swing. For the basic hammer the reason goes after 1.1 seconds and the
// hold after 1.35, so neither may be relied on to cover the other.
InGameBoosters::HammerUse InGameBoosters::BeginHammer(int tile, BoosterType type) {
  gsc.locks.DisableUpdating();
  HammerUse use{.tileIndex = tile,
                .clickedTileView = Board().GetTileViewByTileIndex(tile),
                .dropView = Board().GetDropViewByTileIndex(tile),
                .maxColumnCount = Model().maxColumnCount};
  use.highlightedTiles.push_back(use.clickedTileView.Get());
  // The first valid index is the window's starting cell. With 18 columns, index 27 gives minRow 1
  // and minCol 9.
  const int start = Model().currentValidIndexList.front();
  use.minRow = start / use.maxColumnCount;
  // One past the last row, as maxCol is one past the last column. Loops compare with <, and the
  // last cell is max - 1.
  use.maxRow = use.minRow + kWindowSize;
  use.minCol = start % use.maxColumnCount;
  use.maxCol = use.minCol + kWindowSize;
  use.clickedRow = tile / use.maxColumnCount;
  use.clickedColumn = tile % use.maxColumnCount;

  Sounds().Play("hammers_preparing");
  // Clears frames left from an earlier use before new ones are made. The basic hammer makes none.
  if (type != BoosterType::HammerLevel1) ReturnEffectAreas();
  gsc.locks.IncreaseAnimationCounter(LookOf(type).lock);
  gsc.tutorialController->HideCurrentTutorial();
  // Marks the drop as busy, so a second tap on it is refused. EndHammer takes the mark off if the
  // drop survives.
  if (use.dropView) use.dropView->isMoving = true;
  SpendActiveBooster(LookOf(type).card);
  SwingHammer(use, type);
  return use;
}

void InGameBoosters::SwingHammer(const HammerUse& use, BoosterType type) {
  const HammerLook& look = LookOf(type);
  Node& hammer = hammer_->GetNode();
  KillTweensOf(hammer);
  hammer_->SetPicture(look.picture);
  hammer.SetPosition(Board().GetDropPositionByTileIndex(use.tileIndex) + look.offset);
  hammer.SetLocalRotation(0);
  hammer.SetLocalScale(0);
  hammer.SetActive(true);
  Tween(hammer).Scale(look.scale, kPopSeconds).Ease(Ease::OutBack);
  Tween(hammer)
      .RotateLocal(kWindUpDegrees, look.hitAt - kStrikeSeconds - kPopSeconds)
      .Delay(kPopSeconds)
      .Ease(Ease::OutSine);
  Tween(hammer)
      .RotateLocal(kStrikeDegrees, kStrikeSeconds)
      .Delay(look.hitAt - kStrikeSeconds)
      .Ease(Ease::InQuad);
  // Ends 1.1 seconds after the tap. The basic hammer drops its reason there, while the other two
  // first let their frames fade for another 0.11 seconds.
  Tween(hammer).Scale(0, kShrinkSeconds).Delay(kShrinkDelay).OnComplete([this, type] {
    hammer_->GetNode().SetActive(false);
    if (type == BoosterType::HammerLevel1) {
      gsc.locks.DecreaseAnimationCounter(LookOf(type).lock);
      return;
    }
    for (const Ref<CrossHammerEffectArea>& area : crossHammerEffectAreas_) {
      if (area) area->FadeOutAllEdgeParticles();
    }
    After(kFrameFadeSeconds, [this, type] {
      ReturnEffectAreas();
      gsc.locks.DecreaseAnimationCounter(LookOf(type).lock);
    });
  });
}

void InGameBoosters::UseBasicHammer(HammerUse use) {
  const Vec2 at = Board().GetDropPositionByTileIndex(use.tileIndex);
  effects.PlayHammerTargetPS(at);
  Animations().LockTiles(use.highlightedTiles);
  Animations().HighlightTiles(use.highlightedTiles);
  After(kHammers[0].hitAt, [this, use = std::move(use), at] {
    Sounds().Play("basic_hammer_hit");
    Animations().ShakeCamera(kHitShake);
    effects.PlayHammerDestroyPS(at);
    // Looks the drop up again at the moment of the blow. As the basic hammer has no second pass,
    // HitTile itself sets off a power-up here.
    HitTile(use.tileIndex, Board().GetDropViewByTileIndex(use.tileIndex), /*isBasic=*/true);
    After(kUnlockAfterHit, [this, use] { EndHammer(use); });
  });
}

// The tiles of the row and column without the clicked one, running outwards from it: upwards,
// downwards, right, then left. This is also the order in which they are hit.
std::vector<int> InGameBoosters::CrossTiles(const HammerUse& use) const {
  std::vector<int> tiles;
  const auto at = [&](int row, int column) { return column + row * use.maxColumnCount; };
  for (int row = use.clickedRow + 1; row < use.maxRow; ++row)
    tiles.push_back(at(row, use.clickedColumn));
  for (int row = use.clickedRow - 1; row >= use.minRow; --row)
    tiles.push_back(at(row, use.clickedColumn));
  for (int col = use.clickedColumn + 1; col < use.maxCol; ++col)
    tiles.push_back(at(use.clickedRow, col));
  for (int col = use.clickedColumn - 1; col >= use.minCol; --col)
    tiles.push_back(at(use.clickedRow, col));
  // Drops cells without a view, which lets UseCrossHammer dereference each view unchecked.
  std::erase_if(tiles, [this](int tile) { return !Board().GetTileViewByTileIndex(tile); });
  return tiles;
}

void InGameBoosters::UseCrossHammer(HammerUse use) {
  const std::vector<int> cross = CrossTiles(use);
  for (const int tile : cross) {
    TileView& view = *Board().GetTileViewByTileIndex(tile);
    CrossHammerEffectArea& area = CreateCrossHammerEffectArea(view);
    // The clicked tile is not in the list, so a tile lies either in the column or in the row, and
    // gets edges of one kind.
    const bool inColumn = tile % use.maxColumnCount == use.clickedColumn;
    if (inColumn) {
      area.ShowVerticalEdgePS();
    } else {
      area.ShowHorizontalEdgePS();
    }
    use.highlightedTiles.push_back(&view);
    // An owl egg is not marked as moving, since the cross hammer doesn't take it.
    if (DropView* drop = Board().GetDropViewByTileIndex(tile);
        drop && drop->dropType != DropType::OwlEgg) {
      drop->isMoving = true;
    }
  }
  Sounds().Play("cross_hammer_hit");
  Animations().LockTiles(use.highlightedTiles);
  Animations().HighlightTiles(use.highlightedTiles);

  // Both lists are carried into the callback, because the tiles were chosen at the tap and the
  // blow must strike those same ones.
  After(kHammers[1].hitAt, [this, use = std::move(use), cross] {
    const auto edge = [&](int row, int column) {
      return Board().GetDropPositionByTileIndex(column + row * use.maxColumnCount);
    };
    // The sparks fly to the outer borders of the window, half a tile beyond the middle of the last
    // cells, not to the ends of the whole board.
    effects.PlayCrossHammerDirectionPS(edge(use.clickedRow, use.minCol) - Vec2(kHalfTile, 0),
                                       edge(use.clickedRow, use.maxCol - 1) + Vec2(kHalfTile, 0),
                                       edge(use.maxRow - 1, use.clickedColumn) + Vec2(0, kHalfTile),
                                       edge(use.minRow, use.clickedColumn) - Vec2(0, kHalfTile),
                                       Board().GetDropPositionByTileIndex(use.tileIndex));
    Animations().ShakeCamera(kHitShake);

    // The drops are read as each hit lands, since one hit can move another tile's drop away.
    HitTile(use.tileIndex, Board().GetDropViewByTileIndex(use.tileIndex), false);
    // Direct hits go first on all tiles. HitTile passes over power-ups here, so no blast goes off
    // between two hits of the cross.
    for (const int tile : cross) HitTile(tile, Board().GetDropViewByTileIndex(tile), false);
    // Then the power-ups, one after another, in the same order.
    FirePowerUp(use.tileIndex, Board().GetDropViewByTileIndex(use.tileIndex));
    for (const int tile : cross) FirePowerUp(tile, Board().GetDropViewByTileIndex(tile));
    After(kUnlockAfterHit, [this, use] { EndHammer(use); });
  });
}

void InGameBoosters::UseHeavyHammer(HammerUse use) {
  // Cuts the square to the window. With a click on the window's lowest row, bottom is that row
  // itself and top two rows above, so three rows remain.
  const int top = std::min(use.clickedRow + kHeavyReach, use.maxRow - 1);
  const int bottom = std::max(use.clickedRow - kHeavyReach, use.minRow);
  const int left = std::max(use.clickedColumn - kHeavyReach, use.minCol);
  const int right = std::min(use.clickedColumn + kHeavyReach, use.maxCol - 1);
  // Lights one edge of one tile. A cell without a view is skipped and leaves a gap in the frame.
  const auto frame = [&](int row, int column, void (CrossHammerEffectArea::*edge)()) {
    if (TileView* view = Board().GetTileViewByTileIndex(column + row * use.maxColumnCount)) {
      (CreateCrossHammerEffectArea(*view).*edge)();
    }
  };
  // Each call takes an area of its own from the pool, so a corner tile gets two, one for each of
  // its outer edges.
  for (int col = left; col <= right; ++col)
    frame(top, col, &CrossHammerEffectArea::HighlightTopEdgePS);
  for (int col = left; col <= right; ++col) {
    frame(bottom, col, &CrossHammerEffectArea::HighlightBottomEdgePS);
  }
  for (int row = bottom; row <= top; ++row)
    frame(row, left, &CrossHammerEffectArea::HighlightLeftEdgePS);
  for (int row = bottom; row <= top; ++row) {
    frame(row, right, &CrossHammerEffectArea::HighlightRightEdgePS);
  }

  // Runs outwards from the clicked tile. Step 0, 0 adds that tile a second time, after
  // BeginHammer, and UnlockTiles later gets the same list that LockTiles got.
  for (const int rowStep : {0, 1, 2, -1, -2}) {
    for (const int colStep : {0, 1, 2, -1, -2}) {
      const int row = use.clickedRow + rowStep;
      const int col = use.clickedColumn + colStep;
      if (row < use.minRow || row >= use.maxRow || col < use.minCol || col >= use.maxCol) continue;
      if (TileView* view = Board().GetTileViewByTileIndex(col + row * use.maxColumnCount)) {
        use.highlightedTiles.push_back(view);
      }
    }
  }
  Animations().LockTiles(use.highlightedTiles);
  Animations().HighlightTiles(use.highlightedTiles);

  // Copied out because the last callback takes the whole use with it by move.
  const int tile = use.tileIndex;
  const Vec2 at = Board().GetDropPositionByTileIndex(tile);
  After(kHeavyExplosionAt, [this, at] { effects.PlayHeavyHammerExplosion(at); });
  // Calls neither HitTile nor FirePowerUp, unlike the other two hammers: a pooled blast is swept
  // over the area instead.
  After(kHeavyHitAt, [this, tile, at] {
    Sounds().Play("heavy_hammer_hit");
    Animations().ShakeCamera(kHeavyShake);
    Animations().push.MakeExplosion(
        tile, ExplosionForceDefinitions::tripleTripleFireworkExplosionForceData);
    Node& blast = Pool().GetTripleTripleComboExplosionFor(at);
    SweepArea(*this, blast, kHeavySweep);
    ReturnEffectAfter(*this, blast, kHeavyEffectSeconds);
  });
  // Thaws the board at 1.4 seconds, 0.7 after the blow, when the sweep of 0.3 seconds is over.
  After(2 * kHeavyHitAt, [this, use = std::move(use)] { EndHammer(use); });
}

// The counterpart of BeginHammer, to be called once for each use, or the board would stay frozen.
void InGameBoosters::EndHammer(const HammerUse& use) {
  Animations().UnlockTiles(use.highlightedTiles);
  // A drop that the hammer could not take, such as an owl egg on grass, rests again.
  for (const Ref<TileView>& view : use.highlightedTiles) {
    if (!view) continue;
    // Asks the board for the drop now on the tile, since the one from the tap may be gone.
    DropView* drop = Board().GetDropViewByTileIndex(view->tileIndex);
    // A drop on its way to a collector keeps its mark, because it is still moving.
    if (drop && drop->isBlastable && !drop->isBeingCollected) drop->isMoving = false;
  }
  // Comes last, so gravity starts again with the tiles already unlocked.
  gsc.locks.EnableUpdating();
}

void InGameBoosters::ReturnEffectAreas() {
  for (const Ref<CrossHammerEffectArea>& area : crossHammerEffectAreas_) {
    if (area) Pool().DeactivateAnimationObject(area->GetNode());
  }
  // Emptying the list makes a second call harmless: a swing's end and the next use both come here.
  crossHammerEffectAreas_.clear();
}

CrossHammerEffectArea& InGameBoosters::CreateCrossHammerEffectArea(const TileView& tileView) {
  Node& node = Pool().GetCrossHammerEffectArea();
  node.SetPosition(Board().GetDropPositionByTileIndex(tileView.tileIndex));
  CrossHammerEffectArea& area = node.Require<CrossHammerEffectArea>();
  crossHammerEffectAreas_.push_back(area);
  // A pooled area may still show the edges of its last use. The caller lights its own edge
  // afterwards.
  area.HideAllEdgePS();
  return area;
}

// One direct blow on one tile, split by what lies there: nothing, a colour drop, a power-up or
// another drop. Covers such as ivy and resin absorb the blow, so what is beneath them stays for
// the next one.
void InGameBoosters::HitTile(int tile, DropView* drop, bool isBasic) {
  ObstacleHits& obstacles = gsc.obstacles;
  const bool hasIvy = Model().HasIvy(tile);
  if (!drop) {
    // Ivy takes the whole blow, and the obstacles below are not checked.
    if (hasIvy) return obstacles.CheckIvy(tile);
    obstacles.CheckGrasses(tile);
    obstacles.CheckIces(tile);
    obstacles.CheckBirdCages(tile);
    obstacles.CheckSpreadingLeaves(tile);
    obstacles.CheckCoconutTrees(tile);
    obstacles.CheckOrangeBaskets(tile, true);
    obstacles.CheckChineseFirework(tile);
    obstacles.CheckMole(tile);
    obstacles.CheckStone(tile);
    return;
  }
  if (drop->IsColorDrop()) {
    // Resin is tested before ivy, so a resined drop under ivy loses its resin first.
    if (drop->hasResin) return obstacles.CheckResin(drop);
    if (hasIvy) return obstacles.CheckIvy(tile);
    obstacles.CheckGrasses(tile);
    for (const int near : Model().GetNearObstacles(tile)) obstacles.CheckIces(near);
    // If the orangutan check returns true, the blow ends here and the drop is neither cleared nor
    // pooled by this method.
    if (gsc.collectors.CheckOrangutanForDiscoDrop(drop, true)) return;
    // Played while the drop is still in its place, since the next two steps empty the cell and
    // give the drop back.
    Animations().swaps.PlayBlastParticleFor(drop, false);
    gsc.blasts.ClearCell(tile);
    gsc.blasts.SendToPool(drop);
    return;
  }
  if (drop->IsPowerUp()) {
    // The cross hammer leaves power-ups alone in this pass and comes back to them through
    // FirePowerUp once all tiles are hit.
    if (isBasic) FirePowerUp(tile, drop);
    return;
  }
  // Reached by drops that are neither colours nor power-ups.
  if (hasIvy) return obstacles.CheckIvy(tile);
  obstacles.CheckCheeses(tile);
  obstacles.CheckFireflies(tile);
  obstacles.CheckDiscoFlowers(tile);
}

void InGameBoosters::FirePowerUp(int tile, DropView* drop) {
  // For the cross hammer, ivy over a power-up is dealt with here, as HitTile returned before its
  // ivy check. The power-up itself doesn't go off in this call.
  if (Model().HasIvy(tile)) return gsc.obstacles.CheckIvy(tile);
  // The cross hammer calls this for each of its tiles, so the drop may be missing or of another
  // kind, or an earlier blast in the same pass may have used it up.
  if (drop && drop->IsPowerUp() && drop->isBlastable && drop->IsInUse()) {
    gsc.powerUps.OnPowerUpTriggered(*drop);
  }
}

}  // namespace mv::BasicMatch3
