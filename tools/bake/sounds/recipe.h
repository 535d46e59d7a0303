// Reads the text that sounds and music are made from. docs/content.md describes the format.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::bake {

/// Words and `key=number` settings.
struct RecipeLine {
  std::string place;  ///< file and line number
  std::vector<std::string> words;
  std::map<std::string, float, std::less<>> settings;

  float Get(std::string_view key, float fallback) const;
  /// Fails on a setting that is not among the space-separated `keys`.
  void Allow(std::string_view keys) const;
  [[noreturn]] void Fail(std::string_view reason) const;
};

/// A heading such as "voice bell" or "sound swap", and the indented lines under it.
struct Recipe {
  RecipeLine heading;
  std::vector<RecipeLine> lines;
  std::string text;  ///< without comments, to tell when it has changed
};

struct RecipeBook {
  using Chapter = std::map<std::string, Recipe, std::less<>>;

  /// Adds one file's recipes, each member of a `{a|b|c}` family on its own. Throws on a mistake.
  void Read(std::string_view fileName, const std::string& text);

  Chapter voices;
  Chapter phrases;
  Chapter sounds;
  Chapter music;
};

/// In hertz, from a note ("F#4", "Bb2") or a plain number.
std::optional<float> ParsePitch(std::string_view word);

}  // namespace mv::bake
