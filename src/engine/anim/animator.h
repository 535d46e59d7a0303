// Plays the named states of a file in content/clips on its node and on the nodes below it, which
// the clips find by name:
//
//   auto& animator = chest.Add<Animator>("chests/small");
//   animator.Play("Shake");
//
// It starts its default state, if the file names one, each time it starts running. Disabled, it
// leaves the nodes as they stand. Only what the present state has keys for is written, so tweens
// can move the rest; what the state before had keys for goes back to how it was found.
#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/playhead.h"
#include "engine/scene/component.h"

namespace mv {

struct ClipSet;
class NodePuppet;

class Animator : public Component {
 public:
  /// A file or a state that does not exist is logged as an error.
  explicit Animator(std::string_view clipsName);
  ~Animator() override;

  /// From the state's start, whose pose shows at once. If the animator is not running, the state
  /// waits for that and takes the place of the default. The result is good until the next call.
  Playback& Play(std::string_view state);
  /// Plays after the present state, in place of the "next" that its file names.
  Playback& Queue(std::string_view state);
  /// Plays nothing, and puts back all that it has changed.
  void Reset();

  /// A finished state stays; empty without one.
  std::string_view CurrentState() const;

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

  float speed = 1;

 private:
  const Clip* FindState(std::string_view name) const;
  void ShowPose(const Clip* state, float time);

  const ClipSet* states_;
  Playhead playhead_;
  std::unique_ptr<NodePuppet> puppet_;
};

}  // namespace mv
