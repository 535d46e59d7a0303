// Runs jobs side by side, each in a process of its own: the game is single-threaded, and a crash is
// then one more result and not the end.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace mv::playtest {

class ProcessPool {
 public:
  struct Outcome {
    bool succeeded;
    /// What the job returned, or else what went wrong. A few lines at most.
    std::string text;
  };
  using Listener = std::function<void(const Outcome&)>;

  explicit ProcessPool(int jobs) : jobs_(jobs) {}

  /// Waits for room. `job` sees the program as it is then; `onDone` runs in this process.
  void Start(const std::function<std::string()>& job, Listener onDone);
  void Finish();

 private:
  struct Running {
    int output;
    Listener onDone;
  };
  void AwaitOne();

  int jobs_;
  std::map<int, Running> running_;
};

}  // namespace mv::playtest
