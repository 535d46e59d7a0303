// The game's achievements on the game services: the sign-in, which achievements are unlocked, and
// an unlock that reaches the services at most once per run.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "server/api/game_services.h"

namespace mv {

/// The game's achievements with their target counts; the ids are the game services' own.
struct GPGSCount {
  static std::span<const api::AchievementTarget> Entries() { return api::kAchievements; }

  static constexpr std::string_view achievement_youre_new = "achievement_youre_new";
  static constexpr std::string_view achievement_welcome_to_mist_vale =
      "achievement_welcome_to_mist_vale";
};

class AchievementManager {
 public:
  /// Which achievements are unlocked, as far as this run knows: filled by the load and by each
  /// unlock, never saved.
  static std::map<std::string, bool>& MyAchievements();

  static bool IsAuthenticated();
  /// Signs in, silently once the services have confirmed a kept sign-in. `onSignedIn` runs once
  /// signed in, before the load of the unlocked achievements has answered.
  static void Authenticate(std::function<void()> onSignedIn = {});
  static void UnlockAchievement(std::string_view id);
  static void LoadAchievements();
  /// This game has no screen of the services' own to show; a signed-in call only logs.
  static void ShowAchievementsUi();
};

}  // namespace mv
