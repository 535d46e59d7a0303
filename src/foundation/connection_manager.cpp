/*
 * Tracks two answers: whether the device has a network, and whether a HEAD request to the probe
 * URL succeeds. `Update` drives both on the real clock: it collects a finished probe, looks at the
 * network and starts a new probe when one is due. Results pass through `SetInternetStatus`, which
 * stamps the time and announces changes. At most one request is under way, held in
 * `activeRequest_`.
 */
#include "foundation/connection_manager.h"

#include "foundation/notification_center.h"
#include "platform/platform.h"

namespace mv {
namespace {

using enum InternetReachability;

constexpr Moment kNetworkCheckPeriod = 5 * kMomentsPerSecond;
constexpr Moment kInternetCheckPeriod = 20 * kMomentsPerSecond;
/// Start-up waits for the first probe.
constexpr int kProbeTimeoutSeconds = 10;

// Indexed by the value of `InternetReachability`, so the order must match the enum: `NoInternet`
// is 2, the third name.
constexpr std::string_view kStatusNames[] = {"Checking", "Internet", "NoInternet"};

}  // namespace

void ConnectionManager::Initialize() {
  CheckNetworkStatus(/*forceInternetCheck=*/true);
  // On the first call the check above runs before `isReady_` is set, so its status is not
  // announced. A repeated call checks again but adds no second pause handler.
  if (std::exchange(isReady_, true)) return;
  ThePlatform().pauseChanged.Add(*this, [this](bool isPaused) {
    if (!isPaused) CheckNetworkStatus(/*forceInternetCheck=*/true);
  });
}

void ConnectionManager::Update() {
  if (!isReady_) return;
  if (activeRequest_ && activeRequest_->IsDone()) FinishProbe();
  if (Time().real - lastNetworkChecked_ > kNetworkCheckPeriod) {
    CheckNetworkStatus(/*forceInternetCheck=*/false);
  }
  if (ShouldCheckInternet()) CheckInternetConnection(/*resetState=*/false);
}

NetworkReachability ConnectionManager::GetNetworkState() const {
  return forcedNetworkState ? *forcedNetworkState : ThePlatform().network->Reachability();
}

void ConnectionManager::CheckNetworkStatus(bool forceInternetCheck) {
  const NetworkReachability previous = std::exchange(networkStatus_, GetNetworkState());
  lastNetworkChecked_ = Time().real;
  if (!HasNetwork()) {
    SetInternetStatus(NoInternet);
  } else if (forceInternetCheck || networkStatus_ != previous) {
    // A switch between two kinds of network also restarts the probe, as the old answer was for the
    // former one.
    CheckInternetConnection(/*resetState=*/true);
  } else if (ShouldCheckInternet()) {
    CheckInternetConnection(/*resetState=*/false);
  }
}

bool ConnectionManager::ShouldCheckInternet() const {
  return Time().real - lastInternetChecked_ > kInternetCheckPeriod;
}

void ConnectionManager::CheckInternetConnection(bool resetState) {
  if (activeRequest_) {
    // The time stamp moves only when a status is set. After an answer at 100 s a probe falls due
    // past 120 s and stays due on each update until it is answered; this return keeps those
    // updates from sending more.
    if (!resetState) return;
    std::exchange(activeRequest_, nullptr)->Abort();
  }
  const std::string& url = ThePlatform().settings.probeUrl;
  if (!HasNetwork() || url.empty()) return SetInternetStatus(NoInternet);

  if (resetState) SetInternetStatus(Checking);
  activeRequest_ = ThePlatform().network->Send(
      {.method = "HEAD", .url = url, .timeoutSeconds = kProbeTimeoutSeconds});
}

void ConnectionManager::FinishProbe() {
  // Cleared before the result is handled, so the recheck below can start a fresh probe.
  if (!std::exchange(activeRequest_, nullptr)->Response().IsSuccess()) {
    SetInternetStatus(NoInternet);
  } else if (HasNetwork()) {
    SetInternetStatus(Internet);
  } else {
    // The answer contradicts our last look at the network.
    CheckNetworkStatus(/*forceInternetCheck=*/true);
  }
}

void ConnectionManager::SetInternetStatus(InternetReachability status) {
  lastInternetChecked_ = Time().real;
  if (std::exchange(internetStatus_, status) == status || !isReady_) return;
  NotificationCenter::Instance().PostNotification(this, NotificationType::InternetStatusChanged,
                                                  status);
  ThePlatform().events->Record(EventChannel::CrashMetadata, "Network",
                               kStatusNames[static_cast<int>(status)]);
}

Routine ConnectionManager::WaitForInternetCheck(
    std::function<void(InternetReachability)> callback) const {
  if (internetStatus_ != Checking) co_return;
  // The routine belongs to its caller, who may outlive this manager.
  const Ref<const ConnectionManager> self = this;
  while (self->internetStatus_ == Checking) co_await NextTick();
  if (callback) callback(self->internetStatus_);
}

}  // namespace mv
