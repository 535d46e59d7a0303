/*
 * Runs a line of playbacks whose front is the current one. Advance adds time to it, and at its end
 * CompleteRound wraps a loop, holds the clip as finished or hands over to the next. Retire keeps
 * the one that leaves, so that its pose can still be read.
 */
#include "engine/anim/playhead.h"

#include "engine/anim/clip.h"
#include "engine/core/log.h"

namespace mv {

void Playback::OnComplete(const Referable& callbackOwner, std::function<void()> callback) {
  owner = callbackOwner.GetHandle();
  completed = std::move(callback);
}

float Playback::Length() const { return clip ? clip->length : 0; }

float Playback::Position() const { return finished ? Length() : ToSeconds(elapsed); }

Playback& Playhead::Set(const Clip* clip, Loop loop) {
  if (!playbacks_.empty()) Retire();
  playbacks_.clear();
  return Queue(clip, loop);
}

Playback& Playhead::Queue(const Clip* clip, Loop loop) {
  // A finished front has nothing waiting behind it, so the new clip starts at once.
  if (!playbacks_.empty() && playbacks_.front().finished) Retire();
  return playbacks_.emplace_back(
      Playback{.clip = clip, .loop = loop, .end = clip ? ToMoments(clip->length) : 0});
}

void Playhead::Clear() { *this = {}; }

std::string_view Playhead::CurrentName() const {
  return Current() && Current()->clip ? std::string_view(Current()->clip->name) : "";
}

void Playhead::Retire() {
  previous_ = std::move(playbacks_.front());
  playbacks_.erase(playbacks_.begin());
  age_ = 0;
}

void Playhead::Advance(float seconds) {
  if (playbacks_.empty() || seconds <= 0) return;
  const Moment step = seconds == kTickSeconds ? kMomentsPerTick : ToMoments(seconds);
  age_ += step;
  Playback& current = playbacks_.front();
  if (current.finished) return;
  current.elapsed += step;
  if (current.elapsed >= current.end) CompleteRound();
}

// The callback comes last, for it is likely to set the next clip.
void Playhead::CompleteRound() {
  Playback& current = playbacks_.front();
  // Copied, as Retire and the callback itself may destroy this playback.
  const Handle owner = current.owner;
  const std::function<void()> completed = current.completed;
  const Moment overshoot = current.elapsed - current.end;

  if (current.loop == Loop::Yes && current.end > 0 && !HasQueue()) {
    // With an end of 100, 230 wraps to 30, and the callback still runs once.
    current.elapsed = overshoot % current.end;
  } else {
    current.finished = true;
    if (HasQueue()) {
      Retire();
      // The time past the end counts for the next clip, so none is lost at the seam.
      age_ = playbacks_.front().elapsed = overshoot;
    }
  }
  if (completed && owner.IsAlive()) Guarded("A clip's completion", completed);
}

}  // namespace mv
