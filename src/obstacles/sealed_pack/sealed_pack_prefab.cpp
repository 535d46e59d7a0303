/*
 * Builds the box, its cord and the list of tiles it covers from one record, and later the effect
 * that opens it. SetData has to run first, as the other methods here work on the node it makes.
 * CloseMask and SetLayer change the box's own sprite, while CreateOpening copies its place to a
 * separate node and leaves the box as it is.
 */
#include "obstacles/sealed_pack/sealed_pack_prefab.h"

#include <fmt/core.h>

#include "board_view/board_view.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Sorting kUnderGrass{Layer::Grass, 0};
constexpr Sorting kOverGrass{Layer::Grass, 10000};
constexpr Sorting kLifted{Layer::HUD, 7};
// In front of the lifted box, which is at 7 in the same layer.
constexpr Sorting kOpening{Layer::HUD, 15};

/// The pictures are drawn for a box of 4 x 2 tiles.
constexpr float kSmallBoxScale = 0.5f;
/// Keeps the drops of the box's own colour apart from it.
constexpr Color kInTheGround = Color::Hex(0x8c88a8);

std::string_view KindOf(const SealedPackData& pack) {
  return pack.type == SealedPackType::Energy ? "energy" : "fireworks";
}

std::string PictureOf(const SealedPackData& pack, std::string_view part) {
  return fmt::format("sealed_pack/{}_{}", KindOf(pack), part);
}

Sprite& AddBoardSprite(Node& node, std::string_view picture, Sorting sorting) {
  Sprite& sprite = node.Add<Sprite>(picture);
  sprite.sorting = sorting;
  sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
  return sprite;
}

}  // namespace

void SealedPackPrefab::SetData(const SealedPackData& record, int columnCount) {
  data = record;
  // Leads from the top left tile to the middle. A box of 4 x 2 gives (3, -1) half tiles: one and a
  // half to the right, and half a tile down.
  const Vec2 middle = Vec2(data.width - 1, 1 - data.height) * BoardView::kTileSizeHalf;
  pack_ = GetNode().AddChild("Pack", middle);
  // Two items mean a box of two tiles, so half the size turns the 4 x 2 picture into 2 x 1.
  if (GetItemCount() == 2) pack_->SetLocalScale(kSmallBoxScale);
  if (data.direction == SealedPackDirection::Vertical) pack_->SetLocalRotation(90);
  AddBoardSprite(*pack_, PictureOf(data, "lid"), kUnderGrass).color = kInTheGround;
  // The cord is no child of the box, so it is neither scaled nor turned with it. Its size comes
  // straight from the record's width and height.
  AddBoardSprite(GetNode().AddChild("Cord", middle),
                 fmt::format("sealed_pack/cord_{}", KindOf(data)), kOverGrass)
      .slicedSize = Vec2(data.width, data.height) * BoardView::kTileSize;

  // Indices fall by columnCount for each row down. With index 20, width 2, height 3 and 9 columns,
  // the list is 20, 21, 11, 2, 12, 3.
  for (int column = 0; column < data.width; ++column) tileArea_.push_back(data.index + column);
  for (int column = 0; column < data.width; ++column) {
    for (int row = 1; row < data.height; ++row) {
      tileArea_.push_back(data.index + column - row * columnCount);
    }
  }
}

void SealedPackPrefab::CloseMask() {
  // Only the box leaves the mask. The cord stays within it.
  pack_->Require<Sprite>().maskInteraction = MaskInteraction::None;
}

void SealedPackPrefab::SetLayer() { pack_->Require<Sprite>().sorting = kLifted; }

Node& SealedPackPrefab::CreateOpening(Node& parent) const {
  Node& opening = parent.AddChild("SealedPackOpening");
  opening.SetPosition(pack_->Position());
  opening.SetRotation(pack_->Rotation());
  opening.SetLocalScale(pack_->LocalScale());
  // The group sorts tray, lid and sparks as one, so the parts need no layer of their own.
  opening.Add<SortingGroup>().sorting = kOpening;

  Node& box = opening.AddChild("Box");
  box.AddChild("Tray").Add<Sprite>(PictureOf(data, "tray"));
  box.AddChild("Lid").Add<Sprite>(PictureOf(data, "lid"));
  // Its sparks fall downwards, whichever way the box lies.
  Node& sparks = opening.AddChild("Sparks");
  sparks.SetRotation(0);
  AddParticles(sparks, fmt::format("sealed_pack/open:{}", KindOf(data)));
  opening.Add<Animator>("sealed_pack/open");
  return opening;
}

}  // namespace mv::BasicMatch3
