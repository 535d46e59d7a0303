/*
 * Works out afresh, on each draw, which particles of a layer are alive and where they are; nothing
 * is kept between frames. PaintLayer builds a LayerPainter, which narrows the births to a window
 * of time since the layer began, then walks bursts, stream and wake and names each birth by an id.
 * Paint seeds a Random from that id and takes path, picture, scale, turn and color from it. A
 * birth must therefore keep its id, and its draws their order, from frame to frame.
 */
#include "engine/effects/layer_painter.h"

#include "engine/core/random.h"
#include "engine/effects/effect.h"
#include "engine/effects/pose_history.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"

namespace mv {
namespace {

/// A node that jumps far must not fill a frame with its wake.
constexpr std::int64_t kMaxWakeParticles = 400;

struct Birth {
  /// Tells the particle from all others of its layer.
  std::uint64_t id;
  float age;
  /// Its place among those that are born with it, from 0 up to 1.
  float share;
};

float Between(Random& random, Spread spread) { return random.Range(spread.low, spread.high); }

/// One particle's way through the layer's space, in pixels.
class Flight {
 public:
  // Makes all the random choices of the path here, so that At depends on the age alone and can be
  // asked about a later moment too.
  Flight(const EffectLayer& layer, Random& random, float share)
      : layer_(layer), life_(Between(random, layer.life)) {
    // With even, a burst of four over 0 to 360 degrees heads for 0, 90, 180 and 270.
    const float turn = layer.even ? share : random.Value();
    heading_ = Lerp(layer.angle.low, layer.angle.high, turn);
    const Vec2 outward = Direction(heading_);
    // The square root fills the disc evenly: half the radius holds a quarter of the area, and
    // sqrt(0.25) is 0.5.
    const float radius = Between(random, layer.ring) + layer.circle * std::sqrt(random.Value());
    start_ = outward * radius + layer.box * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
    velocity_ = outward * Between(random, layer.speed);
    orbit_ = Between(random, layer.orbit);
    wanderPhase_ = {random.Range(0.f, 2 * kPi), random.Range(0.f, 2 * kPi)};
    wanderPace_ = {random.Range(0.9f, 2.1f), random.Range(0.9f, 2.1f)};
  }

  float Life() const { return life_; }
  float Heading() const { return heading_; }

  /// `down` is the screen's, in the layer's space.
  Vec2 At(float age, Vec2 down) const {
    const float drag = layer_.drag;
    // The integral of a speed that decays as exp(-drag * age), so no stepping is needed. With a
    // drag of 2, the first second covers 0.43 of the undamped way. Zero drag needs its own case,
    // as it would divide by zero.
    const float coasted = drag > 0 ? -std::expm1(-drag * age) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;

    Vec2 point = start_ + velocity_ * coasted;
    // A pull of 1 leaves three quarters of the way out at half the life, and none at its end.
    point *= 1 - layer_.pull * (age / life_) * (age / life_);
    if (orbit_ != 0) point = Affine::From({0, 0}, orbit_ * age).Vector(point);
    if (layer_.wander != 0) {
      const Vec2 phase = wanderPhase_ + wanderPace_ * age;
      // Taking off the sines of the starting phase makes the wandering begin at zero, so it does
      // not shift the birthplace.
      point += layer_.wander * Vec2{std::sin(phase.x) - std::sin(wanderPhase_.x),
                                    std::sin(phase.y) - std::sin(wanderPhase_.y)};
    }
    return layer_.at + point + down * (layer_.gravity * fallen);
  }

 private:
  const EffectLayer& layer_;
  float life_;
  float heading_;
  Vec2 start_;
  Vec2 velocity_;
  float orbit_;
  Vec2 wanderPhase_;
  Vec2 wanderPace_;
};

class LayerPainter {
 public:
  LayerPainter(const EffectStage& stage, const Emission& emission, const EffectLayer& layer,
               std::uint64_t seed)
      : stage_(stage), layer_(layer), seed_(seed) {
    const float headStart = layer.prewarm ? layer.LongestLife() : 0;
    zero_ = emission.start + ToMoments(layer.delay - headStart);
    // Births before this have outlived even the longest life. During the delay latest_ is
    // negative, so the window is empty and nothing is painted.
    earliest_ = std::max<Moment>(0, stage.now - zero_ - ToMoments(layer.LongestLife()));
    latest_ = std::min(stage.now, emission.stop.value_or(stage.now)) - zero_;
  }

