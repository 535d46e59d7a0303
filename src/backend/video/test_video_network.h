// The network that the rewarded videos come from. The game has no ad network: this one loads and
// shows its own test video, and behaves as settings.json's "rewardedVideo" says at each load and
// show, so that a playtest can change it at any time. Like a real network it answers on later
// ticks, never inside the call.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace mv {

class TestVideo;

/// What the network tells the one who showed a video.
class VideoNetworkListener {
 public:
  virtual ~VideoNetworkListener() = default;
  virtual void OnVideoReady(std::string_view network, double ecpm) = 0;
  virtual void OnVideoFail(std::string_view error) = 0;
  virtual void OnVideoShow() = 0;
  virtual void OnVideoFailToShow() = 0;
  /// Watched to the end.
  virtual void HandleUserEarnedReward() = 0;
  virtual void HandleRewardedAdClosed() = 0;
  virtual void OnVideoStatusChange(int state) = 0;
};

class TestVideoNetwork : public Object {
 public:
  static constexpr std::string_view kNetworkName = "test";

  /// Its states, as `OnVideoStatusChange` reports them.
  enum Status { kNotLoaded = 0, kLoaded = 1, kLoadFailed = 2, kShowing = 3 };

  /// Parents the videos under `home`, with which they end. Both must outlive it.
  TestVideoNetwork(VideoNetworkListener& listener, Node& home);

  /// Loads a video, unless one is ready or on its way.
  void Load();
  bool IsReady() const;
  /// Shows the ready video over everything. One that is not ready fails to show.
  void Show();
  bool IsShowing() const { return showing_.Get() != nullptr; }
  void SetPaused(bool paused);

 private:
  void Loaded();
  void Shown();

  VideoNetworkListener& listener_;
  Node& home_;
  bool isLoading_ = false;
  bool isLoaded_ = false;
  bool isPaused_ = false;
  Ref<TestVideo> showing_;
};

}  // namespace mv
