/*
 * Works out what one tile is worth to one owner, an element at a time. The constructor looks up
 * what several elements need: the drop, the ice and the level of the ivy. `Of` then answers for
 * board features itself or through a helper, and passes the rest to `OfDrop`. The numbers come
 * from the owner's row of values, and an element that the tile lacks is worth 0. Ivy replaces the
 * value of certain drops instead of adding to it.
 */
#include "battle/hero/targets/tile_appraisal.h"

#include <initializer_list>

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/ice/ice_prefab.h"
#include "obstacles/orange_basket/orange_basket.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

/// `values` are those of levels 1 and up.
int Nth(int level, std::initializer_list<int> values) {
  // Level 2 of {5, 9} gives 9, while levels 0 and 3 give 0. Callers can thus pass the level of
  // something that is not there.
  return level >= 1 && level <= std::ssize(values) ? values.begin()[level - 1] : 0;
}

/// The two rockets are worth the same.
DropType WithoutDirection(DropType type) {
  return type == DropType::DoubleFireworkVertical ? DropType::DoubleFireworkHorizontal : type;
}

}  // namespace

// Members are initialised in the order of their declaration, so `board_` must be declared before
// `drop_`, `ice_` and `ivyLevel_`, and `drop_` before `resting_`. A moving drop leaves `resting_`
// at `None`, and so does not count for the elements that ask for a type at rest.
TileValuation::Appraisal::Appraisal(const TileValuation& owner, const TileValueData& row, int tile)
    : owner_(owner),
      row_(row),
      tile_(tile),
      board_(owner.Board()),
      drop_(board_.GetDropViewByTileIndex(tile)),
      resting_(drop_ && !drop_->isMoving ? drop_->dropType : DropType::None),
      ice_(board_.createdIces.At(tile)),
      ivyLevel_(board_.ivyPrefabs.LevelAt(tile)) {}

TileValuation::Appraisal::Worth TileValuation::Appraisal::Of(ElementType element) const {
  using enum ElementType;
  // For obstacles whose value depends on the level alone. The level is handed on beside the value.
  const auto byLevel = [this](const ObstacleViewList& views, std::initializer_list<int> values) {
    const int level = views.LevelAt(tile_);
    return Worth{Nth(level, values), level};
  };
  switch (element) {
    case CageWithBird:
      return OfCage(true);
    case EmptyCage:
      return OfCage(false);
    case IceWithButterfly:
      return OfIce(true);
    case EmptyIce:
      return OfIce(false);
    case SealedPack:
      return OfSealedPack();
    case OrangeBasket:
      return {OfBasket()};
    case Leaf:
      return {board_.createdLeaves.Has(tile_) ? row_.leaf : 0};
    case CoconutTree:
      return {board_.createdCoconutTrees.Has(tile_) ? row_.coconutTree : 0};
    case OwlEggTarget:
      return {owner_.IsOnOwlEggLine(tile_) ? row_.owlEggTarget : 0};
    case Generator:
      return {board_.Model().tiles[tile_].isGenerator ? row_.generator : 0};
    case ColorDrop:
      // Asks `drop_`, not `resting_`, so a colour drop counts even while it moves.
      return {drop_ && drop_->IsColorDrop() ? UnlessUnderIvy(row_.colorDrop) : 0};
    case Ivy:
      // The 0 is what would count without ivy. With ivy of level 1 the result is `ivyLevel1`.
      return {board_.Model().HasIvy(tile_) ? UnlessUnderIvy(0) : 0, ivyLevel_};
    case IvyOwlEgg:
      // Both levels are worth the same, so what matters is whether there is ivy of level 1 or 2 at
      // all.
      return {Nth(ivyLevel_, {row_.owlEggTarget, row_.owlEggTarget}), ivyLevel_};
    case ChineseFirework:
      // Level 1 is worth nothing by design of the list; its 0 keeps level 2 in second place.
      return byLevel(board_.createdChineseFireworks, {0, row_.chineseFireworkLevel2});
    case Mole:
      // The level tells the state of the hole here: 1 is full, 2 is empty.
      return byLevel(board_.createdMoles, {row_.moleFullHole, row_.moleEmptyHole});
    case Stone:
      return byLevel(board_.createdStones, {row_.stoneLevel1, row_.stoneLevel2});
    default:
      return OfDrop(element);
  }
}

