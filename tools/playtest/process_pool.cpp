#include "playtest/process_pool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace mv::playtest {
namespace {

[[noreturn]] void RunAndExit(const std::function<std::string()>& job, int output) {
  ProcessPool::Outcome outcome{true};
  try {
    outcome.text = job();
  } catch (const std::exception& error) {
    outcome = {false, error.what()};
  }
#if defined(__SANITIZE_ADDRESS__)
  // The run is over and its level gone, so what is left unreachable has leaked. _exit would skip
  // the check that a normal exit makes.
  if (__lsan_do_recoverable_leak_check() != 0) outcome = {false, "memory leaked"};
#endif
  // No more than a pipe takes without a reader.
  const std::size_t size = std::min<std::size_t>(outcome.text.size(), PIPE_BUF);
  _exit(write(output, outcome.text.data(), size) < 0 || !outcome.succeeded);
}

}  // namespace

void ProcessPool::Start(const std::function<std::string()>& job, Listener onDone) {
  if (std::ssize(running_) >= jobs_) AwaitOne();
  int ends[2];
  const pid_t child = pipe(ends) == 0 ? fork() : -1;
  if (child < 0) throw std::runtime_error("cannot start another process");
  if (child == 0) RunAndExit(job, ends[1]);
  close(ends[1]);
  running_[child] = {ends[0], std::move(onDone)};
}

void ProcessPool::Finish() {
  while (!running_.empty()) AwaitOne();
}

void ProcessPool::AwaitOne() {
  int status = 0;
  const Running ended = std::move(running_.extract(wait(&status)).mapped());
  std::string text(PIPE_BUF, '\0');
  text.resize(std::max<ssize_t>(0, read(ended.output, text.data(), text.size())));
  close(ended.output);
  if (WIFSIGNALED(status)) text = strsignal(WTERMSIG(status));
  ended.onDone({status == 0, text.empty() ? "the process failed" : text});
}

}  // namespace mv::playtest
