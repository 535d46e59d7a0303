// The social network's login, graph and pictures, the link of an identity to a game account, and
// the game's friends list.

#include <filesystem>

#include "server/accounts/sessions.h"
#include "server/accounts/social_accounts.h"
#include "server/api/social.h"
#include "server/json_routes.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

// Answers a small set of graph queries over social_accounts, ties those identities to game
// accounts and serves their pictures. A query enters at Graph, which takes the grant of the token
// and splits the path; ParseFields reads the field list, and Describe or FriendsPage builds the
// JSON. Those two call each other, but a friend is described without a grant and so cannot lead on
// to further friends. Links are rows in identities under kSocialKind, which Link and Unlink change
// and Friends reads. Pictures take no token and no Call, only a read of their own.
constexpr std::size_t kMostGraphPathBytes = 512;

// One asked field and, if braces followed its name, the fields inside them. Empty braces look the
// same as none. A vector may hold the type still being declared here.
struct GraphField {
  std::string name;
  std::vector<GraphField> fields;
};

/// "email,id,friends{id,name}" as its fields, with the fields of each edge.
std::vector<GraphField> ParseFields(std::string_view text, int depth = 0) {
  // Depth is 0 for the list of the path itself and 1 for a list inside braces, where further
  // braces are refused.
  std::vector<GraphField> fields;
  std::size_t at = 0;
  while (at < text.size()) {
    GraphField field;
    while (at < text.size() && text[at] != ',' && text[at] != '{') field.name += text[at++];
    if (at < text.size() && text[at] == '{') {
      int open = 1;
      // In friends{id,name} start is 8, and the loop leaves at on 16, one past the closing brace.
      // The inner text is then 16 - 1 - 8 = 7 characters long: id,name.
      const std::size_t start = ++at;
      while (at < text.size() && open > 0) {
        if (text[at] == '{') ++open;
        if (text[at] == '}') --open;
        ++at;
      }
      // A count above zero here means that the text ended before the brace was closed.
      if (open > 0 || depth > 0) {
        throw ApiError(api::ErrorCode::kInvalidArgument, "the fields of the path do not parse");
      }
      field.fields = ParseFields(text.substr(start, at - 1 - start), depth + 1);
    }
    // Refuses a comma at the start, two in a row, and braces without a name before them. A single
    // comma at the end passes, because the loop stops once it is skipped.
    if (field.name.empty()) {
      throw ApiError(api::ErrorCode::kInvalidArgument, "the path names an empty field");
    }
    fields.push_back(std::move(field));
    if (at < text.size() && text[at] == ',') ++at;
  }
  return fields;
}

// Only the address is made here; the avatar is looked up when the game asks ServePicture for it.
std::string PictureUrl(const ServiceContext& context, const std::string& socialId) {
  return context.settings.publicUrl + std::string(api::kSocialPictures) + socialId +
         std::string(api::kPicturePath);
}

// An identity of the social network. The id is that of social_accounts, not the player id of a
// game account.
struct Person {
  std::string id;
  std::string name;
};

// Declared ahead because FriendsPage and Describe call each other.
Json Describe(Call& call, const Person& person, const std::vector<GraphField>& fields,
              const SocialGrant* grant);

// Writes back names only, which loses nothing for the fields of friends, as ParseFields lets no
// braces stand inside them.
std::string FieldsText(const std::vector<GraphField>& fields) {
  std::string text;
  for (const GraphField& field : fields) text += (text.empty() ? "" : ",") + field.name;
  return text;
}

