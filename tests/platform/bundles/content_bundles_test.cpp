/*
 * Checks that content keeps to its place: names in the catalog, files in a bundle, versions in the
 * cache and addresses asked of the network. Catalogs and bundles are built in memory, starting
 * from one that passes and spoiling it case by case. The tests of ContentBundles run on a network
 * that records each request and answers with an error, so an empty list proves that nothing was
 * fetched.
 */
#include "platform/bundles/content_bundles.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/game_fixture.h"
#include "support/temp_folder.h"

namespace mv::bundles {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// A bundle file of these entries, as the bake makes them.
std::string Pack(const std::vector<std::pair<std::string, std::string>>& entries) {
  // After the header each entry is a line with its size and path, then the content with nothing
  // behind it: {} in a.json becomes the line "2 a.json" followed by {}. The size alone tells where
  // the next entry starts.
  std::string bytes = "MVBUNDLE 1\n";
  for (const auto& [path, content] : entries) {
    bytes += std::to_string(content.size()) + " " + path + "\n" + content;
  }
  return bytes;
}

Json CatalogWith(Json bundle) {
  return {
      {"catalogId", "main"},
      {"remoteHash", {{"key", "catalog/catalog.hash"}, {"provider", "hash"}}},
      {"remoteCatalog", {{"key", "catalog/catalog.json"}, {"provider", "JsonAssetProvider"}}},
      {"bundles", {bundle}},
      {"labels", {{{"label", "pack"}, {"entries", {{{"key", "a.json"}, {"bundles", {"pack"}}}}}}}}};
}

TEST(ContentCatalog, RefusesNamesThatWouldLeaveTheCache) {
  const Json good = {{"name", "pack"},
                     {"hash", std::string(64, 'a')},
                     {"size", 10},
                     {"key", "bundles/pack/a.bundle"},
                     {"provider", "p"}};
  // The unspoiled catalog must parse, or the refusals below would say nothing about the field that
  // was changed.
  EXPECT_NO_THROW(ContentCatalog::Parse(CatalogWith(good).dump()));
  // A hash of 64 small a passes, but 64 capital A do not. A key may hold slashes, but no empty
  // part, no climbing part and no slash in front.
  const std::pair<const char*, Json> spoiled[] = {
      {"name", ".."},       {"name", "a/b"},        {"name", "/etc"},
      {"name", ""},         {"hash", "../../x"},    {"hash", std::string(64, 'A')},
      {"key", "../secret"}, {"key", "/etc/passwd"}, {"key", "a//b"},
      {"size", -1},
  };
  for (const auto& [field, value] : spoiled) {
    Json bundle = good;
    bundle[field] = value;
    EXPECT_THROW(ContentCatalog::Parse(CatalogWith(bundle).dump()), CatalogError)
        << field << " " << value;
  }
  Json escapingEntry = CatalogWith(good);
  escapingEntry["labels"][0]["entries"][0]["key"] = "../../a.json";
  EXPECT_THROW(ContentCatalog::Parse(escapingEntry.dump()), CatalogError);
}

TEST(ContentCatalog, AKeyIsTheIdWithoutAnyHttpPrefix) {
  EXPECT_EQ(KeyFromId("http://bundles/pack/a.bundle"), "bundles/pack/a.bundle");
  // Each prefix goes, also one that is doubled or stands in the middle.
  EXPECT_EQ(KeyFromId("http://http://catalog.hash"), "catalog.hash");
  EXPECT_EQ(KeyFromId("catalog/http://catalog.json"), "catalog/catalog.json");
}

TEST(BundleCache, KeepsOnlyADownloadThatIsItsBundleWhole) {
  TempFolder folder;
  BundleCache cache(folder.path);
  const std::string bytes = Pack({{"levels/level81.json", "{}"}, {"levels/level82.json", "[]"}});
  const BundleOptions options{"pack", Sha256Hex(bytes), static_cast<std::int64_t>(bytes.size())};

  const std::string escaping = Pack({{"../../outside.json", "{}"}});
  // The first two cases do not fit the announced hash or size. Replacing byte 20 turns the l of
  // level81 into an x and keeps the length, so the hash has to catch it. In the other cases hash
  // and size fit the bytes, so the refusal must come from the format, the path or the name.
  const std::pair<const char*, std::function<void()>> refused[] = {
      {"damaged", [&] { cache.Store(options, std::string(bytes).replace(20, 1, "x")); }},
      {"cut short", [&] { cache.Store(options, bytes.substr(0, bytes.size() - 1)); }},
      {"another version",
       [&] {
         cache.Store({"pack", Sha256Hex("x"), 1}, "x");
       }},
      {"a path that climbs out",
       [&] {
         cache.Store({"pack", Sha256Hex(escaping), static_cast<std::int64_t>(escaping.size())},
                     escaping);
       }},
      {"a name that climbs out",
       [&] {
         cache.Store({"..", options.hash, options.size}, bytes);
       }},
  };
  for (const auto& [name, store] : refused) {
    EXPECT_THROW(store(), BundleError) << name;
    EXPECT_THAT(cache.CachedVersions("pack"), ::testing::IsEmpty()) << name;
  }
  EXPECT_FALSE(fs::exists(folder.path.parent_path() / "outside.json"));

  const LoadedBundle stored = cache.Store(options, bytes);
  EXPECT_THAT(cache.CachedVersions("pack"), ::testing::ElementsAre(options.hash));
  EXPECT_EQ(stored.Read("levels/level82.json"), "[]");
  EXPECT_EQ(stored.Read("../level82.json"), std::nullopt);
}

/// Remembers every address asked for, and answers none.
class RecordingNetwork : public Network {
 public:
  // Claims a connection, so that an empty list of addresses cannot be put down to being offline.
  NetworkReachability Reachability() const override { return NetworkReachability::LocalArea; }
  // The call is already finished with an error when it is returned, so no caller has to wait for
  // an answer.
  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    urls.push_back(request.url);
    auto call = std::make_shared<HttpCall>();
    call->Finish({.error = "not here"});
    return call;
  }
  std::vector<std::string> urls;
};

