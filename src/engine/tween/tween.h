// Tweens: values that change over time, delayed calls, and sequences of both.
//
//   Tween(*body).MoveLocalY(kBurrowDepth, kDuckSeconds).Ease(Ease::InBack);
//   After(kDuckSeconds, [this] { dust->Play(); });
//
// They are made through the `Object` that owns them and end silently when it, or their target, is
// destroyed. They run on the game clock with `Ease::OutQuad` unless told otherwise, inactive nodes
// included. The promises that the game's rules lean on:
//
// - Steps that are due at the same moment run in the order they were created.
// - A tween made by another's callback counts from that callback's moment, so a chain of steps
//   keeps its timing at any time scale. One that takes no time at all waits for the next tick.
// - A tween reads its start value after its delay. Of two on one property, the later one wins.
// - Triggers see every pose before any callback of that moment runs.
// - Killing never completes a tween, and may be done from inside a callback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/draw_revision.h"
#include "engine/tween/ease.h"

namespace mv {

class Node;
class Track;
class TweenState;

using Callback = std::function<void()>;

/// A tag to kill tweens by: a number, a word, or a word joined to an instance id.
class TweenId {
 public:
  TweenId() = default;
  TweenId(int number) : TweenId({}, number) {}
  TweenId(const char* word) : TweenId(word, 0) {}
  TweenId(const std::string& word) : TweenId(word, 0) {}
  TweenId(std::string_view word, int number) : word_(word), number_(number), isSet_(true) {}

  bool IsSet() const { return isSet_; }
  bool operator==(const TweenId&) const = default;

 private:
  std::string word_;
  int number_ = 0;
  bool isSet_ = false;
};

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// Sets up a tween that was just made, and may be kept to kill it later. Once the tween has ended,
/// the handle does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenState& state);

  TweenHandle Delay(float seconds) const;
  TweenHandle Ease(mv::Ease ease, float overshoot = kDefaultOvershoot) const;
  /// A curve that ends at 0 leaves the value where it started.
  TweenHandle Ease(const Curve& curve) const;
  /// `count` counts passes, so a yoyo there and back is 2. The delay is not repeated.
  TweenHandle Loops(int count, LoopType type = LoopType::Restart) const;
  /// The given value is an offset from the start value.
  TweenHandle Relative() const;
  /// The given duration is a speed, in units a second.
  TweenHandle SpeedBased() const;
  /// Jumps to the given value now, and runs from there to the present one.
  TweenHandle From() const;
  /// Ignores the time scale.
  TweenHandle RealTime() const;
  TweenHandle Id(TweenId id) const;

  TweenHandle OnStart(Callback callback) const;
  /// After each tick's change of the value, and after the last.
  TweenHandle OnUpdate(Callback callback) const;
  /// After every pass of a loop, the last included.
  TweenHandle OnStepComplete(Callback callback) const;
  TweenHandle OnComplete(Callback callback) const;

  /// Paths only: turns the node so that its local `forward` axis points at the place `lookAhead`
  /// (a fraction of the path) further on.
  TweenHandle FaceAlongPath(float lookAhead, Vec2 forward = {0, 1}) const;
  /// Paths only: called with 0 at the start, and with 1, 2, ... as each waypoint is reached.
  TweenHandle OnWaypoint(std::function<void(int)> callback) const;

  /// True until it has completed or been killed.
  bool IsActive() const;
  /// Seconds of all passes, without the delay. A speed-based tween knows this once it has started.
  float Duration() const;
  void Kill() const;
  /// Jumps to the end now, running the callbacks that were still to come.
  void Complete() const;

 protected:
  friend class TweenSequence;
  Ref<TweenState> state_;
};

/// Tweens and calls on one timeline. Its parts belong to it: they loop and die with it, and no kill
/// by id or by target reaches them. Set a part up before adding it; its own delay counts from its
/// place.
class TweenSequence : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  /// After everything added so far.
  TweenSequence Append(TweenHandle tween) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(Callback callback) const;
  /// Alongside the last thing appended.
  TweenSequence Join(TweenHandle tween) const;
  TweenSequence Insert(float atSeconds, TweenHandle tween) const;
  TweenSequence InsertCallback(float atSeconds, Callback callback) const;
};