/// One page of the friends of `person`, every other identity, by name: those after the friend
/// `after`, as many as the lists of friends take. A page that is not the last says where the next
/// one is read.
Json FriendsPage(Call& call, const Person& person, std::vector<GraphField> fields,
                 std::string_view after) {
  // The default is filled in before the page is built, so the link to the next page names the same
  // fields.
  if (fields.empty()) fields = {{"id", {}}, {"name", {}}};
  // One more than a page tells whether another follows.
  const std::string order = " ORDER BY name, id LIMIT " + std::to_string(api::kMostFriends + 1);
  std::vector<Row> rows;
  if (after.empty()) {
    rows = call.tx.Rows("SELECT id, name FROM social_accounts WHERE id <> ?1" + order, {person.id});
  } else {
    // The cursor is only an id, but the order is by name first, so the name has to be looked up to
    // know where to go on.
    const std::optional<Row> last =
        call.tx.One("SELECT name FROM social_accounts WHERE id = ?1", {std::string(after)});
    if (!last) throw ApiError(api::ErrorCode::kInvalidArgument, "there is no friend to go on from");
    // Takes what sorts after the cursor by name and then id, so people who share a name are
    // neither skipped nor repeated. After Ann with id 7 comes Ann with id 9, then Bob with id 2.
    rows = call.tx.Rows(
        "SELECT id, name FROM social_accounts WHERE id <> ?1 AND (name > ?2 OR (name = ?2 AND"
        " id > ?3))" +
            order,
        {person.id, last->Text(0), std::string(after)});
  }
  const bool more = rows.size() > api::kMostFriends;
  // The extra row goes before the data is built, so the cursor below is the last friend shown and
  // the dropped one opens the next page.
  if (more) rows.resize(api::kMostFriends);
  Json data = Json::array();
  for (const Row& row : rows) {
    // The missing grant makes Describe refuse friends as an unknown field, which ends the
    // recursion.
    data.push_back(Describe(call, Person{row.Text(0), row.Text(1)}, fields, nullptr));
  }
  Json page = {{"data", std::move(data)}};
  if (more) {
    const std::string last = rows.back().Text(0);
    page["paging"] = {{"cursors", {{"after", last}}},
                      {"next", "me/friends?fields=" + FieldsText(fields) + "&after=" + last}};
  }
  return page;
}

/// What `fields` ask of one person. `friends` are given only where the grant allows them.
Json Describe(Call& call, const Person& person, const std::vector<GraphField>& fields,
              const SocialGrant* grant) {
  // Starting from an object makes an empty field list answer {} and not null.
  Json out = Json::object();
  for (const GraphField& field : fields) {
    if (field.name == "id") {
      out["id"] = person.id;
    } else if (field.name == "name") {
      out["name"] = person.name;
    } else if (field.name == "email") {
      // Identities here have no address to give, so the key stays out as for a refused grant.
    } else if (field.name == "picture") {
      out["picture"] = {{"data",
                         {{"url", PictureUrl(call.context, person.id)},
                          {"width", 128},
                          {"height", 128},
                          {"is_silhouette", false}}}};
    } else if (field.name == "friends" && grant) {
      // A grant without this permission leaves the key out and the other fields are still
      // answered.
      if (!grant->Allows("user_friends")) continue;
      out["friends"] = FriendsPage(call, person, field.fields, {});
    } else {
      throw ApiError(api::ErrorCode::kInvalidArgument, "there is no field " + field.name);
    }
  }
  return out;
}

