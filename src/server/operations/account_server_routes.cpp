// The own account server: credentials by three HTTP forms under "/account/", and a WebSocket of
// JSON commands at "/ws" that signs in with them, keeps the player's profile and social links and
// takes the transaction log. Tokens are handed out once and kept only as hashes, so every reply
// that carries one carries a fresh one.

#include <openssl/evp.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "server/accounts/social_accounts.h"
#include "server/api/economy.h"
#include "server/api/route_table.h"
#include "server/api/url_text.h"
#include "server/json_routes.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace mv::server {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;
/// Far more than any field of ours; a longer one is refused before it reaches the database.
constexpr std::size_t kMostFieldBytes = 4096;
/// The log records that one sync may carry, within the message's own cap.
constexpr std::size_t kMostRecordsPerSync = 100;
/// Ten years of unlimited lives: more than any grant, and far from overflowing the end's seconds.
constexpr std::int64_t kMostUnlimitedMinutes = 10LL * 366 * 24 * 60;

/// The answer to a form that is refused: the error code alone, as the client reports it.
HttpReply FormRefusal(int status, std::string_view code) {
  HttpReply reply;
  reply.status = status;
  reply.body = std::string(code);
  reply.contentType = "text/plain";
  return reply;
}

/// The fields of a URL-encoded form; a field given twice keeps its first value.
std::map<std::string, std::string> ParseForm(std::string_view body) {
  std::map<std::string, std::string> fields;
  while (!body.empty()) {
    const std::size_t end = std::min(body.find('&'), body.size());
    const std::string_view pair = body.substr(0, end);
    const std::size_t equals = pair.find('=');
    fields.emplace(api::FormUnescaped(pair.substr(0, equals)),
                   equals == pair.npos ? "" : api::FormUnescaped(pair.substr(equals + 1)));
    body.remove_prefix(std::min(end + 1, body.size()));
  }
  return fields;
}

/// The client's proof that it holds the shared key: the token's first 16 characters under
/// AES-128-ECB, each byte in decimal, joined by ",". Empty when the token cannot be enciphered.
std::string EncipheredToken(std::string_view token, std::string_view key) {
  const std::string_view input = token.substr(0, 16);
  if (input.size() != 16 || key.size() != 16) return "";
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                          &EVP_CIPHER_CTX_free);
  unsigned char out[32];
  int written = 0;
  if (!context ||
      EVP_EncryptInit_ex(context.get(), EVP_aes_128_ecb(), nullptr,
                         reinterpret_cast<const unsigned char*>(key.data()), nullptr) != 1 ||
      EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
      EVP_EncryptUpdate(context.get(), out, &written,
                        reinterpret_cast<const unsigned char*>(input.data()), 16) != 1 ||
      written != 16) {
    return "";
  }
  std::string text;
  for (int i = 0; i < written; ++i) {
    if (i > 0) text += ',';
    text += std::to_string(out[i]);
  }
  return text;
}

/// 32 hex digits: well over the 16 ASCII characters that the client's cipher takes.
std::string NewToken() { return RandomHex(16); }

std::string NewUid() { return "u" + RandomHex(8); }

struct UserRow {
  std::string uid;
  std::string name;
  bool registered = false;
};

/// The user whose token this is, or nothing.
std::optional<UserRow> UserWithToken(Transaction& tx, const std::string& uid,
                                     const std::string& token) {
  if (uid.empty() || token.empty()) return std::nullopt;
  const std::optional<Row> row =
      tx.One("SELECT uid, name, registered FROM account_users WHERE uid = ?1 AND token_hash = ?2",
             {uid, Sha256Hex(token)});
  if (!row) return std::nullopt;
  return UserRow{row->Text(0), row->Text(1), row->Int(2) != 0};
}

/// Replaces the user's token with a new one, which only this answer carries.
std::string IssueToken(Transaction& tx, const std::string& uid) {
  std::string token = NewToken();
  tx.Run("UPDATE account_users SET token_hash = ?2 WHERE uid = ?1", {uid, Sha256Hex(token)});
  return token;
}

Json Credentials(const std::string& uid, const std::string& token, const std::string& name) {
  return {{"uid", uid}, {"token", token}, {"name", name}};
}

