/*
 * Maps video behaviours to names and back through one table, so that the JSON transfer writes the
 * same words it accepts.
 */
#include "platform/video_supply.h"

#include <array>
#include <string>
#include <utility>

#include "engine/content/json.h"

namespace mv {
namespace {

constexpr std::array<std::pair<VideoSupply, std::string_view>, 5> kNames{{
    {VideoSupply::Ready, "ready"},
    {VideoSupply::Absent, "absent"},
    {VideoSupply::Watched, "watched"},
    {VideoSupply::Skipped, "skipped"},
    {VideoSupply::Failing, "failing"},
}};

}  // namespace

std::string_view NameOf(VideoSupply supply) {
  for (const auto& [each, name] : kNames) {
    if (each == supply) return name;
  }
  // A value missing from kNames would be written as "ready", so each new enumerator needs its row
  // and a larger array.
  return "ready";
}

std::optional<VideoSupply> VideoSupplyNamed(std::string_view name) {
  for (const auto& [supply, each] : kNames) {
    if (each == name) return supply;
  }
  return std::nullopt;
}

void Transfer(JsonFields& json, VideoSupply& supply) {
  std::string name(NameOf(supply));
  json.Scalar(name);
  if (!json.IsReading()) return;
  const std::optional<VideoSupply> named = VideoSupplyNamed(name);
  // The next line reads named without a check, so it relies on Fail not returning.
  if (!named) json.Fail("expected ready, absent, watched, skipped or failing");
  supply = *named;
}

}  // namespace mv
