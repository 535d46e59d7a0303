/*
 * A handle's setters write straight into the tween's state and return a copy of the handle, so
 * that calls can be chained; on a handle without a state they do nothing. A sequence is itself
 * such a state, with a duration that grows as parts are added and a mark for where the last
 * appended thing began. Adding a part moves its ownership from the runner to the sequence, which
 * is why its settings have to be complete by then.
 */
#include "engine/tween/tween.h"

#include "engine/engine.h"
#include "engine/tween/path_track.h"
#include "engine/tween/tween_runner.h"

namespace mv {
namespace {

PathTrack& PathOf(TweenState& tween) {
  // The cast also gives null for a tween without a track, such as a delayed call, so that throws
  // too.
  auto* path = dynamic_cast<PathTrack*>(tween.track.get());
  if (!path) throw std::logic_error("the tween follows no path");
  return *path;
}

}  // namespace

TweenHandle::TweenHandle(TweenState& state) : state_(state) {}

TweenHandle TweenHandle::Delay(float seconds) const {
  // `fmax` turns a negative delay into 0, and a NaN as well, which `std::max` might let through.
  if (state_) state_->delay = ToMoments(std::fmax(seconds, 0.0f));
  return *this;
}

TweenHandle TweenHandle::Ease(mv::Ease ease, float overshoot) const {
  if (!state_) return *this;
  state_->ease = ease;
  state_->overshoot = overshoot;
  // A curve from an earlier call is dropped, so the ease named last is not left beside it.
  state_->curve.reset();
  return *this;
}

TweenHandle TweenHandle::Ease(const Curve& curve) const {
  if (state_) state_->curve = curve;
  return *this;
}

TweenHandle TweenHandle::Loops(int count, LoopType type) const {
  if (!state_) return *this;
  // Any negative count means forever, and 0 still makes one pass.
  state_->loops = count < 0 ? kForever : std::max(count, 1);
  state_->loopType = type;
  return *this;
}

TweenHandle TweenHandle::Relative() const {
  if (state_) state_->relative = true;
  return *this;
}

TweenHandle TweenHandle::SpeedBased() const {
  if (state_) state_->speedBased = true;
  return *this;
}

TweenHandle TweenHandle::From() const {
  // The relative flag is used up here, so `Relative` has to be called before `From` for the swap
  // to see it.
  if (state_ && state_->track) state_->track->SwapEnds(std::exchange(state_->relative, false));
  return *this;
}

TweenHandle TweenHandle::RealTime() const {
  // The two clocks read differently, so the start moment is exchanged for the one noted on the
  // real clock at creation. A second call changes nothing.
  if (state_ && !std::exchange(state_->realTime, true)) state_->origin = state_->realOrigin;
  return *this;
}

TweenHandle TweenHandle::Id(TweenId id) const {
  if (state_) state_->id = std::move(id);
  return *this;
}

TweenHandle TweenHandle::OnStart(Callback callback) const {
  if (state_) state_->onStart = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::OnUpdate(Callback callback) const {
  if (state_) state_->onUpdate = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::OnStepComplete(Callback callback) const {
  if (state_) state_->onStepComplete = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::OnComplete(Callback callback) const {
  if (state_) state_->onComplete = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::FaceAlongPath(float lookAhead, Vec2 forward) const {
  if (state_) PathOf(*state_).facing = {lookAhead, forward};
  return *this;
}

TweenHandle TweenHandle::OnWaypoint(std::function<void(int)> callback) const {
  if (state_) PathOf(*state_).onWaypoint = std::move(callback);
  return *this;
}

bool TweenHandle::IsActive() const { return state_ && state_->IsLive(); }

float TweenHandle::Duration() const {
  return state_ ? ToSeconds(state_->TotalLength() - state_->delay) : 0;
}

void TweenHandle::Kill() const {
  if (state_) state_->Kill();
}

void TweenHandle::Complete() const {
  if (state_) state_->Complete();
}

TweenSequence TweenSequence::Append(TweenHandle tween) const {
  // The empty interval moves the mark to the present end, and `Join` then inserts there. With 2
  // seconds so far, appending 1 second puts it at 2 and makes the duration 3; joining 0.5 seconds
  // next also lands at 2 and leaves it at 3.
  return AppendInterval(0).Join(tween);
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  if (!state_) return *this;
  // The mark is the interval's start, so a tween joined next runs alongside the wait and not after
  // it.
  state_->lastAppendedAt = state_->duration;
  state_->duration += ToMoments(std::fmax(seconds, 0.0f));
  return *this;
}

TweenSequence TweenSequence::AppendCallback(Callback callback) const {
  // Without a sequence no call is made at all; otherwise it would be left in the runner and fire
  // by itself.
  return state_ ? Append(MakeDelayedCall(state_->owner, 0, std::move(callback))) : *this;
}

TweenSequence TweenSequence::Join(TweenHandle tween) const {
  return state_ ? Insert(ToSeconds(state_->lastAppendedAt), tween) : *this;
}

TweenSequence TweenSequence::Insert(float atSeconds, TweenHandle tween) const {
  if (!state_ || !tween.state_) return *this;
  TweenState& part = *tween.state_;
  if (part.speedBased || part.loops == kForever) {
    throw std::logic_error("a part of a sequence needs a known length");
  }
  const Moment at = ToMoments(std::fmax(atSeconds, 0.0f));
  // The length is read once, here. A part that ends before the others does not shorten the
  // sequence.
  state_->duration = std::max(state_->duration, at + part.TotalLength());
  state_->parts.push_back({at, TheEngine().tweens->Release(part)});
  return *this;
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, Callback callback) const {
  return state_ ? Insert(atSeconds, MakeDelayedCall(state_->owner, 0, std::move(callback))) : *this;
}

TweenHandle MakeDelayedCall(Handle owner, float seconds, Callback callback) {
  // The owner stands in as the target. `KillTweensOf` skips tweens without a track, so killing the
  // owner's tweens spares its calls.
  TweenState& call = TheEngine().tweens->Create(owner, owner, seconds);
  call.call = std::move(callback);
  return TweenHandle(call);
}

TweenSequence MakeSequence(Handle owner) {
  return TweenSequence(TheEngine().tweens->Create(owner, owner, 0));
}

}  // namespace mv
