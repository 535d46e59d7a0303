// What the rewarded videos' network does. There is no ad network behind the game: its videos are
// a test video of its own, and this picks how that network behaves, from settings.json
// ("rewardedVideo": "watched") or a playtest.
#pragma once

#include <optional>
#include <string_view>

namespace mv {

class JsonFields;

enum class VideoSupply {
  /// A video loads, and the player watches it or skips it.
  Ready,
  /// None ever loads.
  Absent,
  /// A video loads, and plays itself to the end as though the player had watched it.
  Watched,
  /// A video loads, and is closed early as though the player had skipped it.
  Skipped,
  /// A video seems to load, and then fails to show.
  Failing,
};

std::string_view NameOf(VideoSupply supply);
/// "ready", "absent", "watched", "skipped" or "failing".
std::optional<VideoSupply> VideoSupplyNamed(std::string_view name);
/// By name, in settings.json.
void Transfer(JsonFields& json, VideoSupply& supply);

}  // namespace mv
