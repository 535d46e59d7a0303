/*
 * Runs the start-up of BundleManager against a local HTTP server and checks the states it
 * announces, the links it asks for and what stays in the device's cache. Each test copies the
 * baked storage into the server's own folder, so it can spoil or republish files there. StartUp
 * sets the level, starts the run and posts the login result; RunToTheEnd then ticks until the
 * manager is Ready or in Error and hands over the states seen. ServerLinks answers the manager's
 * link requests from the same server and records them. RestartGame leaves the server and the data
 * folder in place, so a second StartUp meets what the first one cached.
 */
#include "backend/bundles/bundle_manager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <thread>

#include "backend/bundles/bundled_levels.h"
#include "board/records/level_loader.h"
#include "engine/content/json.h"
#include "foundation/connection_manager.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"
#include "server/http/http_client.h"
#include "support/game_fixture.h"
#include "support/game_server.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using enum BundleManagerState;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Reads in binary mode because hashes are taken over these exact bytes. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Replaces a file that is already there. The stream is a temporary that closes at the end of its
// statement, so the bytes are on disk before the next step reads them.
void WriteAll(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

/// What the bake made for the server's content storage.
fs::path BakedStorage() { return Content::DefaultFolder() + "-storage"; }

/// Signs in to the test's server and hands out its content links, as the backend client would,
/// on a later tick. Remembers what it was asked.
class ServerLinks {
 public:
  // The choice of route is kept as it was asked, so an unset one can still be told from false
  // here, though the request sends both as false.
  struct Asked {
    std::string key;
    std::optional<bool> throughCdn;
  };

  explicit ServerLinks(const testing::GameServer& server)
      : http_("127.0.0.1", std::stoi(server.Url().substr(server.Url().rfind(':') + 1))) {
    const server::HttpAnswer login =
        http_.Post("/v1/login/custom-id", R"({"customId":"bundles","createAccount":true})");
    // A login without a ticket throws here, so the fixture fails at once instead of at the first
    // link.
    ticket_ = Json::parse(login.body).at("sessionTicket");
  }

  BundleManager::LinkSource Source() {
    // The lambda holds this object's address, so the ServerLinks must outlive every manager that
    // uses the source. The request itself goes out at once and blocks; only its answer waits for a
    // later tick.
    return [this](const std::string& key, std::optional<bool> throughCdn, const Referable& owner,
                  std::function<void(const std::string&)> onSuccess,
                  std::function<void(const BackendError&)> onError) {
      asked.push_back({key, throughCdn});
      const server::HttpAnswer answer = http_.Post(
          "/v1/content/link", Json{{"key", key}, {"throughCdn", throughCdn.value_or(false)}}.dump(),
          ticket_);
      // The owner may be gone by the time the answer is handed out. It is checked again then, and
      // neither callback runs without it.
      const Ref<const Referable> alive = &owner;
      // Everything is captured by value, because the references passed in may no longer hold when
      // this runs.
      Detached().Later([alive, answer, onSuccess, onError] {
        if (!alive.Get()) return;
        // Parsed before the status is looked at, so a refusal must have a JSON body too. Its code
        // and message may be missing and then read as empty.
        const Json body = Json::parse(answer.body);
        if (answer.status == 200) return onSuccess(body.at("url"));
        onError({.httpStatus = answer.status,
                 .code = body.value("code", ""),
                 .message = body.value("message", "")});
      });
    };
  }

  std::vector<std::string> AskedKeys() const {
    std::vector<std::string> keys;
    for (const Asked& a : asked) keys.push_back(a.key);
    return keys;
  }

  std::vector<Asked> asked;

 private:
  server::HttpClient http_;
  std::string ticket_;
};

class BundleManagerTest : public GameTest {
 protected:
  BundleManagerTest() {
    // A copy, so that tests which overwrite bundles or the catalog leave the bake as it was for
    // the others.
    fs::copy(BakedStorage(), server.Storage(), fs::copy_options::recursive);
    platform.dataFolder = data.path;
    platform.network = MakeDeviceNetwork();
    platform.settings.probeUrl = server.Url() + "/v1/probe";
  }

  /// The start-up run, with the login answered as `loggedIn` says; it runs until it is ready or
  /// fails, and gives the states that it announced.
  std::vector<BundleManagerState> StartUp(int level, bool loggedIn = true) {
    // Set before the run starts, since the level decides which packs are required or prefetched.
    PlayerDataManager::Instance().SetPlayerLevel(level, false);
    ConnectionManager::Instance().Initialize();
    BundleManager& bundles = Manager();
    bundles.Run(bundles.Initialize());
    // Posted only once the run is under way; the tests expect WaitingDependencies as the first
    // state, even when the login succeeds.
    NotificationCenter::Instance().PostNotification(
        nullptr,
        loggedIn ? NotificationType::PlayfabLoginSuccess : NotificationType::PlayfabLoginError, 2);
    return RunToTheEnd();
  }

  BundleManager& Manager() {
    BundleManager& bundles = BundleManager::Instance();
    // A missing link source marks an instance that has not been hooked up yet. Without this check
    // each call would add another observer, and every progress value would be recorded several
    // times.
    if (!bundles.contentLinks) {
      bundles.contentLinks = links.Source();
      NotificationCenter::Instance().AddObserver(
          bundles, NotificationType::BundleStatusUpdated, [this](const Notification& n) {
            const auto& status = n.Data<std::shared_ptr<BundleStatusInfo>>();
            progress.push_back(status->GetProgress());
            // Many updates can come within one state, so repeats in a row are folded into one
            // entry, while progress keeps every value.
            if (states.empty() || states.back() != status->State) states.push_back(status->State);
          });
    }
    return bundles;
  }

  // Ticks until the manager rests in Ready or Error, for at most 30 seconds of real time. After
  // that it returns what was seen, so a stuck run fails the caller's expectation and does not
  // hang.
  std::vector<BundleManagerState> RunToTheEnd() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto isOver = [&] {
      const BundleManagerState state = Manager().Status->State;
      // The current state alone is not enough: before a retry it is still the Error of the last
      // run. Since the list was emptied after that run, a newly announced state is needed before
      // this can be true.
      return !states.empty() && states.back() == state && (state == Ready || state == Error);
    };
    while (!isOver() && std::chrono::steady_clock::now() < end) {
      Tick();
      // The server and the downloads need real time, which ticks alone do not give them.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    RunFor(1);  // and the cleanup after it
    // Hands over the list and leaves it empty, so the next run's states start from nothing.
    return std::exchange(states, {});
  }

  // The fixture's own members live through this, so the cache on disk stays and so does the record
  // in links.asked, which a test clears itself if it counts requests per run.
  void RestartGame() {
    Restart();
    progress.clear();
  }

  std::vector<std::string> CachedVersions(const std::string& name) {
    return Manager().Bundles().Cache().CachedVersions(name);
  }

  /// The storage's catalog, as the bake wrote it.
  Json StorageCatalog() { return Json::parse(ReadAll(server.Storage() / "catalog/catalog.json")); }
  /// Puts a new catalog in the storage, with its hash.
  void PublishCatalog(const Json& catalog) {
    // The hash must be taken over the very bytes that are written, final line break included.
    const std::string bytes = catalog.dump(1) + "\n";
    WriteAll(server.Storage() / "catalog/catalog.json", bytes);
    WriteAll(server.Storage() / "catalog/catalog.hash", bundles::Sha256Hex(bytes));
  }
  // Reads the catalog anew on each call, so after PublishCatalog it gives the new file's path. An
  // unknown bundle gives an empty path.
  fs::path StorageFile(const std::string& bundle) {
    const Json catalog = StorageCatalog();
    for (const Json& b : catalog["bundles"]) {
      if (b["name"] == bundle) return server.Storage() / b["key"].get<std::string>();
    }
    return {};
  }

  testing::GameServer server;
  TempFolder data;
  // Must stay below server, as its constructor already signs in there.
  ServerLinks links{server};
  std::vector<BundleManagerState> states;
  std::vector<float> progress;
};

// Serves as bundle name, as label and as the name of the folder in the cache.
constexpr const char* kFirstPack = "levels-81-160";

// Level 100 lies inside the first pack. The first run has to download it and so passes through
// UpdatingAssets; the second finds it in the cache, skips that state and asks for nothing but the
// catalog's hash.
TEST_F(BundleManagerTest, DownloadsTheNeededPackWithProgressAndLaterLoadsItFromTheCache) {
  EXPECT_THAT(StartUp(100),
              ElementsAre(WaitingDependencies, DeterminingMainDownloader, LoadingMainDownloader,
                          CheckingAssets, UpdatingAssets, Ready));
  EXPECT_EQ(progress.back(), 1);
  EXPECT_TRUE(std::ranges::any_of(progress, [](float p) { return p == 0.5f; }));
  // The exact list also shows that catalog.json is not asked for here. A bundle's key is its path
  // below the storage folder.
  EXPECT_THAT(links.AskedKeys(),
              ElementsAre("catalog/catalog.hash",
                          StorageFile(kFirstPack).lexically_relative(server.Storage()).string()));
  EXPECT_EQ(links.asked[0].throughCdn, false) << "the hash never goes through the content network";
  EXPECT_EQ(links.asked[1].throughCdn, true);
  EXPECT_EQ(CachedVersions(kFirstPack).size(), 1);
  EXPECT_THAT(CachedVersions("levels-161-240"), IsEmpty())
      << "level 100 is too early to prefetch it";
  EXPECT_TRUE(Manager().IsBundleCached(kFirstPack));
  EXPECT_FALSE(Manager().IsAnyBundleRequired());

  // A level-up into a pack that is not here needs it, although the state is Ready.
  PlayerDataManager::Instance().SetPlayerLevel(161, false);
  // 161 is the first level of levels-161-240, which was not downloaded above.
  EXPECT_TRUE(Manager().IsAnyBundleRequired());
  // Put back before the restart, so both runs are about the same level.
  PlayerDataManager::Instance().SetPlayerLevel(100, false);

  RestartGame();
  links.asked.clear();
  EXPECT_THAT(StartUp(100), ElementsAre(WaitingDependencies, DeterminingMainDownloader,
                                        LoadingMainDownloader, CheckingAssets, Ready));
  EXPECT_THAT(links.AskedKeys(), ElementsAre("catalog/catalog.hash"));
  EXPECT_EQ(Manager().Status->GetProgress(), 1);
}

TEST_F(BundleManagerTest, APackLevelLoadsFromTheDownloadedBundle) {
  StartUp(100);
  // The cached copy of level 100 is made level 1's, so the load shows where it came from.
  const fs::path cached = data.path / "bundles" / kFirstPack / CachedVersions(kFirstPack).at(0) /
                          "levels/level100.json";
  ASSERT_TRUE(fs::exists(cached));
  const std::string levelOne = TestContent().Read("levels/level1.json");
  WriteAll(cached, levelOne);

  BasicMatch3::SetLevelSource(ReadBundledLevel);
  const auto fromPack = BasicMatch3::LoadLevel("level100");
  const auto fromBuild = BasicMatch3::LoadLevel("level2");
  // The build has it too, but a pack that was never downloaded is not played.
  const auto notHere = BasicMatch3::LoadLevel("level900");
  // The loads finish on later ticks; their results are not there to read before this.
  Tick(2);
  // The level source is static, so one left in place would carry over into later tests.
  BasicMatch3::SetLevelSource({});
  ASSERT_TRUE(fromPack->level && fromBuild->level);
  EXPECT_FALSE(notHere->level);
  // Proves that the build does hold level 900, so the empty result above is a refusal and not a
  // missing file.
  ASSERT_TRUE(TestContent().TryRead("levels/level900.json"));
  EXPECT_EQ(ToJson(*fromPack->level), ToJson(BasicMatch3::ParseLevel(levelOne)));
  EXPECT_EQ(ToJson(*fromBuild->level),
            ToJson(BasicMatch3::ParseLevel(TestContent().Read("levels/level2.json"))));
}

TEST_F(BundleManagerTest, ANewCatalogFetchesThePackAgainAndDropsTheOldVersion) {
  StartUp(100);
  const std::string oldVersion = CachedVersions(kFirstPack).at(0);

  // The pack is made anew with one level changed, and published under a catalog of its own.
  const fs::path oldFile = StorageFile(kFirstPack);
  std::string bytes = ReadAll(oldFile);
  const std::size_t digit = bytes.find_first_of("123456789", bytes.find("\"catGaugeCapacities\""));
  // Changes one digit for another nonzero one: 3 becomes 4, and 9 becomes 8. The length stays the
  // same, so the size in the catalog still fits, and no number gains a leading zero that would
  // break the JSON.
  bytes[digit] = bytes[digit] == '9' ? '8' : static_cast<char>(bytes[digit] + 1);
  const std::string newVersion = bundles::Sha256Hex(bytes);
  Json catalog = StorageCatalog();
  for (Json& bundle : catalog["bundles"]) {
    if (bundle["name"] != kFirstPack) continue;
    // The hash is the version as well, and it is part of the key, so the new file lies beside the
    // old one in the storage.
    bundle["hash"] = newVersion;
    bundle["key"] = fmt::format("bundles/{}/{}.bundle", kFirstPack, newVersion);
    WriteAll(server.Storage() / bundle["key"].get<std::string>(), bytes);
  }
  PublishCatalog(catalog);

  RestartGame();
  EXPECT_THAT(StartUp(100),
              ElementsAre(WaitingDependencies, DeterminingMainDownloader, LoadingMainDownloader,
                          CheckingAssets, UpdatingAssets, Ready));
  EXPECT_THAT(CachedVersions(kFirstPack), ElementsAre(newVersion));
  EXPECT_NE(newVersion, oldVersion);
  // The device must have taken over the new hash file too, not just the new pack.
  EXPECT_EQ(ReadAll(data.path / "catalog/catalog.hash"),
            ReadAll(server.Storage() / "catalog/catalog.hash"));
}

// Each case spoils the file in the storage while the catalog still gives the good hash. The run
// must end in Error with nothing cached; once the good file is back, a retry must succeed without
// a restart.
TEST_F(BundleManagerTest, ADownloadThatIsNotItsBundleIsRefusedAndARetryAfterTheMendWorks) {
  struct Case {
    const char* name;
    std::function<std::string(std::string)> spoil;
  };
  const std::string otherPack = ReadAll(StorageFile("levels-161-240"));
  const Case cases[] = {
      {"a byte flipped",
       [](std::string b) {
         // Flips the lowest bit of the middle byte, so the size stays right and only the content
         // is wrong.
         b[b.size() / 2] ^= 1;
         return b;
       }},
      {"cut short", [](std::string b) { return b.substr(0, b.size() - 10); }},
      {"another pack", [&](std::string) { return otherPack; }},
  };
  const fs::path file = StorageFile(kFirstPack);
  const std::string good = ReadAll(file);
  int run = 0;
  for (const Case& c : cases) {
    // The first case uses the game the fixture has just set up; later ones need a restart.
    if (run++) RestartGame();
    WriteAll(file, c.spoil(good));
    EXPECT_THAT(StartUp(100), Contains(Error)) << c.name;
    EXPECT_EQ(Manager().Status->State, Error) << c.name;
    EXPECT_THAT(CachedVersions(kFirstPack), IsEmpty()) << c.name;
    EXPECT_TRUE(Manager().IsAnyBundleRequired()) << c.name;

    WriteAll(file, good);
    // A retry does not wait for the login again, so the states begin at DeterminingMainDownloader.
    Manager().RetryDownloadDependencies();
    EXPECT_THAT(RunToTheEnd(), ElementsAre(DeterminingMainDownloader, LoadingMainDownloader,
                                           CheckingAssets, UpdatingAssets, Ready))
        << c.name;
    EXPECT_EQ(CachedVersions(kFirstPack).size(), 1) << c.name;
    // Without this the next case would find the good pack in the cache and never download its
    // spoilt file.
    fs::remove_all(data.path / "bundles");
  }
}

TEST_F(BundleManagerTest, OfflineOnlyARequiredPackThatIsMissingIsAnError) {
  struct Case {
    int level;
    BundleManagerState end;
  };
  const Case cases[] = {
      {100, Error},
      {60, Ready},  // the first pack would be prefetched, but that needs the internet
      {20, Ready},
  };
  for (const Case& c : cases) {
    RestartGame();
    // Forced after the restart and before StartUp, so the whole run is offline.
    ConnectionManager::Instance().forcedNetworkState = NetworkReachability::NotReachable;
    const std::vector<BundleManagerState> seen = StartUp(c.level, /*loggedIn=*/false);
    EXPECT_EQ(seen.back(), c.end) << c.level;
    EXPECT_THAT(seen, Not(Contains(UpdatingAssets))) << c.level;
    // The first pack starts at level 81: level 100 still needs it, while 60 and 20 do not.
    EXPECT_EQ(Manager().IsAnyBundleRequired(), c.level >= 81) << c.level;
  }
  // The record is not cleared between the cases, so this covers all three runs.
  EXPECT_THAT(links.asked, IsEmpty());
}

// Level 140 is 21 levels short of 161, near enough to fetch that pack along with its own. Level
// 241 is 101 levels away, and its pack is left alone.
TEST_F(BundleManagerTest, OnlinePrefetchesAPackWellBeforeItsFirstLevel) {
  EXPECT_THAT(StartUp(140),
              ElementsAre(WaitingDependencies, DeterminingMainDownloader, LoadingMainDownloader,
                          CheckingAssets, UpdatingAssets, Ready));
  EXPECT_TRUE(Manager().IsBundleCached("levels-161-240"));
  EXPECT_EQ(CachedVersions("levels-161-240").size(), 1);
  EXPECT_THAT(CachedVersions("levels-241-320"), IsEmpty());
  EXPECT_FALSE(Manager().IsBundleCached("levels-241-320"));
}

// Online and logged in, yet with no folder to cache in: even level 961 requires no pack, no link
// is asked for, and the temporary folder gets no bundles.
TEST_F(BundleManagerTest, WithoutADataFolderEveryPackIsOnTheDevice) {
  platform.dataFolder.clear();
  EXPECT_THAT(StartUp(961), ElementsAre(WaitingDependencies, DeterminingMainDownloader,
                                        LoadingMainDownloader, CheckingAssets, Ready));
  EXPECT_EQ(Manager().Status->GetProgress(), 1);
  EXPECT_FALSE(Manager().IsAnyBundleRequired());
  EXPECT_THAT(links.asked, IsEmpty());
  EXPECT_FALSE(fs::exists(data.path / "bundles"));
}

TEST_F(BundleManagerTest, CleanupKeepsEveryBundleOfALabelAtTheCatalogsVersion) {
  // On the device: a catalog whose first pack leads to two bundles, both cached at its version,
  // beside older versions, a bundle that no label leads to, and an empty folder.
  const std::string hash(64, 'a'), older(64, 'b'), oldest(64, 'c'), second(64, 'd');
  // The label carries the first pack's name, but its second entry leads to "extras", so cleanup
  // must follow the entries and not just compare names.
  const Json catalog = {
      {"catalogId", "main"},
      {"remoteHash", {{"key", "catalog/catalog.hash"}, {"provider", "PlayFabStorageHashProvider"}}},
      {"remoteCatalog", {{"key", "catalog/catalog.json"}, {"provider", "JsonAssetProvider"}}},
      {"bundles",
       {{{"name", kFirstPack}, {"hash", hash}, {"size", 10}, {"key", "a"}, {"provider", "p"}},
        {{"name", "extras"}, {"hash", second}, {"size", 10}, {"key", "b"}, {"provider", "p"}}}},
      {"labels",
       {{{"label", kFirstPack},
         {"entries",
          {{{"key", "levels/level81.json"}, {"bundles", {kFirstPack}}},
           {{"key", "levels/level82.json"}, {"bundles", {"extras"}}}}}}}}};
  const std::string bytes = catalog.dump();
  WriteAll(data.path / "catalog/catalog.json", bytes);
  WriteAll(data.path / "catalog/catalog.hash", bundles::Sha256Hex(bytes));
  const fs::path cache = data.path / "bundles";
  // The version folders are left empty. The run below still ends Ready at level 100, so a folder
  // with the right version is enough to count as cached.
  for (const std::string& version : {hash, older, oldest}) {
    fs::create_directories(cache / kFirstPack / version);
  }
  for (const std::string& version : {second, older})
    fs::create_directories(cache / "extras" / version);
  // Has the same version string as the first pack, yet must go, because the catalog lists no
  // bundle of this name.
  fs::create_directories(cache / "levels-161-240" / hash);
  fs::create_directories(cache / "empty");

  // Offline, so the run works from the catalog placed here and not from the server's.
  ConnectionManager::Instance().forcedNetworkState = NetworkReachability::NotReachable;
  EXPECT_EQ(StartUp(100, /*loggedIn=*/false).back(), Ready);
  EXPECT_THAT(CachedVersions(kFirstPack), ElementsAre(hash));
  EXPECT_THAT(CachedVersions("extras"), ElementsAre(second));
  EXPECT_THAT(CachedVersions("levels-161-240"), IsEmpty());
  EXPECT_FALSE(fs::exists(cache / "empty"));
}

// Sizes are taken as 32 bits each: their sum is held at the largest, never wrapped below zero,
// which would read as nothing left to download.
TEST(BundleStatusInfo, AHugeTotalStillHasSomethingToDownload) {
  BundleStatusInfo status;
  status.IncreaseDownloadFileSize(std::numeric_limits<std::int32_t>::max());
  // Twice 2147483647 is 4294967294, which would wrap to -2 in 32 bits. The sum stays at
  // 2147483647, while the file count still rises to 2.
  status.IncreaseDownloadFileSize(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(status.InitDownloadFileSize, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(status.InitDownloadFileCount, 2);
  status.ProgressUpdatingAssets(0.25f);
  EXPECT_FLOAT_EQ(status.CurrentProgress, 0.25f);
  EXPECT_TRUE(status.IsDownloadQueueRunning());
}

}  // namespace
}  // namespace mv
