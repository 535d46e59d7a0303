/*
 * Plays one tween along its clock: NextStep gives the moment at which something is due, Pose
 * writes the values for a moment, and Step starts the tween or ends a pass and calls back. A
 * sequence hands poses and steps on to its parts, whose origins are set anew for each pass. In a
 * backward pass the parts take no steps, and Show places them through Seek.
 */
#include "engine/tween/tween_state.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/scene/draw_revision.h"

namespace mv {

Moment TweenState::NextStep() const {
  if (!IsLive()) return kNever;
  if (!started_) return origin + delay;
  const TweenState* part = NextPart();
  return part ? part->NextStep() : PassStart() + duration;
}

// The limit is one past the end of the pass, so a part due exactly at the end still steps before
// the pass closes: in a pass from 0 to 100, a part due at 100 is taken. On a tie the part listed
// first goes first.
TweenState* TweenState::NextPart() const {
  TweenState* next = nullptr;
  Moment earliest = PassStart() + duration + 1;
  for (const Part& part : parts) {
    if (const Moment due = part.tween->NextStep(); due < earliest) {
      earliest = due;
      next = part.tween.get();
    }
  }
  return next;
}

void TweenState::Step() {
  if (!started_) return Start();
  if (TweenState* part = NextPart()) return part->Step();
  EndPass();
}

void TweenState::Start() {
  started_ = true;
  // A part of a looping sequence keeps the start value of its first time.
  if (!std::exchange(hasBegun_, true) && track) {
    Guarded("A tween's start", [this] {
      const float length = track->Begin(relative);
      // Only Begin knows the distance: 300 units at 150 a second take 2 seconds.
      if (speedBased) duration = givenSeconds > 0 ? ToMoments(length / givenSeconds) : 0;
    });
  }
  // Endless passes of no length would all end at one moment, and NextStep would not move on.
  if (loops == kForever) duration = std::max(duration, kMomentsPerTick);
  StartParts();
  Call(onStart);
}

void TweenState::StartParts() {
  for (const Part& part : parts) {
    TweenState& tween = *part.tween;
    tween.origin = PassStart() + part.at;
    tween.pass_ = 0;
    tween.started_ = false;
    // An ended part reports kNever, so it makes no callbacks in a backward pass. Seek tests
    // killed_ instead, and can still place it.
    tween.ended_ = tween.killed_ || RunsBackwards(pass_);
  }
}

void TweenState::EndPass() {
  // An earlier step of this moment may have written the same value since the pose.
  if (parts.empty() || RunsBackwards(pass_)) Show(pass_, duration);
  if (loops == kForever || pass_ + 1 < loops) {
    ++pass_;
    if (!parts.empty()) Show(pass_, 0);
    StartParts();
    Call(call);
    return Call(onStepComplete);
  }
  // Call tests killed_ and not ended_, so these still run, until one of them kills the tween.
  ended_ = true;
  Call(onUpdate);
  Call(call);
  Call(onStepComplete);
  Call(onComplete);
}

void TweenState::Pose(Moment now) {
  if (!started_ || !IsLive()) return;
  if (parts.empty() || RunsBackwards(pass_)) {
    Show(pass_, std::clamp<Moment>(now - PassStart(), 0, duration));
  } else {
    for (const Part& part : parts) part.tween->Pose(now);
  }
}

// Where parts move the same thing, the rewind leaves the earliest start value standing, and parts
// under way then write over it in list order.
void TweenState::Show(int pass, Moment intoPass) {
  const Moment at = RunsBackwards(pass) ? duration - intoPass : intoPass;
  // Parts still to come go back to their start values first, the latest first.
  for (const Part& part : parts | std::views::reverse) {
    if (at <= part.at + part.tween->delay) part.tween->Seek(0);
  }
  for (const Part& part : parts) {
    if (at > part.at + part.tween->delay) part.tween->Seek(at - part.at);
  }
  if (!track) return;

  const float t = duration > 0 ? static_cast<float>(at) / duration : !RunsBackwards(pass);
  const float eased = curve ? curve->At(t) : Evaluate(ease, t, overshoot);
  // What a track moves is mostly what is drawn; the odd tween of something else costs a frame.
  DrawRevision::Bump();
  try {
    track->Apply(loopType == LoopType::Incremental ? eased + pass : eased);
  } catch (const std::exception& error) {
    LogError("A tween failed: {}", error.what());
    Kill();
  }
}

void TweenState::Seek(Moment sinceOrigin) {
  if (!hasBegun_ || killed_ || !target.IsAlive() || !owner.IsAlive()) return;
  const Moment played = std::clamp(sinceOrigin, delay, TotalLength()) - delay;
  // The end of a pass belongs to that pass: with a duration of 100, 100 played is 100 into pass 0,
  // and 101 is 1 into pass 1. A zero duration leaves nothing played, so it is not divided by.
  const int pass = played > 0 ? (played - 1) / duration : 0;
  Show(pass, played - pass * duration);
}

void TweenState::ReportUpdate() {
  if (!started_ || !IsLive()) return;
  for (const Part& part : parts) part.tween->ReportUpdate();
  Call(onUpdate);
}

void TweenState::Kill() {
  ended_ = killed_ = true;
  for (const Part& part : parts) part.tween->Kill();
}

void TweenState::Complete() {
  if (loops == kForever) return Kill();
  while (IsLive()) {
    Pose(NextStep());
    // The pose kills the tween if its track throws.
    if (IsLive()) Step();
  }
}

void TweenState::Call(const Callback& callback) const {
  if (callback && !killed_ && owner.IsAlive()) Guarded("A tween's callback", callback);
}

}  // namespace mv
