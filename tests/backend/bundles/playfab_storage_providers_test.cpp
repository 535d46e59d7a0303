/*
 * Checks how the storage's bundle provider reports several downloads at once, with a network whose
 * answers the test gives by hand. The fixture puts that network and an instant link source in
 * place, and PlaceCatalog writes a catalog whose one label needs two bundles. Finishing the held
 * calls one by one then shows the shared status between the steps.
 */
#include "backend/bundles/playfab_storage_providers.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "backend/bundles/bundle_manager.h"
#include "platform/bundles/content_bundles.h"
#include "support/game_fixture.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Answers each request only when the test says so.
class HeldNetwork : public Network {
 public:
  NetworkReachability Reachability() const override { return NetworkReachability::LocalArea; }
  // The call stays open until the test calls Finish on it. The caller and the test share the same
  // object, and urls and calls have the same index for one request.
  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    urls.push_back(request.url);
    return calls.emplace_back(std::make_shared<HttpCall>());
  }
  std::vector<std::string> urls;
  std::vector<std::shared_ptr<HttpCall>> calls;
};

class StorageProvidersTest : public GameTest {
 protected:
  StorageProvidersTest() {
    auto held = std::make_unique<HeldNetwork>();
    // The platform owns the network from the next line on; this plain pointer holds only as long
    // as the platform keeps it.
    network = held.get();
    platform.network = std::move(held);
    platform.dataFolder = data.path;
    BundleManager::Instance().contentLinks = [this](const std::string& key,
                                                    std::optional<bool> throughCdn,
                                                    const Referable&, auto onSuccess, auto) {
      asked.emplace_back(key, throughCdn);
      // Answers at once, within the request. The address is never contacted, since the held
      // network only records it.
      onSuccess("http://127.0.0.1:1/v1/files/" + key);
    };
  }

  /// A catalog on the device with one label over two bundles of these sizes.
  void PlaceCatalog(std::int64_t first, std::int64_t second) {
    const Json catalog = {
        {"catalogId", "main"},
        {"remoteHash",
         {{"key", "catalog/catalog.hash"}, {"provider", "PlayFabStorageHashProvider"}}},
        {"remoteCatalog", {{"key", "catalog/catalog.json"}, {"provider", "JsonAssetProvider"}}},
        {"bundles",
         {{{"name", "one"},
           {"hash", std::string(64, '1')},
           {"size", first},
           {"key", "bundles/one.bundle"},
           {"provider", PlayFabStorageAssetBundleProvider::kId}},
          {{"name", "two"},
           {"hash", std::string(64, '2')},
           {"size", second},
           {"key", "bundles/two.bundle"},
           {"provider", PlayFabStorageAssetBundleProvider::kId}}}},
        {"labels",
         {{{"label", "both"},
           {"entries",
            {{{"key", "a.json"}, {"bundles", {"one"}}},
             {{"key", "b.json"}, {"bundles", {"two"}}}}}}}}};
    // Hash and file must come from the same dump, so it is made once and used for both.
    const std::string bytes = catalog.dump();
    fs::create_directories(data.path / "catalog");
    std::ofstream(data.path / "catalog/catalog.json") << bytes;
    std::ofstream(data.path / "catalog/catalog.hash") << bundles::Sha256Hex(bytes);
  }

  TempFolder data;
  HeldNetwork* network;
  std::vector<std::pair<std::string, std::optional<bool>>> asked;
};

TEST_F(StorageProvidersTest, BundlesDownloadedTogetherShareOneStatusThatMovesByWholeBundles) {
  PlaceCatalog(3'000'000, 5'000'000);
  bundles::ContentBundles content({.dataFolder = data.path});
  auto provider = std::make_shared<PlayFabStorageAssetBundleProvider>();
  content.AddResourceProvider(provider);

  const auto download = content.DownloadDependencies({"both"});
  Tick();
  // Both requests are out before either is answered, so the downloads do run side by side.
  ASSERT_EQ(network->calls.size(), 2);
  const auto status = [&] {
    const bundles::DownloadStatus s = provider->GetDownloadStatus();
    return std::tuple(s.totalBytes, s.downloadedBytes, s.isDone);
  };
  // The total is the sum of the catalog's sizes, 3,000,000 and 5,000,000.
  EXPECT_EQ(status(), std::tuple(8'000'000, 0, false));
  EXPECT_EQ(asked.at(0).first, "bundles/one.bundle");
  EXPECT_EQ(asked.at(0).second, true) << "bundles come through the content network";

  // The link's file is no bundle: each finishes as a failure, which still counts as finished.
  network->calls[0]->Finish({.status = 200, .body = "not a bundle"});
  Tick(2);
  // The body had only 12 bytes, but the whole 3,000,000 from the catalog counts as done.
  EXPECT_EQ(status(), std::tuple(8'000'000, 3'000'000, false));
  EXPECT_FALSE(download->isDone);
  // By bytes only 3 of 8 million are done, which is 0.375, so this figure is not the byte share
  // alone.
  EXPECT_GT(download->PercentComplete(), 0.5f);

  network->calls[1]->Finish({.status = 200, .body = "not a bundle either"});
  Tick(3);
  // Once the last download is over the totals return to zero, so a finished status reads 0 of 0
  // and not 8,000,000 of 8,000,000.
  EXPECT_EQ(status(), std::tuple(0, 0, true));
  ASSERT_TRUE(download->isDone);
  // Done and succeeded are separate: the operation ends when both bundles have, and fails with the
  // hash error, leaving nothing of "one" in the cache.
  EXPECT_FALSE(download->succeeded);
  EXPECT_THAT(download->error, ::testing::HasSubstr("does not match its hash"));
  EXPECT_THAT(content.Cache().CachedVersions("one"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace mv
