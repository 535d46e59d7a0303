// The identities of the server's own game services, their sign-in tokens, their single-use server
// auth codes and their achievements. Tokens and codes are random and kept only as their hashes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/api/game_services.h"

namespace mv::server {

class PasswordLogin;
class Transaction;

/// Long enough that a remembered sign-in outlasts any break from the game; each use starts it over.
inline constexpr std::int64_t kGameServicesTokenMs = 60LL * 24 * 3600 * 1000;
/// A code is asked for right before its one use.
inline constexpr std::int64_t kAuthCodeMs = 5LL * 60 * 1000;
/// The identity kind under which a game account links a game-services identity.
inline constexpr std::string_view kGameServicesKind = "android-games";

/// Makes an identity with its password, or picks one by its password, and hands out a sign-in
/// token for it; `password` is the request's `PasswordLogin`.
api::GameServicesSession GameServicesSignIn(Transaction& tx, const api::GameServicesSignIn& in,
                                            PasswordLogin& password, std::int64_t now);

/// The identity of a live sign-in token, whose time runs from now again; else an `ApiError` of
/// `kGameServicesSignInNotLive`, which leaves the game's own session standing.
std::string GameServicesTokenOwner(Transaction& tx, std::string_view token, std::int64_t now);

api::ServerAuthCode NewAuthCode(Transaction& tx, const std::string& playerId, std::int64_t now);

/// The identity of a live code, which is used up by this call; else an `ApiError` of
/// `kAuthCodeNotLive`.
std::string UseAuthCode(Transaction& tx, std::string_view code, std::int64_t now);

api::Achievements AchievementsOf(Transaction& tx, const std::string& playerId);

/// Refuses an id that is not one of the game's achievements.
api::AchievementUnlocked Unlock(Transaction& tx, const std::string& playerId, const std::string& id,
                                std::int64_t now);

/// Whether the game account links a game-services identity.
bool IsGameServicesLinked(Transaction& tx, const std::string& account);

}  // namespace mv::server
