/*
 * Shows a basket with its pile of oranges and up to two caps, and keeps its own state of level,
 * orange count and shaking. SetData builds the nodes and must come first, once the tile index and
 * the node's position are set, since both are read there. After that a caller asks whether a tile
 * takes a hit, takes an orange if the basket is open, and reports the hit, which may burst a cap.
 * Whenever the count or the level changes, the visible oranges and lids are worked out afresh from
 * these two numbers.
 */
#include "obstacles/orange_basket/orange_basket.h"

#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

struct Slot {
  Vec2 at;
  bool isUnderLeftCap = false;
};
/// From the front to the back.
constexpr Slot kSlots[] = {{{-0.38f, -0.1f}, true},
                           {{0.38f, -0.1f}},
                           {{-0.64f, 0.28f}, true},
                           {{0, 0.26f}},
                           {{0.64f, 0.28f}},
                           {{-0.56f, 0.68f}, true},
                           {{0, 0.7f}},
                           {{0.56f, 0.68f}}};
// The right cap uses the same place with x mirrored.
constexpr Vec2 kLeftCapPlace{-0.58f, 0.25f};

constexpr float kTileLockSeconds = 0.3f;
constexpr float kOpeningSeconds = 1;
constexpr float kBurstSeconds = 1.5f;

// Less the tile's index, so that lower baskets are in front.
constexpr int kRestOrder = 1000;
constexpr int kBurstOrder = 10000;
constexpr Sorting kFadeSorting{Layer::HUD, 10};

}  // namespace

void OrangeBasket::SetData(int columnCount, int count, int startLevel) {
  tileArea = SquareBody::From(tileIndex, columnCount);
  orangeCount = count;
  level = startLevel;
  // A basket that starts open can throw at once; one with caps has to wait for BurstCap to allow
  // it.
  canThrowOrange_ = level == kOpen;
  restX_ = GetNode().LocalPosition().x;
  BuildLooks();
  ShowContents();
}

// The lock is per tile: a hit on another tile of the same basket within the 0.3 s still counts.
bool OrangeBasket::CanThrowOrangeForTile(int tile, bool lockBasketTiles) {
  if (orangeCount == 0 || !ContainsIndex(tile) || std::ranges::count(lockedTiles_, tile) > 0)
    return false;
  if (lockBasketTiles) {
    lockedTiles_.push_back(tile);
    After(kTileLockSeconds, [this, tile] { std::erase(lockedTiles_, tile); });
  }
  return true;
}

// Needs a count from 1 to 8, the number of slots. The count drops first and then serves as the
// index: with 8 oranges it becomes 7, the last slot, so the pile empties from the back to the
// front.
Vec2 OrangeBasket::TakeOrange() {
  --orangeCount;
  ShowContents();
  return oranges_.at(orangeCount)->Position();
}

void OrangeBasket::HandleHit(bool forDart) {
  if (!canShake_ || orangeCount < 1) return;
  // A dart leaves this true, so the next hit gets through at once. Any other hit sets it false
  // until the shake ends, about 0.67 s later.
  canShake_ = forDart;
  if (level == kOneCap || level == kTwoCaps) BurstCap();
  Shake();
}

void OrangeBasket::ShakeThis() {
  if (orangeCount > 0 && std::exchange(canShake_, false)) Shake();
}

void OrangeBasket::Fade() {
  // The sprites were set to show only inside a mask, which would cut them off on the HUD layer.
  for (Sprite* sprite : GetNode().GetAllInChildren<Sprite>())
    sprite->maskInteraction = MaskInteraction::None;
  sortingGroup_->sorting = kFadeSorting;
  animator_->Play("Fade");
}

void OrangeBasket::BuildLooks() {
  sortingGroup_ = GetNode().Add<SortingGroup>();
  sortingGroup_->sorting = {Layer::Snow, kRestOrder - tileIndex};

  Node& body = GetNode().AddChild("Body");
  body.AddChild("Wicker").Add<Sprite>("orange_basket/basket");
  Node& pile = body.AddChild("Oranges");
  for (const Slot& slot : kSlots) {
    Node& orange = pile.AddChild("Orange", slot.at);
    orange.Add<Sprite>("orange_basket/orange");
    orange.SetAsFirstSibling();
    oranges_.emplace_back(orange);
  }
  leftCap_ = AddCap(body, "LeftCap", 1);
  rightCap_ = AddCap(body, "RightCap", -1);
  // Comes after the caps are added, so that their lids are masked as well.
  for (Sprite* sprite : body.GetAllInChildren<Sprite>())
    sprite->maskInteraction = MaskInteraction::VisibleInsideMask;
  animator_ = GetNode().Add<Animator>("orange_basket/basket");
}

OrangeBasket::Cap OrangeBasket::AddCap(Node& body, std::string name, float mirror) {
  Node& place = body.AddChild(std::move(name), kLeftCapPlace * Vec2{mirror, 1});
  place.SetLocalScale({mirror, 1});
  Node& lid = place.AddChild("Lid");
  lid.Add<Sprite>("orange_basket/cap");
  return {lid, AddQuietParticles(place, "orange_basket/cap_burst")};
}

// With one cap and 5 oranges, slots 0 to 4 are filled but 0 and 2 lie under the left cap, so 1, 3
// and 4 show.
void OrangeBasket::ShowContents() {
  leftCap_.lid->SetActive(level == kOneCap || level == kTwoCaps);
  rightCap_.lid->SetActive(level == kTwoCaps);
  for (int slot = 0; slot < std::ssize(oranges_); ++slot) {
    const bool isCovered = level == kTwoCaps || (level == kOneCap && kSlots[slot].isUnderLeftCap);
    oranges_[slot]->SetActive(slot < orangeCount && !isCovered);
  }
}

// The right cap goes first, at level 3, then the left at level 2; the explosion is chosen before
// the level drops. The basket is drawn far in front for 1.5 s. After the last cap, throwing is
// allowed only a second later.
void OrangeBasket::BurstCap() {
  (level == kTwoCaps ? rightCap_ : leftCap_).explosion->Play();
  Sounds().Play("orange_basket_lid");
  --level;
  ShowContents();
  sortingGroup_->sorting.Edit().order = kBurstOrder - tileIndex;
  After(kBurstSeconds, [this] { sortingGroup_->sorting.Edit().order = kRestOrder - tileIndex; });
  if (level == kOpen) After(kOpeningSeconds, [this] { canThrowOrange_ = true; });
}

void OrangeBasket::Shake() {
  animator_->Play("Shake");
  Node& node = GetNode();
  // The targets are offsets from the stored rest position, not from where the node is now, so
  // repeated shakes do not make the basket drift.
  Sequence()
      .Append(Tween(node).MoveLocalX(restX_ + 0.22f, 0.083333336f))
      .Append(Tween(node).MoveLocalX(restX_ - 0.155f, 0.25f))
      .Append(Tween(node).MoveLocalX(restX_, 0.33333334f))
      .OnComplete([this] { canShake_ = true; });
}

}  // namespace mv::BasicMatch3
