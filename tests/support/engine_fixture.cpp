/*
 * Collects logged errors and drives the engine by whole ticks.
 */
#include "support/engine_fixture.h"

namespace mv {

ErrorWatch::ErrorWatch()
    : listener_([this](LogLevel level, std::string_view message) {
        const std::lock_guard lock(mutex_);
        if (level == LogLevel::Error) errors_.emplace_back(message);
      }) {}

ErrorWatch::~ErrorWatch() {
  for (const std::string& error : Take()) ADD_FAILURE() << "Unexpected error: " << error;
}

// Empties the list as it reads it, so the destructor reports only errors that no test took.
std::vector<std::string> ErrorWatch::Take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(errors_, {});
}

Content& TestContent() {
  static Content content(Content::DefaultFolder());
  return content;
}

void Tick(int count) {
  for (int i = 0; i < count; ++i) TheEngine().Tick();
}

// Rounds up: at 10 moments per tick, 11 moments take 2 ticks.
void RunFor(float seconds) { Tick((ToMoments(seconds) + kMomentsPerTick - 1) / kMomentsPerTick); }

}  // namespace mv
