/*
 * Starts programs with fork and execv, and follows them through a pipe, signals and their exit
 * status. The ServerProcess constructor blocks until the child's first line of output names its
 * port. From then on `pid_` is the state: above 0 there is a child to signal and reap, and -1
 * means that it is gone. RunCommand keeps no state and reads its child's output to the end.
 */
#include "server/child_server.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace mv::server {
namespace {

// The pointers lead into `arguments`, which must outlive the result unchanged; execv finds the end
// by the null pointer.
std::vector<char*> Argv(std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return argv;
}

/// The port of the line "listening on http://127.0.0.1:PORT".
int ReadPort(int fd) {
  std::string line;
  char c;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  const std::size_t colon = line.rfind(':');
  if (!line.starts_with("listening on") || colon == std::string::npos) return 0;
  return std::stoi(line.substr(colon + 1));
}

}  // namespace

ServerProcess::ServerProcess(const std::string& binary, std::vector<std::string> arguments,
                             const std::filesystem::path& log, int cpu) {
  std::vector<std::string> all{binary, "--listen", "127.0.0.1:0"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("cannot make a pipe");
  pid_ = fork();
  if (pid_ == 0) {
    if (cpu >= 0) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(cpu, &one);
      // Done before execv, which keeps the affinity.
      sched_setaffinity(0, sizeof one, &one);
    }
    const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(out[1], STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    close(out[0]);
    std::vector<char*> argv = Argv(all);
    execv(argv[0], argv.data());
    // Reached only when execv fails; unlike exit, it does not flush stdio buffers copied from the
    // parent.
    _exit(127);
  }
  // While this copy stayed open, ReadPort would wait for ever on a child that died without a word.
  close(out[1]);
  port_ = ReadPort(out[0]);
  close(out[0]);
  if (port_ == 0) {
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    throw std::runtime_error("the server did not start; its log is " + log.string());
  }
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) Kill();
}

void ServerProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

bool ServerProcess::Stop() {
  if (pid_ <= 0) return false;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int RunCommand(std::vector<std::string> all, std::string* output) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    close(out[0]);
    std::vector<char*> argv = Argv(all);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  ssize_t got;
  while ((got = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, std::size_t(got));
  close(out[0]);
  int status = 0;
  // Only after the pipe is drained: a child blocked on a full pipe would never exit.
  waitpid(pid, &status, 0);
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace mv::server