api::GraphReply Graph(Call& call, const api::GraphQuery& in) {
  // The grant decides both whose identity may be read and whether friends may be shown.
  const SocialGrant grant = SocialTokenGrant(call.tx, in.accessToken, call.now);
  if (in.path.size() > kMostGraphPathBytes) {
    throw ApiError(api::ErrorCode::kInvalidArgument, "the path is longer than 512 bytes");
  }
  const std::string_view path = in.path;
  // Without a question mark find gives npos, which min turns into the length of the path: the node
  // is then the whole path and the query is empty.
  const std::size_t query = std::min(path.find('?'), path.size());
  std::string_view node = path.substr(0, query);
  while (node.starts_with('/')) node.remove_prefix(1);
  while (node.ends_with('/')) node.remove_suffix(1);
  // The friends edge of a node reads on from where an earlier page of friends ended.
  const bool friendsEdge = node.ends_with("/friends");
  // Turns me/friends into me, so that both forms pass the same check of the node. A bare friends
  // has no node before it and is refused there.
  if (friendsEdge) node.remove_suffix(std::string_view("/friends").size());
  // The word me and the token's own id name the same node. Any other id is refused, whether or not
  // it exists.
  if (node != "me" && node != grant.socialId) {
    throw ApiError(api::ErrorCode::kInvalidArgument, "a token reads only its own identity");
  }
  // The friends edge starts with no fields, since FriendsPage fills in its own default.
  std::string_view fields = friendsEdge ? "" : "id,name";
  std::string_view after;
  // From fields=id&after=7 this takes id and 7. Other parameters are ignored, the last of a
  // repeated one counts, and values are used as they stand, without decoding. Each min keeps the
  // last pair, which has no ampersand after it, inside the text.
  for (std::string_view rest = path.substr(std::min(query + 1, path.size())); !rest.empty();) {
    const std::size_t end = std::min(rest.find('&'), rest.size());
    const std::string_view pair = rest.substr(0, end);
    // The 7 is the length of the prefix with its equals sign, as is the 6 on the next line; they
    // must change with the names.
    if (pair.starts_with("fields=")) fields = pair.substr(7);
    if (pair.starts_with("after=")) after = pair.substr(6);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  const std::optional<Row> me =
      call.tx.One("SELECT name FROM social_accounts WHERE id = ?1", {grant.socialId});
  if (!me) throw ApiError(api::ErrorCode::kSocialTokenNotLive, "the token's identity is gone");
  const Person person{grant.socialId, me->Text(0)};
  Json data;
  if (!friendsEdge) {
    data = Describe(call, person, ParseFields(fields), &grant);
  } else if (!grant.Allows("user_friends")) {
    // Here a missing permission gives an empty list, where the friends field of a node is left out
    // altogether.
    data = {{"data", Json::array()}};
  } else {
    // Depth 1, because these fields already describe a friend, just as those inside friends{...}
    // do.
    std::vector<GraphField> inner = ParseFields(fields, 1);
    data = FriendsPage(call, person, std::move(inner), after);
  }
  return api::GraphReply{api::JsonText{data.dump()}};
}

// Tokens are found by their hash, so the one sent is hashed first. An unknown token deletes
// nothing and still succeeds, and a link to a game account stays.
api::Empty Logout(Call& call, const api::SocialToken& in) {
  call.tx.Run("DELETE FROM social_tokens WHERE token_hash = ?1", {Sha256Hex(in.accessToken)});
  return {};
}

api::Empty Link(Call& call, const api::SocialToken& in) {
  const SocialGrant grant = SocialTokenGrant(call.tx, in.accessToken, call.now);
  const std::optional<std::string> holder = LinkingAccount(call.tx, grant.socialId);
  // A repeated link ends here without a write. An identity that nobody holds gives an empty
  // optional, which equals no id.
  if (holder == call.Own().Id()) return {};
  if (holder) {
    throw ApiError(api::ErrorCode::kLinkedToOtherAccount,
                   "this social identity is linked to another account");
  }
  // An identity moves to another account only by that account's unlink, which the player
  // chooses in the game; a link never takes it away.
  call.tx.Run("DELETE FROM identities WHERE kind = ?1 AND player_id = ?2",
              {std::string(kSocialKind), call.Own().Id()});
  call.tx.Run("INSERT INTO identities (kind, external_id, player_id) VALUES (?1, ?2, ?3)",
              {std::string(kSocialKind), grant.socialId, call.Own().Id()});
  return {};
}

// Needs no social token, as it removes only the caller's own link. An account without one gets the
// same answer.
api::Empty Unlink(Call& call, const api::Empty&) {
  call.tx.Run("DELETE FROM identities WHERE kind = ?1 AND player_id = ?2",
              {std::string(kSocialKind), call.Own().Id()});
  return {};
}

// No account is made for an identity that has none: it must have been linked from within a game
// account first.
api::LoginReply LoginBySocial(Call& call, const api::SocialToken& in) {
  const SocialGrant grant = SocialTokenGrant(call.tx, in.accessToken, call.now);
  return Login(call.tx, Identity{kSocialKind, grant.socialId, "other"}, /*create=*/false, call.now);
}

api::FriendsList Friends(Call& call, const api::FriendsListRequest& in) {
  api::FriendsList list;
  // Leaving the flag out counts as false, and the answer is an empty list, not an error.
  if (!in.includeSocialFriends.value_or(false)) return list;
  const std::string kind(kSocialKind);
  // A player who is not linked has no friends here, however many others are.
  if (!call.tx.One("SELECT external_id FROM identities WHERE kind = ?1 AND player_id = ?2",
                   {kind, call.Own().Id()})) {
    return list;
  }
  // Lists the other game accounts that are linked. An identity without a game account is missing
  // here, though FriendsPage shows it.
  for (const Row& row :
       call.tx.Rows("SELECT i.player_id, s.id, s.name FROM identities i JOIN social_accounts s"
                    " ON s.id = i.external_id WHERE i.kind = ?1 AND i.player_id <> ?2"
                    " ORDER BY s.name, s.id LIMIT " +
                        std::to_string(api::kMostFriends),
                    {kind, call.Own().Id()})) {
    list.friends.push_back(
        {row.Text(0), row.Text(1), row.Text(2), PictureUrl(call.context, row.Text(1))});
  }
  return list;
}

// Accepts ASCII digits only, at most 32, so nothing else from a request path reaches the query.
bool IsSocialId(std::string_view id) {
  return !id.empty() && id.size() <= 32 &&
         std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
}

HttpReply ServePicture(const ServiceContext& context, const HttpRequest& request) {
  RequireMethod(request, "GET");
  // Relies on the path starting with the prefix, which holds because the handler is registered for
  // that prefix only.
  std::string_view rest = std::string_view(request.path).substr(api::kSocialPictures.size());
  // The query is cut off first: 42/picture?x=1 becomes 42/picture, with the slash at 2 and the id
  // 42.
  rest = rest.substr(0, rest.find('?'));
  const std::size_t slash = rest.find('/');
  const std::string_view id = rest.substr(0, slash);
  // The test for npos has to stay first, because substr throws when it starts beyond the end of
  // the text.
  if (slash == std::string_view::npos || rest.substr(slash) != "/picture" || !IsSocialId(id)) {
    throw ApiError(api::ErrorCode::kUnknownRoute, "there is no such route");
  }
  // Set only once the identity is found, which keeps an unknown identity apart from one whose
  // picture number is 0.
  std::optional<int> ppId;
  context.database.Read([&](Transaction& tx) {
    if (tx.One("SELECT id FROM social_accounts WHERE id = ?1", {std::string(id)})) {
      ppId = PictureOf(tx, std::string(id));
    }
  });
  if (!ppId) throw ApiError(api::ErrorCode::kContentNotFound, "there is no such identity");
  // The key is made of a number, so it stays inside the storage folder.
  std::error_code error;
  std::filesystem::path file = context.settings.storage / AvatarKey(*ppId);
  // The error argument makes a failed lookup answer false instead of throwing, so a missing avatar
  // falls back to number 0.
  if (!std::filesystem::is_regular_file(file, error)) {
    file = context.settings.storage / AvatarKey(0);
  }
  // Asked again because the fallback may be missing too.
  if (!std::filesystem::is_regular_file(file, error)) {
    throw ApiError(api::ErrorCode::kContentNotFound, "the storage holds no avatars");
  }
  HttpReply reply;
  reply.file = file;
  reply.contentType = "image/png";
  return reply;
}

}  // namespace

