// Owns the running tweens and plays each tick's stretch of time through, moment by moment.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_state.h"

namespace mv {

class TweenRunner {
 public:
  void Tick();

  TweenState& Create(Handle owner, Handle target, float seconds, std::unique_ptr<Track> track = {});
  /// Hands a tween over to the sequence that it becomes a part of.
  std::unique_ptr<TweenState> Release(TweenState& tween);

  /// Calls `visit` with each running tween that is not part of a sequence, oldest first.
  template <class Visitor>
  void ForEach(Visitor&& visit) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
      if (tweens_[i].IsLive()) visit(*tweens_[i].tween);
    }
  }

 private:
  struct Entry {
    std::unique_ptr<TweenState> tween;
    /// Its next step is no earlier than this. Most searches need look no further.
    Moment notBefore = 0;

    bool IsLive() const { return tween && tween->IsLive(); }
  };

  void Play(bool realTime, Moment& clock, Moment& playedUntil);
  TweenState* NextDue(bool realTime, Moment until);
  void PoseAll(bool realTime, Moment now);

  std::vector<Entry> tweens_;
  Moment gamePlayedUntil_ = 0;
  Moment realPlayedUntil_ = 0;
  bool isPlaying_ = false;
};

}  // namespace mv
