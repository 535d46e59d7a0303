// The game services of the server's own, of the Android kind: a player signs in once by picking or
// making an identity, keeps a sign-in token for the silent sign-ins after, and asks with it for
// server auth codes, each good for one link or login and for a few minutes. Achievements belong to
// the identity, not to a game account.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/records.h"
#include "server/api/routes.h"

namespace mv::api {

struct AchievementTarget {
  std::string_view id;
  int target = 0;
};

/// The game's achievements with their target counts; the server knows no others.
inline constexpr AchievementTarget kAchievements[] = {
    {"achievement_drop_150_coconuts", 150},
    {"achievement_drop_2500_coconuts", 2500},
    {"achievement_rescuer", 100},
    {"achievement_milionnaire", 10},
    {"achievement_happy_squirrel", 100},
    {"achievement_superstar", 2500},
    {"achievement_picnic_time", 2000},
    {"achievement_lets_dance", 5000},
    {"achievement_free_rider", 3},
    {"achievement_the_protector", 100},
    {"achievement_legend_of_the_heroes", 5000},
    {"achievement_help_the_little_birds_ii", 1000},
    {"achievement_ivy_problem", 250},
    {"achievement_get_rid_of_resin_balls", 250},
    {"achievement_maxs_tree_tower", 1},
    {"achievement_save_me", 500},
    {"achievement_youre_new", 1},
    {"achievement_simple_task", 1},
    {"achievement_dinner_is_ready", 10},
    {"achievement_here_kitty_kitty", 1000},
    {"achievement_legendary_hero", 1000},
    {"achievement_hoohoo", 2000},
    {"achievement_help_the_little_birds_i", 100},
    {"achievement_fill_30_toy_cannons", 30},
    {"achievement_enchanted_flowers_i", 50},
    {"achievement_card_collector", 1},
    {"achievement_professional_rescuer", 1000},
    {"achievement_mixer", 1000},
    {"achievement_boom", 500},
    {"achievement_defender_of_the_folk", 100},
    {"achievement_welcome_to_mist_vale", 1},
    {"achievement_blast_500_cheese", 500},
    {"achievement_maxs_best_friend", 5000},
    {"achievement_enchanted_flowers_ii", 1000},
    {"achievement_purchase_extra_moves_ii", 50},
    {"achievement_nothing_but_good_firecrackers", 100},
    {"achievement_fill_400_toy_cannons", 400},
    {"achievement_tasty_oranges", 100},
    {"achievement_hit_the_jackpot", 5},
    {"achievement_newbie_hero", 10},
    {"achievement_youre_on_the_right_path", 1},
    {"achievement_ultimate_hero", 2500},
    {"achievement_master_of_the_leaves", 250},
    {"achievement_have_a_big_heart", 1},
    {"achievement_hooray", 1},
    {"achievement_loyal_player", 1},
    {"achievement_hit_the_super_jackpot", 50},
    {"achievement_savior_of_the_forest", 1000},
    {"achievement_a_star_is_born", 100},
    {"achievement_10k_in_the_bank", 10000},
    {"achievement_warrior_of_the_woods", 10},
    {"achievement_snow_cleaner", 50},
    {"achievement_master_hero", 100},
    {"achievement_purchase_extra_moves_i", 1},
    {"achievement_allstar", 1000},
};

struct GameServicesPlayer {
  std::string id;
  std::string name;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("name", self.name);
  }
};

/// The identities a sign-in may pick, by name, the first 500 of them.
struct GameServicesPlayers {
  std::vector<GameServicesPlayer> players;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("players", self.players);
  }
};

/// Picks the identity `id` with its password, or makes one named `name` with a password of at
/// least 8 characters.
struct GameServicesSignIn {
  std::optional<std::string> id;
  std::optional<std::string> name;
  std::string password;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("name", self.name);
    visit("password", self.password);
  }
};

struct GameServicesSession {
  std::string playerId;
  std::string name;
  /// Random, and kept by the server only as its hash.
  std::string signInToken;
  /// Counted again from each call that uses the token; once it runs out, those calls answer
  /// `GameServicesSignInNotLive` and the player signs in anew.
  int secondsValid = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("playerId", self.playerId);
    visit("name", self.name);
    visit("signInToken", self.signInToken);
    visit("secondsValid", self.secondsValid);
  }
};

struct GameServicesToken {
  std::string signInToken;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("signInToken", self.signInToken);
  }
};

struct ServerAuthCode {
  std::string serverAuthCode;
  int secondsValid = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("serverAuthCode", self.serverAuthCode);
    visit("secondsValid", self.secondsValid);
  }
};

struct AuthCodeUse {
  std::string serverAuthCode;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("serverAuthCode", self.serverAuthCode);
  }
};

struct AchievementState {
  std::string id;
  bool completed = false;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("completed", self.completed);
  }
};

/// Every achievement of the game, in the order of `kAchievements`.
struct Achievements {
  std::vector<AchievementState> achievements;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("achievements", self.achievements);
  }
};

struct AchievementUnlock {
  std::string signInToken;
  std::string id;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("signInToken", self.signInToken);
    visit("id", self.id);
  }
};

struct AchievementUnlocked {
  /// False when the identity had it already.
  bool newlyUnlocked = false;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("newlyUnlocked", self.newlyUnlocked);
  }
};

inline constexpr Route<Empty, GameServicesPlayers> kGameServicesPlayers{"/v1/game-services/players",
                                                                        Access::kOpen};
inline constexpr Route<GameServicesSignIn, GameServicesSession> kGameServicesSignIn{
    "/v1/game-services/sign-in", Access::kOpen};
/// A fresh code for each call; the ones handed out before stay good until used or expired.
inline constexpr Route<GameServicesToken, ServerAuthCode> kGameServicesAuthCode{
    "/v1/game-services/auth-code", Access::kOpen};
inline constexpr Route<GameServicesToken, Achievements> kGameServicesAchievements{
    "/v1/game-services/achievements", Access::kOpen};
inline constexpr Route<AchievementUnlock, AchievementUnlocked> kGameServicesUnlock{
    "/v1/game-services/achievements/unlock", Access::kOpen};

/// Links the code's identity to the session's account, in place of any it had; an identity that
/// another account holds is refused as `LinkedToOtherAccount`.
inline constexpr Route<AuthCodeUse, Empty> kLinkGameServices{"/v1/link/game-services",
                                                             Access::kWrites};
/// Unlinking an account that has no identity linked is no error.
inline constexpr Route<Empty, Empty> kUnlinkGameServices{"/v1/unlink/game-services",
                                                         Access::kWrites};
/// Signs in to the account that links the code's identity; never makes one.
inline constexpr Route<AuthCodeUse, LoginReply> kLoginWithGameServices{"/v1/login/game-services",
                                                                       Access::kOpen};

}  // namespace mv::api
