/*
 * Keeps named secrets in one of two places, picked in each call by whether the platform's
 * dataFolder is empty: a process-wide map, or one file per name under "secrets". A write to disk
 * fills a sibling file and renames it over the old one, so a reader finds the old value or the
 * new, not a part.
 */
#include "platform/secrets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/platform.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string, std::less<>>& InMemory() {
  static std::map<std::string, std::string, std::less<>> secrets;
  return secrets;
}

fs::path PathOf(std::string_view name) {
  return fs::path(ThePlatform().dataFolder) / "secrets" / std::string(name);
}

}  // namespace

void ForgetSecretsInMemory() { InMemory().clear(); }

std::string ReadSecret(std::string_view name) {
  if (ThePlatform().dataFolder.empty()) {
    const auto found = InMemory().find(name);
    return found == InMemory().end() ? "" : found->second;
  }
  // A missing file leaves the stream failed and the text empty, so the caller gets "" just as for
  // a name unknown to the map.
  std::ifstream file(PathOf(name), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool WriteSecret(std::string_view name, std::string_view value) {
  if (ThePlatform().dataFolder.empty()) {
    InMemory().insert_or_assign(std::string(name), std::string(value));
    return true;
  }
  const fs::path path = PathOf(name);
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  fs::permissions(path.parent_path(), fs::perms::owner_all, error);
  // Made private before the first byte is in it, then moved over the old one whole.
  const fs::path temporary = path.string() + ".new";
  // The mode counts only when open creates the file, so fchmod narrows one left over from an
  // earlier attempt.
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  ::fchmod(descriptor, 0600);
  // A short write counts as a failure. The fsync comes before the rename, so that a crash does not
  // leave the final name on unwritten contents.
  const bool written =
      ::write(descriptor, value.data(), value.size()) == static_cast<ssize_t>(value.size()) &&
      ::fsync(descriptor) == 0;
  ::close(descriptor);
  if (!written) {
    fs::remove(temporary, error);
    return false;
  }
  fs::rename(temporary, path, error);
  // A successful rename clears the code, so errors from the folder steps above do not count here.
  return !error;
}

void DeleteSecret(std::string_view name) {
  if (ThePlatform().dataFolder.empty()) {
    if (const auto found = InMemory().find(name); found != InMemory().end()) {
      InMemory().erase(found);
    }
    return;
  }
  std::error_code error;
  fs::remove(PathOf(name), error);
}

}  // namespace mv
