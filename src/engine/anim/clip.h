// Clips as skeletons and animators play them: timelines for the channels of named targets.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/timeline.h"

namespace mv {

class Content;
struct Picture;

// clang-format off
enum class Channel {
  X, Y, Rotation, ScaleX, ScaleY, Bend, Red, Green, Blue, Alpha,
  // From here on they jump from key to key.
  Show, Order, Picture,
  Count,
};
// clang-format on

constexpr bool IsStepped(Channel channel) { return channel >= Channel::Show; }

/// A value for every channel. Position, rotation, scale and order count from the rest pose, and
/// the picture is an index into `ClipSet::pictures`, or negative for the target's own.
struct ChannelValues {
  float& operator[](Channel channel) { return values[static_cast<int>(channel)]; }
  float operator[](Channel channel) const { return values[static_cast<int>(channel)]; }

  std::array<float, static_cast<int>(Channel::Count)> values{0, 0, 0, 1, 1, 0, 1,
                                                             1, 1, 1, 1, 0, -1};
};

struct ClipTrack {
  /// An index into `ClipSet::targets`.
  int target = 0;
  Channel channel = Channel::X;
  Timeline timeline;
};

struct Clip {
  std::string name;
  float length = 0;
  /// These two are for animators; whoever plays a skeleton's clip says how it goes on.
  bool loops = false;
  std::string next;
  std::vector<ClipTrack> tracks;
};

struct ClipSet {
  /// From content/clips, for an animator.
  static ClipSet Load(Content& content, std::string_view name);

  const Clip* Find(std::string_view clipName) const;
  /// As `Find`, but a missing clip is logged as an error.
  const Clip* Require(std::string_view clipName) const;

  std::string name;
  std::map<std::string, Clip, std::less<>> clips;
  std::string defaultClip;
  /// The names of parts or nodes. The empty one is the root.
  std::vector<std::string> targets;
  std::vector<const Picture*> pictures;
};

}  // namespace mv
