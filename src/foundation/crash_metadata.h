// What a crash report tells of where the game stood. The start-up scene and the main menu write
// it as they start; the login, the network, the language and the cheats add their own keys.
#pragma once

#include <string>

namespace mv {

/// The version, the stored player id, the level, the scene and the running events.
void InitializeCrashCustomMetaData();
/// The level, the scene, the battery and the running events, as the main menu has them.
void SetCrashCustomMetaData();

/// The type of each running event, each followed by ", ".
std::string RunningEventNames();

}  // namespace mv
