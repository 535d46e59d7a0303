// A jointed character from content/characters, and the clip that it plays:
//
//   auto& cat = node.Add<Skeleton>("cats/european_shorthair", Units::Pixels);
//   cat.Play("ability_anticipation");
//   cat.Queue("ability_idle", Loop::Yes);
//   cat.Play("level_idle_cheer").OnComplete(*this, [this] { StartIdle(); });
//
// A tick only moves its clock; the pose is worked out when it is drawn or asked for. Its `color`
// tints and fades it, and a negative x scale on its node mirrors it.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/anim/playhead.h"
#include "engine/render/renderer.h"
#include "engine/render/units.h"

namespace mv {

struct Character;
struct PartPose;

class Skeleton : public Renderer {
 public:
  /// Stands in its rest pose. A character, clip or bone that does not exist is logged as an error;
  /// such a clip has no length.
  explicit Skeleton(std::string_view characterName = {}, Units units = Units::World);

  /// Becomes another character, in its rest pose.
  void SetCharacter(std::string_view name);

  /// Replaces the present clip and the queue. The result is good until the next call or tick.
  Playback& Play(std::string_view clip, Loop loop = Loop::No);
  /// Plays after the clips that are already waiting.
  Playback& Queue(std::string_view clip, Loop loop = Loop::No);
  /// Drops all clips and goes back to the rest pose at once.
  void Clear();

  /// The name that the present clip was asked for by. A finished clip stays; empty without one.
  std::string_view CurrentClip() const;
  bool HasClip(std::string_view clip) const;
  /// In seconds.
  float ClipLength(std::string_view clip) const;

  /// Holds a bone at this angle to its parent, whatever the clips say.
  void HoldBone(std::string_view bone, float degrees);
  void ReleaseBone(std::string_view bone);
  /// Of the bone's joint, in world space.
  Vec2 BonePosition(std::string_view bone) const;
  /// Around all that shows in the present pose, in the node's space.
  Rect Bounds() const;

  void Animate() override;
  void Draw(Painter& painter) const override;

  /// 0 freezes it.
  Drawn<float> timeScale = 1;
  /// How long a new clip takes to blend in, in seconds.
  Drawn<float> mixTime = 0.12f;

 private:
  const Clip* FindClip(std::string_view name) const;
  int FindBone(std::string_view name) const;
  std::vector<PartPose> Pose() const;

  const Character* character_ = nullptr;
  Units units_;
  Playhead playhead_;
  std::map<int, float> heldAngles_;
};

}  // namespace mv
