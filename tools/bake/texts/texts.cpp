/*
 * Turns text tables arranged by key into one JSON file per language. A heading sets the current
 * keys, and each text under it is added for all of them to its language's list. One Tables reads
 * all the files, so a key repeated in another file is caught too. The lists are written only once
 * everything has been read.
 */
#include "bake/texts/texts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <sstream>

namespace mv::bake {
namespace {

using Json = nlohmann::ordered_json;

class Tables {
 public:
  void Read(const fs::path& file) {
    // Otherwise a text at the top of this file would go to the last heading of the file before.
    keys_.clear();
    std::istringstream lines(ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      where_ = fmt::format("{}:{}", file.string(), ++number);
      // A text keeps its trailing blanks: a language may want one between its word and a number
      // that follows it, and another none.
      if (line.ends_with('\r')) line.pop_back();
      std::string trimmed = line;
      // Only the end is trimmed, so headings and comments must start in the first column.
      trimmed.erase(trimmed.find_last_not_of(" \t") + 1);
      if (trimmed.empty() || trimmed.starts_with('#')) continue;
      if (trimmed.starts_with('[') && trimmed.ends_with(']')) {
        ReadKeys(trimmed.substr(1, trimmed.size() - 2));
      } else {
        ReadText(line);
      }
    }
  }

  /// Each language's keys with their texts.
  const std::map<std::string, Json>& ByLanguage() const { return pairs_; }

 private:
  void ReadKeys(const std::string& heading) {
    keys_.clear();
    languagesOfKeys_.clear();
    std::istringstream words(heading);
    for (std::string key; words >> key;) {
      const auto [first, isNew] = whereKeysAre_.emplace(key, where_);
      // This also catches a key named twice in one heading.
      if (!isNew) Fail(fmt::format("{} is already at {}", key, first->second));
      keys_.push_back(key);
    }
  }

  void ReadText(const std::string& line) {
    // The first space must be the third character: "en Hello" is "Hello" in "en". "en" followed by
    // one space is an empty text, while "en" alone is a mistake.
    if (line.find(' ') != 2) Fail("expected [key], or a language's two letters and its text");
    if (keys_.empty()) Fail("a text needs a [key] above it");
    const std::string language = line.substr(0, 2);
    if (!languagesOfKeys_.insert(language).second) Fail("this key already has that language");
    for (const std::string& key : keys_) {
      // A new language starts as null, which the first push_back turns into an array.
      pairs_[language].push_back({{"key", key}, {"pair", line.substr(3)}});
    }
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", where_, problem));
  }

  std::map<std::string, Json> pairs_;
  std::map<std::string, std::string> whereKeysAre_;
  std::string where_;
  std::vector<std::string> keys_;
  std::set<std::string> languagesOfKeys_;
};

}  // namespace

void BakeTexts(const Folders& folders) {
  Tables tables;
  for (const fs::path& file : FilesBelow(folders.source / "lang", ".txt")) tables.Read(file);

  std::vector<fs::path> written;
  for (const auto& [language, pairs] : tables.ByLanguage()) {
    const fs::path file = folders.baked / "lang" / (language + ".json");
    // The finished table also serves as the input to compare, so any change in it, even in the
    // order of keys, counts.
    const std::string table = Json{{"keyPairs", pairs}, {"language", language}}.dump();
    BakeIfStale(folders, file, table, [&] { WriteFile(file, table); });
    written.push_back(file);
  }
  RemoveOthers(folders.baked / "lang", written);
}

}  // namespace mv::bake
