// Knows whether the device is on a network, and whether that network reaches the internet: it asks
// the device every few seconds, and a web server now and then.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/time.h"
#include "foundation/singleton.h"
#include "platform/network.h"

namespace mv {

enum class InternetReachability { Checking, Internet, NoInternet };

class ConnectionManager : public Singleton<ConnectionManager> {
 public:
  /// Stands in for what the device reports.
  std::optional<NetworkReachability> forcedNetworkState;

  /// Starts watching. Until then nothing is asked and nothing is announced.
  void Initialize();

  /// As of the last look.
  bool HasNetwork() const { return networkStatus_ != NetworkReachability::NotReachable; }
  NetworkReachability NetworkStatus() const { return networkStatus_; }
  /// Each change is posted as `InternetStatusChanged`.
  InternetReachability InternetStatus() const { return internetStatus_; }
  /// Asks the device now.
  NetworkReachability GetNetworkState() const;

  void CheckNetworkStatus(bool forceInternetCheck);
  /// With `resetState` a probe on its way is given up, and the status is `Checking` until the new
  /// one is answered.
  void CheckInternetConnection(bool resetState);
  bool ShouldCheckInternet() const;
  /// Waits while the status is `Checking`, then calls back. If it is not, this ends at once and
  /// does not call back.
  Routine WaitForInternetCheck(std::function<void(InternetReachability)> callback = {}) const;

  void Update() override;

 private:
  void SetInternetStatus(InternetReachability status);
  void FinishProbe();

  NetworkReachability networkStatus_ = NetworkReachability::NotReachable;
  InternetReachability internetStatus_ = InternetReachability::Checking;
  Moment lastNetworkChecked_ = 0;
  Moment lastInternetChecked_ = 0;
  bool isReady_ = false;
  std::shared_ptr<HttpCall> activeRequest_;
};

}  // namespace mv
