/*
 * Turns a character and a playhead into drawn parts. Play and Queue hand clips to the playhead,
 * Animate moves its clock, and Pose works the parts out anew for Draw, Bounds and BonePosition.
 * Pose samples the current clip, mixes in the one before, lets held bones override both and scales
 * the result to the node's units. Calls that change the pose bump DrawRevision.
 */
#include "engine/anim/skeleton.h"

#include <numeric>
#include <optional>

#include "engine/anim/character.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace mv {
namespace {

constexpr int kBendStrips = 12;

// Runs up to the first stepped channel, so the blended ones must come first in Channel and a
// stepped one must follow them. Stepped channels keep the values of the new clip.
void Blend(const ChannelValues& from, float progress, ChannelValues& to) {
  for (int i = 0; !IsStepped(static_cast<Channel>(i)); ++i) {
    to.values[i] = Lerp(from.values[i], to.values[i], progress);
  }
}

Rect AreaOf(const Picture& picture) {
  return {-picture.pivot * picture.size, (1.f - picture.pivot) * picture.size};
}

/// Curls the picture's upright axis, so that its far end has turned by `degrees`.
void DrawBent(Painter& painter, const Picture& picture, const Affine& placement, float degrees,
              Color color, const Material& material) {
  const Rect area = AreaOf(picture);
  // The end of the upright axis that lies farther from the pivot, with its sign, so a picture
  // hanging below its pivot has a negative reach.
  const float reach = area.max.y > -area.min.y ? area.max.y : area.min.y;
  // The radius of the arc that is as long as the reach: 100 bent by 90 degrees gives about 63.7.
  // Degrees must not be 0, which Draw sees to.
  const float radius = reach / Radians(degrees);
  const auto corner = [&](float across, int strip) {
    const Vec2 share{across, static_cast<float>(strip) / kBendStrips};
    const Vec2 flat = area.min + area.Size() * share;
    const Vec2 bent = Direction(degrees * flat.y / reach) * (radius + flat.x) - Vec2{radius, 0};
    return Vertex{placement.Point(bent), picture.uv.min + picture.uv.Size() * share, color};
  };
  for (int strip = 0; strip < kBendStrips; ++strip) {
    // Neighbouring strips compute their shared edge from the same strip number, so no gap opens
    // between them.
    const Vertex corners[] = {corner(0, strip), corner(1, strip), corner(1, strip + 1),
                              corner(0, strip + 1)};
    painter.Quad(*picture.texture, corners, material);
  }
}

}  // namespace

Skeleton::Skeleton(std::string_view characterName, Units units) : units_(units) {
  followsTreeOrder = units == Units::Pixels;
  SetCharacter(characterName);
}

void Skeleton::SetCharacter(std::string_view name) {
  character_ = name.empty() ? nullptr : TheContent().Get<Character>(name);
  // The angles are keyed by part index, which means nothing in another character.
  heldAngles_.clear();
  Clear();
}

Playback& Skeleton::Play(std::string_view clip, Loop loop) {
  DrawRevision::Bump();
  return playhead_.Set(FindClip(clip), loop);
}

Playback& Skeleton::Queue(std::string_view clip, Loop loop) {
  DrawRevision::Bump();
  return playhead_.Queue(FindClip(clip), loop);
}

void Skeleton::Clear() {
  playhead_.Clear();
  DrawRevision::Bump();
}

std::string_view Skeleton::CurrentClip() const { return playhead_.CurrentName(); }

bool Skeleton::HasClip(std::string_view clip) const {
  return character_ && character_->clips.Find(clip);
}

float Skeleton::ClipLength(std::string_view clip) const {
  const Clip* found = FindClip(clip);
  return found ? found->length : 0;
}

void Skeleton::HoldBone(std::string_view bone, float degrees) {
  const int part = FindBone(bone);
  if (part >= 0) heldAngles_[part] = degrees;
  DrawRevision::Bump();
}

void Skeleton::ReleaseBone(std::string_view bone) {
  // An unknown bone gives -1, which HoldBone does not store, so nothing is erased.
  heldAngles_.erase(FindBone(bone));
  DrawRevision::Bump();
}

