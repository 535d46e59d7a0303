// The kinds of tween there are for nodes, colours and plain values.

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/tween/path_track.h"
#include "engine/tween/tween_runner.h"

namespace mv {
namespace {

// Lets a track read and write a value without knowing what holds it.
template <class Value>
struct Property {
  std::function<Value()> get;
  std::function<void(Value)> set;
};

// The functions hold the node by plain reference, so they may run only while it exists.
// NodeTweener::Start makes the node the tween's target, and once that is gone Pose returns early
// and NextStep gives kNever.
Property<Vec2> PositionOf(Node& node) {
  return {[&node] { return node.Position(); }, [&node](Vec2 v) { node.SetPosition(v); }};
}
Property<Vec2> LocalPositionOf(Node& node) {
  return {[&node] { return node.LocalPosition(); }, [&node](Vec2 v) { node.SetLocalPosition(v); }};
}
Property<Vec2> ScaleOf(Node& node) {
  return {[&node] { return node.LocalScale(); }, [&node](Vec2 v) { node.SetLocalScale(v); }};
}
Property<float> RotationOf(Node& node) {
  return {[&node] { return node.Rotation(); }, [&node](float v) { node.SetRotation(v); }};
}
Property<float> LocalRotationOf(Node& node) {
  return {[&node] { return node.LocalRotation(); }, [&node](float v) { node.SetLocalRotation(v); }};
}

constexpr int kX = 0, kY = 1;

// Each write reads the pair afresh, so tweens of x and y can run on one node together: at (3, 7),
// writing 5 to x sets (5, 7), with whatever y has become by then.
Property<float> AxisOf(const Property<Vec2>& both, int axis) {
  return {[get = both.get, axis] { return get()[axis]; },
          [both, axis](float value) {
            Vec2 changed = both.get();
            changed[axis] = value;
            both.set(changed);
          }};
}

float Length(float value) { return std::abs(value); }
float Length(Vec2 value) { return glm::length(value); }
// Alpha counts as a fourth dimension, so a change of alpha alone still has a length for a
// speed-based tween to go by.
float Length(Color value) { return std::hypot(std::hypot(value.r, value.g, value.b), value.a); }

// Moves a value straight from from_ to to_. Begin or SwapEnds has to run before Apply, which reads
// from_ unchecked.
template <class Value>
class ValueTrack : public Track {
 public:
  ValueTrack(Property<Value> property, Value to) : property_(std::move(property)), to_(to) {}

  float Begin(bool relative) override {
    // Read when the tween starts and not when it is made, so changes during the delay count. After
    // SwapEnds the start is already known and stays.
    if (!from_) from_ = property_.get();
    if (relative) to_ = *from_ + to_;
    return Length(to_ - *from_);
  }
  void Apply(float progress) override { property_.set(At(progress)); }
  // Makes the given value the start and the present one the end: at 10 with 4 given, it runs from
  // 4 to 10, or from 14 to 10 if relative. The start is set at once, so the old value does not
  // stay up during a delay.
  void SwapEnds(bool relative) override {
    const Value present = property_.get();
    from_ = relative ? present + to_ : to_;
    to_ = present;
    property_.set(*from_);
  }

 protected:
  /// The end is hit exactly: the rules compare positions.
  Value At(float progress) const { return progress == 1 ? to_ : Lerp(*from_, to_, progress); }

  Property<Value> property_;
  std::optional<Value> from_;
  Value to_;
};

// Turns to an angle by the shorter way round, unless the turn is relative.
class ShortTurnTrack : public ValueTrack<float> {
 public:
  using ValueTrack::ValueTrack;

  float Begin(bool relative) override {
    ValueTrack::Begin(relative);
    // std::remainder brings the difference to within 180 either way. From 350 to 10 it is -340,
    // which becomes 20, so the turn runs from -10 to 10. The start is moved and not the end, so
    // the tween finishes on the very angle it was given.
    if (!relative) from_ = to_ - std::remainder(to_ - *from_, 360.0f);
    return Length(to_ - *from_);
  }
};

class JumpTrack : public ValueTrack<Vec2> {
 public:
  // Fewer than one jump counts as one; with 0 the arc would stay flat.
  JumpTrack(Property<Vec2> property, Vec2 to, float height, int jumps)
      : ValueTrack(std::move(property), to), height_(height), jumps_(std::max(jumps, 1)) {}