/// The form's fields, each within its most; a longer one refuses the whole form.
std::optional<std::map<std::string, std::string>> ReadForm(const HttpRequest& request) {
  std::map<std::string, std::string> form = ParseForm(request.body);
  for (const auto& [name, value] : form) {
    if (value.size() > kMostFieldBytes) return std::nullopt;
  }
  return form;
}

std::string Field(const std::map<std::string, std::string>& form, const std::string& name) {
  const auto found = form.find(name);
  return found == form.end() ? "" : found->second;
}

/// The form's credentials and their enciphered token, or nothing.
std::optional<UserRow> FormUser(Transaction& tx, const std::map<std::string, std::string>& form,
                                std::string_view key) {
  const std::string token = Field(form, "token");
  const std::string enciphered = EncipheredToken(token, key);
  if (enciphered.empty() || enciphered != Field(form, "enc_token")) return std::nullopt;
  return UserWithToken(tx, Field(form, "id"), token);
}

HttpReply PreRegister(const ServiceContext& context, const HttpRequest& request) {
  RequireMethod(request, "POST");
  context.limits.Take(Limited::kIdentities, request.address);
  Json reply;
  context.database.Write([&](Transaction& tx) {
    const std::string uid = NewUid();
    const std::string token = NewToken();
    tx.Run("INSERT INTO account_users (uid, token_hash, name, created_ms) VALUES (?1, ?2, '', ?3)",
           {uid, Sha256Hex(token), context.clock.Now(tx)});
    reply = Credentials(uid, token, "");
  });
  return {.body = reply.dump()};
}

/// A registered account is a known device, whatever device id it sends now: the ids are
/// settings that the client may leave empty.
HttpReply CheckDevice(const ServiceContext& context, const HttpRequest& request) {
  RequireMethod(request, "POST");
  const auto form = ReadForm(request);
  if (!form) return FormRefusal(400, "bad_request");
  context.limits.Take(Limited::kSessions, request.address, Field(*form, "id"));
  std::optional<HttpReply> refusal;
  Json reply;
  context.database.Write([&](Transaction& tx) {
    refusal.reset();
    const std::optional<UserRow> user = FormUser(tx, *form, context.settings.accountTokenKey);
    if (!user) {
      refusal = FormRefusal(401, "bad_credentials");
      return;
    }
    if (!user->registered) {
      reply = {{"status", "new_device"}, {"error", ""}, {"data", Credentials("", "", "")}};
      return;
    }
    tx.Run("UPDATE account_users SET device_id = ?2, idfa = ?3 WHERE uid = ?1",
           {user->uid, Field(*form, "device_id"), Field(*form, "idfa")});
    reply = {{"status", "existing_device"},
             {"error", ""},
             {"data", Credentials(user->uid, IssueToken(tx, user->uid), user->name)}};
  });
  if (refusal) return *refusal;
  return {.body = reply.dump()};
}

HttpReply Register(const ServiceContext& context, const HttpRequest& request) {
  RequireMethod(request, "POST");
  const auto form = ReadForm(request);
  if (!form) return FormRefusal(400, "bad_request");
  context.limits.Take(Limited::kSessions, request.address, Field(*form, "id"));
  std::optional<HttpReply> refusal;
  Json reply;
  context.database.Write([&](Transaction& tx) {
    refusal.reset();
    const std::optional<UserRow> user = FormUser(tx, *form, context.settings.accountTokenKey);
    if (!user) {
      refusal = FormRefusal(401, "bad_credentials");
      return;
    }
    std::string name = user->name;
    std::string error;
    if (user->registered) {
      error = "already_have_acoount";
    } else {
      name = Field(*form, "name");
      tx.Run(
          "UPDATE account_users SET name = ?2, device_id = ?3, idfa = ?4, country = ?5,"
          " locale = ?6, registered = 1 WHERE uid = ?1",
          {user->uid, name, Field(*form, "device_id"), Field(*form, "idfa"),
           Field(*form, "country"), Field(*form, "locale")});
    }
    reply = {{"data", Credentials(user->uid, IssueToken(tx, user->uid), name)}, {"error", error}};
  });
  if (refusal) return *refusal;
  return {.body = reply.dump()};
}

// --- The WebSocket ---

struct Refused {
  std::string code;
  Json data;
};

Json SocialLogins(Transaction& tx, const std::string& uid) {
  Json logins = Json::array();
  for (const Row& row :
       tx.Rows("SELECT platform, pid FROM account_social_links WHERE uid = ?1 ORDER BY platform",
               {uid})) {
    logins.push_back({{"platform", row.Text(0)}, {"pid", row.Text(1)}});
  }
  return logins;
}

