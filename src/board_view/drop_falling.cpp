// How a drop starts to fall, and how it lands.
#include "board_view/drop_view.h"
#include "engine/scene/node.h"
#include "foundation/sorting_layers.h"

namespace mv::BasicMatch3 {
namespace {

// Added at each start: a first fall from rest runs at 14 + 2.6 = 16.6, and a second start without
// a landing between at 19.2.
constexpr float kSpeedGainPerFall = 2.6f;
constexpr Sorting kFallingSorting{Layer::Animation, 11};

constexpr float kSettleSeconds = 0.1f;
constexpr float kDipSeconds = 0.14f;
constexpr float kDipDepth = 0.155f;
/// Below the centre of the cell.
constexpr float kSeatDipDepth = 0.67f;
constexpr Vec2 kSquash{1.06f, 0.94f};
constexpr float kWidenDelay = 0.1f;

}  // namespace

void DropView::StartMoving() {
  EndFireflySteps();
  ShowCurrentLevel();
  isMoving = true;
  canBeHit = false;
  speed += kSpeedGainPerFall;
  GetNode().SetActive(true);
  sortGroup->sorting = kFallingSorting;
}

void DropView::StopBasemovement() {
  sortGroup->sorting = {Layer::Drops, tileIndex};
  isMoving = false;
  targetTileIndex = kNoTile;
  speed = kRestSpeed;
  // A tween still running could carry the node off again after the next line has put it in its
  // cell.
  KillTweensOf(GetNode());
  GetNode().SetPosition(targetPosition);
}

void DropView::StopMoving() { StopOwlEggMoving(nullptr); }

// StopBasemovement kills the node's tweens, so it must run before the bounce is set up. A layered
// drop takes hits again when its dip ends, after 2 x 0.14 = 0.28 s.
void DropView::StopOwlEggMoving(Node* owlEggSeat) {
  StopBasemovement();
  Tween(GetNode()).Scale(1, kSettleSeconds).OnComplete([this] {
    Tween(GetNode()).ScaleY(kSquash.y, kDipSeconds).Loops(2, LoopType::Yoyo);
    Tween(GetNode()).ScaleX(kSquash.x, kDipSeconds).Loops(2, LoopType::Yoyo).Delay(kWidenDelay);
  });
  const auto dip = [this](Node& node, float depth) {
    return Tween(node).MoveY(targetPosition.y - depth, kDipSeconds).Loops(2, LoopType::Yoyo);
  };
  if (owlEggSeat) dip(*owlEggSeat, kSeatDipDepth);
  dip(GetNode(), kDipDepth).OnComplete([this] {
    if (dropLevel > 0) canBeHit = true;
  });
}

}  // namespace mv::BasicMatch3