TileValuation::Appraisal::Worth TileValuation::Appraisal::OfCage(bool withBird) const {
  const ObstacleView* cage = board_.createdBirdCages.Find(tile_);
  // A cage whose content does not match gives nothing, so one cage counts as full or as empty, but
  // not as both.
  if (!cage || cage->HoldsCaptive() != withBird) return {};
  const int level = cage->Level();
  return {withBird ? Nth(level, {row_.birdCageLevel1, row_.birdCageLevel2, row_.birdCageLevel3,
                                 row_.birdCageLevel4})
                   : Nth(level, {row_.emptyBirdCageLevel1, row_.emptyBirdCageLevel2,
                                 row_.emptyBirdCageLevel3, row_.emptyBirdCageLevel4}),
          level};
}

TileValuation::Appraisal::Worth TileValuation::Appraisal::OfIce(bool withButterfly) const {
  // The same division as for cages: a block of ice answers to one of its two elements.
  if (!ice_ || ice_->containsButterfly != withButterfly) return {};
  const int level = ice_->level;
  return {
      withButterfly
          ? Nth(level, {row_.butterflyIceLevel1, row_.butterflyIceLevel2, row_.butterflyIceLevel3,
                        row_.butterflyIceLevel4, row_.butterflyIceLevel5, row_.butterflyIceLevel6})
          : Nth(level, {row_.emptyIceLevel1, row_.emptyIceLevel2, row_.emptyIceLevel3,
                        row_.emptyIceLevel4, row_.emptyIceLevel5, row_.emptyIceLevel6}),
      level};
}

TileValuation::Appraisal::Worth TileValuation::Appraisal::OfSealedPack() const {
  if (!board_.createdSealedPacks.Has(tile_)) return {};
  // The level is that of the grass on the tile, not of the pack. A pack without grass is worth 0.
  const int level = board_.createdGrasses.LevelAt(tile_);
  return {Nth(level,
              {row_.sealedPackLevel1Grass, row_.sealedPackLevel2Grass, row_.sealedPackLevel3Grass}),
          level};
}

int TileValuation::Appraisal::OfBasket() const {
  const OrangeBasket* basket = board_.createdOrangeBaskets.At(tile_);
  if (!basket) return 0;
  const std::initializer_list<int> byOranges{
      row_.orangeBasketWith1Orange,  row_.orangeBasketWith2Oranges, row_.orangeBasketWith3Oranges,
      row_.orangeBasketWith4Oranges, row_.orangeBasketWith5Oranges, row_.orangeBasketWith6Oranges,
      row_.orangeBasketWith7Oranges, row_.orangeBasketWith8Oranges};
  const int oranges = basket->orangeCount;
  // The range is tested here although `Nth` tests it too, because a count outside 1 to 8 has to go
  // on to the basket's level rather than end as 0.
  if (oranges >= 1 && oranges <= std::ssize(byOranges)) return Nth(oranges, byOranges);
  // Without oranges, level 3 gives `orangeBasketLevel3`, and level 1 gives 0.
  return Nth(basket->level, {0, row_.orangeBasketLevel2, row_.orangeBasketLevel3});
}

