// A character as its file in content/characters describes it: jointed parts, and their clips.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"

namespace mv {

/// A bone, and the picture that it carries if it has one. Lengths are pixels.
struct Part {
  std::string name;
  /// Negative for the root.
  int parent = -1;
  /// Of its joint, from its parent's.
  Vec2 position{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  /// Lower ones are drawn first.
  float order = 0;
  const Picture* picture = nullptr;
  /// From the picture's space, in which its pivot is the origin, to the joint's.
  Affine picturePlacement;
  bool additive = false;
  ChannelValues rest;
};

/// A part as it stands at one moment.
struct PartPose {
  /// From the joint's space to the character's.
  Affine joint;
  Color color;
  /// Null if nothing shows.
  const Picture* picture = nullptr;
  float order = 0;
  float bend = 0;
};

struct Character {
  static Character Load(Content& content, std::string_view name);

  /// Negative if there is none. The empty name is the root's.
  int IndexOf(std::string_view partName) const;
  /// The channels of every part, `time` seconds into `clip`, or at rest without one.
  std::vector<ChannelValues> Sample(const Clip* clip, float time) const;
  std::vector<PartPose> Pose(std::span<const ChannelValues> channels) const;

  /// Parents come before their children.
  std::vector<Part> parts;
  ClipSet clips;
  /// For each of `clips.targets`.
  std::vector<int> partOfTarget;
};

}  // namespace mv
