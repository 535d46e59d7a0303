// The flights of collected drops.
#include "board_view/drop_view.h"
#include "engine/effects/ribbon.h"
#include "foundation/sorting_layers.h"
#include "obstacles/collectors/collector_controller.h"
#include "obstacles/collectors/collector_parts.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/moves/blasts.h"

namespace mv::BasicMatch3 {
namespace {

/// From a collector's icon to the point that drops aim at.
constexpr Vec2 kPosDefault{0.2f, 0.1f};
constexpr Sorting kFlightSorting{Layer::HUD, 2};

// A blasted drop 5 units away flies for 5 / 10 = 0.5 s, a merged one for 5 * 0.125 = 0.625 s.
constexpr float kBlastSpeed = 10;
constexpr float kMergeSecondsPerUnit = 0.125f;
constexpr float kMergeInterval = 0.07f;
constexpr float kMergeStartScale = 1.3f;
/// Of the icon's scale.
constexpr float kSwallowedScale = 0.3f;

constexpr float kSquashSeconds = 0.1f;
constexpr float kStretchSeconds = 0.05f;
constexpr float kSquashDepth = 0.23333f;

/// Few drops ever fly, so a view gets its trail on its first flight.
void ShowTrail(DropView& drop) {
  // Views are pooled, so the trail may be there from an earlier flight. The particles are added
  // along with it, and so keep the colour of that first flight.
  Node& node = *drop.dropTrailsOrangutan;
  if (!node.Get<Trail>()) {
    Trail& trail = node.Add<Trail>(0.16f, 0.7f);
    trail.material.Edit().kind = Material::Kind::Additive;
    trail.color = Color::Hex(0xffe9b0).WithAlpha(0.6f);
    node.Add<ParticleSystem>(OfColor("collectors/wake:", drop.dropType));
  }
  node.SetActive(true);
}

}  // namespace

// The crest lies one unit above the higher of the two points, and one unit in from it towards the
// other. For an aim of (5.2, 6.1), a drop at (2, 3) goes by (4.2, 7.1) and one at (2, 8) by (3,
// 9). Both end at (5, 6), since kPosDefault is taken off the aim again.
std::array<Vec2, 2> CollectorController::GenerateMovePath(Vec2 dropPos, Vec2 targetPos) {
  const float towardsTarget = dropPos.x > targetPos.x ? -1 : 1;
  const Vec2 crest = dropPos.y > targetPos.y ? dropPos + Vec2{towardsTarget, 1}
                                             : targetPos + Vec2{-towardsTarget, 1};
  return {crest, targetPos - kPosDefault};
}

void CollectorController::FlyQueues(const Launch& launch) {
  for (const Ref<Collector>& collector : collectors_) {
    if (collector && !collector->animationQueue.empty()) FlyQueue(*collector, launch);
  }
}

void CollectorController::FlyQueue(Collector& collector, const Launch& launch) {
  // Takes the queue out whole, so the collector can gather new copies while these fly. The queue
  // must not be empty, as front() is read below.
  const DropViews queue = std::exchange(collector.animationQueue, {});
  const Vec2 aim = collector.Target().Position() + kPosDefault;
  // All of one queue share a way, so that they arrive as a stream.
  Flight flight{GenerateMovePath(queue.front()->GetNode().Position(), aim), 0, 0,
                collector.Target().LocalScale()};

  for (int place = 0; const Ref<DropView>& drop : queue) {
    if (launch.lock) gsc.locks.IncreaseAnimationCounter(launch.lock, LockList::Popups);
    drop->sortGroup->sorting = kFlightSorting;
    drop->SetForCollecting(MaskInteraction::None);

    // The straight distance sets the time, though the path bends over the crest. It is measured
    // for each drop, so drops of one blast that share a path still differ in speed and arrival.
    const float distance = glm::distance(drop->GetNode().Position(), aim);
    TweenHandle last;
    if (launch.fromMerge) {
      // Merged drops leave one after the other: the third starts at 2 * 0.07 = 0.14 s. The launch
      // delay plays no part here.
      flight.start = kMergeInterval * place++;
      flight.seconds = distance * kMergeSecondsPerUnit;
      last = FlyFromMerge(*drop, flight);
    } else {
      if (launch.hops) Hop(drop->GetNode(), launch.delay);
      // The path waits for the hop: with a delay of 0.2 s it starts at 0.2 + 0.1 + 0.05 = 0.35 s.
      flight.start = launch.delay + (launch.hops ? kSquashSeconds + kStretchSeconds : 0);
      flight.seconds = distance / kBlastSpeed;
      last = FlyFromBlast(*drop, flight, launch.hops);
    }
    // Arrival hangs on the last tween, which can outlast the path. The round is noted at launch,
    // so that Receive can tell whether the collector was emptied in the meantime.
    last.OnComplete(
        [this, drop, home = Ref(collector), round = collector.Round(), lock = launch.lock] {
          gsc.blasts.SendToPool(drop.Get());
          home->Receive(round);
          if (lock) gsc.locks.DecreaseAnimationCounter(lock, LockList::Popups);
        });
  }
}

// Squashes and sinks, then stretches back up to the height it started from. Both halves end before
// FollowPath moves the node, so the two do not pull at its position together.
void CollectorController::Hop(Node& drop, float delay) const {
  const float restY = drop.LocalPosition().y;
  Tween(drop).Scale({1.2f, 0.75f}, kSquashSeconds).Delay(delay);
  Tween(drop).MoveLocalY(restY - kSquashDepth, kSquashSeconds).Delay(delay);
  Tween(drop).Scale({1, 1.2f}, kStretchSeconds).Delay(delay + kSquashSeconds);
  Tween(drop).MoveLocalY(restY, kStretchSeconds).Delay(delay + kSquashSeconds);
}

void CollectorController::FollowPath(DropView& drop, const Flight& flight, bool fromMerge) const {
  Tween(drop.GetNode())
      .Path({flight.waypoints.begin(), flight.waypoints.end()}, flight.seconds)
      .Delay(flight.start)
      .Ease(Ease::Linear)
      .OnStart([view = Ref(drop), fromMerge] {
        // Set at the start and not at launch, so that a merged copy stays unseen until its turn
        // comes.
        if (fromMerge) view->GetNode().SetLocalScale(kMergeStartScale);
        ShowTrail(*view);
      });
}

TweenHandle CollectorController::FlyFromBlast(DropView& drop, const Flight& flight,
                                              bool fades) const {
  FollowPath(drop, flight, /*fromMerge=*/false);
  // A drop that settles reaches the icon's scale just as the path ends: 0.95 + 0.05 = 1.
  if (!kind_.swallowsDrops) return Resize(drop, flight, flight.targetScale, 0.95f, 0.05f);
  if (fades) FadeNearEnd(drop, flight);
  // Shrinking runs from 0.9 to 1.1 of the path time, so the drop counts as landed a little after
  // it reaches the icon. On a 0.5 s path that is 0.05 s later.
  return Resize(drop, flight, flight.targetScale * kSwallowedScale, 0.9f, 0.2f);
}

TweenHandle CollectorController::FlyFromMerge(DropView& drop, const Flight& flight) const {
  FollowPath(drop, flight, /*fromMerge=*/true);
  if (!kind_.swallowsDrops) return Resize(drop, flight, flight.targetScale, 0, 1);
  // The copy starts at 1.3 and is back to normal size halfway along, at 0.2 + 0.3 = 0.5 of the
  // path. The shrink starts at 0.84, so the two do not overlap.
  Resize(drop, flight, Vec2(1), 0.2f, 0.3f);
  FadeNearEnd(drop, flight);
  return Resize(drop, flight, flight.targetScale * kSwallowedScale, 0.84f, 0.2f);
}

TweenHandle CollectorController::Resize(DropView& drop, const Flight& flight, Vec2 scale,
                                        float from, float share) const {
  return Tween(drop.GetNode())
      .Scale(scale, share * flight.seconds)
      .Delay(flight.start + from * flight.seconds);
}

void CollectorController::FadeNearEnd(DropView& drop, const Flight& flight) const {
  After(flight.start + 0.9f * flight.seconds,
        [view = Ref(drop), seconds = 0.2f * flight.seconds] { view->DoFade(seconds, 0); });
}

}  // namespace mv::BasicMatch3
