// An orangutan that keeps its own count and hands its power-ups to a callback. No scene uses it:
// a level's orangutans are `OrangutanPrefab`s.
#pragma once

#include <functional>
#include <string_view>

#include "board/records/element_data.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace mv {
class Skeleton;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class Orangutan : public Component {
 public:
  using Reward = std::function<void(Orangutan&)>;

  /// Its node, or one below it, must have a `Skeleton` already.
  Orangutan(Text& counter, Node& checkMark);
  void OnCreate() override;

  /// The reward is skipped once `owner` is gone.
  void SetData(const OrangutanData& orangutanData, const Referable& owner, Reward orangutanReward);

  // Without `force`, these wait for the present clip.
  void AnimIdle(bool force) { PlayClip("idle 1", force); }
  void AnimThrow(bool force) { PlayClip("throwing_fast", force); }
  void AnimWait(bool force) { PlayClip("waiting", force); }

  /// The last drop is not counted down: it shows the check mark instead.
  void CollectDrop(int amount);
  bool CheckThrowState(int amount) const { return remainingDropCount_ < amount; }
  /// Calls the reward once for each power-up, unless it did so within the last second.
  void GivePowerUp();

  OrangutanData data;
  /// The one that the reward is being called for.
  DropType createdPowerUp = DropType::None;
  bool isOrangutanRewarding = false;
  bool orangutanCanThrow = false;

 private:
  void PlayClip(std::string_view clip, bool force);
  void TextUpdate(int currentCount);
  void TextUpdateZero();
  std::vector<DropType> DrawPowerUps() const;
  void RefillCounter();

  Ref<Skeleton> skeleton_;
  Ref<Text> countText_;
  Ref<Node> checkGreen_;
  Delegate<Orangutan&> orangutanReward_;
  int remainingDropCount_ = 0;
};

}  // namespace mv::BasicMatch3
