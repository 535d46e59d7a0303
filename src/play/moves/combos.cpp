/*
 * Plays the swap of two power-ups, from their two views to the seconds the caller must wait.
 * BlastCombo first lists the views of the area, then changes the cells, then clears the pair, and
 * last picks one of three animations by the kind of combo. The Combo struct carries the views
 * between these steps, because the registry may no longer give them once the cells have changed.
 * Rats' damage and obstacle hits can come at other moments than the animation's end, through
 * timers.
 */
#include "play/moves/combos.h"

#include <algorithm>
#include <array>

#include "battle/health_manager.h"
#include "board/model/game_view_model.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/disco/disco_disco_combo.h"
#include "board_view/animations/disco/firework_disco_combo.h"
#include "board_view/animations/fireworks/firework_combos.h"
#include "board_view/animations/neighbour_push.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "foundation/sorting_layers.h"
#include "hud/hud_controller.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/obstacle_hits.h"
#include "play/game_scene_controller.h"
#include "play/gravity/fall_targets.h"
#include "play/moves/blasts.h"
#include "play/moves/gauge_fill.h"
#include "play/moves/power_ups.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kGroundHitSeconds = 0.2f;
constexpr float kAreaHitSeconds = 0.49f;
constexpr float kCheerSeconds = 0.5f;
constexpr int kDiscoDiscoDamage = 2;
/// The share of the animation after which the wave reaches the rats.
constexpr float kDiscoDiscoHitShare = 0.7f;

// Serves both to recognise a double firework and to pick a direction for each new one.
constexpr std::array kDoubles{DropType::DoubleFireworkHorizontal, DropType::DoubleFireworkVertical};

/// What two fireworks shoot at the rats.
struct Volley {
  float (FireworkCombos::*play)(const FireworkCombo&);
  bool hasRocket = false;
  int singleMissiles = 0;
  int tripleMissiles = 0;
  /// Or else only until the ground is hit.
  bool waitsForAnimation = false;
};

// Gives the recipe for a pair of fireworks. Two singles send three single missiles and no rocket;
// a single with a double sends a rocket and one single missile. The default stands for two
// doubles, but a combo type added without its own case would land there as well.
constexpr Volley VolleyOf(ComboType type) {
  using enum ComboType;
  using Play = FireworkCombos;
  switch (type) {
    case SingleFirework_SingleFirework:
      return {.play = &Play::PlaySingleSingleCombo, .singleMissiles = 3, .waitsForAnimation = true};
    case SingleFirework_DoubleHorizontalFirework:
    case SingleFirework_DoubleVerticalFirework:
      return {.play = &Play::PlaySingleDoubleCombo,
              .hasRocket = true,
              .singleMissiles = 1,
              .waitsForAnimation = true};
    case SingleFirework_TripleFirework:
      return {.play = &Play::PlaySingleTripleCombo, .singleMissiles = 5};
    case DoubleFireworkHorizontal_TripleFirework:
    case DoubleFireworkVertical_TripleFirework:
      return {.play = &Play::PlayDoubleTripleCombo, .hasRocket = true, .tripleMissiles = 3};
    case TripleFirework_TripleFirework:
      return {.play = &Play::PlayTripleTripleCombo, .tripleMissiles = 7};
    default:
      return {.play = &Play::PlayDoubleDoubleCombo, .hasRocket = true};
  }
}

}  // namespace

// Holds references to the caller's swap and to the two views, so it must not outlive BlastCombo. A
// delayed step has to copy what it needs.
struct Combos::Combo {
  const SwapData& swap;
  ComboType type;
  DropView& first;
  DropView& second;
  TileViews tileViews{};
  DropViews drops{};
  /// What each of `drops` turns into, when a disco ball meets a firework.
  DropViews newDrops{};
};

