// The fixture for tests that need a running engine: headless, with the real baked content.
#pragma once

#include <gmock/gmock.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/engine.h"

namespace mv {

/// Fails the test on any logged error that the test has not taken.
class ErrorWatch {
 public:
  ErrorWatch();
  ~ErrorWatch();

  /// The errors logged since the last call.
  std::vector<std::string> Take();

 private:
  std::mutex mutex_;
  std::vector<std::string> errors_;
  LogListener listener_;
};

Content& TestContent();

void Tick(int count = 1);
/// Ticks for this many real seconds, rounded up to whole ticks.
void RunFor(float seconds);

class EngineTest : public testing::Test {
 protected:
  ErrorWatch errors;
  Engine engine{TestContent(), /*seed=*/1};
  Node& scene = engine.world.CreateScene("Test");
};

}  // namespace mv
