/*
 * Writes key and value pairs to the `CrashMetadata` event channel. Both entry points refresh the
 * level, scene and events through one helper; the version and player id are written only at
 * initialization, the battery level only by `SetCrashCustomMetaData`.
 */
#include "foundation/crash_metadata.h"

#include "engine/scene/world.h"
#include "foundation/player/player_data_manager.h"
#include "platform/battery.h"
#include "platform/platform.h"

namespace mv {
namespace {

/// Where the login keeps the backend's id of the player.
constexpr std::string_view kStoredPlayerIdKey = "playfab_user_id";

void Set(std::string_view key, std::string_view value) {
  ThePlatform().events->Record(EventChannel::CrashMetadata, key, value);
}

void SetLevelSceneAndEvents() {
  Set("Level", std::to_string(PlayerDataManager::Instance().GetPlayerLevel(false)));
  const Node* scene = TheWorld().ActiveScene();
  // With no active scene the key is still written, with an empty value.
  Set("ActiveScene", scene ? scene->name : "");
  Set("ActiveEvent", RunningEventNames());
}

}  // namespace

std::string RunningEventNames() {
  std::string names;
  for (const MVGameEvent& event : PlayerDataManager::Instance().currentEvent) {
    names.append(NameOf(event.eventType)).append(", ");
  }
  // The last name keeps its separator too; with no event the string is empty.
  return names;
}

void InitializeCrashCustomMetaData() {
  Set("AppVersion", ThePlatform().appVersion);
  Set("PlayerId", Prefs().GetString(kStoredPlayerIdKey));
  SetLevelSceneAndEvents();
}

void SetCrashCustomMetaData() {
  SetLevelSceneAndEvents();
  Set("BatteryLevel", fmt::format("{}", BatteryLevel()));
}

}  // namespace mv
