/*
 * Reads a language's JSON file into a map from key to text. Load goes through Parse, while Exists
 * only looks for the file and does not tell whether it parses.
 */
#include "foundation/localization/language_table.h"

#include <filesystem>

#include "engine/content/content.h"
#include "engine/content/json.h"
#include "foundation/localization/localization_manager.h"

namespace mv {
namespace {

struct LocalizationKeyPairObject {
  std::string key;
  std::string pair;

  // The quoted names must match those in the file, an object whose "keyPairs" array holds a "key"
  // and a "pair" in each entry.
  void Fields(JsonFields& field) {
    field("key", key);
    field("pair", pair);
  }
};

struct LocalizationKeyPairs {
  std::vector<LocalizationKeyPairObject> keyPairs;

  void Fields(JsonFields& field) { field("keyPairs", keyPairs); }
};

std::string PathOf(std::string_view code) { return fmt::format("lang/{}.json", code); }

}  // namespace

LanguageTable LanguageTable::Parse(std::string_view json) {
  LanguageTable table;
  for (const auto& [key, pair] : FromJson<LocalizationKeyPairs>(json).keyPairs) {
    // try_emplace leaves an existing entry alone, which is what makes the first text hold.
    table.stringDic.try_emplace(key, ReplaceAll(pair, "[newline]", "\n"));
  }
  return table;
}

LanguageTable LanguageTable::Load(Content& content, std::string_view code) {
  return Parse(content.Read(PathOf(code)));
}

bool LanguageTable::Exists(const Content& content, std::string_view code) {
  return std::filesystem::exists(content.FullPath(PathOf(code)));
}

}  // namespace mv