enum class PathType { Linear, CatmullRom };

/// What `Object::Tween(node)` offers. `Move` is in world space, `MoveLocal` in the parent's.
class NodeTweener {
 public:
  NodeTweener(Handle owner, Node& node) : owner_(owner), node_(node) {}

  TweenHandle Move(Vec2 to, float seconds) const;
  TweenHandle MoveX(float to, float seconds) const;
  TweenHandle MoveY(float to, float seconds) const;
  TweenHandle MoveLocal(Vec2 to, float seconds) const;
  TweenHandle MoveLocalX(float to, float seconds) const;
  TweenHandle MoveLocalY(float to, float seconds) const;

  TweenHandle Scale(Vec2 to, float seconds) const;
  TweenHandle Scale(float to, float seconds) const { return Scale(Vec2(to), seconds); }
  TweenHandle ScaleX(float to, float seconds) const;
  TweenHandle ScaleY(float to, float seconds) const;

  /// These two take the shorter way round.
  TweenHandle Rotate(float toDegrees, float seconds) const;
  TweenHandle RotateLocal(float toDegrees, float seconds) const;
  /// Any number of turns, from wherever it stands.
  TweenHandle Spin(float byDegrees, float seconds) const;

  /// Swings out by `punch` and settles back. `vibrato` is swings a second (two at least in all);
  /// `elasticity`, from 0 to 1, is how far it swings to the other side.
  TweenHandle PunchPosition(Vec2 punch, float seconds, int vibrato = 10,
                            float elasticity = 1) const;
  TweenHandle PunchScale(Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1) const;
  TweenHandle PunchRotation(float punch, float seconds, int vibrato = 10,
                            float elasticity = 1) const;

  /// Jolts to and fro, `vibrato` times a second, each jolt up to `randomness` degrees off the
  /// reverse of the last, and ends where it began.
  TweenHandle ShakePosition(Vec2 strength, float seconds, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true) const;
  TweenHandle ShakeScale(Vec2 strength, float seconds, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true) const;
  TweenHandle ShakeRotation(float strength, float seconds, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true) const;

  /// Travels to `to` in `jumps` arcs that rise `height` above the straight line.
  TweenHandle Jump(Vec2 to, float height, int jumps, float seconds) const;
  TweenHandle JumpLocal(Vec2 to, float height, int jumps, float seconds) const;

  /// From where the node stands through the waypoints, at an even pace before easing. A first
  /// waypoint at the node's own position is the start.
  TweenHandle Path(std::vector<Vec2> waypoints, float seconds,
                   PathType type = PathType::CatmullRom) const;
  TweenHandle PathLocal(std::vector<Vec2> waypoints, float seconds,
                        PathType type = PathType::CatmullRom) const;

 private:
  TweenHandle Start(float seconds, std::unique_ptr<Track> track) const;
  TweenHandle StartLinear(float seconds, std::unique_ptr<Track> track) const;

  Handle owner_;
  Node& node_;
};

/// What `Object::Tween` offers for anything with a `color`.
class ColorTweener {
 public:
  ColorTweener(Handle owner, Handle target, Drawn<mv::Color>& color)
      : owner_(owner), target_(target), color_(color) {}

  TweenHandle Color(mv::Color to, float seconds) const;
  /// The alpha alone.
  TweenHandle Fade(float to, float seconds) const;

 private:
  Handle owner_;
  Handle target_;
  Drawn<mv::Color>& color_;
};

/// A tween of any `float`, `Vec2` or `Color` that can be read and written.
template <class Value>
TweenHandle MakeTween(Handle owner, Handle target, std::function<Value()> get,
                      std::function<void(Value)> set, Value to, float seconds);

TweenHandle MakeDelayedCall(Handle owner, float seconds, Callback callback);
TweenSequence MakeSequence(Handle owner);

void KillTweens(const TweenId& id);
/// Kills the tweens of this one node or component, not those of a node's components or children.
/// Delayed calls and sequences have no target.
void KillTweensOf(const Referable& target);
/// What is created afterwards lives, also within the same callback.
void KillAllTweens();
bool IsTweening(const TweenId& id);
bool IsTweening(const Referable& target);

}  // namespace mv
