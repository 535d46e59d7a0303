// A cannon's looks, its filling and its plug.
#include "obstacles/cannon/cannon_ball_prefab.h"

#include <cmath>

#include "backend/analytics/brontel_event_manager.h"
#include "board/rules/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "foundation/sorting_layers.h"
#include "obstacles/cannon/filling_sprite.h"
#include "obstacles/collectors/collector_parts.h"
#include "play/game_scene_controller.h"
#include "play/moves/power_ups.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Vec2 kBallCenter{0, -0.28f};
constexpr float kBallDiameter = 0.56f;
constexpr float kGlassScale = 0.98f;
constexpr Vec2 kMuzzle{0, 0.5f};

constexpr float kFillSeconds = 0.2f;
constexpr float kSplashSeconds = 0.66f;
constexpr float kPlugDelay = 0.7f;
constexpr float kPlugHeight = 0.4f;

// Positions and scales are local to the part's parent, so a pose replaces what Build set and isn't
// added to it.
struct Pose {
  Vec2 position;
  Vec2 scale;
};
// `seconds` is how long the move into this key takes, not a time from the start. Bounce adds the
// lengths up to get each key's delay.
struct BounceKey {
  float seconds;
  Pose body, glass, ball;
};
constexpr BounceKey Stretched(float seconds) {
  return {seconds,
          {{-0.008f, 0.035f}, {0.94f, 1.06f}},
          {{0, -0.275f}, {0.97f, 1.1f}},
          {{0, -0.277f}, {0.97f, 0.97f}}};
}
// The moves start at 0, 0.067, 0.333 and 0.6 s and end at 0.667 s. The last key must match the
// places and scales that Build gives the parts, or each bounce would leave the cannon out of
// shape.
constexpr BounceKey kBounce[] = {
    Stretched(1 / 15.f),
    {4 / 15.f,
     {{-0.008f, -0.066f}, {1.03f, 0.86f}},
     {{0, -0.318f}, {1.15f, 1.01f}},
     {{-0.005f, -0.327f}, {1.05f, 0.96f}}},
    Stretched(4 / 15.f),
    {1 / 15.f, {{0, 0}, {1, 1}}, {kBallCenter, {kGlassScale, kGlassScale}}, {kBallCenter, {1, 1}}},
};

}  // namespace

// The order matters: ZoneAbove reads gsc_ and tileIndex, Build picks pictures by dropType, and
// ReturnToRest uses the parts that Build made.
void CannonBallPrefab::SetData(const CannonData& data, Ref<GameSceneController> gsc) {
  gsc_ = gsc;
  tileIndex = data.index;
  dropType = data.dropType;
  targetCount = data.dropCount;
  targetZone = ZoneAbove();
  Build();
  ReturnToRest();
}

void CannonBallPrefab::Build() {
  sortingGroup_ = GetNode().Add<SortingGroup>();
  // The clips move the whole, so that they never fight the bounce for a part.
  Node& whole = GetNode().AddChild("Whole");
  shineEffect_ = AddHiddenEffect(whole, "Shine", "cannon/shine", 0);
  body_ = AddPiece(whole, "Body", OfColor("cannon/body/", dropType), 1).GetNode();
  AddPiece(*body_, "Emblem", OfColor("drops/", dropType), 2, {0, 0.2f})
      .GetNode()
      .SetLocalScale(0.31f);
  glass_ = AddPiece(whole, "Glass", "cannon/glass", 6, kBallCenter).GetNode();
  glass_->SetLocalScale(kGlassScale);
  AddPiece(*glass_, "Chamber", "cannon/chamber", 3);
  ballSprite_ =
      AddPiece<FillingSprite>(whole, "Ball", OfColor("cannon/ball/", dropType), 4, kBallCenter);
  fillLight_ = AddPiece(ballSprite_->GetNode(), "FillLight", "cannon/fill_light", 5);
  // A child of the body, so it follows the body's bounce, and kMuzzle is measured from the body.
  plug_ = AddPiece(*body_, "Plug", "cannon/plug", 7, kMuzzle);
  plug_->GetNode().SetActive(false);
  AddHiddenEffect(GetNode(), "Muzzle", "cannon/muzzle", 8, kMuzzle)
      .Require<ParticleSystem>()
      .maskInteraction = MaskInteraction::None;
  animator_ = GetNode().Add<Animator>("cannon");
}

Node& CannonBallPrefab::Target() const { return ballSprite_->GetNode(); }
float CannonBallPrefab::FillLevel() const { return ballSprite_->level; }

// Counts the column from the first valid tile, so that list must not be empty. With a first tile
// of 0 and 9 columns, tile 23 is in column 5, which is then reduced to a place within one window.
int CannonBallPrefab::ZoneAbove() const {
  const GameViewModel& model = gsc_->GetViewModel();
  const int column = std::abs(tileIndex - model.currentValidIndexList[0]) % model.maxColumnCount;
  return PowerUps::GetZoneByColumn(column % kWindowSize);
}

// Drops that arrive during a bounce still raise the fill but don't start a second bounce, whose
// tweens would pull at the same parts. The fill is a float share, so 3 of 12 gives 0.25;
// targetCount must be above 0.
void CannonBallPrefab::DisplayRemaining() {
  if (!isCollecting_) Bounce();
  FillTo(static_cast<float>(visibleCollectedCount) / targetCount, kFillSeconds);
}

void CannonBallPrefab::ShowFull() { shineEffect_->SetActive(!isLocked); }