float Combos::BlastCombo(const SwapData& swapData) {
  // Both tiles must hold a drop, since the views are used without a check. The Refs keep hold of
  // the two views after TakePair has taken them out of the registry.
  const Ref<DropView> first = Board().GetDropViewByTileIndex(swapData.touchedTile);
  const Ref<DropView> second = Board().GetDropViewByTileIndex(swapData.otherTile);
  // A blast beside them may still be knocking them about, and the combo starts from where they are.
  Animations().push.EndPush(*first);
  Animations().push.EndPush(*second);
  Combo combo{swapData, swapData.combo.typeOfCombo, *first, *second};
  // Must run before the cells change: TurnIntoFireworks registers new views on these tiles, and
  // the old ones could not be looked up afterwards.
  for (const int tile : swapData.combo.blastedTiles.Tiles()) {
    combo.tileViews.emplace_back(Board().GetTileViewByTileIndex(tile));
    combo.drops.emplace_back(Board().GetDropViewByTileIndex(tile));
  }
  if (swapData.combo.IsComboFireworkDisco()) {
    TurnIntoFireworks(combo);
  } else {
    TakeArea(combo);
  }
  // Comes after the area, so the pair's tile views stand at the end of the list, behind those of
  // the blasted tiles.
  TakePair(combo);

  Sounds().Play("swap");
  gsc.powerUps.CountExploded(2);
  const Vec2 position = second->GetNode().Position();
  gsc.gameEventController->CheckFireworkFestGameEventForCombo(combo.type, position);

  if (swapData.combo.IsComboFireworkDisco()) return PlayFireworkDisco(combo);
  return swapData.combo.IsComboDiscoDisco() ? PlayDiscoDisco(combo) : PlayFireworks(combo);
}

// The swap may start from either side, so the firework is whichever of the two is not the ball. A
// single or triple firework is repeated on the tiles as it is, while a double becomes horizontal
// or vertical at random, tile by tile.
void Combos::TurnIntoFireworks(Combo& combo) {
  const bool isBallFirst = combo.first.dropType == DropType::DiscoBall;
  const DropType firework = (isBallFirst ? combo.second : combo.first).dropType;
  const bool isDouble = std::ranges::count(kDoubles, firework) > 0;
  for (const int tile : combo.swap.combo.blastedTiles.Tiles()) {
    // Drawn before the cover test, so covered tiles use up a random pick too; moving it would
    // change the picks that follow.
    const DropType type = isDouble ? RulesRandom().Pick(kDoubles) : firework;
    if (!gsc.blasts.IsCovered(tile)) {
      DropView& made = *Board().CreateDropViewByDropType(type, tile, false, kNoDropLevel);
      made.sortGroup->sorting.Edit().layer = Layer::Animation;
      made.GetNode().SetLocalScale(0);
      gsc.blasts.FillCell(tile, made);
    }
    // Added for covered tiles too, where it is the drop already there. This keeps `newDrops` in
    // step with `drops`, entry by entry.
    combo.newDrops.emplace_back(Board().GetDropViewByTileIndex(tile));
  }
}

// Most combos leave the cells to their rockets and blasts.
void Combos::TakeArea(Combo& combo) {
  const bool isSingles = combo.type == ComboType::SingleFirework_SingleFirework;
  if (!isSingles && !combo.swap.combo.IsComboDiscoDisco()) return;
  for (const int tile : combo.swap.combo.blastedTiles.Tiles()) {
    DropType& type = Model().tiles[tile].dropData.dropType;
    // Power-ups, special drops, covered drops and locked ones stay in their cells. Should the
    // swapped pair lie in the area, it is passed over here and cleared by TakePair.
    if (IsPowerUp(type) || IsSpecialDrop(type) || gsc.blasts.IsCovered(tile) ||
        gsc.fallTargets.HasLockedDropAtTileForResinCheck(tile)) {
      continue;
    }
    type = DropType::None;
    // The disco balls' wave finds its views in the registry.
    if (isSingles) Board().UnregisterDropViewReferenceForTileIndex(tile);
  }
}

void Combos::TakePair(Combo& combo) {
  // The type is read from the view, so it is still known for the quest count after the cell has
  // been cleared.
  for (const DropView* powerUp : {&combo.first, &combo.second}) {
    combo.tileViews.emplace_back(Board().GetTileViewByTileIndex(powerUp->tileIndex));
    gsc.blasts.ClearCell(powerUp->tileIndex);
    gsc.questManager->BlastPowerUpsHero(ToPowerUpType(powerUp->dropType), 1);
  }
}