Json Profile(Transaction& tx, const std::string& uid) {
  const std::optional<Row> row = tx.One(
      "SELECT gem, level, life, life_claimed_at, infinite_life_ends_at, inventory, name, star"
      " FROM account_users WHERE uid = ?1",
      {uid});
  if (!row) throw Refused{"not_found", {}};
  Json inventory = Json::parse(row->Text(5), nullptr, false);
  if (!inventory.is_array()) inventory = Json::array();
  return {{"gem", row->Int(0)},
          {"infinite_life_ends_at", row->Int(4)},
          {"inventory", inventory},
          {"level", row->Int(1)},
          {"life", row->Int(2)},
          {"life_claimed_at", row->Int(3)},
          {"nickname", row->Text(6)},
          {"star", row->Int(7)},
          {"uid", uid},
          {"social_logins", SocialLogins(tx, uid)}};
}

std::string Text(const Json& data, const char* key) {
  const auto found = data.find(key);
  if (found == data.end() || !found->is_string()) return "";
  std::string text = found->get<std::string>();
  if (text.size() > kMostFieldBytes) throw Refused{"bad_request", {}};
  return text;
}

/// A number that the client sends, kept within [low, high] whatever its size, sign or kind: a
/// fraction is cut toward zero, and a number too large for any of ours stands at the nearer bound.
/// A value of another type than a number is refused like any other malformed command.
std::int64_t Bounded(const Json& number, std::int64_t low, std::int64_t high) {
  if (number.is_number_unsigned()) {
    const std::uint64_t value = number.get<std::uint64_t>();
    return value > static_cast<std::uint64_t>(high)
               ? high
               : std::max(static_cast<std::int64_t>(value), low);
  }
  if (number.is_number_integer()) return std::clamp(number.get<std::int64_t>(), low, high);
  if (number.is_number_float()) {
    const double value = number.get<double>();
    if (std::isnan(value)) return low;
    if (value <= static_cast<double>(low)) return low;
    if (value >= static_cast<double>(high)) return high;
    return static_cast<std::int64_t>(value);
  }
  throw Refused{"bad_request", {}};
}

/// The number under `key`, or `low` when the object holds none.
std::int64_t BoundedField(const Json& data, const char* key, std::int64_t low, std::int64_t high) {
  const auto found = data.find(key);
  return found == data.end() || found->is_null() ? low : Bounded(*found, low, high);
}

/// A star count that the client sends, kept within what the levels hold whatever its size or sign.
std::int64_t StarsIn(const Json& number) {
  if (number.is_number_unsigned()) {
    return static_cast<std::int64_t>(
        std::min(number.get<std::uint64_t>(), static_cast<std::uint64_t>(api::kMostStars)));
  }
  return std::clamp<std::int64_t>(number.get<std::int64_t>(), 0, api::kMostStars);
}

/// A value that the client sends either as JSON or as JSON text.
Json Nested(const Json& data, const char* key) {
  const auto found = data.find(key);
  if (found == data.end()) return nullptr;
  if (found->is_string()) return Json::parse(found->get<std::string>(), nullptr, false);
  return *found;
}

bool IsSocialPlatform(const std::string& platform) {
  return platform == "fb" || platform == "gp" || platform == "gc";
}

/// Whether `ptoken` is a live token that the social platform gave `pid`. Only the server's own
/// social network, the platform "fb", hands out tokens here.
bool IsLiveSocialToken(Transaction& tx, const std::string& platform, const std::string& pid,
                       const std::string& ptoken, std::int64_t now) {
  if (platform != "fb" || pid.empty() || ptoken.empty()) return false;
  try {
    return SocialTokenGrant(tx, ptoken, now).socialId == pid;
  } catch (const ApiError&) {
    return false;
  }
}

/// What one connection has done: the account it signed in as, if any.
class AccountChannel {
 public:
  explicit AccountChannel(const ServiceContext& context) : context_(context) {}

