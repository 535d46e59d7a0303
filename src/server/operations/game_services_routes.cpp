// The game services' sign-in, auth codes and achievements, and the link of their identity to a
// game account.

#include "server/accounts/game_services_accounts.h"
#include "server/accounts/sessions.h"
#include "server/api/game_services.h"
#include "server/json_routes.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

// Binds the routes that sign a player in to the game services, hand out auth codes, read and
// unlock achievements, and tie that identity to a game account. Codes and achievements start from
// a sign-in token, which GameServicesTokenOwner turns into its owner. Linking and logging in start
// from an auth code instead, which UseAuthCode turns into an identity. The link is a row in
// identities under kGameServicesKind.
std::optional<std::string> HolderOf(Transaction& tx, const std::string& identity) {
  const std::optional<Row> row =
      tx.One("SELECT player_id FROM identities WHERE kind = ?1 AND external_id = ?2",
             {std::string(kGameServicesKind), identity});
  if (!row) return std::nullopt;
  return row->Text(0);
}

// On success the identity belongs to the caller's account and is its only one of this kind; on a
// refusal the identities table is untouched.
api::Empty Link(Call& call, const api::AuthCodeUse& in) {
  // The code is spent before the holder is known, so a link that already stands uses one up too.
  const std::string identity = UseAuthCode(call.tx, in.serverAuthCode, call.now);
  const std::optional<std::string> holder = HolderOf(call.tx, identity);
  // An empty optional never equals a string, so an identity that nobody holds goes on to the
  // insert. Repeating a link succeeds without a write.
  if (holder == call.Own().Id()) return {};
  if (holder) {
    throw ApiError(api::ErrorCode::kLinkedToOtherAccount,
                   "this game-services identity is linked to another account");
  }
  // The account may still hold another identity of this kind: one linked to A that now links B
  // must end with B alone.
  call.tx.Run("DELETE FROM identities WHERE kind = ?1 AND player_id = ?2",
              {std::string(kGameServicesKind), call.Own().Id()});
  call.tx.Run("INSERT INTO identities (kind, external_id, player_id) VALUES (?1, ?2, ?3)",
              {std::string(kGameServicesKind), identity, call.Own().Id()});
  return {};
}

}  // namespace

void AddGameServicesRoutes(Service& service) {
  Bind(service, api::kGameServicesPlayers, [](Call& call, const api::Empty&) {
    api::GameServicesPlayers reply;
    for (const Row& row :
         call.tx.Rows("SELECT id, name FROM game_services_players ORDER BY name, id LIMIT 500")) {
      reply.players.push_back({row.Text(0), row.Text(1)});
    }
    return reply;
  });
  BindPasswordLogin(service, api::kGameServicesSignIn,
                    [](Call& call, const api::GameServicesSignIn& in, PasswordLogin& password) {
                      return GameServicesSignIn(call.tx, in, password, call.now);
                    });
  Bind(service, api::kGameServicesAuthCode, [](Call& call, const api::GameServicesToken& in) {
    return NewAuthCode(call.tx, GameServicesTokenOwner(call.tx, in.signInToken, call.now),
                       call.now);
  });
  Bind(service, api::kGameServicesAchievements, [](Call& call, const api::GameServicesToken& in) {
    return AchievementsOf(call.tx, GameServicesTokenOwner(call.tx, in.signInToken, call.now));
  });
  Bind(service, api::kGameServicesUnlock, [](Call& call, const api::AchievementUnlock& in) {
    return Unlock(call.tx, GameServicesTokenOwner(call.tx, in.signInToken, call.now), in.id,
                  call.now);
  });
  // An auth code serves once, also when what it was used for is refused.
  BindCommittingRefusal(service, api::kLinkGameServices, api::ErrorCode::kLinkedToOtherAccount,
                        Link);
  // Deleting no row is no error, so an account without a link gets the same answer.
  Bind(service, api::kUnlinkGameServices, [](Call& call, const api::Empty&) {
    call.tx.Run("DELETE FROM identities WHERE kind = ?1 AND player_id = ?2",
                {std::string(kGameServicesKind), call.Own().Id()});
    return api::Empty{};
  });
  BindCommittingRefusal(
      service, api::kLoginWithGameServices, api::ErrorCode::kAccountNotFound,
      [](Call& call, const api::AuthCodeUse& in) {
        const std::string identity = UseAuthCode(call.tx, in.serverAuthCode, call.now);
        // The false forbids making an account, so an identity linked to none is refused. That
        // refusal is the one committed here, which keeps the code spent.
        return Login(call.tx, Identity{kGameServicesKind, identity, "android"}, false, call.now);
      });
}

}  // namespace mv::server