float Combos::PlayFireworkDisco(const Combo& combo) {
  const float seconds = Animations().fireworkDisco.PlayFireworkDiscoCombo(
      combo.newDrops, combo.drops, combo.first, combo.second, combo.tileViews);
  CheerHeroSoon();
  return seconds;
}

float Combos::PlayDiscoDisco(const Combo& combo) {
  isDiscoDiscoCombo = true;
  for (int zone = 1; zone <= kRatCount; ++zone) {
    gsc.hm.DamageZone(kDiscoDiscoDamage, zone, RatDamageType::DiscoBall);
  }
  gsc.gauge.FillGauge(combo.second.GetNode().Position(), combo.type);
  const float seconds =
      Animations().discoDisco.PlayDiscoDiscoCombo(combo.first, combo.second, combo.tileViews);
  CheerHeroSoon();
  After(seconds * kDiscoDiscoHitShare, [this] {
    for (int zone = 1; zone <= kRatCount; ++zone) {
      Hud().DamageRat(zone, kDiscoDiscoDamage, RatDamageType::DiscoBall);
    }
  });
  return seconds;
}

// Hits are booked before the animation starts, the rocket first and then the missiles, since the
// animation is given the finished list. A count of 0 in the volley asks for no missiles of that
// kind.
float Combos::PlayFireworks(const Combo& combo) {
  gsc.gauge.FillGauge(combo.second.GetNode().Position(), combo.type);

  const int centre = combo.swap.otherTile;
  const Volley volley = VolleyOf(combo.type);
  FireworkHits hits;
  if (volley.hasRocket) hits.push_back(gsc.powerUps.BookVerticalHit(centre));
  gsc.powerUps.BookMissiles(hits, volley.singleMissiles, RatDamageType::SingleFirework);
  gsc.powerUps.BookMissiles(hits, volley.tripleMissiles, RatDamageType::TripleFirework);
  const float seconds = (Animations().fireworkCombos.*volley.play)(
      {combo.first, combo.second, hits, combo.tileViews, combo.drops});

  if (combo.type == ComboType::SingleFirework_SingleFirework) {
    // The swap is captured by value, because this runs 0.49 seconds later, when the Combo is gone.
    After(kAreaHitSeconds, [this, swap = combo.swap] { HitWholeArea(swap); });
  } else {
    After(kGroundHitSeconds, [this, centre] { gsc.obstacles.CheckGrasses(centre); });
  }
  // Pairs that do not wait free the caller after 0.2 seconds, the moment the grass is hit, however
  // long their animation lasts.
  return volley.waitsForAnimation ? seconds : kGroundHitSeconds;
}

// Hits harder than a plain match does beside an obstacle: baskets and stones are hit whatever
// layer they are on, and ivy, disco flowers and Chinese fireworks are hit too. The grass under the
// swapped pair is checked first, outside the loop.
void Combos::HitWholeArea(const SwapData& swap) {
  ObstacleHits& obstacles = gsc.obstacles;
  obstacles.CheckGrasses(swap.otherTile);
  obstacles.CheckGrasses(swap.touchedTile);
  for (const int tile : swap.combo.blastedTiles.Tiles()) {
    // Resin is read when the hit lands, not when the swap was made. It shields all that is on its
    // tile, even the grass.
    if (Model().tiles[tile].dropData.hasResin) continue;
    obstacles.CheckGrasses(tile);
    obstacles.CheckIces(tile);
    obstacles.CheckCheeses(tile);
    obstacles.CheckFireflies(tile);
    obstacles.CheckDiscoFlowers(tile);
    obstacles.CheckBirdCages(tile);
    obstacles.CheckIvy(tile);
    obstacles.CheckSpreadingLeaves(tile);
    obstacles.CheckCoconutTrees(tile);
    obstacles.CheckOrangeBaskets(tile, true);
    obstacles.CheckChineseFirework(tile);
    obstacles.CheckMole(tile);
    obstacles.CheckStone(tile);
  }
}

void Combos::CheerHeroSoon() {
  After(kCheerSeconds, [this] {
    // Asked after the delay, not before, so a hero who has become able to attack in the meantime
    // is left alone.
    if (!Hud().CanHeroAttack()) Hud().topBar->heroPanel->AnimateDiscoDisco();
  });
}

}  // namespace mv::BasicMatch3
