#include "board/records/level_writer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/content/json.h"

namespace mv::BasicMatch3 {
namespace {

using Json = nlohmann::ordered_json;

/// A level must have these, even if they are empty: the reader refuses a level without them.
constexpr std::string_view kRequiredKeys[] = {"randomSameDropChances",
                                              "randomDropChances",
                                              "spawnerChances",
                                              "dropLimits",
                                              "spawnerPatterns",
                                              "tiles",
                                              "rats"};

bool IsNothing(const Json& value) {
  return value == 0 || value == false || value == "" || (value.is_structured() && value.empty());
}

/// The records within a level all start at zero, apart from a zone's end and its move count,
/// which a zero would not give back.
Json PrunedZones(Json zones) {
  for (Json& zone : zones) {
    if (zone.contains("startIndex") && zone["startIndex"] == 0) zone.erase("startIndex");
  }
  return zones;
}

Json Pruned(Json value) {
  if (value.is_array()) std::ranges::transform(value, value.begin(), Pruned);
  if (!value.is_object()) return value;
  Json kept = Json::object();
  for (const auto& [key, field] : value.items()) {
    if (Json pruned = Pruned(field); !IsNothing(pruned)) kept[key] = std::move(pruned);
  }
  return kept;
}

}  // namespace

std::string LevelText(const LevelData& level) {
  const Json defaults = Json::parse(ToJson(LevelData{})), fields = Json::parse(ToJson(level));
  std::vector<std::string> lines;
  for (const auto& [key, value] : fields.items()) {
    if (value == defaults[key] && !std::ranges::count(kRequiredKeys, key)) continue;
    const Json kept = key == "multiboard" ? PrunedZones(value) : Pruned(value);
    lines.push_back(fmt::format("\"{}\":{}", key, kept.dump()));
  }
  const std::string text = fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
  // Read back as it stands: a level in the making need not be fit for play yet.
  if (FromJson<LevelData>(text) != level)
    throw std::logic_error("a level changed in being written");
  return text;
}

}  // namespace mv::BasicMatch3