  std::optional<std::string> Answer(const std::string& message) {
    Json command = Json::parse(message, nullptr, false);
    std::string name;
    if (command.is_object() && command.contains("n") && command["n"].is_string()) {
      name = command["n"].get<std::string>();
    }
    Json data = command.is_object() && command.contains("d") ? command["d"] : Json();
    if (!data.is_object()) data = Json::object();
    Json reply{{"n", name}, {"d", ""}, {"e", ""}, {"r", name}};
    try {
      if (name.empty()) throw Refused{"bad_request", {}};
      const Json answer = Run(name, data);
      if (!answer.is_null()) reply["d"] = api::UrlEscaped(answer.dump());
    } catch (const Refused& refused) {
      reply["e"] = refused.code;
      if (!refused.data.is_null()) reply["d"] = api::UrlEscaped(refused.data.dump());
    } catch (const Json::exception&) {
      // A value of another type than the command's: refused like any other malformed command,
      // so that the client hears an answer to it.
      reply["e"] = "bad_request";
    } catch (const StorageError& failure) {
      spdlog::error("an account-server command failed: {}", failure.what());
      reply["e"] = "server_error";
    }
    return reply.dump();
  }

 private:
  Json Run(const std::string& name, const Json& data) {
    // Only the commands of the table: a command missing there would escape its tests.
    if (std::ranges::find(api::kAccountServerCommands, name) ==
        std::ranges::end(api::kAccountServerCommands)) {
      throw Refused{"unknown_command", {}};
    }
    if (name == "login") return Login(data);
    if (uid_.empty()) throw Refused{"not_logged_in", {}};
    Json answer;
    context_.database.Write([&](Transaction& tx) {
      const std::int64_t now = context_.clock.Now(tx);
      if (name == "my_profile") {
        answer = Profile(tx, uid_);
      } else if (name == "update_profile") {
        answer = UpdateProfile(tx, data, now);
      } else if (name == "social_link") {
        answer = Link(tx, data, now);
      } else if (name == "social_unlink") {
        const std::string platform = Text(data, "s_platform");
        tx.Run("DELETE FROM account_social_links WHERE uid = ?1 AND platform = ?2",
               {uid_, platform});
        answer = nullptr;
      } else if (name == "get_social_account_credentials") {
        answer = OtherCredentials(tx, data, now);
      } else if (name == "sync") {
        answer = Sync(tx, data, now);
      } else {
        throw Refused{"unknown_command", {}};
      }
    });
    return answer;
  }

  Json Login(const Json& data) {
    // A sign-in that fails must not leave the connection acting for the account before it.
    uid_.clear();
    const std::string uid = Text(data, "uid");
    const std::string token = Text(data, "token");
    Json answer;
    context_.database.Write([&](Transaction& tx) {
      if (!tx.One("SELECT 1 FROM account_users WHERE uid = ?1", {uid})) {
        throw Refused{"not_found", {}};
      }
      if (!UserWithToken(tx, uid, token)) throw Refused{"bad_credentials", {}};
      const std::int64_t now = context_.clock.Now(tx);
      tx.Run(
          "UPDATE account_users SET device_id = ?2, idfa = ?3, platform = ?4, version = ?5,"
          " last_login_ms = ?6 WHERE uid = ?1",
          {uid, Text(data, "dev_id"), Text(data, "idfa"), Text(data, "platform"),
           Text(data, "version"), now});
      answer = {{"uid", uid}, {"timestamp", now / kMsPerSecond}, {"sk", RandomHex(16)}};
    });
    uid_ = uid;
    return answer;
  }

  Json UpdateProfile(Transaction& tx, const Json& data, std::int64_t now) {
    const Json lives = Nested(data, "life_data");
    Json inventory = Nested(data, "inventory");
    if (!inventory.is_array()) inventory = Json::array();
    std::int64_t life = 0;
    std::int64_t unlimitedMinutes = 0;
    if (lives.is_object()) {
      life = BoundedField(lives, "lifeAmount", 0, api::kMostBalance);
      unlimitedMinutes = BoundedField(lives, "unlimitedMinutes", 0, kMostUnlimitedMinutes);
    }
    // The lives record counts in local time, which the server cannot read: the moment it
    // arrives stands for its mark.
    const std::int64_t seconds = now / kMsPerSecond;
    tx.Run(
        "UPDATE account_users SET level = ?2, gem = ?3, life = ?4, life_claimed_at = ?5,"
        " infinite_life_ends_at = ?6, inventory = ?7 WHERE uid = ?1",
        {uid_, BoundedField(data, "level", 0, api::kMostLevel),
         BoundedField(data, "gem", 0, api::kMostBalance), life, seconds,
         unlimitedMinutes > 0 ? seconds + unlimitedMinutes * 60 : 0, inventory.dump()});
    return Profile(tx, uid_);
  }

