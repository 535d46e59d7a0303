/*
 * Lends out drop and tile views by searching for a free one of the right type and building another
 * if there is none. `Initialize` fills the pool for the controller in `gsc`, which must be set
 * first, and `ReleaseAllObjects` stops that level before emptying the pool.
 */
#include "pool/pool_manager.h"

#include "backend/mv_playfab_api.h"
#include "board_view/drop_view.h"
#include "board_view/tile_view.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

template <class View>
void DestroyAll(std::vector<Ref<View>>& views) {
  for (const Ref<View>& view : views) {
    if (view) view->GetNode().Destroy();
  }
  views.clear();
}

}  // namespace

bool PoolManager::Initialize() {
  // By now `gsc` is the new level, so leftovers are cleared with `Empty` alone:
  // `ReleaseAllObjects` would disable the new controller and clear `gsc`.
  if (isInitialized_ && filledFor_ == gsc) return true;
  // The last level ended without a release.
  if (isInitialized_) Empty(/*canDestroy=*/true);
  isInitialized_ = true;
  filledFor_ = gsc;

  for (int number = 0; number < kDropTypeCount; ++number) {
    const auto dropType = static_cast<DropType>(number);
    if (DropView::HasLooks(dropType)) CreateDropView(dropType);
  }
  CreateTileView(TileType::Empty);
  CreateTileView(TileType::Normal);
  PrewarmEffects();
  return false;
}

void PoolManager::OnCreate() {
  home_ = GetNode();
  // A move to another account leaves every scene behind, and what they pooled with them.
  MVPlayfabAPI::Instance().releaseAllPools.Set(*this, [this] { ReleaseAllObjects(true); });
}

void PoolManager::ReleaseAllObjects(bool canDestroy) {
  StopLevel();
  Empty(canDestroy);
  // Cleared last, because `StopLevel` still needs it.
  gsc = nullptr;
}

DropView* PoolManager::GetDropViewForDropType(DropType dropType) {
  if (!DropView::HasLooks(dropType)) return nullptr;
  const auto free = std::ranges::find_if(createdDropViews_, [=](const Ref<DropView>& view) {
    return view->dropType == dropType && !view->IsInUse();
  });
  DropView& view = free == createdDropViews_.end() ? CreateDropView(dropType) : **free;
  view.Activate();
  return &view;
}

TileView& PoolManager::GeTileViewForTileType(TileType tileType) {
  const auto free = std::ranges::find_if(createdTileViews_, [=](const Ref<TileView>& view) {
    return view->tileType == tileType && !view->GetNode().IsActiveInHierarchy();
  });
  TileView& view = free == createdTileViews_.end() ? CreateTileView(tileType) : **free;
  view.GetNode().SetActive(true);
  return view;
}

void PoolManager::DeactivateDropView(DropView* dropView) {
  if (!dropView) return;
  // Comes before the check for use, so the wait ends even for a view that was already given back.
  // For `instanceId` 7 the reason is "falling7".
  EndWait("falling" + std::to_string(dropView->instanceId));
  if (!dropView->IsInUse()) return;
  dropView->Deactivate();
  dropView->GetNode().SetParent(GetNode());
}

void PoolManager::DeactivateAnimationObject(Ref<Node> effect) {
  if (!effect) return;
  EndWait(effect->name);
  Park(*effect);
}

DropView& PoolManager::CreateDropView(DropType dropType) {
  return *createdDropViews_.emplace_back(DropView::Build(GetNode(), dropType));
}

TileView& PoolManager::CreateTileView(TileType tileType) {
  return *createdTileViews_.emplace_back(TileView::Build(GetNode(), tileType));
}

void PoolManager::EndWait(std::string_view reason) {
  if (gsc) gsc->locks.DecreaseAnimationCounter(reason);
}

void PoolManager::StopLevel() {
  if (!gsc) return;
  gsc->SetEnabled(false);
  KillAllTweens();
}

void PoolManager::Empty(bool canDestroy) {
  isInitialized_ = false;
  // Views are destroyed whatever `canDestroy` says; it decides only about the effects.
  DestroyAll(createdTileViews_);
  DestroyAll(createdDropViews_);
  // Brings lent effects back under this node, so that the loop below reaches them too.
  ParkEffects();
  if (!canDestroy) return;
  // The lists must be emptied along with the nodes, or later searches would go through destroyed
  // effects.
  ForgetEffects();
  // All children, and not just the listed ones: a trail that a rocket left behind hangs here too.
  for (const auto& child : GetNode().Children()) child->Destroy();
}

}  // namespace mv::BasicMatch3
