/*
 * Checks whether the selected cat has something to attack, and carries the attack out. The start
 * of an attack stops board updates, hands the cat to the method for its kind, and lets updates go
 * on after the seconds which that method returns. An attack that finds no target returns no
 * seconds, and the gauge then stays as it was. The European Shorthair goes its own way: it strikes
 * a rat directly and never stops the board. Tiles come from `targets`, and the shows do the flying
 * and striking.
 */
#include "battle/hero/hero_attacks.h"

#include <algorithm>

#include "battle/health_manager.h"
#include "battle/hero/area/bomb_attack.h"
#include "battle/hero/area/light_chain.h"
#include "battle/hero/shows/dart_flight.h"
#include "battle/hero/shows/power_up_throws.h"
#include "battle/hero/shows/rat_strikes.h"
#include "battle/hero/shows/rope_ball.h"
#include "battle/zone_position_manager.h"
#include "board/rules/game_manager.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/ui/image.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kMaskFadeDelay = 0.1f;
constexpr float kMaskFadeSeconds = 0.14f;

constexpr float kDartHoldSeconds = 0.6f;
constexpr float kRopeBallJumpInterval = 0.45f;
constexpr float kRopeBallExitSeconds = 0.6f;

// Keeps the order of the tiles, which the light chain follows from view to view.
TileViews ViewsOf(const BoardView& board, const std::vector<int>& tiles) {
  TileViews views;
  for (const int tile : tiles) views.emplace_back(board.GetTileViewByTileIndex(tile));
  return views;
}

}  // namespace

// `gsc` must stay the first member, since the others are built from it in the order of
// declaration.
struct HeroAttacks::Shows {
  GameSceneController& gsc;
  PowerUpThrows throws{gsc};
  DartFlight dart{gsc};
  RopeBall ropeBall{gsc};
  RatStrikes strikes{gsc};
};

HeroAttacks::HeroAttacks(GameSceneController& controller)
    : LevelPart(controller), shows_(new Shows{controller}) {}

// Defined here because the unique_ptr can delete Shows only where the struct is complete.
HeroAttacks::~HeroAttacks() = default;

bool HeroAttacks::HasAvaliableTileForCatAttack() {
  using enum CatType;
  switch (PlayerDataManager::Instance().GetSelectedCat().catType) {
    case EuropeanShortHair:
    case ExoticShorthair:
      return !gsc.hm.allRatsDead;
    case ScottishFold:
      return targets.GetScottishAttackTileIndex() != kNoTile;
    case Sphynx:
      return targets.GetSphynxAttackTileIndex() != kNoTile;
    case VanCat:
      return targets.GetVanAttackTileIndex() != kNoTile;
    case AsianLeopardCat:
      return !targets.GetAsianAttackTiles().empty();
    // A dart, a ball or a bomb takes the best tile, however poor that is.
    default:
      return true;
  }
}

// An active mask means that an attack is under way. It goes inactive 0.24 s after the throw, once
// HideFocusMask has waited 0.1 s and faded for 0.14 s.
bool HeroAttacks::WillHeroAttack() {
  return Hud().CanHeroAttack() && HasAvaliableTileForCatAttack() &&
         !gsc.focusMask->GetNode().IsActiveInHierarchy();
}

void HeroAttacks::StartHeroAttackAnimationForBoard(CatType cat, const Node& uiRef) {
  // Relies on the order of the enum: a cat outside this range does nothing, and even the mask
  // stays.
  if (cat < CatType::EuropeanShortHair || cat > CatType::VanCat) return;
  HideFocusMask();
  // Returns before updates are disabled, so there is nothing to enable again. The gauge is emptied
  // even if StrikeRat finds no living rat.
  if (cat == CatType::EuropeanShortHair) {
    StrikeRat();
    return Hud().ResetGauge(true);
  }
  // Paired with EnableUpdating in the callback below. That callback is scheduled without a target
  // too, after 0 s, so the pair is kept on every path.
  gsc.locks.DisableUpdating();
  const Hold hold = Attack(cat, uiRef);
  // Tests for a value and not for a time above zero, so a hold of 0 s would still count as an
  // attack.
  if (hold) Hud().ResetGauge(true);
  After(hold.value_or(0), [this, cat] {
    targets.cellValues.clear();
    // The leopard cat keeps its pose for as long as it guides the light.
    if (cat == CatType::AsianLeopardCat) Hud().topBar->heroPanel->EndAttackPose();
    gsc.locks.EnableUpdating();
  });
}

// Targets are looked up anew at the throw, so the result can differ from what
// HasAvaliableTileForCatAttack found earlier.
HeroAttacks::Hold HeroAttacks::Attack(CatType cat, const Node& uiRef) {
  using enum CatType;
  switch (cat) {
    case ScottishFold:
      return PlacePowerUp(DropType::SingleFirework, targets.GetScottishAttackTileIndex(), uiRef);
    case Sphynx:
      return PlacePowerUp(targets.SphynxDropType(), targets.GetSphynxAttackTileIndex(), uiRef);
    case VanCat:
      return PlacePowerUp(DropType::TripleFirework, targets.GetVanAttackTileIndex(), uiRef);
    case Siamese:
      return ThrowDart(uiRef.Position());
    case GrumpyCat:
      return BounceRopeBall(uiRef.Position());
    case NorwegianForest:
      return ThrowBomb(uiRef.Position());
    case AsianLeopardCat:
      return CastLightChain();
    case ExoticShorthair:
      return CallThunder(uiRef.Position());
    default:
      return std::nullopt;
  }
}

