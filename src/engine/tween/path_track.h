// The track that carries a node through waypoints.
#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween_state.h"

namespace mv {

class PathTrack : public Track {
 public:
  PathTrack(Node& node, std::vector<Vec2> waypoints, PathType type, bool isLocal)
      : node_(node), points_(std::move(waypoints)), type_(type), isLocal_(isLocal) {}

  float Begin(bool relative) override;
  void Apply(float progress) override;

  struct Facing {
    float lookAhead;
    Vec2 forward;
  };
  std::optional<Facing> facing;
  std::function<void(int)> onWaypoint;

 private:
  /// `place` counts waypoints: 1.5 is between the second and the third.
  Vec2 PointAt(float place) const;
  float PlaceAt(float progress) const;
  void Face(float progress);

  Node& node_;
  std::vector<Vec2> points_;
  PathType type_;
  bool isLocal_;
  /// The length of the way up to each sample.
  std::vector<float> lengths_;
  int waypointsReached_ = 0;
};

}  // namespace mv
