/*
 * Keeps the link between cells and the drop views in them, and answers whether play may leave the
 * current zone. A drop view is taken from the pool and placed first; it can be found by its cell
 * only once it is registered there. The zone queries combine the model's window of valid cells
 * with the lists of obstacle views.
 */
#include "board_view/board_view.h"

#include "board/model/game_view_model.h"
#include "board_view/drop_view.h"
#include "engine/render/renderer.h"
#include "obstacles/portal/portal_prefab.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Vec2 kOffBoard{-5, -5};

/// The drops that must be freed or brought home before play moves on.
bool HoldsZone(const DropView* drop) {
  return drop && (drop->dropType == DropType::Firefly || drop->dropType == DropType::Firefly4 ||
                  drop->dropType == DropType::OwlEgg);
}

}  // namespace

Vec2 BoardView::GetDropPositionByTileIndex(int tileIndex) const {
  if (!IsOnBoard(tileIndex)) return kOffBoard;
  // Both divisions are whole-number ones. With 8 columns, tile 10 is column 2 of row 1, so its
  // centre lies 2.48 to the right of cell 0 and 1.24 above it.
  return boardPos_ + Vec2(tileIndex % columnCount_, tileIndex / columnCount_) * kTileSize;
}

TileType BoardView::GetTileTypeForIndex(TileType tileType, int index) const {
  const bool hasFloor = tileType != TileType::Empty || Model().CanPlaceNormalTileImage(index);
  return hasFloor ? TileType::Normal : TileType::Empty;
}

void BoardView::RegisterDropViewForTileIndex(int tileIndex, DropView* dropView) {
  if (!dropView || !IsOnBoard(tileIndex)) return;
  // Whatever view stood here is replaced without notice. After a move from cell 3 to cell 4, cell
  // 3 still points to the view until it is unregistered or given another.
  dropViews_[tileIndex] = dropView;
  dropView->tileIndex = tileIndex;
}

void BoardView::UnregisterDropViewReferenceForTileIndex(int tileIndex) {
  if (IsOnBoard(tileIndex)) dropViews_[tileIndex] = nullptr;
}

void BoardView::AlignDropViewInsideTileView(int tileIndex) {
  if (DropView* view = GetDropViewByTileIndex(tileIndex)) {
    view->GetNode().SetPosition(GetDropPositionByTileIndex(tileIndex));
  }
}

DropView* BoardView::CreateDropViewByDropType(DropType dropType, int tileIndex, bool isBlastable,
                                              int dropLevel) {
  DropView* view = Pool().GetDropViewForDropType(dropType);
  if (!view) return nullptr;
  view->GetNode().SetParent(GetNode());
  view->SetDropLevel(dropLevel);
  view->GetNode().SetPosition(GetDropPositionByTileIndex(tileIndex));
  view->tileIndex = tileIndex;
  // A higher order is drawn in front, so a drop in cell 12 covers one in cell 4 where they
  // overlap. Registering the view in another cell does not update this.
  view->sortGroup->sorting.Edit().order = tileIndex;
  view->isBlastable = isBlastable;
  // The pool can hand out a view that was on the board before, so it is looked up by address to
  // keep the list free of duplicates.
  if (std::ranges::find(createdDropViews, view, &Ref<DropView>::Get) == createdDropViews.end()) {
    createdDropViews.emplace_back(view);
  }
  return view;
}

PortalPrefab* BoardView::GetInPortalByTileIndex(int tileIndex) const {
  return createdInPortals.At(tileIndex);
}

PortalPrefab* BoardView::GetOutPortalByTileIndex(int tileIndex) const {
  return createdOutPortals.At(tileIndex);
}

bool BoardView::BoardWillChange() const {
  const GameViewModel& model = Model();
  if (!model.isMultiboard || !model.HasNextZone()) return false;
  // Clearing the zone early is not enough: with a `moveCount` of 10, a count of 9 still keeps play
  // here.
  if (model.GetCurrentBoardMoveCount() < model.currentZone.moveCount) return false;
  return !AnyObstacleHoldsZone() &&
         std::ranges::none_of(model.currentValidIndexList,
                              [this](int tile) { return HoldsZone(GetDropViewByTileIndex(tile)); });
}

// Unlike `BoardWillChange`, this ignores the drops, so a firefly or an owl egg alone does not
// count.
bool BoardView::AnyObstacleAtBoardForEvent() const {
  return AnyObstacleHoldsZone() ||
         createdStones.Any([this](const ObstacleView& stone) { return IsInWindow(stone); });
}

bool BoardView::IsInWindow(const ObstacleView& view) const {
  return Model().IsIndexValidForMultipleBoard(view.tileIndex);
}

// Cages and ices count only while they hold a captive; packs, baskets, fireworks and moles count
// by standing in the window. Stones are left out, so they do not keep play in the zone.
bool BoardView::AnyObstacleHoldsZone() const {
  const auto hasSnow = [this](int tile) { return Model().HasSnow(tile); };
  const auto isHere = [this](const ObstacleView& view) { return IsInWindow(view); };
  const auto holdsCaptiveHere = [this](const ObstacleView& view) {
    return view.HoldsCaptive() && IsInWindow(view);
  };
  return std::ranges::any_of(Model().currentValidIndexList, hasSnow) ||
         createdBirdCages.Any(holdsCaptiveHere) || createdIces.Any(holdsCaptiveHere) ||
         createdSealedPacks.Any(isHere) || createdOrangeBaskets.Any(isHere) ||
         createdChineseFireworks.Any(isHere) || createdMoles.Any(isHere);
}

}  // namespace mv::BasicMatch3