void CannonBallPrefab::Bounce() {
  isCollecting_ = true;
  float at = 0;
  for (const BounceKey& key : kBounce) {
    const auto strike = [&](Node& part, const Pose& pose) {
      Tween(part).MoveLocal(pose.position, key.seconds).Delay(at);
      Tween(part).Scale(pose.scale, key.seconds).Delay(at);
    };
    strike(*body_, key.body);
    strike(*glass_, key.glass);
    strike(Target(), key.ball);
    at += key.seconds;
  }
  After(at, [this] { isCollecting_ = false; });
  PlayPassingEffect(gsc_->GetNode(), OfColor("cannon/collect:", dropType), Target().Position(),
                    kSplashSeconds);
}

// Starts from the level now shown, so a fill that is cut short goes on without a jump. The old
// tween is killed first, or both would write the level.
void CannonBallPrefab::FillTo(float level, float seconds) {
  fill_.Kill();
  fill_ = TweenValue(FillLevel(), level, seconds, [this](float value) { SetFill(value); });
}

void CannonBallPrefab::SetFill(float level) {
  ballSprite_->level = level;
  // The light lies on the surface, and is as wide as the ball is at that height.
  Node& light = fillLight_->GetNode();
  // The ball's middle is 0, so level 0 puts the light at -0.28, 0.5 at 0 and 1 at 0.28.
  light.SetLocalPosition({0, kBallDiameter * (level - 0.5f)});
  // The width of a circle at that height, as a share of its diameter: 1 at level 0.5, 0.8 at 0.2,
  // and 0 at both ends. The max keeps a level slightly outside 0 to 1 from giving the root of a
  // negative number.
  light.SetLocalScale(2 * std::sqrt(std::max(0.f, level * (1 - level))));
}

// Resets the looks only; the counts are left to Empty. The running fill must be killed before
// SetFill(0), or its next step would fill the ball again. Target is shown again because Bang hides
// it.
void CannonBallPrefab::ReturnToRest() {
  animator_->Reset();
  animator_->SetEnabled(false);
  shineEffect_->SetActive(false);
  sortingGroup_->sorting = {Layer::Drops, tileIndex};
  Target().SetActive(true);
  fill_.Kill();
  SetFill(0);
}

void CannonBallPrefab::Empty() {
  EndRound();
  collectedCount = visibleCollectedCount = 0;
}

void CannonBallPrefab::CancelSteps() {
  for (const TweenHandle& step : std::exchange(steps_, {})) step.Kill();
}

// Only the first call counts until Open clears the flag. CancelSteps halts a running shot at once,
// but its ball and its popup lock stay until EndShot runs 0.7 s later.
void CannonBallPrefab::ShowCheckMark() {
  if (std::exchange(checkMarkActive_, true)) return;
  CancelSteps();
  shineEffect_->SetActive(false);
  canCollect = false;
  isLocked = true;
  steps_ = {After(kPlugDelay, [this] {
    EndShot();
    ReturnToRest();
    BrontelEventManager::Instance().EventCannonFinished(targetZone);
    DropPlug();
  })};
}

void CannonBallPrefab::DropPlug() {
  Node& plug = plug_->GetNode();
  plug.SetActive(true);
  plug.SetLocalPosition(kMuzzle + Vec2{0, kPlugHeight});
  plug_->color.Edit().a = 0;
  sortingGroup_->sorting = {Layer::Animation, 15};
  Tween(*plug_).Fade(1, 0.1f);
  // This tween isn't in steps_, so CancelSteps can't stop it. If Open has run in the meantime, the
  // check below keeps the landing plug from draining a ball that is in use again.
  Tween(plug).MoveLocal(kMuzzle, 0.3f).Ease(Ease::InBack).OnComplete([this] {
    sortingGroup_->sorting = {Layer::Drops, tileIndex};
    if (!IsClosed() || !IsRunning()) return;
    FillTo(0, 0.1f);
    Tween(*body_->Parent()).PunchScale({0.1f, -0.12f}, 0.3f);
    Sounds().Play("cannon_plug");
  });
}

void CannonBallPrefab::UpdateTargetZone() {
  targetZone = ZoneAbove();
  // The zone changes at once, but the rat is looked up only when this delay is over. CancelSteps
  // goes before EndShot, so that no step still works on the ball that EndShot destroys. A zone
  // without a rat closes the cannon just as a dead rat does.
  After(0.01f, [this] {
    const std::vector<RatData>& rats = gsc_->GetGameManager().hudData.rats;
    const auto rat = std::ranges::find(rats, targetZone, &RatData::zone);
    CancelSteps();
    EndShot();
    ReturnToRest();
    if (rat != rats.end() && rat->health >= 1) {
      Open();
    } else {
      CloseAtOnce();
    }
  });
}

void CannonBallPrefab::Open() {
  canCollect = true;
  isLocked = checkMarkActive_ = false;
  plug_->GetNode().SetActive(false);
  // ShowCheckMark leaves the counts alone, so a cannon plugged while full would otherwise open
  // full. A part-filled one keeps its drops, and the next line restores the level that
  // ReturnToRest had set to 0.
  if (collectedCount == targetCount) Empty();
  if (visibleCollectedCount > 0) SetFill(static_cast<float>(visibleCollectedCount) / targetCount);
}

// Shows the plug without its fall. The counts are dropped, so a later Open starts from an empty
// ball.
void CannonBallPrefab::CloseAtOnce() {
  canCollect = false;
  isLocked = checkMarkActive_ = true;
  plug_->GetNode().SetActive(true);
  Empty();
}

}  // namespace mv::BasicMatch3
