/*
 * Builds a tile's nodes, binds the view to a record and turns trigger entries into calls of the
 * collision handler. Build leaves the view without a record, so SetData must come before whatever
 * reads or writes one. The record is shared, not copied: reservations are cleared in it directly.
 * SetData can be called again to rebind the view, and what an earlier record left behind is then
 * reset or hidden.
 */
#include "board_view/tile_view.h"

#include "board/records/tile_data.h"
#include "board_view/board_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/trigger.h"
#include "foundation/sorting_layers.h"
#include "obstacles/generator/power_up_generator.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Vec2 kCellSize{BoardView::kTileSize, BoardView::kTileSize};
constexpr float kDeadSeconds = 0.06f;
constexpr float kPawPulseSeconds = 0.3f;
constexpr Color kPawColor = kWhite.WithAlpha(0.4f);

Sprite& AddFloorSprite(Node& tile, std::string name, std::string_view picture, int order) {
  Sprite& sprite = tile.AddChild(std::move(name)).Add<Sprite>(picture);
  sprite.sorting = {Layer::Tiles, order};
  sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
  return sprite;
}

}  // namespace

TileView& TileView::Build(Node& parent, TileType type) {
  Node& node = parent.AddChild(type == TileType::Normal ? "Tile" : "EmptyTile");
  node.SetActive(false);
  TileView& view = node.Add<TileView>();
  view.tileType = type;
  view.spriteRenderer =
      AddFloorSprite(node, "Floor", type == TileType::Normal ? "board/tile_dark" : "", 0);
  if (type == TileType::Normal) {
    view.bgRenderer = AddFloorSprite(node, "Highlight", "board/highlight", 1);
    view.bgRenderer->GetNode().SetActive(false);
  }
  view.cornerContainer = node.AddChild("Corners");
  node.Add<TriggerArea>(kCellSize).entered.Add(
      view, [&view](TriggerShape* shape) { view.OnTriggerEnter(shape->GetNode()); });
  return view;
}

void TileView::SetData(TileData& data) {
  data_ = &data;
  lastLockTime_.reset();
  tileType = data.tileType;
  data.isReserved = false;
  // Built for the first generator record only, then kept and switched on or off, so rebinding
  // doesn't stack up generators.
  if (data.isGenerator && !powerUpGenerator) {
    powerUpGenerator = PowerUpGenerator::Build(spriteRenderer->GetNode());
  }
  if (powerUpGenerator) powerUpGenerator->GetNode().SetActive(data.isGenerator);
  if (data.isGenerator) {
    powerUpGenerator->dropType = data.generatorDropType;
    powerUpGenerator->AnimateSpawn();
  }
  if (bgRenderer) bgRenderer->GetNode().SetActive(false);
}

void TileView::SetChequered(bool isLight) {
  // A floor without a picture stays bare, whatever its shade would be.
  if (!spriteRenderer->picture) return;
  spriteRenderer->SetPicture(isLight ? "board/tile_light" : "board/tile_dark");
}

void TileView::OnTriggerEnter(Node& other) {
  // The lock starts before the name is looked at, so an entry that is no hit also deafens the
  // tile. Ignored entries don't extend it: of entries at 1.00, 1.04 and 1.07 seconds, the first
  // and third are accepted.
  if (lastLockTime_ && Time().game - *lastLockTime_ < ToMoments(kDeadSeconds)) return;
  SetLastLockTime();
  const bool hits = other.name.find(kRocketTriggerName) != std::string::npos ||
                    other.name.find(kBlastTriggerName) != std::string::npos;
  if (hits && collisionHandler) collisionHandler(*this, other);
}

void TileView::SetLastLockTime() { lastLockTime_ = Time().game; }

void TileView::ClearReservation() { data_->isReserved = false; }

bool TileView::ContainsPoint(Vec2 point) const {
  return Rect::Around(GetNode().Position(), kCellSize).Contains(point);
}

// The generator outlives a rebind to a plain record, so its existence alone doesn't make this tile
// one; the record decides.
void TileView::EnableMaskingForGenerators() {
  if (powerUpGenerator && data_->isGenerator) powerUpGenerator->EnableMasking();
}

void TileView::DisableMaskingForGenerators() {
  if (powerUpGenerator && data_->isGenerator) powerUpGenerator->DisableMasking();
}

void TileView::HighlightForPaw() {
  if (!bgRenderer) return;
  bgRenderer->sorting.Edit().layer = Layer::Animation;
  bgRenderer->GetNode().SetActive(true);
  // A fade-out still running would end by hiding the node and lowering its layer, so it has to go
  // before the pulse starts. The pulse then climbs from clear and back in 0.6 seconds, until it is
  // killed.
  KillTweensOf(*bgRenderer);
  bgRenderer->color = kClear;
  Tween(*bgRenderer).Color(kPawColor, kPawPulseSeconds).Loops(kForever, LoopType::Yoyo);
}

void TileView::RemoveHighlightForPaw() {
  if (!bgRenderer) return;
  // The pulse loops forever and would fight the fade over the same colour. Hiding and the return
  // to the tiles' layer wait for the fade's end, so the highlight doesn't vanish or drop behind
  // halfway.
  KillTweensOf(*bgRenderer);
  Tween(*bgRenderer).Color(kClear, kPawPulseSeconds).OnComplete([this] {
    bgRenderer->GetNode().SetActive(false);
    bgRenderer->sorting.Edit().layer = Layer::Tiles;
  });
}

}  // namespace mv::BasicMatch3