  void Apply(float progress) override {
    // The fraction starts again at 0 for each jump: with 2 jumps, progress 0.25 gives 0.5, where 4
    // * 0.5 * 0.5 reaches the full height. At progress 1 it is 0, so the last jump lands on the
    // end, and the clamp keeps anything beyond 1 on the ground too.
    const float arc = glm::fract(Clamp01(progress) * jumps_);
    property_.set(At(progress) + Vec2{0, 4 * height_ * arc * (1 - arc)});
  }

 private:
  float height_;
  int jumps_;
};

/// Swings through offsets from the start value, and back to it at the end.
template <class Value>
class SwingTrack : public Track {
 public:
  // The zeros added at both ends stand for the start value, so 3 offsets make 4 swings.
  SwingTrack(Property<Value> property, std::vector<Value> offsets, bool slowsDown)
      : property_(std::move(property)), offsets_(std::move(offsets)), slowsDown_(slowsDown) {
    offsets_.insert(offsets_.begin(), Value{});
    offsets_.push_back(Value{});
  }

  // The offsets count from the start value whether or not the tween is relative. The way ends
  // where it began, so its length is given as 0.
  float Begin(bool) override {
    rest_ = property_.get();
    return 0;
  }

  void Apply(float progress) override {
    const int swings = static_cast<int>(offsets_.size()) - 1;
    // Gives the progress at which a swing starts: evenly spaced, or with each swing longer than
    // the one before. Slowing down, 3 swings start at 0, 1/6 and 1/2, and so take 1/6, 1/3 and 1/2
    // of the time.
    const auto startOf = [&](int swing) {
      return slowsDown_ ? swing * (swing + 1.0f) / (swings * (swings + 1)) : 1.0f * swing / swings;
    };
    // The search stops at the last swing, so progress 1 gives a t of 1 there, and swing + 1 stays
    // inside offsets_.
    int swing = 0;
    while (swing + 1 < swings && startOf(swing + 1) <= progress) ++swing;
    const float t = (progress - startOf(swing)) / (startOf(swing + 1) - startOf(swing));
    property_.set(rest_ + Lerp(offsets_[swing], offsets_[swing + 1], Evaluate(Ease::OutQuad, t)));
  }

