// A real web server on the loopback address that can be taken down and brought back.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mv {

class LocalHttpServer {
 public:
  LocalHttpServer() { Start(); }

  /// Comes back on the same port.
  void Start();
  void Stop() { thread_ = {}; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  /// The status of every answer. With 0 it takes requests and never answers.
  std::atomic<int> status = 200;
  std::atomic<int> requestCount = 0;

  /// Every request taken so far, whole: its request line, headers and body.
  std::vector<std::string> Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Serve(int listener, std::stop_token stop);
  static std::string ReadRequest(int client);

  mutable std::mutex mutex_;
  std::vector<std::string> requests_;

  int port_ = 0;
  std::jthread thread_;
};

}  // namespace mv