  Json Link(Transaction& tx, const Json& data, std::int64_t now) {
    const std::string platform = Text(data, "s_platform");
    const std::string pid = Text(data, "pid");
    if (!IsSocialPlatform(platform)) throw Refused{"bad_request", {}};
    if (!IsLiveSocialToken(tx, platform, pid, Text(data, "ptoken"), now)) {
      throw Refused{"bad_social_token", {}};
    }
    if (tx.One("SELECT 1 FROM account_social_links WHERE uid = ?1 AND platform = ?2",
               {uid_, platform})) {
      throw Refused{"already_linked", {}};
    }
    const std::vector<Row> holders = tx.Rows(
        "SELECT u.gem, u.level, u.uid FROM account_social_links l"
        " JOIN account_users u ON u.uid = l.uid WHERE l.platform = ?1 AND l.pid = ?2",
        {platform, pid});
    if (!holders.empty()) {
      Json accounts = Json::array();
      for (const Row& row : holders) {
        accounts.push_back({{"gem", row.Int(0)}, {"level", row.Int(1)}, {"uid", row.Text(2)}});
      }
      throw Refused{"id_already_linked", {{"accounts", accounts}}};
    }
    tx.Run("INSERT INTO account_social_links (platform, pid, uid) VALUES (?1, ?2, ?3)",
           {platform, pid, uid_});
    return SocialLogins(tx, uid_);
  }

  Json OtherCredentials(Transaction& tx, const Json& data, std::int64_t now) {
    const std::string platform = Text(data, "social_platform");
    const std::string pid = Text(data, "pid");
    const std::string uid = Text(data, "uid");
    if (!IsLiveSocialToken(tx, platform, pid, Text(data, "ptoken"), now)) {
      throw Refused{"bad_social_token", {}};
    }
    if (!tx.One("SELECT 1 FROM account_social_links WHERE platform = ?1 AND pid = ?2 AND uid = ?3",
                {platform, pid, uid})) {
      throw Refused{"not_linked", {}};
    }
    return {{"uid", uid}, {"token", IssueToken(tx, uid)}};
  }

  Json Sync(Transaction& tx, const Json& data, std::int64_t now) {
    const auto records = data.find("txns");
    if (records == data.end() || !records->is_array() || records->size() > kMostRecordsPerSync) {
      throw Refused{"bad_request", {}};
    }
    std::int64_t star = 0;
    for (const Json& record : *records) {
      const std::string kind = record.is_object() ? record.value("n", "empty") : "empty";
      const Json body = record.is_object() && record.contains("d") ? record["d"] : Json();
      tx.Run("INSERT INTO account_logs (uid, kind, body, received_ms) VALUES (?1, ?2, ?3, ?4)",
             {uid_, kind, body.dump(), now});
      if (kind == "play" && body.is_object()) {
        const auto player = body.find("player_star");
        const auto earned = body.find("earned_star");
        if (player != body.end() && player->is_number_integer()) {
          std::int64_t total = StarsIn(*player);
          if (earned != body.end() && earned->is_number_integer()) total += StarsIn(*earned);
          star = std::max(star, std::min(total, api::kMostStars));
        }
      }
    }
    if (star > 0) {
      tx.Run("UPDATE account_users SET star = ?2 WHERE uid = ?1 AND star < ?2", {uid_, star});
    }
    return Profile(tx, uid_);
  }

  const ServiceContext& context_;
  std::string uid_;
};

}  // namespace

void AddAccountServerRoutes(Service& service) {
  const ServiceContext& context = service.Context();
  const auto& [preRegister, checkDevice, registration] = api::kAccountServerForms;
  service.Add(std::string(preRegister),
              [&context](const HttpRequest& request) { return PreRegister(context, request); });
  service.Add(std::string(checkDevice),
              [&context](const HttpRequest& request) { return CheckDevice(context, request); });
  service.Add(std::string(registration),
              [&context](const HttpRequest& request) { return Register(context, request); });
}

ChannelHandler OpenAccountChannel(const ServiceContext& context) {
  // The front reads one message of a connection at a time, so the channel needs no lock.
  auto channel = std::make_shared<AccountChannel>(context);
  return [channel](const std::string& message) { return channel->Answer(message); };
}

}  // namespace mv::server
