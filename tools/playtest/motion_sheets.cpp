/*
 * Shoots each chosen effect or clip as one row of frames on the studio's sheet. ShootEffects and
 * ShootClips choose the moments and hand ShootRow a function that builds the scene. ShootRow calls
 * it once for each of its two plays, so it must build the same scene both times.
 */
#include "playtest/motion_sheets.h"

#include <ranges>

#include "engine/anim/animator.h"
#include "engine/anim/character.h"
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "engine/effects/effect.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "playtest/studio.h"

namespace mv::playtest {
namespace {

/// An effect that leaves a wake is carried this far, in world units, and in this time.
constexpr float kWakeLength = 3.5f;
constexpr float kWakeSeconds = 0.6f;

/// Grows a rectangle around everything that it is shown.
class ExtentFinder : public Painter {
 public:
  void Measure(Node& subject) {
    for (const Renderer* renderer : subject.GetAllInChildren<Renderer>()) {
      // Quad gets its corners in the renderer's own space, so the node's transform must be in
      // place before Draw calls back.
      toWorld_ = renderer->GetNode().ToWorld();
      if (renderer->IsRunning()) renderer->Draw(*this);
    }
  }

  void Quad(const Texture&, std::span<const Vertex, 4> corners, const Material&) override {
    for (const Vertex& corner : corners) {
      const Vec2 point = toWorld_.Point(corner.position);
      // Nearly transparent corners don't count, or faded particles would widen the view and shrink
      // the rest.
      if (corner.color.a > 0.1f)
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    }
  }

  // Starts around the origin and only grows, so a scene that draws nothing still yields a view.
  Rect extent = Rect::Around({0, 0}, {0.5f, 0.5f});

 private:
  Affine toWorld_;
};

/// Plays the scene twice: once to find the view that holds every frame, and once to shoot them.
void ShootRow(Studio& studio, const std::string& label, const std::vector<float>& times,
              const std::function<void(Node&)>& build) {
  const auto play = [&](const std::function<void(Node&, float)>& atFrame) {
    // Without the same seed, the second play could scatter particles outside the extent that the
    // first one measured.
    SeedRandom(1);
    Node& subject = studio.NewSubject();
    build(subject);
    const Moment start = Time().game;
    // The times must ascend, as the clock doesn't go back between them. Ticks may overshoot a
    // time, so the frame is told the time reached. A time of 0 is shot before any tick.
    for (const float time : times) {
      while (Time().game - start < ToMoments(time)) studio.engine.Tick();
      atFrame(subject, ToSeconds(Time().game - start));
    }
  };
  ExtentFinder finder;
  play([&](Node& subject, float) { finder.Measure(subject); });
  std::string heading = label + " ";
  play([&](Node&, float time) {
    // The exchange empties the heading after its first use, so only the row's first frame carries
    // the label.
    studio.Shoot(fmt::format("{}{:.2f}", std::exchange(heading, ""), time), finder.extent);
  });
  studio.sheet.EndRow();
}

/// From 0 to `seconds`. A `bias` above 1 crowds them towards the start.
std::vector<float> FrameTimes(int count, float seconds, float bias = 1) {
  std::vector<float> times;
  for (int i = 0; i < count; ++i) {
    // Five frames over 2 seconds fall at 0, 0.5, 1, 1.5 and 2; a bias of 1.5 moves them to 0,
    // 0.25, 0.71, 1.30 and 2. The max keeps a single frame from dividing by zero.
    times.push_back(seconds * std::pow(static_cast<float>(i) / std::max(count - 1, 1), bias));
  }
  return times;
}

std::vector<std::string> ChosenClips(const Studio& studio, const ClipSet& set) {
  const std::vector<std::string>& names = studio.Names();
  if (names.size() > 1) return {names.begin() + 1, names.end()};
  const auto all = std::views::keys(set.clips);
  return {all.begin(), all.end()};
}

void AddStandIns(Node& root, const ClipSet& set, const MotionOptions& options) {
  const auto nodeAt = [&](std::string_view path) -> Node& {
    Node* node = &root;
    for (const std::string_view name : Pieces(path, '/')) {
      Node* found = node->Find(name);
      // Missing nodes are made on the way, so paths with a common beginning share its nodes.
      node = found ? found : &node->AddChild(std::string(name));
    }
    return *node;
  };
  const auto show = [&](Node& node, std::string_view picture) {
    if (options.pixels) {
      node.Add<Image>(picture);
    } else {
      node.Add<Sprite>(picture);
    }
  };
  for (const std::string_view standIn : options.standIns) {
    const std::size_t sign = standIn.find('=');
    show(nodeAt(standIn.substr(0, sign)), standIn.substr(sign + 1));
  }
  for (const std::string& target : set.targets) {
    Node& node = nodeAt(target);
    if (options.standIns.empty()) show(node, "fx/star");
  }
}

}  // namespace

void ShootEffects(Studio& studio, const MotionOptions& options) {
  for (const std::string& name : studio.Chosen(Effect::List(studio.content))) {
    const Effect* effect = studio.content.Get<Effect>(name);
    if (!effect) continue;
    const bool travels = std::ranges::any_of(
        effect->layers, [](const EffectLayer& layer) { return layer.spacing > 0; });
    // The first and the last moment of an effect are empty.
    std::vector<float> times = FrameTimes(options.frames + 2, effect->duration, 1.5f);
    // For 8 frames, 10 times are made and the outer two dropped.
    ShootRow(studio, name, {times.begin() + 1, times.end() - 1}, [&](Node& subject) {
      subject.Add<ParticleSystem>(name);
      if (!travels) return;
      subject.Tween(subject).MoveLocalX(kWakeLength, kWakeSeconds).Ease(Ease::Linear);
    });
  }
}

void ShootClips(Studio& studio, const MotionOptions& options) {
  const std::string& name = studio.Names().front();
  // The clips file decides, so an animator wins over a character of the same name.
  const bool isAnimator = studio.content.TryRead("clips/" + name + ".json").has_value();
  const Character* character = isAnimator ? nullptr : studio.content.Get<Character>(name);
  const ClipSet* set = isAnimator  ? studio.content.Get<ClipSet>(name)
                       : character ? &character->clips
                                   : nullptr;
  if (!set) return;

  for (const std::string& clipName : ChosenClips(studio, *set)) {
    const Clip* clip = set->Require(clipName);
    if (!clip) continue;
    ShootRow(studio, clipName, FrameTimes(options.frames, clip->length), [&](Node& subject) {
      if (character) {
        subject.Add<Skeleton>(name).Play(clipName);
        return;
      }
      // The scale sits above Root, so everything built under it can keep counting in pixels.
      if (options.pixels) subject.SetLocalScale(1 / kPixelsPerUnit);
      Node& root = subject.AddChild("Root");
      AddStandIns(root, *set, options);
      root.Add<Animator>(name).Play(clipName);
    });
  }
}

}  // namespace mv::playtest
