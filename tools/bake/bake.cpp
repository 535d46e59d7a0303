/*
 * Implements the file handling, staleness check and parallel loop that the bakers build on.
 * BakeIfStale keeps one stamp per output in the cache folder, and a matching stamp lets it skip
 * the work. ReadFile and WriteFile report failure by throwing, which InParallel carries from a
 * worker back to its caller.
 */
#include "bake/bake.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <thread>

namespace mv::bake {
namespace {

std::size_t Hash(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

// Hashes the running executable, so a rebuilt baker finds its old stamps stale. The static is
// computed once, even when several workers ask at the same time.
std::size_t BakerFingerprint() {
  static const std::size_t fingerprint = Hash(ReadFile("/proc/self/exe"));
  return fingerprint;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // Lies beside the target, so the rename stays within one folder and a reader never sees half a
  // file.
  const fs::path partial = path.string() + ".partial";
  std::ofstream file(partial, std::ios::binary);
  file << bytes;
  // Closing flushes the stream, so a write that fails late still shows in the check below.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  fs::rename(partial, path);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry);
  }
  std::ranges::sort(files);
  return files;
}

bool BakeIfStale(const Folders& folders, const fs::path& output, std::string_view inputs,
                 const std::function<void()>& make) {
  const std::string key = output.lexically_relative(folders.baked).string();
  const fs::path stamp = folders.cache / "stamps" / fmt::format("{:x}", Hash(key));
  const std::string fingerprint = fmt::format("{:x} {:x}", BakerFingerprint(), Hash(inputs));
  if (fs::exists(output) && fs::exists(stamp) && ReadFile(stamp) == fingerprint) return false;
  // The old stamp goes first: if `make` throws, nothing vouches for what it left behind and the
  // next run bakes again.
  fs::remove(stamp);
  make();
  WriteFile(stamp, fingerprint);
  return true;
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::future<void>& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The shared counter gives each index to one worker. A job that throws ends its own worker,
      // while the others carry on with the remaining indexes.
      for (std::size_t i = next++; i < count; i = next++) job(i);
    });
  }
  for (std::future<void>& worker : workers) worker.get();
}

void RemoveOthers(const fs::path& folder, const std::vector<fs::path>& wanted) {
  if (!fs::is_directory(folder)) return;
  const std::set<fs::path> keep(wanted.begin(), wanted.end());
  // Collected first and deleted afterwards, so the folder does not change under the iterator.
  std::vector<fs::path> stale;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !keep.contains(entry.path())) stale.push_back(entry);
  }
  for (const fs::path& path : stale) fs::remove(path);
}

}  // namespace mv::bake
