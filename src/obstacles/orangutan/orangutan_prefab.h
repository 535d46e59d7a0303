// An orangutan, two tiles wide and three high. It collects drops of one colour, pays for them with
// a throw of power-ups, and starts over. Nothing can hit it.
#pragma once

#include <array>

#include "board/records/element_data.h"
#include "engine/core/time.h"
#include "obstacles/collectors/collector.h"

namespace mv {
class Skeleton;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class GameSceneController;

class OrangutanPrefab : public Collector {
 public:
  enum class OrangutanState { Idle, ReadyToThrow, Throwing };

  /// From the centre of its top left tile to its node.
  static constexpr Vec2 kOffset{0.476f, -3.695f};

  void SetData(const OrangutanData& data, Ref<GameSceneController> gsc, int columnCount);
  bool ContainsIndex(int tile) const override;
  Node& Target() const override { return *dropImage_; }

  void DisplayRemaining() override;
  void ShowCheckMark();
  /// It collects again 1.6 s later, whether or not it found tiles to throw to.
  void ThrowPowerUps();

  void LateUpdate() override;

  OrangutanState orangutanState = OrangutanState::Idle;
  Ref<Text> targetCountText;

 private:
  void Build();
  void ShowIdle();
  void ShowFull() override { ShowCheckMark(); }

  void ThrowAll();
  int ChooseTarget(DropType kind, bool isFirst) const;
  void Throw(DropType kind, int tile, float delay);
  Node& CreateTrail(DropType kind);
  void Land(DropType kind, int tile, Ref<DropView> oldDrop);
  void RefillCounter();

  OrangutanData data_;
  Ref<GameSceneController> gsc_;
  std::array<int, 6> tileArea_{};
  /// On the game clock, when an idle orangutan changes its idle.
  Moment nextIdleAt_ = 0;

  Ref<Skeleton> orangutan_;
  Ref<Node> dropImage_;
  Ref<Node> checkMark_;
  Ref<Node> checkMarkParticles_;
  Ref<Node> lightsParticles_;
  Ref<Node> lightsRay_;
};

}  // namespace mv::BasicMatch3
