// The clock that skeletons and animators share: which clip plays, how far it is, and what follows.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace mv {

struct Clip;

enum class Loop { No, Yes };

/// One playing of a clip.
struct Playback {
  /// Calls back when the clip reaches its end, a looping one at the end of every round. Nothing is
  /// called for a clip that was replaced or cleared, nor once its owner is gone.
  void OnComplete(const Referable& callbackOwner, std::function<void()> callback);
  /// Of one round, in seconds.
  float Length() const;
  /// Where in the clip it stands, in seconds.
  float Position() const;

  const Clip* clip = nullptr;
  Loop loop = Loop::No;
  Moment end = 0;
  Moment elapsed = 0;
  bool finished = false;
  Handle owner;
  std::function<void()> completed;
};

class Playhead {
 public:
  /// Replaces the present clip and all that are queued. A null clip ends in the next tick.
  Playback& Set(const Clip* clip, Loop loop);
  /// Follows the last queued clip, when that ends or completes a round.
  Playback& Queue(const Clip* clip, Loop loop);
  void Clear();

  /// Null before the first clip. A finished clip stays current.
  const Playback* Current() const { return playbacks_.empty() ? nullptr : &playbacks_.front(); }
  std::string_view CurrentName() const;
  /// What the current clip took over from, as it stood then. Its `clip` may be null.
  const Playback& Previous() const { return previous_; }
  bool HasQueue() const { return playbacks_.size() > 1; }
  /// The game time that the current clip has played for, over all its rounds.
  Moment Age() const { return age_; }

  void Advance(float seconds);

 private:
  void Retire();
  void CompleteRound();

  std::vector<Playback> playbacks_;
  Playback previous_;
  Moment age_ = 0;
};

}  // namespace mv