void AddSocialRoutes(Service& service) {
  Bind(service, api::kSocialIdentities, [](Call& call, const api::Empty&) {
    api::SocialIdentities reply;
    // Sample identities are left out of this list, though FriendsPage does not filter them.
    for (const Row& row : call.tx.Rows(
             "SELECT id, name FROM social_accounts WHERE sample = 0 ORDER BY name, id LIMIT 500")) {
      reply.identities.push_back({row.Text(0), row.Text(1)});
    }
    return reply;
  });
  BindPasswordLogin(service, api::kSocialLogin,
                    [](Call& call, const api::SocialLogin& in, PasswordLogin& password) {
                      return SocialLogIn(call.tx, in, password, call.now);
                    });
  Bind(service, api::kSocialLogout, Logout);
  Bind(service, api::kSocialGraph, Graph);
  Bind(service, api::kLinkSocialAccount, Link);
  Bind(service, api::kUnlinkSocialAccount, Unlink);
  Bind(service, api::kLoginWithSocial, LoginBySocial);
  Bind(service, api::kFriendsList, Friends);
  const ServiceContext& context = service.Context();
  // The lambda holds a reference to the context, which therefore has to live as long as the route
  // does.
  service.AddPrefix(std::string(api::kSocialPictures), [&context](const HttpRequest& request) {
    return ServePicture(context, request);
  });
}

}  // namespace mv::server