class ContentBundlesTest : public GameTest {
 protected:
  // The pointer is taken before the move, since the platform owns the recorder from then on;
  // network is valid as long as the platform keeps it.
  ContentBundlesTest() {
    auto recording = std::make_unique<RecordingNetwork>();
    network = recording.get();
    platform.network = std::move(recording);
  }

  // Runs at most 10 ticks. A failed ASSERT returns from this helper alone, and the test goes on
  // after it.
  template <class T>
  static void Await(const std::shared_ptr<T>& operation) {
    for (int i = 0; i < 10 && !operation->isDone; ++i) Tick();
    ASSERT_TRUE(operation->isDone);
  }

  TempFolder data;
  RecordingNetwork* network;
};

TEST_F(ContentBundlesTest, AStorageKeyIsNeverFetchedAsAnAddress) {
  ContentBundles bundles({.dataFolder = data.path});
  ASSERT_TRUE(bundles.Catalog());
  const Location pack = bundles.Catalog()->LocationsOf("levels-81-160")->front()->dependencies[0];
  ASSERT_FALSE(pack->storageKey.empty());
  // Asked of the standard providers alone, as a location is once no link could be had.
  for (const char* provider : {AssetBundleProvider::kId, TextDataProvider::kId}) {
    auto asked = std::make_shared<ResourceLocation>(*pack);
    asked->providerId = provider;
    const auto provided = bundles.Provide(asked);
    Await(provided);
    EXPECT_FALSE(provided->succeeded) << provider;
    EXPECT_THAT(provided->error, ::testing::HasSubstr("needs a link")) << provider;
  }
  const auto check = bundles.CheckForCatalogUpdates();
  Await(check);
  EXPECT_FALSE(check->succeeded) << "the hash's provider is not registered here";
  EXPECT_THAT(network->urls, ::testing::IsEmpty());
}

TEST_F(ContentBundlesTest, WithoutADataFolderEveryLabelIsOnTheDevice) {
  ContentBundles bundles({});
  const auto size = bundles.GetDownloadSize("levels-881-960");
  const auto check = bundles.CheckForCatalogUpdates();
  Await(size);
  Await(check);
  EXPECT_TRUE(size->succeeded && check->succeeded);
  EXPECT_EQ(size->result, 0);
  EXPECT_THAT(check->result, ::testing::IsEmpty());

  // With a data folder the same label has bytes to fetch, which shows that the 0 above comes from
  // the missing folder and not from an empty label.
  ContentBundles onDevice({.dataFolder = data.path});
  const auto needed = onDevice.GetDownloadSize("levels-881-960");
  Await(needed);
  EXPECT_GT(needed->result, 0);
  EXPECT_THAT(network->urls, ::testing::IsEmpty());
}

}  // namespace
}  // namespace mv::bundles