Vec2 Skeleton::BonePosition(std::string_view bone) const {
  const int part = FindBone(bone);
  return GetNode().LocalToWorld(part < 0 ? Vec2{0, 0} : Pose()[part].joint.origin);
}

Rect Skeleton::Bounds() const {
  const std::vector<PartPose> poses = Pose();
  std::optional<Rect> bounds;
  for (std::size_t i = 0; i < poses.size(); ++i) {
    if (!poses[i].picture) continue;
    const Affine placement = poses[i].joint * character_->parts[i].picturePlacement;
    const auto [low, high] = AreaOf(*poses[i].picture);
    // All four corners count, as a turned part can have any of them outermost.
    for (const Vec2& corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
      const Vec2 point = placement.Point(corner);
      bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)}
                      : Rect{point, point};
    }
  }
  return bounds.value_or(Rect{{0, 0}, {0, 0}});
}

void Skeleton::Animate() {
  const float seconds = Time().delta * timeScale;
  playhead_.Advance(seconds);
  // A clip that has ended holds its last pose, but a blend or a queue may still be under way.
  if (seconds != 0 && playhead_.Current()) DrawRevision::Bump();
}

void Skeleton::Draw(Painter& painter) const {
  const std::vector<PartPose> poses = Pose();
  std::vector<int> drawOrder(poses.size());
  std::iota(drawOrder.begin(), drawOrder.end(), 0);
  // Stable, so that parts of equal order keep the order they have in the character.
  std::ranges::stable_sort(drawOrder, {}, [&](int i) { return poses[i].order; });

  for (const int i : drawOrder) {
    const PartPose& pose = poses[i];
    if (!pose.picture) continue;
    const Part& part = character_->parts[i];
    const Affine placement = pose.joint * part.picturePlacement;
    const Material look = part.additive ? Material{Material::Kind::Additive} : material.Get();
    // Near 0 degrees the radius of the arc grows without limit, so such a part is drawn flat.
    if (std::abs(pose.bend) < 0.1f) {
      painter.Draw(*pose.picture, placement, pose.color, look);
    } else {
      // A flipped picture still bends the way that the number says.
      const float bend = part.picturePlacement.Determinant() < 0 ? -pose.bend : pose.bend;
      DrawBent(painter, *pose.picture, placement, bend, pose.color, look);
    }
  }
}

const Clip* Skeleton::FindClip(std::string_view name) const {
  return character_ ? character_->clips.Require(name) : nullptr;
}

int Skeleton::FindBone(std::string_view name) const {
  if (!character_) return -1;
  const int part = character_->IndexOf(name);
  if (part < 0) LogError("\"{}\" has no bone \"{}\"", character_->clips.name, name);
  return part;
}

std::vector<PartPose> Skeleton::Pose() const {
  if (!character_) return {};
  const Playback* current = playhead_.Current();
  std::vector<ChannelValues> channels = current
                                            ? character_->Sample(current->clip, current->Position())
                                            : character_->Sample(nullptr, 0);

  const Playback& previous = playhead_.Previous();
  // At an age of 0.03 and a mix time of 0.12 the new clip counts for a quarter. The clip before
  // stands still at the time where it was left. A mix time of 0 skips the blend, and with it the
  // division.
  if (const float age = ToSeconds(playhead_.Age()); previous.clip && age < mixTime) {
    const auto before = character_->Sample(previous.clip, previous.Position());
    for (std::size_t i = 0; i < channels.size(); ++i) Blend(before[i], age / mixTime, channels[i]);
  }
  for (const auto& [part, degrees] : heldAngles_) {
    // The channel turns a part from its own rotation: held at 30 with a rotation of 10, it gets
    // 20. This has to follow the blend, or the clip before would still pull at the bone.
    channels[part][Channel::Rotation] = degrees - character_->parts[part].rotation;
  }

  std::vector<PartPose> poses = character_->Pose(channels);
  const Affine toNode = Affine::From({0, 0}, 0, Vec2(UnitsPerPixel(units_)));
  for (PartPose& pose : poses) pose.joint = toNode * pose.joint;
  return poses;
}

}  // namespace mv
