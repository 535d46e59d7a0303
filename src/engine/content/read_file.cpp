/*
 * Reads a whole regular file into a string, up to a cap. The path is opened once, and both the
 * checks and the reading go through that descriptor, so they concern the same file even if another
 * takes its place at the path meanwhile. A missing file is told apart from other failures, which
 * leave as exceptions that name the path.
 */
#include "engine/content/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace mv {
namespace {

std::string Amount(std::size_t bytes) {
  // Only whole multiples are shortened, so the cap is stated exactly: 2048 gives "2 KB", while
  // 1536 stays "1536 bytes".
  if (bytes >= (1 << 20) && bytes % (1 << 20) == 0) return fmt::format("{} MB", bytes >> 20);
  if (bytes >= (1 << 10) && bytes % (1 << 10) == 0) return fmt::format("{} KB", bytes >> 10);
  return fmt::format("{} bytes", bytes);
}

[[noreturn]] void Refuse(const std::string& path, std::string_view problem) {
  throw std::runtime_error(fmt::format("{} {}", path, problem));
}

[[noreturn]] void RefuseForErrno(const std::string& path) {
  throw std::runtime_error(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
}

// Owns an open descriptor and closes it on every way out, exceptions included. A copy would close
// the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(number_); }
  int Number() const { return number_; }

 private:
  int number_;
};

}  // namespace

std::optional<std::string> TryReadFile(const std::string& path, std::size_t maxBytes) {
  // Opened without waiting: a pipe would otherwise hold the game until someone wrote into it.
  const int number = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (number < 0) {
    if (errno == ENOENT) return std::nullopt;
    RefuseForErrno(path);
  }
  const Descriptor file(number);

  struct stat status {};
  if (fstat(file.Number(), &status) != 0) RefuseForErrno(path);
  if (S_ISDIR(status.st_mode)) Refuse(path, "is a folder, not a file");
  if (S_ISFIFO(status.st_mode)) Refuse(path, "is a pipe, not a file");
  if (!S_ISREG(status.st_mode)) Refuse(path, "is not a plain file");
  const auto tooLarge = [&] { Refuse(path, fmt::format("is larger than {}", Amount(maxBytes))); };
  if (static_cast<std::size_t>(status.st_size) > maxBytes) tooLarge();

  // Read on until the end, whatever the size said: a file can grow, and some report none.
  std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t filled = 0;
  while (true) {
    // The buffer starts one byte longer than the reported size, so a file that kept its size
    // reaches its end without growing it. With a cap of 10 and a reported size of 0 it grows 1, 2,
    // 4, 8, 11, and filling the eleventh byte proves the file too large.
    if (filled == bytes.size()) {
      if (filled > maxBytes) tooLarge();
      bytes.resize(std::min(2 * filled, maxBytes + 1));
    }
    const ssize_t got = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
    if (got == 0) break;
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
    } else if (errno != EINTR) {
      RefuseForErrno(path);
    }
  }
  bytes.resize(filled);
  return bytes;
}

std::string ReadFile(const std::string& path, std::size_t maxBytes) {
  std::optional<std::string> bytes = TryReadFile(path, maxBytes);
  if (!bytes) throw std::runtime_error(fmt::format("there is no file {}", path));
  return std::move(*bytes);
}

}  // namespace mv
