/*
 * Draws a tutorial step's gestures with four children made once: an arrow, a hand, the hand's
 * trail and the tap circles. Each gesture begins with Hide, which stops what is running and
 * switches the children off, then sets up and switches on just the parts it needs. The arrow bobs
 * on an endless tween, the double tap loops its skeleton animation, and the swipe calls itself
 * again at the end of its sequence.
 */
#include "hud/tutorial/tutorial_pointer.h"

#include "engine/anim/skeleton.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/ribbon.h"
#include "engine/ui/builders.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kArrowDistance = 130;
constexpr float kArrowPopSeconds = 0.28f;
constexpr float kArrowBob = 30;
constexpr float kArrowBobDelay = 0.3f;
constexpr float kArrowBobSeconds = 0.5f;

constexpr float kHandAngle = -45;
constexpr Vec2 kTapOffset{5, 10};

// One swipe, in seconds from its start.
constexpr float kHandAppearsAt = 0.1f;
constexpr float kSlideAt = 0.6f;
constexpr float kSlideSeconds = 0.7f;
constexpr float kFadeOutAt = 1.8f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kRepeatAt = 2.2f;

constexpr float kTrailSeconds = 0.4f;
constexpr float kTrailWidth = 0.6f;

}  // namespace

void TutorialPointer::OnCreate() {
  arrow_ = AddImage(*this, "Arrow", "tutorial/arrow").GetNode();
  handTrail_ = GetNode().AddChild("HandTrail");
  handTrail_->Add<Trail>(kTrailSeconds, kTrailWidth).followsTreeOrder = true;
  doubleTapCircles_ = GetNode().AddChild("DoubleTapCircles");
  doubleTapCircles_->Add<ParticleSystem>("tutorial/double_tap", Units::Pixels);
  handSkeleton_ = GetNode().AddChild("Hand").Add<Skeleton>("tutorial/hand", Units::Pixels);
  Hide();
}

void TutorialPointer::Hide() {
  // Without this, a repeat still to come would bring the hand back after it was hidden.
  swipe_.Kill();
  KillTweensOf(*arrow_);
  for (const auto& part : GetNode().Children()) part->SetActive(false);
}

void TutorialPointer::PointAt(Vec2 target, float degrees) {
  Hide();
  const Vec2 forward = Direction(degrees);
  // Pointing down, forward is (0, -1): the arrow rests 130 above the target and bobs 30 further
  // up. Pointing right, it rests 130 to the left and bobs 30 closer.
  const Vec2 rest = target - forward * kArrowDistance;
  // It bobs up from a button, and in towards a tile.
  const Vec2 bob = glm::abs(forward) * kArrowBob;
  arrow_->SetLocalPosition(rest);
  arrow_->SetLocalRotation(degrees);
  arrow_->SetLocalScale(0);
  arrow_->SetActive(true);
  Tween(*arrow_).Scale(1, kArrowPopSeconds).Ease(Ease::OutBack);
  Tween(*arrow_)
      .MoveLocal(rest + bob, kArrowBobSeconds)
      .Delay(kArrowBobDelay)
      .Loops(kForever, LoopType::Yoyo);
}

Node& TutorialPointer::ShowHand(Vec2 place, float handRotation) {
  Node& hand = handSkeleton_->GetNode();
  hand.SetLocalPosition(place);
  hand.SetLocalRotation(kHandAngle + handRotation);
  hand.SetLocalScale(1);
  hand.SetActive(true);
  // A swipe that was cut short may have left the hand faded out.
  handSkeleton_->color = kWhite;
  handSkeleton_->Clear();
  return hand;
}

void TutorialPointer::Swipe(Vec2 from, Vec2 to, float handRotation) {
  Hide();
  Node& hand = ShowHand(from, handRotation);
  hand.SetLocalScale(0);
  // Size and alpha undo what ShowHand has just set, so the hand stays unseen until the callback at
  // 0.1 s starts its animation.
  handSkeleton_->color.Edit().a = 0;
  handTrail_->SetLocalPosition(from);
  handTrail_->SetActive(true);

  swipe_ = Sequence();
  swipe_.Insert(0, Tween(*handSkeleton_).Fade(1, kFadeSeconds));
  swipe_.InsertCallback(kHandAppearsAt, [this] {
    handSkeleton_->Play("SwipeHand");
    handSkeleton_->GetNode().SetLocalScale(1);
  });
  // The trail is the hand's sibling, not its child, so it needs the same move of its own, from 0.6
  // s to 1.3 s.
  for (Node* mover : {&hand, handTrail_.Get()}) {
    swipe_.Insert(kSlideAt, Tween(*mover).MoveLocal(to, kSlideSeconds).Ease(Ease::OutSine));
  }
  swipe_.Insert(kFadeOutAt, Tween(*handSkeleton_).Fade(0, kFadeSeconds));
  // The arguments are copied, because this runs long after the call has returned.
  swipe_.InsertCallback(kRepeatAt, [=, this] { Swipe(from, to, handRotation); });
}

void TutorialPointer::DoubleTap(Vec2 target) {
  Hide();
  ShowHand(target + kTapOffset, 0);
  handSkeleton_->Play("DoubleTap", Loop::Yes);
  doubleTapCircles_->SetLocalPosition(target);
  doubleTapCircles_->SetActive(true);
}

}  // namespace mv::BasicMatch3