  void PaintAll() const {
    if (latest_ < earliest_) return;
    PaintBursts();
    // A birth exactly at the duration is left out: at a rate of 10 for 1 second, the last one
    // comes at 0.9.
    const Moment end = layer_.loop ? latest_ : std::min(latest_, ToMoments(layer_.duration) - 1);
    if (layer_.rate > 0) PaintStream(end);
    if (layer_.spacing > 0 && !stage_.history.Samples().empty()) PaintWake(end);
  }

 private:
  float AgeOf(Moment born) const { return ToSeconds(stage_.now - zero_ - born); }

  /// For particles that come one by one: each falls into the widest gap that is left.
  static float GoldenShare(std::int64_t index) {
    return static_cast<float>(std::fmod(static_cast<double>(index) * 0.6180339887, 1));
  }

  void PaintBursts() const {
    const Moment period = std::max<Moment>(1, ToMoments(layer_.duration));
    std::uint64_t burstId = 0;
    for (const Burst& burst : layer_.bursts) {
      // Counting from 1 keeps the top byte of a burst's id above zero, apart from the stream's
      // ids, which count up from 0.
      ++burstId;
      const Moment first = ToMoments(burst.time);
      const std::int64_t lastRound = layer_.loop ? latest_ / period : 0;
      // Rounding down may begin a round too early, which the check below skips: with a period of
      // 1, a burst at 0.2 and earliest_ at 1.5, round 1 was born at 1.2.
      for (auto round = std::max<Moment>(0, earliest_ - first) / period; round <= lastRound;
           ++round) {
        const Moment born = first + round * period;
        if (born < earliest_ || born > latest_) continue;
        for (int i = 0; i < burst.count; ++i) {
          Paint(
              {burstId << 56 | round << 16 | i, AgeOf(born), static_cast<float>(i) / burst.count});
        }
      }
    }
  }

  void PaintStream(Moment end) const {
    const Moment gap = std::max<Moment>(1, ToMoments(1 / layer_.rate));
    // Births are multiples of the gap since the layer began, not since the window did, so a
    // particle keeps its index as the window moves on.
    for (std::int64_t i = earliest_ / gap; i * gap <= end; ++i) {
      Paint({static_cast<std::uint64_t>(i), AgeOf(i * gap), GoldenShare(i)});
    }
  }

  void PaintWake(Moment end) const {
    const PoseHistory& history = stage_.history;
    const float gap = layer_.spacing * layer_.scale / kPixelsPerUnit;
    const auto countAt = [&](Moment time) {
      return static_cast<std::int64_t>(history.AtTime(zero_ + time).distance / gap);
    };
    const std::int64_t last = countAt(end);
    // Skips the gaps that were passed before the window: with a gap of 0.5, distances of 1.2 and
    // 2.6 count 2 and 5, which leaves particles 3, 4 and 5. The limit keeps the newest.
    for (auto i = std::max(countAt(earliest_), last - kMaxWakeParticles) + 1; i <= last; ++i) {
      const Moment born = history.AtDistance(static_cast<float>(i) * gap).time - zero_;
      Paint({~static_cast<std::uint64_t>(i), AgeOf(born), GoldenShare(i)});
    }
  }

  /// From the layer's pixels to the world.
  Affine SpaceOf(const Birth& birth) const {
    // A particle that stays behind keeps the pose its node had at its birth; the others move with
    // the node.
    const bool staysBehind = layer_.world && !stage_.history.Samples().empty();
    const Affine node = staysBehind ? stage_.history.AtTime(stage_.now - ToMoments(birth.age)).pose
                                    : stage_.toWorld;
    return node * Affine::From({0, 0}, 0, Vec2(stage_.unitsPerPixel * layer_.scale));
  }

