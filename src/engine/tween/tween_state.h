// The inside of a tween: its timing, and the track that turns progress into a value.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace mv {

class Track {
 public:
  virtual ~Track() = default;
  /// Reads the start value, and gives the length of the way.
  virtual float Begin(bool relative) = 0;
  /// `progress` is eased, and goes past 1 in the later passes of an incremental loop.
  virtual void Apply(float progress) = 0;
  virtual void SwapEnds(bool /*relative*/) {
    throw std::logic_error("this kind of tween cannot run from its given value");
  }
};

/// A tween moves by poses, which only set values, and by steps, which may call back: its start and
/// the end of each pass. A sequence has parts in place of a track; a delayed call has neither.
class TweenState : public Referable {
 public:
  static constexpr Moment kNever = std::numeric_limits<Moment>::max();

  bool IsLive() const { return !ended_ && owner.IsAlive() && target.IsAlive(); }
  Moment TotalLength() const { return delay + duration * std::max(loops, 1); }

  Moment NextStep() const;
  void Step();
  void Pose(Moment now);
  void ReportUpdate();
  void Kill();
  void Complete();

  Handle owner;
  Handle target;
  TweenId id;
  std::unique_ptr<Track> track;

  /// When the delay begins, on the tween's own clock.
  Moment origin = 0;
  /// The real clock's reading at its creation, in case it is switched to that clock.
  Moment realOrigin = 0;
  std::int64_t bornInTick = 0;
  bool bornInCallback = false;
  bool realTime = false;

  Moment delay = 0;
  Moment duration = 0;
  /// The duration as it was given, which a speed-based tween reads as its speed.
  float givenSeconds = 0;
  bool speedBased = false;
  bool relative = false;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  std::optional<Curve> curve;

  /// A delayed call's own, made at the end of every pass.
  Callback call;
  Callback onStart, onUpdate, onStepComplete, onComplete;

  struct Part {
    Moment at;
    std::unique_ptr<TweenState> tween;
  };
  std::vector<Part> parts;
  Moment lastAppendedAt = 0;

 private:
  Moment PassStart() const { return origin + delay + duration * pass_; }
  bool RunsBackwards(int pass) const { return loopType == LoopType::Yoyo && pass % 2 == 1; }
  TweenState* NextPart() const;
  void Start();
  void StartParts();
  void EndPass();
  void Show(int pass, Moment intoPass);
  void Seek(Moment sinceOrigin);
  void Call(const Callback& callback) const;

  int pass_ = 0;
  bool hasBegun_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool killed_ = false;
};

}  // namespace mv
