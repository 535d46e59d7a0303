// The rewarded videos: the one wrapper around the videos' network, and the attribution service
// that starts beside it. A screen offers a video while `IsRewardedReady`, and shows it with
// `ShowRewardedVideo(success, skip)`: exactly one of the two runs, on the main thread and on a
// later tick, success only if the player watched to the end. The music is muted while a video
// plays and comes back after it, whatever happened.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "backend/video/test_video_network.h"
#include "foundation/singleton.h"

namespace mv {

class AdmostManager : public Singleton<AdmostManager>, private VideoNetworkListener {
 public:
  /// Names the playlist that the sound manager mutes.
  static constexpr std::string_view kPlaylist = "PlaylistController";
  /// A video is asked for this long after the start, after each close and after each change of
  /// the network's state.
  static constexpr float kLoadDelaySeconds = 4;
  /// From the close of a video to the return of the music.
  static constexpr float kMusicReturnSeconds = 0.1f;

  /// What the network is started with. The ids are those of the game's own test account.
  struct Config {
    std::string userConsent = "1";
    std::string childUser = "0";
    std::string appIdAndroid, appIdIOS;
    std::string zoneIdAndroid, zoneIdIOS;
  };
  Config config;

  /// The actions of the latest `ShowRewardedVideo`. They stay after they ran.
  Callback OnRewardedSucceeded;
  Callback OnRewardedSkipped;

  /// Starts attribution and the network, and asks for the first video. Once a run: later calls
  /// do nothing.
  void Initialize();
  bool IsRewardedReady() const;
  /// Mutes the music and shows a video. A second call before the first one's close replaces its
  /// actions: only the latest caller hears the outcome. Actions that may outlive the screen that
  /// asked must capture only `Ref`s and values; the owner form skips them once `caller` is gone.
  void ShowRewardedVideo(Callback success, Callback skip);
  void ShowRewardedVideo(const Referable& caller, Callback success, Callback skip);
  /// The network's own check of its setup, for the cheat menu.
  void AdmostTestSuite();
  /// The linked account's device, if one is stored; else this device.
  std::string GetUserID() const;
  void SpendVirtualCurrency();
  bool isGDPRApplicable() const;

  void OnCreate() override;

 private:
  Routine LoadRewardedVideo();
  void InitializeAdjust();
  /// Runs the action for the way the video ended, once, and brings the music back.
  void Finish(bool watched);

  void OnVideoReady(std::string_view network, double ecpm) override;
  void OnVideoFail(std::string_view error) override;
  void OnVideoShow() override;
  void OnVideoFailToShow() override;
  void HandleUserEarnedReward() override;
  void HandleRewardedAdClosed() override;
  void OnVideoStatusChange(int state) override;

  std::unique_ptr<TestVideoNetwork> network_;
  bool isInitialized_ = false;
  bool _lastVideoSuccesfullyWatched = false;
  /// A video was asked for, and its actions have not run yet.
  bool isOutcomePending_ = false;
};

/// The other video service that the chest screen asks. It has none to show, and stands aside.
class AdmobManager {
 public:
  static bool IsLoaded() { return true; }
  static void InitAdmobManager() {}
  /// Shows nothing, and neither action runs.
  static void UserChoseToWatchAd(const Callback& /*success*/, const Callback& /*skip*/) {}
};

/// The videos' earnings per showing would be heard here; none are, and nothing is called back.
class GAMopubIntegration {
 public:
  static void ListenForImpressions(const std::function<void(std::string_view)>& /*onImpression*/) {}
};

}  // namespace mv