  void Paint(const Birth& birth) const {
    Random random(Random(seed_ ^ birth.id).Next());
    const Flight flight(layer_, random, birth.share);
    const float progress = birth.age / flight.Life();
    const Affine space = SpaceOf(birth);
    // The window allows for the longest life, so a particle with a shorter one ends here.
    if (progress >= 1 || !space.IsInvertible()) return;

    // Gravity follows the world's down even on a turned node. Unit length keeps its strength in
    // the layer's pixels.
    const Vec2 down = glm::normalize(space.Inverse().Vector({0, -1}));
    const Vec2 position = flight.At(birth.age, down);
    const Picture& picture = PickPicture(random, progress);
    Vec2 scale = ScaleOf(picture, random, birth.age, progress);
    float rotation = Between(random, layer_.rotation);
    rotation += Between(random, layer_.spin) * birth.age;
    if (layer_.align) {
      // Measured along the path itself, so that pull, orbit, wander and gravity turn the particle
      // too.
      const Vec2 velocity = (flight.At(birth.age + kTickSeconds, down) - position) / kTickSeconds;
      const float speed = glm::length(velocity);
      rotation += speed > 0.01f ? AngleOf(velocity) : flight.Heading();
      // The division turns pixels into scale: a stretch of 0.1 at a speed of 200 adds 20 pixels.
      scale.x += layer_.stretch * speed / picture.size.x;
    }

    stage_.painter.Draw(picture, stage_.fromWorld * space * Affine::From(position, rotation, scale),
                        ColorOf(random, birth.age, progress),
                        {layer_.additive ? Material::Kind::Additive : Material::Kind::Normal});
  }

  const Picture& PickPicture(Random& random, float progress) const {
    // With four pictures, a share of 0.6 shows index 2.
    const float share = layer_.flipbook ? progress : random.Value();
    const std::size_t count = layer_.pictures.size();
    return *layer_.pictures[std::min(count - 1, static_cast<std::size_t>(share * count))];
  }

  Vec2 ScaleOf(const Picture& picture, Random& random, float age, float progress) const {
    const float width = layer_.size ? Between(random, *layer_.size) / picture.size.x : 1;
    Vec2 scale =
        Vec2{layer_.growX.At(progress, 1, 1), layer_.growY.At(progress, 1, 1) * layer_.aspect} *
        (width * layer_.grow.At(progress, 1, 1));
    if (layer_.tumble != 0) scale.y *= Oscillate(random, layer_.tumble, age);
    return scale;
  }

  Color ColorOf(Random& random, float age, float progress) const {
    Color color = random.Pick(layer_.colors) *
                  Color{layer_.red.At(progress, 1, 1), layer_.green.At(progress, 1, 1),
                        layer_.blue.At(progress, 1, 1), Clamp01(layer_.alpha.At(progress, 1, 1))};
    // The factor swings between 0.2 and 1, so a twinkling particle never goes out entirely.
    if (layer_.twinkle != 0) color.a *= 0.6f + 0.4f * Oscillate(random, layer_.twinkle, age);
    return color;
  }

  /// From -1 to 1, about `perSecond` times a second, and out of step with the other particles.
  static float Oscillate(Random& random, float perSecond, float age) {
    const float pace = perSecond * random.Range(0.7f, 1.3f);
    return std::cos(2 * kPi * (pace * age + random.Value()));
  }

  const EffectStage& stage_;
  const EffectLayer& layer_;
  std::uint64_t seed_;
  /// When the layer began. The living were born from `earliest_` to `latest_` after that.
  Moment zero_;
  Moment earliest_;
  Moment latest_;
};

}  // namespace

void PaintLayer(const EffectStage& stage, const Emission& emission, const EffectLayer& layer,
                std::uint64_t seed) {
  LayerPainter(stage, emission, layer, seed).PaintAll();
}

}  // namespace mv
