#include "backend/admost_manager.h"

#include "backend/mv_playfab_api.h"
#include "engine/audio/sound_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

/// The attribution account's name for this game.
constexpr std::string_view kAttributionAppToken = "mistvale2026";
/// What a device that hands out no advertising id reports, as every desktop does.
constexpr std::string_view kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";
/// Heard as the music comes back after a watched video.
constexpr std::string_view kRewardSound = "ChestCompleted";

/// The ids of the test account that the network is started with.
AdmostManager::Config TestAccount() {
  return {.appIdAndroid = "6a1f0c2e-3b7d-4e59-9c80-5d2e7f41a001",
          .appIdIOS = "6a1f0c2e-3b7d-4e59-9c80-5d2e7f41a002",
          .zoneIdAndroid = "6a1f0c2e-3b7d-4e59-9c80-5d2e7f41b001",
          .zoneIdIOS = "6a1f0c2e-3b7d-4e59-9c80-5d2e7f41b002"};
}

}  // namespace

void AdmostManager::OnCreate() {
  VideoNetworkListener& listener = *this;
  network_ = std::make_unique<TestVideoNetwork>(listener, GetNode());
  ThePlatform().pauseChanged.Add(*this, [this](bool paused) {
    if (isInitialized_) network_->SetPaused(paused);
  });
}

void AdmostManager::Initialize() {
  if (std::exchange(isInitialized_, true)) return;
  InitializeAdjust();
  config = TestAccount();
  LogInfo(
      "Admost: the stand-in network that shows test videos, no ads, started with the app {}, "
      "consent {}, child {}",
      config.appIdAndroid, config.userConsent, config.childUser);
  Run(LoadRewardedVideo());
}

void AdmostManager::InitializeAdjust() {
  LogInfo("Adjust: advertising id {}", kNoAdvertisingId);
  ThePlatform().events->Record(EventChannel::CrashMetadata, "IDFA", kNoAdvertisingId);
  LogInfo("Adjust: a stand-in with the app token {}: its events stay in this device's event log",
          kAttributionAppToken);
}

Routine AdmostManager::LoadRewardedVideo() {
  co_await RealSeconds(kLoadDelaySeconds);
  LogDebug("Admost: loading a rewarded video");
  network_->Load();
}

bool AdmostManager::IsRewardedReady() const { return network_ && network_->IsReady(); }

void AdmostManager::ShowRewardedVideo(Callback success, Callback skip) {
  LogDebug("Admost: ShowRewardedVideo");
  _lastVideoSuccesfullyWatched = false;
  OnRewardedSucceeded = std::move(success);
  OnRewardedSkipped = std::move(skip);
  // The video on screen will answer the new caller.
  if (network_->IsShowing()) return;

  isOutcomePending_ = true;
  Sounds().MutePlaylist();
  if (network_->IsReady()) {
    network_->Show();
    return;
  }
  // Nothing to show: the caller hears a skip, as from a video closed at once, so that it never
  // waits behind its own hidden popup.
  network_->Load();
  Later([this] { Finish(false); });
}

void AdmostManager::ShowRewardedVideo(const Referable& caller, Callback success, Callback skip) {
  const auto boundTo = [handle = caller.GetHandle()](Callback action) -> Callback {
    return [handle, action = std::move(action)] {
      if (handle.IsAlive() && action) action();
    };
  };
  ShowRewardedVideo(boundTo(std::move(success)), boundTo(std::move(skip)));
}

void AdmostManager::Finish(bool watched) {
  if (!std::exchange(isOutcomePending_, false)) return;
  // The music is due back before the action runs, which may fail or show another video.
  After(kMusicReturnSeconds, [this, watched] {
    if (isOutcomePending_) return;
    if (watched) Sounds().Play(kRewardSound);
    Sounds().UnmutePlaylist();
  });
  const Callback action = watched ? OnRewardedSucceeded : OnRewardedSkipped;
  LogDebug("Admost: the video was {}", watched ? "watched" : "skipped");
  if (action) action();
}

void AdmostManager::HandleUserEarnedReward() {
  LogDebug("Admost: reward earned");
  _lastVideoSuccesfullyWatched = true;
}

void AdmostManager::HandleRewardedAdClosed() {
  Run(LoadRewardedVideo());
  Finish(_lastVideoSuccesfullyWatched);
}

void AdmostManager::OnVideoReady(std::string_view network, double ecpm) {
  LogDebug("Admost: a video is ready from {} at {}", network, ecpm);
}

void AdmostManager::OnVideoFail(std::string_view error) {
  LogDebug("Admost: no video loaded: {}", error);
}

void AdmostManager::OnVideoShow() { LogDebug("Admost: the video shows"); }

void AdmostManager::OnVideoFailToShow() {
  LogWarning("Admost: the video failed to show");
  Finish(false);
}

void AdmostManager::OnVideoStatusChange(int state) {
  LogDebug("Admost: the network's state is {}", state);
  // Each change asks once more, also while another request waits: a failed load changes the
  // state once and asks once, so a network that has no video asks every few seconds, no faster.
  Run(LoadRewardedVideo());
}

void AdmostManager::AdmostTestSuite() {
  LogInfo("Admost: test suite for the zones {}: the {} network, {}, {}", config.zoneIdAndroid,
          TestVideoNetwork::kNetworkName, NameOf(ThePlatform().settings.rewardedVideo),
          IsRewardedReady() ? "a video ready" : "no video ready");
}

std::string AdmostManager::GetUserID() const {
  std::string linked = Prefs().GetString(MVPlayfabAPI::kLinkedDeviceIdKey);
  return linked.size() >= 4 ? linked : ThePlatform().deviceId;
}

void AdmostManager::SpendVirtualCurrency() {
  LogDebug("Admost: the test network keeps no currency to spend");
}

bool AdmostManager::isGDPRApplicable() const {
  LogDebug("Admost: GDPR applicable: false");
  return false;
}

}  // namespace mv
