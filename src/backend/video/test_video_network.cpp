/*
 * Plays the part of an ad network with one video at a time. `Load` answers through `Later` with
 * ready or failed, and `Show` spends the loaded video whether it plays or not, so another `Load`
 * must come before the next one. The video's own signals are passed on to the listener as reward
 * and close.
 */
#include "backend/video/test_video_network.h"

#include "backend/video/test_video.h"
#include "platform/platform.h"

namespace mv {
namespace {

VideoSupply Supply() { return ThePlatform().settings.rewardedVideo; }

}  // namespace

TestVideoNetwork::TestVideoNetwork(VideoNetworkListener& listener, Node& home)
    : listener_(listener), home_(home) {}

void TestVideoNetwork::Load() {
  if (isLoaded_ || isLoading_) return;
  isLoading_ = true;
  Later([this] {
    isLoading_ = false;
    // Read when the answer falls due, so a setting changed since `Load` still counts.
    if (Supply() == VideoSupply::Absent) {
      listener_.OnVideoFail("no video to show");
      listener_.OnVideoStatusChange(kLoadFailed);
      return;
    }
    Loaded();
  });
}

void TestVideoNetwork::Loaded() {
  isLoaded_ = true;
  listener_.OnVideoReady(kNetworkName, 0);
}

bool TestVideoNetwork::IsReady() const {
  return isLoaded_ && !IsShowing() && Supply() != VideoSupply::Absent;
}

void TestVideoNetwork::Show() {
  const VideoSupply supply = Supply();
  if (!IsReady() || supply == VideoSupply::Failing) {
    // A failed show uses the video up, as it would on a real network.
    isLoaded_ = false;
    Later([this] {
      listener_.OnVideoFailToShow();
      listener_.OnVideoStatusChange(kNotLoaded);
    });
    return;
  }
  isLoaded_ = false;
  TestVideo& video = TestVideo::Create(home_, supply);
  // The game may have been paused before the video existed.
  video.SetPaused(isPaused_);
  video.completed.Set(*this, [this] { listener_.HandleUserEarnedReward(); });
  video.closed.Set(*this, [this] {
    // The video outlives its closing by the fade, so `IsShowing` would stay true if this waited
    // for the node to go.
    showing_ = {};
    listener_.HandleRewardedAdClosed();
  });
  showing_ = video;
  Later([this] { Shown(); });
}

void TestVideoNetwork::Shown() {
  listener_.OnVideoShow();
  listener_.OnVideoStatusChange(kShowing);
}

void TestVideoNetwork::SetPaused(bool paused) {
  isPaused_ = paused;
  if (TestVideo* video = showing_.Get()) video->SetPaused(paused);
}

}  // namespace mv
