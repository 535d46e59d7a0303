// The network of a session with its own server, which knows whether the game is waiting for an
// answer: only then does the session run in real time, so that the game's waits for a reply last
// as long as they would, and between calls it runs as fast as it can.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/network.h"

namespace mv::playtest {

class CountingNetwork : public Network {
 public:
  explicit CountingNetwork(std::unique_ptr<Network> inner) : inner_(std::move(inner)) {}

  NetworkReachability Reachability() const override { return inner_->Reachability(); }
  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    std::shared_ptr<HttpCall> call = inner_->Send(std::move(request));
    Track(call);
    return call;
  }
  /// Counts a call that a network wrapped around this one hands the game in place of the one it
  /// sent here, as one that holds the answer back does.
  void Track(const std::shared_ptr<HttpCall>& call) {
    const std::scoped_lock lock(mutex_);
    calls_.push_back(call);
  }
  /// Some call that the game still holds has no answer yet.
  bool IsWaiting() {
    const std::scoped_lock lock(mutex_);
    std::erase_if(calls_, [](const std::weak_ptr<HttpCall>& held) {
      const std::shared_ptr<HttpCall> call = held.lock();
      return !call || call->IsDone();
    });
    return !calls_.empty();
  }

 private:
  std::unique_ptr<Network> inner_;
  std::mutex mutex_;
  std::vector<std::weak_ptr<HttpCall>> calls_;
};

}  // namespace mv::playtest