 private:
  Property<Value> property_;
  std::vector<Value> offsets_;
  bool slowsDown_;
  Value rest_{};
};

// vibrato is swings per second: 10 over 0.5 seconds makes 5. Punch and Shake make one offset fewer
// than the swings, so two swings are the least that move anything.
int SwingCount(float seconds, int vibrato) {
  return std::max(2, static_cast<int>(vibrato * seconds));
}

template <class Value>
std::unique_ptr<Track> To(Property<Value> property, Value to) {
  return std::make_unique<ValueTrack<Value>>(std::move(property), to);
}

template <class Value>
std::unique_ptr<Track> Punch(Property<Value> property, Value punch, int swings, float elasticity) {
  std::vector<Value> offsets;
  for (int i = 0; i + 1 < swings; ++i) {
    // The strength fades evenly, and every second offset points the other way, scaled by
    // elasticity. A punch of 10 with 4 swings and an elasticity of 0.5 gives 10, -3.75 and 5; the
    // fourth swing is the return.
    offsets.push_back(punch * (1 - 1.0f * i / swings) * (i % 2 ? -Clamp01(elasticity) : 1));
  }
  return std::make_unique<SwingTrack<Value>>(std::move(property), std::move(offsets), true);
}

// The offsets are drawn once, when the track is made, so a looping shake repeats them in each
// pass.
template <class Value>
std::unique_ptr<Track> Shake(Property<Value> property, Value strength, int swings, float randomness,
                             bool fadeOut) {
  // A shaking camera decides which tile a tap hits, so drawing must not change these numbers.
  Random random(Time().tick);
  std::vector<Value> offsets;
  float angle = random.Range(0.0f, 360.0f);
  for (int i = 0; i + 1 < swings; ++i) {
    const float fade = fadeOut ? 1 - 1.0f * i / swings : 1;
    // A single number has no direction, so it takes the x of one.
    if constexpr (std::same_as<Value, float>) {
      offsets.push_back(strength * fade * Direction(angle).x);
    } else {
      offsets.push_back(strength * fade * Direction(angle));
    }
    // About half a turn, so that each offset lies roughly opposite the last. With a randomness of
    // 0 the shake stays on one line.
    angle += 180 + random.Range(-randomness, randomness);
  }
  // A shake that fades out also slows down.
  return std::make_unique<SwingTrack<Value>>(std::move(property), std::move(offsets), fadeOut);
}

}  // namespace

template <class Value>
TweenHandle MakeTween(Handle owner, Handle target, std::function<Value()> get,
                      std::function<void(Value)> set, Value to, float seconds) {
  return TweenHandle(TheEngine().tweens->Create(owner, target, seconds,
                                                To<Value>({std::move(get), std::move(set)}, to)));
}

// The template's body is visible only here, so other files can link just the value types listed.
template TweenHandle MakeTween(Handle, Handle, std::function<float()>, std::function<void(float)>,
                               float, float);
template TweenHandle MakeTween(Handle, Handle, std::function<Vec2()>, std::function<void(Vec2)>,
                               Vec2, float);
template TweenHandle MakeTween(Handle, Handle, std::function<Color()>, std::function<void(Color)>,
                               Color, float);

// Inside the class this method hides the type of the same name, hence mv::Color.
TweenHandle ColorTweener::Color(mv::Color to, float seconds) const {
  return MakeTween<mv::Color>(
      owner_, target_, [&color = color_] { return color; },
      [&color = color_](mv::Color value) { color = value; }, to, seconds);
}

// Each write takes the present colour and replaces its alpha, so changes made to the other
// channels meanwhile are kept.
TweenHandle ColorTweener::Fade(float to, float seconds) const {
  return MakeTween<float>(
      owner_, target_, [&color = color_] { return color->a; },
      [&color = color_](float alpha) { color = color->WithAlpha(alpha); }, to, seconds);
}

// With the node as target, the tween stops being live when either the node or the owner is gone.
TweenHandle NodeTweener::Start(float seconds, std::unique_ptr<Track> track) const {
  return TweenHandle(
      TheEngine().tweens->Create(owner_, node_.GetHandle(), seconds, std::move(track)));
}

TweenHandle NodeTweener::Move(Vec2 to, float seconds) const {
  return Start(seconds, To(PositionOf(node_), to));
}
TweenHandle NodeTweener::MoveX(float to, float seconds) const {
  return Start(seconds, To(AxisOf(PositionOf(node_), kX), to));
}
TweenHandle NodeTweener::MoveY(float to, float seconds) const {
  return Start(seconds, To(AxisOf(PositionOf(node_), kY), to));
}
TweenHandle NodeTweener::MoveLocal(Vec2 to, float seconds) const {
  return Start(seconds, To(LocalPositionOf(node_), to));
}
TweenHandle NodeTweener::MoveLocalX(float to, float seconds) const {
  return Start(seconds, To(AxisOf(LocalPositionOf(node_), kX), to));
}
TweenHandle NodeTweener::MoveLocalY(float to, float seconds) const {
  return Start(seconds, To(AxisOf(LocalPositionOf(node_), kY), to));
}

TweenHandle NodeTweener::Scale(Vec2 to, float seconds) const {
  return Start(seconds, To(ScaleOf(node_), to));
}
TweenHandle NodeTweener::ScaleX(float to, float seconds) const {
  return Start(seconds, To(AxisOf(ScaleOf(node_), kX), to));
}
TweenHandle NodeTweener::ScaleY(float to, float seconds) const {
  return Start(seconds, To(AxisOf(ScaleOf(node_), kY), to));
}

// Takes the shorter way, so at most half a turn; Spin can go further.
TweenHandle NodeTweener::Rotate(float toDegrees, float seconds) const {
  return Start(seconds, std::make_unique<ShortTurnTrack>(RotationOf(node_), toDegrees));
}
TweenHandle NodeTweener::RotateLocal(float toDegrees, float seconds) const {
  return Start(seconds, std::make_unique<ShortTurnTrack>(LocalRotationOf(node_), toDegrees));
}
// A plain value track keeps the whole distance, so 720 makes two full turns. Being relative, it
// adds to the rotation found at the start.
TweenHandle NodeTweener::Spin(float byDegrees, float seconds) const {
  return Start(seconds, To(LocalRotationOf(node_), byDegrees)).Relative();
}

// Punches and shakes run on linear progress, because SwingTrack eases each swing itself.
TweenHandle NodeTweener::PunchPosition(Vec2 punch, float seconds, int vibrato,
                                       float elasticity) const {
  const int swings = SwingCount(seconds, vibrato);
  return StartLinear(seconds, Punch(LocalPositionOf(node_), punch, swings, elasticity));
}
TweenHandle NodeTweener::PunchScale(Vec2 punch, float seconds, int vibrato,
                                    float elasticity) const {
  const int swings = SwingCount(seconds, vibrato);
  return StartLinear(seconds, Punch(ScaleOf(node_), punch, swings, elasticity));
}
TweenHandle NodeTweener::PunchRotation(float punch, float seconds, int vibrato,
                                       float elasticity) const {
  const int swings = SwingCount(seconds, vibrato);
  return StartLinear(seconds, Punch(LocalRotationOf(node_), punch, swings, elasticity));
}

// Works on the local position, so the parent can move during the shake.
TweenHandle NodeTweener::ShakePosition(Vec2 strength, float seconds, int vibrato, float randomness,
                                       bool fadeOut) const {
  const int swings = SwingCount(seconds, vibrato);
  return StartLinear(seconds, Shake(LocalPositionOf(node_), strength, swings, randomness, fadeOut));
}
TweenHandle NodeTweener::ShakeScale(Vec2 strength, float seconds, int vibrato, float randomness,
                                    bool fadeOut) const {
  const int swings = SwingCount(seconds, vibrato);
  return StartLinear(seconds, Shake(ScaleOf(node_), strength, swings, randomness, fadeOut));
}
TweenHandle NodeTweener::ShakeRotation(float strength, float seconds, int vibrato, float randomness,
                                       bool fadeOut) const {
  const int swings = SwingCount(seconds, vibrato);
  return StartLinear(seconds, Shake(LocalRotationOf(node_), strength, swings, randomness, fadeOut));
}

// Linear progress gives each jump the same share of the time.
TweenHandle NodeTweener::Jump(Vec2 to, float height, int jumps, float seconds) const {
  return StartLinear(seconds, std::make_unique<JumpTrack>(PositionOf(node_), to, height, jumps));
}
TweenHandle NodeTweener::JumpLocal(Vec2 to, float height, int jumps, float seconds) const {
  return StartLinear(seconds,
                     std::make_unique<JumpTrack>(LocalPositionOf(node_), to, height, jumps));
}

// The last argument is all that sets this apart from PathLocal.
TweenHandle NodeTweener::Path(std::vector<Vec2> waypoints, float seconds, PathType type) const {
  return Start(seconds, std::make_unique<PathTrack>(node_, std::move(waypoints), type, false));
}
TweenHandle NodeTweener::PathLocal(std::vector<Vec2> waypoints, float seconds,
                                   PathType type) const {
  return Start(seconds, std::make_unique<PathTrack>(node_, std::move(waypoints), type, true));
}

// A tween starts out with OutQuad, which would bend the timing that these tracks work out for
// themselves.
TweenHandle NodeTweener::StartLinear(float seconds, std::unique_ptr<Track> track) const {
  return Start(seconds, std::move(track)).Ease(Ease::Linear);
}

}  // namespace mv
