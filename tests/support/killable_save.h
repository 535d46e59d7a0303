// The real game's platform for a run that a test kills: a save on disk that counts its commits
// and may kill its game just after one of them (some commits come in the middle of a tick, and
// what they hold must be whole too), no video, and the server at `serverUrl` if there is one.
#pragma once

#include <csignal>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/network.h"
#include "platform/platform.h"
#include "platform/save_file.h"

namespace mv {

class CountedSave : public PreferenceStorage {
 public:
  CountedSave(const std::filesystem::path& folder, int killAfter)
      : save_(OpenSaveFile(folder)), killAfter_(killAfter) {}
  StoredPreferences Load() override { return save_->Load(); }
  void Store(const PreferenceChanges& changes) override {
    save_->Store(changes);
    if (++commits == killAfter_) std::raise(SIGKILL);
  }

  int commits = 0;

 private:
  std::unique_ptr<PreferenceStorage> save_;
  int killAfter_;
};

/// The device's network for a run after a kill. The calls that the kill left waiting in the save
/// reach the server only once the game has had nothing else on its way for some ticks, so that
/// the server hears them after whatever the game asks as it starts: the worst order, on any
/// machine under any load.
class ResendsLast : public Network {
 public:
  explicit ResendsLast(const Preferences& save);

  NetworkReachability Reachability() const override { return inner_->Reachability(); }
  std::shared_ptr<HttpCall> Send(HttpRequest request) override;
  /// After each tick of the game.
  void Tick();

 private:
  static constexpr int kQuietTicks = 10;

  std::unique_ptr<Network> inner_ = MakeDeviceNetwork();
  /// The bodies of the calls left waiting, each held back once.
  std::set<std::string> leftWaiting_;
  std::vector<std::pair<HttpRequest, std::shared_ptr<HttpCall>>> held_;
  /// Each held call on its way at last, and the call that the game waits for.
  std::vector<std::pair<std::shared_ptr<HttpCall>, std::shared_ptr<HttpCall>>> sent_;
  std::vector<std::shared_ptr<HttpCall>> others_;
  int quietTicks_ = 0;
};

/// Sets `platform` up for such a run; returns its save, which `platform` owns.
inline CountedSave& PrepareKillableRun(Platform& platform, const std::filesystem::path& folder,
                                       int killAfterCommit, const std::string& serverUrl,
                                       const std::string& deviceId) {
  auto save = std::make_unique<CountedSave>(folder, killAfterCommit);
  CountedSave& counted = *save;
  platform.preferences = Preferences(std::move(save));
  platform.settings.rewardedVideo = VideoSupply::Absent;
  platform.deviceId = deviceId;
  if (!serverUrl.empty()) {
    platform.network = MakeDeviceNetwork();
    platform.settings.serverUrl = serverUrl;
    platform.settings.probeUrl = serverUrl + "/v1/probe";
  }
  return counted;
}

}  // namespace mv
