// Parts of a test that run in a process of their own, to be killed, limited or run as another user.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace mv {

/// Gives the id of a new process that runs `body` and exits with whether its checks passed.
inline pid_t Spawn(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child != 0) return child;
  body();
  std::fflush(stdout);
  _exit(testing::Test::HasFailure());
}

/// Fails if a check in `body` does.
inline void RunApart(const std::function<void()>& body) {
  int status = -1;
  waitpid(Spawn(body), &status, 0);
  EXPECT_EQ(status, 0);
}

}  // namespace mv