HeroAttacks::Hold HeroAttacks::PlacePowerUp(DropType powerUp, int tile, const Node& uiRef) {
  if (tile == kNoTile) return std::nullopt;
  BoardView& board = Board();
  DropView& placed = *board.CreateDropViewByDropType(powerUp, tile, true, kNoDropLevel);
  placed.GetNode().SetLocalScale(0);
  placed.ShowIdleState();
  // The view that stood on the tile is looked up before the new one is registered below; after
  // that the lookup would give the new one.
  const float seconds = shows_->throws.Play(board.GetDropViewByTileIndex(tile), placed, uiRef);

  // The model gets the power-up at once, while its throw is still being shown.
  Model().tiles[tile].dropData = {.dropType = powerUp, .level = kNoDropLevel};
  board.RegisterDropViewForTileIndex(tile, &placed);
  return seconds;
}

HeroAttacks::Hold HeroAttacks::ThrowDart(Vec2 from) {
  const int tile = targets.GetSiameseAttackTileIndex();
  shows_->dart.PlaySiameseDartAttack(tile, from, AimPoint(tile));
  return kDartHoldSeconds;
}

HeroAttacks::Hold HeroAttacks::BounceRopeBall(Vec2 from) {
  // Called for the list that is read next; the tile it returns isn't used.
  targets.GetGrumpyAttackTileIndex();
  const auto& tiles = targets.grumpyAttackTiles;
  // The jumps end at the first kNoTile, or at the end of a full list. With tiles 12, 30, kNoTile
  // the count is 2: jumps start at 0 and 0.45 s, the first flagged as having another to follow,
  // and the hold is 2 * 0.45 + 0.6 = 1.5 s.
  const int count = static_cast<int>(std::ranges::find(tiles, kNoTile) - tiles.begin());
  for (int jump = 0; jump < count; ++jump) {
    After(jump * kRopeBallJumpInterval, [this, from, jump, count, tile = tiles[jump]] {
      shows_->ropeBall.PlayGrumpyAttack(tile, AimPoint(tile), from, jump < count - 1, jump == 0);
    });
  }
  return count * kRopeBallJumpInterval + kRopeBallExitSeconds;
}

HeroAttacks::Hold HeroAttacks::ThrowBomb(Vec2 from) {
  const int target = targets.GetNorwegianAttackTileIndex();
  std::vector<int> tiles = values.GetNorwegianBombTiles(target);
  // The target goes first: target 20 with tiles 11 and 29 gives 20, 11, 29.
  tiles.insert(tiles.begin(), target);
  return Animations().bomb.PlayNorwegianForestAttack(from, ViewsOf(Board(), tiles));
}

HeroAttacks::Hold HeroAttacks::CastLightChain() {
  const std::vector<int> tiles = targets.GetAsianAttackTiles();
  // The chain needs at least one tile, so an empty list must not reach it.
  if (tiles.empty()) return std::nullopt;
  return Animations().lightChain.PlayAsianLeopardAttack(ViewsOf(Board(), tiles));
}

HeroAttacks::Hold HeroAttacks::CallThunder(Vec2 from) {
  if (gsc.hm.allRatsDead) return std::nullopt;
  return shows_->strikes.PlayExoticShorthairAttack(from);
}

void HeroAttacks::StrikeRat() {
  constexpr RatDamageType kType = RatDamageType::EuropeanShortHair;
  const int damage = GeneralHelper::Instance().GetCatAbilityInteger(CatType::EuropeanShortHair);
  const ZonePositionData hit = gsc.hm.GetZoneByDamage(damage, kType);
  // The blow has no flight, so its landing point is free again at once.
  ZonePositionManager::Instance().DecreaseHitCountForPosition(hit.zone, hit.position);
  const RatData* rat = Hud().platformBar->GetRatByZone(hit.zone);
  // With no living rat in the zone there is neither damage nor a show, but the landing point has
  // been given back already.
  if (!rat || !rat->IsAlive()) return;
  Hud().DamageRat(hit.zone, damage, kType);
  shows_->strikes.PlayEuropeanShorthairAttack(hit.position);
}

void HeroAttacks::HideFocusMask() {
  Tween(*gsc.focusMask)
      .Color(Color{0, 0, 0, 0}, kMaskFadeSeconds)
      .Delay(kMaskFadeDelay)
      .OnComplete([this] { gsc.focusMask->GetNode().SetActive(false); });
}

// Something large that covers the tile is aimed at by its own position, which need not be that of
// the tile.
Vec2 HeroAttacks::AimPoint(int tile) const {
  const ObstacleView* body = targets.LargeTargetOn(tile);
  return body ? body->GetNode().Position() : Board().GetDropPositionByTileIndex(tile);
}

}  // namespace mv::BasicMatch3
