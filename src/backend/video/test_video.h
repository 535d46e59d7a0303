// The test video that the game shows where a rewarded video would play: a few seconds of the hero
// chasing a ball of yarn through the valley, plainly labelled as a test, with a countdown and a
// Skip button. It covers everything, the loading curtain too, and takes every tap and the back key
// while it is up.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "platform/video_supply.h"

namespace mv {

class Image;
class Text;

class TestVideo : public Component {
 public:
  /// How long the video runs before its reward is earned.
  static constexpr float kLengthSeconds = 5;

  /// Builds it over everything and starts it. With `Watched` or `Skipped` it plays itself out as
  /// a player would have; with `Ready` it waits for the player.
  static TestVideo& Create(Node& parent, VideoSupply supply);

  /// The countdown ran out: the reward is earned. Before `closed`, once.
  Delegate<> completed;
  /// The player closed it, early or not. It lets taps through from then on, and fades away.
  Delegate<> closed;

  /// Holds the video where it is, as the game goes into the background.
  void SetPaused(bool paused) { paused_ = paused; }
  /// Skip before the end, or Close after it.
  void Close();

  float Elapsed() const { return elapsed_; }

  void Update() override;

 private:
  void Build(VideoSupply supply);
  /// Every actor's pose at `seconds` into the video.
  void Pose(float seconds);
  void Finish();

  VideoSupply supply_ = VideoSupply::Ready;
  float elapsed_ = 0;
  bool paused_ = false;
  bool isFinished_ = false;
  bool isClosing_ = false;
  int shownCount_ = -1;

  Ref<Node> kitten_, yarn_, burst_;
  Ref<Node> stars_[3];
  Ref<Text> countdown_;
  Ref<Node> countdownBadge_, skip_, close_, earned_;
};

}  // namespace mv