TileValuation::Appraisal::Worth TileValuation::Appraisal::OfDrop(ElementType element) const {
  const DropCollection& collectors = owner_.gsc.collectors;
  const auto layered = [this](DropType type, std::initializer_list<int> values) {
    // A match means that a drop rests here, as none of the types passed in is `None`; that is why
    // `drop_` can be read for its level.
    return resting_ == type ? Worth{Nth(drop_->dropLevel, values), drop_->dropLevel} : Worth{};
  };
  // `wants` is the collector's question, passed as a pointer to a member function, so that three
  // collectors share one rule. A wanted colour drop in the ice is settled first, at a value that
  // ivy does not change.
  const auto collectable = [&](auto wants, int icedValue) {
    if (ice_ && ice_->ContainsColorDrop() && (collectors.*wants)(drop_, true))
      return Worth{icedValue};
    // The colour is tested first, so the collector is asked about a resting colour drop and not
    // about an empty tile.
    const bool isWanted = IsColor(resting_) && (collectors.*wants)(drop_, false);
    return Worth{isWanted ? UnlessUnderIvy(row_.collectableDrop) : 0};
  };
  switch (element) {
    case ElementType::Cheese:
      return layered(DropType::Cheese, {row_.yellowCheese, row_.redCheese});
    case ElementType::Firefly:
      return layered(DropType::Firefly, {row_.singleFireflyLevel1, row_.singleFireflyLevel2,
                                         row_.singleFireflyLevel3});
    case ElementType::SpecialFirefly:
      return layered(DropType::Firefly4, {row_.specialFireflyLevel1, row_.specialFireflyLevel2,
                                          row_.specialFireflyLevel3});
    case ElementType::DiscoFlower:
      // One element covers both kinds of flower: with its disco ball it takes the first row of
      // values, without it the second.
      if (resting_ == DropType::DiscoFlower) {
        return layered(resting_,
                       {row_.discoFlowerWithDiscoLevel1, row_.discoFlowerWithDiscoLevel2,
                        row_.discoFlowerWithDiscoLevel3, row_.discoFlowerWithDiscoLevel4});
      }
      return layered(DropType::DiscoFlowerEmpty, {row_.discoFlowerLevel1, row_.discoFlowerLevel2,
                                                  row_.discoFlowerLevel3, row_.discoFlowerLevel4});
    case ElementType::OrangutanDrop:
      return collectable(&DropCollection::CanBeCollectableByOrangutan,
                         row_.icedCollectableDropByOrangutan);
    case ElementType::CannonDrop:
      return collectable(&DropCollection::CanBeCollectableByCannon,
                         row_.icedCollectableDropByCannon);
    case ElementType::SnowDrop:
      return collectable(&DropCollection::CanBeCollectableBySnow, row_.icedCollectableDropBySnow);
    case ElementType::Resin:
      return {IsColor(resting_) && drop_->hasResin ? row_.resin : 0};
    case ElementType::DiscoBall:
      return {OfPowerUp(DropType::DiscoBall, row_.discoBall, row_.icedDiscoBall)};
    case ElementType::TripleFirework:
      return {OfPowerUp(DropType::TripleFirework, row_.tripleFirework, row_.icedTripleFirework)};
    case ElementType::DoubleFirework:
      // The horizontal type stands for both directions. `OfPowerUp` turns what it finds on the
      // tile into that type, so a vertical one passed in here would match nothing.
      return {OfPowerUp(DropType::DoubleFireworkHorizontal, row_.doubleFirework,
                        row_.icedDoubleFirework)};
    case ElementType::SingleFirework:
      return {OfPowerUp(DropType::SingleFirework, row_.singleFirework, row_.icedSingleFirework)};
    default:
      return {};
  }
}

int TileValuation::Appraisal::OfPowerUp(DropType type, int value, int icedValue) const {
  // Ice comes first, and its value holds with or without ivy: a vertical double firework in ice
  // gives `icedDoubleFirework`. If the ice holds something else, the resting drop is still looked
  // at.
  if (ice_ && WithoutDirection(ice_->HeldDrop()) == type) return icedValue;
  return WithoutDirection(resting_) == type ? UnlessUnderIvy(value) : 0;
}

int TileValuation::Appraisal::UnlessUnderIvy(int value) const {
  // The ivy's value takes the place of the drop's. A drop worth 10 under ivy of level 2 gives
  // `ivyLevel2`, and a level above 2 gives 0.
  return ivyLevel_ == 0 ? value : Nth(ivyLevel_, {row_.ivyLevel1, row_.ivyLevel2});
}

}  // namespace mv::BasicMatch3
