/*
 * Checks the device id kept in a folder, the copying of files from one folder to another, and how
 * a `GameServer` fills in the settings' addresses. The tests work in temporary folders through
 * `Write` and `Read`; the last one also sends a real request to the server it started.
 */
#include "app/game_server.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/device_id.h"
#include "platform/network.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
  // An output stream does not create folders, so they are made first.
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::string Read(const fs::path& path) {
  // A missing file reads as "", so a comparison with expected text fails without an exception.
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(DeviceId, IsMadeOncePerFolderAndReplacedWhenDamaged) {
  TempFolder one, two;
  const std::string id = LoadOrMakeDeviceId(one.path.string());
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(LoadOrMakeDeviceId(one.path.string()), id);
  EXPECT_NE(LoadOrMakeDeviceId(two.path.string()), id);

  Write(one.path / "device-id", "not an id\n");
  const std::string made = LoadOrMakeDeviceId(one.path.string());
  EXPECT_NE(made, "not an id");
  EXPECT_EQ(made.size(), 32u);
  // The same id on a second load shows that the replacement was stored and not just returned.
  EXPECT_EQ(LoadOrMakeDeviceId(one.path.string()), made);
}

TEST(GameServer, MirrorCopiesWhatIsNewOrChangedAndLeavesTheRest) {
  TempFolder folder;
  const fs::path from = folder.path / "from", to = folder.path / "to";
  Write(from / "catalog" / "catalog.json", "new catalog");
  Write(from / "bundles" / "a.bundle", "a");
  Write(to / "bundles" / "old.bundle", "kept");
  Write(to / "catalog" / "catalog.json", "old");

  MirrorFiles(from.string(), to.string());
  EXPECT_EQ(Read(to / "catalog" / "catalog.json"), "new catalog");
  EXPECT_EQ(Read(to / "bundles" / "a.bundle"), "a");
  EXPECT_EQ(Read(to / "bundles" / "old.bundle"), "kept");
  // A source that does not exist is accepted and leaves the target as it was.
  MirrorFiles((folder.path / "missing").string(), to.string());
  EXPECT_EQ(Read(to / "bundles" / "a.bundle"), "a");
}

TEST(GameServer, StartsItsOwnUnlessTheSettingsNameOne) {
  TempFolder folder;
  Settings named{.probeUrl = "", .serverUrl = "http://games.example:8080/"};
  { const GameServer server(folder.path.string(), (folder.path / "content").string(), named); }
  // The slash at the end is cut, so adding "/v1/probe" does not give a double one.
  EXPECT_EQ(named.serverUrl, "http://games.example:8080");
  EXPECT_EQ(named.probeUrl, "http://games.example:8080/v1/probe");
  EXPECT_FALSE(fs::exists(folder.path / "server"));

  // Lies beside "content", under the same name with "-storage" added; its files are expected in
  // the server's own storage once it has started.
  Write(folder.path / "content-storage" / "catalog" / "catalog.hash", "abc");
  Settings own;
  // Kept until the end of the test, unlike the one above, because it has to answer the request
  // below.
  const GameServer server(folder.path.string(), (folder.path / "content").string(), own);
  EXPECT_THAT(own.serverUrl, ::testing::StartsWith("http://127.0.0.1:"));
  EXPECT_EQ(Read(folder.path / "server" / "storage" / "catalog" / "catalog.hash"), "abc");
  const auto network = MakeDeviceNetwork();
  const auto call = network->Send({.method = "HEAD", .url = own.probeUrl});
  while (!call->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(call->Response().status, 204) << call->Response().error;
}

}  // namespace
}  // namespace mv
