// The own account server, as its clients reach it: the credential forms over HTTP and the JSON
// commands of its WebSocket, on SQLite and on PostgreSQL.

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <map>

#include "server/api/route_table.h"
#include "server/api/social.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

constexpr std::string_view kKey = "MistvaleTokenKey";

/// The client's proof of the token, worked out here on its own.
std::string Enciphered(std::string_view token) {
  unsigned char out[32];
  int written = 0;
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(context, EVP_aes_128_ecb(), nullptr,
                     reinterpret_cast<const unsigned char*>(kKey.data()), nullptr);
  EVP_CIPHER_CTX_set_padding(context, 0);
  EVP_EncryptUpdate(context, out, &written, reinterpret_cast<const unsigned char*>(token.data()),
                    16);
  EVP_CIPHER_CTX_free(context);
  std::string text;
  for (int i = 0; i < written; ++i) text += (i ? "," : "") + std::to_string(out[i]);
  return text;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      out += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      out += hex;
    }
  }
  return out;
}

std::string Form(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += name + "=" + Escaped(value);
  }
  return body;
}

std::string Unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

struct Reply {
  Json envelope;
  /// `d`, unescaped and read.
  Json data;
  std::string Error() const { return envelope["e"].get<std::string>(); }
};

/// A blocking WebSocket client of "/ws".
class Socket {
 public:
  explicit Socket(int port) : ws_(io_) {
    asio::ip::tcp::resolver resolver(io_);
    asio::connect(ws_.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
    ws_.handshake("127.0.0.1", "/ws");
  }

  /// A message left unanswered fails the test instead of holding it; the socket then answers
  /// nothing more.
  Reply SendText(const std::string& text) {
    Reply reply;
    reply.envelope = {{"n", ""}, {"d", ""}, {"e", "(no answer)"}, {"r", ""}};
    if (silent_) return reply;
    ws_.write(asio::buffer(text));
    beast::flat_buffer buffer;
    bool answered = false;
    ws_.async_read(buffer, [&](beast::error_code error, std::size_t) { answered = !error; });
    io_.restart();
    io_.run_for(std::chrono::seconds(10));
    if (!answered) {
      ADD_FAILURE() << "no answer to " << text;
      silent_ = true;
      return reply;
    }
    reply.envelope = Json::parse(beast::buffers_to_string(buffer.data()));
    const std::string d = reply.envelope["d"].get<std::string>();
    reply.data = d.empty() ? Json() : Json::parse(Unescaped(d));
    return reply;
  }
  Reply Command(const std::string& name, const Json& data = Json::object()) {
    return SendText(Json{{"n", name}, {"d", data}}.dump());
  }

 private:
  asio::io_context io_;
  beast::websocket::stream<asio::ip::tcp::socket> ws_;
  bool silent_ = false;
};

struct Credentials {
  std::string uid;
  std::string token;
};

class AccountServer : public ServerTest {
 protected:
  HttpAnswer PostForm(const std::string& request, const std::string& body) {
    return Connect().Raw("POST", "/account/" + request, body);
  }
  Credentials PreRegister() {
    const HttpAnswer answer = PostForm("pre_register", "");
    EXPECT_EQ(answer.status, 200) << answer.body;
    const Json data = Json::parse(answer.body);
    Credentials credentials{data["uid"], data["token"]};
    KeepSecret(credentials.token);
    return credentials;
  }
  std::string DeviceForm(const Credentials& credentials, bool withName) {
    std::vector<std::pair<std::string, std::string>> fields{
        {"id", credentials.uid},
        {"token", credentials.token},
        {"enc_token", Enciphered(credentials.token)},
        {"device_id", "device-1"},
        {"idfa", ""}};
    if (withName) {
      fields.insert(fields.end(),
                    {{"name", "Guest 1767000000"}, {"country", ""}, {"locale", "English"}});
    }
    return Form(fields);
  }
  /// A registered account, signed in on a socket of its own.
  Credentials Registered() {
    const HttpAnswer answer = PostForm("register", DeviceForm(PreRegister(), true));
    const Json data = Json::parse(answer.body)["data"];
    Credentials credentials{data["uid"], data["token"]};
    KeepSecret(credentials.token);
    return credentials;
  }
  Reply LogIn(Socket& socket, const Credentials& credentials) {
    return socket.Command("login", {{"uid", credentials.uid},
                                    {"token", credentials.token},
                                    {"dev_id", "device-1"},
                                    {"idfa", ""},
                                    {"platform", "other"},
                                    {"version", "1.0"}});
  }
  /// A new identity of the server's social network: its id and a live token.
  std::pair<std::string, std::string> SocialIdentity(const std::string& name) {
    const Json reply = Connect().Call(
        std::string(api::kSocialLogin.path),
        {{"name", name}, {"permissions", {"public_profile"}}, {"password", "account-server-test"}});
    KeepSecret(reply.value("accessToken", ""));
    return {reply.value("userId", ""), reply.value("accessToken", "")};
  }
};

TEST_P(AccountServer, RegistersADeviceAndHandsOutAFreshTokenWithEveryCredential) {
  const Credentials first = PreRegister();
  EXPECT_GE(first.token.size(), 16u);
  EXPECT_TRUE(std::ranges::all_of(first.token, [](char c) { return c > ' ' && c < 127; }));

  HttpAnswer check = PostForm("check_device", DeviceForm(first, false));
  ASSERT_EQ(check.status, 200) << check.body;
  EXPECT_EQ(Json::parse(check.body)["status"], "new_device");

  const HttpAnswer registered = PostForm("register", DeviceForm(first, true));
  ASSERT_EQ(registered.status, 200) << registered.body;
  const Json reply = Json::parse(registered.body);
  EXPECT_EQ(reply["error"], "");
  EXPECT_EQ(reply["data"]["uid"], first.uid);
  EXPECT_EQ(reply["data"]["name"], "Guest 1767000000");
  const Credentials second{first.uid, reply["data"]["token"]};
  KeepSecret(second.token);
  EXPECT_NE(second.token, first.token);

  // The token that the register form replaced no longer opens the account.
  EXPECT_EQ(PostForm("check_device", DeviceForm(first, false)).status, 401);
  check = PostForm("check_device", DeviceForm(second, false));
  ASSERT_EQ(check.status, 200) << check.body;
  const Json known = Json::parse(check.body);
  EXPECT_EQ(known["status"], "existing_device");
  EXPECT_EQ(known["data"]["uid"], first.uid);
  const Credentials third{first.uid, known["data"]["token"]};
  KeepSecret(third.token);
  EXPECT_NE(third.token, second.token);

  const HttpAnswer again = PostForm("register", DeviceForm(third, true));
  ASSERT_EQ(again.status, 200) << again.body;
  EXPECT_EQ(Json::parse(again.body)["error"], "already_have_acoount");
  const std::string fourth = Json::parse(again.body)["data"]["token"];
  KeepSecret(fourth);

  // Only hashes are kept: no token that was handed out stands in the database.
  for (const std::string& row : database_->Snapshot()) {
    for (const std::string& token : {first.token, second.token, third.token, fourth}) {
      EXPECT_EQ(row.find(token), std::string::npos) << row;
    }
  }
}

TEST_P(AccountServer, RefusesFormsWhoseCredentialsDoNotHold) {
  const Credentials credentials = PreRegister();
  const std::string wrongProof = Enciphered("0123456789abcdef");
  const struct {
    const char* what;
    std::string body;
  } rows[] = {
      {"wrong token", Form({{"id", credentials.uid},
                            {"token", credentials.token.substr(1) + "x"},
                            {"enc_token", Enciphered(credentials.token.substr(1) + "x")}})},
      {"wrong proof",
       Form({{"id", credentials.uid}, {"token", credentials.token}, {"enc_token", wrongProof}})},
      {"no proof", Form({{"id", credentials.uid}, {"token", credentials.token}})},
      {"unknown id", Form({{"id", "u0"},
                           {"token", credentials.token},
                           {"enc_token", Enciphered(credentials.token)}})},
      {"short token", Form({{"id", credentials.uid}, {"token", "short"}, {"enc_token", ""}})},
  };
  for (const auto& row : rows) {
    for (const char* request : {"check_device", "register"}) {
      const HttpAnswer answer = PostForm(request, row.body);
      EXPECT_EQ(answer.status, 401) << row.what << " " << request;
      EXPECT_EQ(answer.body, "bad_credentials") << row.what << " " << request;
    }
  }
}

TEST_P(AccountServer, SignsInAndKeepsTheProfileThatTheClientSends) {
  const Credentials credentials = Registered();
  Socket socket(Server().Port());

  EXPECT_EQ(socket.Command("my_profile").Error(), "not_logged_in");
  EXPECT_EQ(LogIn(socket, {"u0", credentials.token}).Error(), "not_found");
  EXPECT_EQ(LogIn(socket, {credentials.uid, credentials.token + "x"}).Error(), "bad_credentials");

  const Reply login = LogIn(socket, credentials);
  ASSERT_EQ(login.Error(), "") << login.envelope;
  EXPECT_EQ(login.envelope["r"], "login");
  EXPECT_EQ(login.data["uid"], credentials.uid);
  EXPECT_GT(login.data["timestamp"].get<std::int64_t>(), 1'700'000'000);
  EXPECT_FALSE(login.data["sk"].get<std::string>().empty());

  // As the client writes it: a blank after the comma that follows the name, and the lives
  // record and the inventory as JSON text.
  const Reply update = socket.SendText(
      R"({"n":"update_profile", "d":{"level":12,"gem":340,)"
      R"("life_data":"{\"maxLifeAmount\":5,\"lifeAmount\":3,\"unlimitedMinutes\":0}",)"
      R"("inventory":"[{\"item_id\":23,\"level\":1,\"count\":2,\"stickers\":0}]"}})");
  ASSERT_EQ(update.Error(), "") << update.envelope;

  const Reply profile = socket.Command("my_profile");
  ASSERT_EQ(profile.Error(), "") << profile.envelope;
  EXPECT_EQ(profile.envelope["r"], "my_profile");
  EXPECT_EQ(profile.data["uid"], credentials.uid);
  EXPECT_EQ(profile.data["nickname"], "Guest 1767000000");
  EXPECT_EQ(profile.data["level"], 12);
  EXPECT_EQ(profile.data["gem"], 340);
  EXPECT_EQ(profile.data["life"], 3);
  EXPECT_EQ(profile.data["inventory"],
            Json::parse(R"([{"item_id":23,"level":1,"count":2,"stickers":0}])"));
  EXPECT_EQ(profile.data["social_logins"], Json::array());

  // A second connection of the same account sees what the first stored.
  Socket other(Server().Port());
  ASSERT_EQ(LogIn(other, credentials).Error(), "");
  EXPECT_EQ(other.Command("my_profile").data["gem"], 340);

  // A refused sign-in leaves the connection signed in as no one, not as the account before.
  EXPECT_EQ(LogIn(other, {credentials.uid, credentials.token + "x"}).Error(), "bad_credentials");
  EXPECT_EQ(other.Command("my_profile").Error(), "not_logged_in");
  EXPECT_EQ(other.Command("sync", {{"txns", Json::array()}}).Error(), "not_logged_in");
}

TEST_P(AccountServer, LinksASocialIdentityToOneAccountAndHandsItsCredentialsToTheirOwner) {
  const Credentials holder = Registered();
  const Credentials newcomer = Registered();
  Socket holderSocket(Server().Port());
  Socket newcomerSocket(Server().Port());
  ASSERT_EQ(LogIn(holderSocket, holder).Error(), "");
  ASSERT_EQ(LogIn(newcomerSocket, newcomer).Error(), "");
  holderSocket.SendText(R"({"n":"update_profile", "d":{"level":40,"gem":900}})");
  const auto [pid, ptoken] = SocialIdentity("Seven");

  EXPECT_EQ(
      holderSocket.Command("social_link", {{"s_platform", "fb"}, {"pid", pid}, {"ptoken", "x"}})
          .Error(),
      "bad_social_token");
  const Reply linked =
      holderSocket.Command("social_link", {{"s_platform", "fb"}, {"pid", pid}, {"ptoken", ptoken}});
  ASSERT_EQ(linked.Error(), "") << linked.envelope;
  EXPECT_EQ(linked.envelope["r"], "social_link");
  EXPECT_EQ(linked.data, Json::parse(R"([{"platform":"fb","pid":")" + pid + R"("}])"));
  EXPECT_EQ(
      holderSocket.Command("social_link", {{"s_platform", "fb"}, {"pid", pid}, {"ptoken", ptoken}})
          .Error(),
      "already_linked");

  const Reply taken = newcomerSocket.Command(
      "social_link", {{"s_platform", "fb"}, {"pid", pid}, {"ptoken", ptoken}});
  EXPECT_EQ(taken.Error(), "id_already_linked");
  EXPECT_EQ(taken.data, (Json{{"accounts", {{{"gem", 900}, {"level", 40}, {"uid", holder.uid}}}}}));

  const auto ask = [&](const std::string& token, const std::string& uid) {
    return newcomerSocket.Command(
        "get_social_account_credentials",
        {{"social_platform", "fb"}, {"pid", pid}, {"ptoken", token}, {"uid", uid}});
  };
  EXPECT_EQ(ask(SocialIdentity("Eight").second, holder.uid).Error(), "bad_social_token");
  EXPECT_EQ(ask(ptoken, newcomer.uid).Error(), "not_linked");
  const Reply credentials = ask(ptoken, holder.uid);
  ASSERT_EQ(credentials.Error(), "") << credentials.envelope;
  EXPECT_EQ(credentials.data["uid"], holder.uid);
  const Credentials handedOver{holder.uid, credentials.data["token"]};
  KeepSecret(handedOver.token);
  Socket moved(Server().Port());
  EXPECT_EQ(LogIn(moved, handedOver).Error(), "");
  EXPECT_EQ(moved.Command("my_profile").data["level"], 40);

  const Reply unlinked = holderSocket.Command("social_unlink", {{"s_platform", "fb"}});
  EXPECT_EQ(unlinked.Error(), "");
  EXPECT_EQ(unlinked.envelope["r"], "social_unlink");
  EXPECT_EQ(holderSocket.Command("my_profile").data["social_logins"], Json::array());
  EXPECT_EQ(newcomerSocket
                .Command("social_link", {{"s_platform", "fb"}, {"pid", pid}, {"ptoken", ptoken}})
                .Error(),
            "");
}

TEST_P(AccountServer, KeepsTheLogRecordsOfASync) {
  const Credentials credentials = Registered();
  Socket socket(Server().Port());
  EXPECT_EQ(socket.Command("sync", {{"txns", Json::array()}}).Error(), "not_logged_in");
  ASSERT_EQ(LogIn(socket, credentials).Error(), "");

  const Reply synced = socket.SendText(
      R"({"n":"sync","d":{"txns":[{"n":"play","d":{"result":"win","player_star":10,)"
      R"("earned_star":3}},{"n":"buy_life","d":{"cost":90}},{"n":"empty","d":"what"}]}})");
  ASSERT_EQ(synced.Error(), "") << synced.envelope;
  EXPECT_EQ(synced.envelope["r"], "sync");
  EXPECT_EQ(synced.data["star"], 13);

  std::vector<std::string> kept;
  for (const std::string& row : database_->Snapshot()) {
    if (row.starts_with("account_logs ")) kept.push_back(row);
  }
  EXPECT_EQ(kept.size(), 3u);

  EXPECT_EQ(socket.SendText("not json").Error(), "bad_request");
  EXPECT_EQ(socket.Command("unheard_of").Error(), "unknown_command");
  EXPECT_EQ(socket.Command("sync", {{"txns", "none"}}).Error(), "bad_request");
  for (const char* text :
       {R"({"n":"sync","d":{"txns":[{"n":5,"d":{}}]}})",
        R"({"n":"update_profile", "d":{"level":1,"life_data":{"lifeAmount":"three"}}})"}) {
    const Reply refused = socket.SendText(text);
    EXPECT_EQ(refused.Error(), "bad_request") << text;
    EXPECT_EQ(refused.envelope["r"], Json::parse(text)["n"]) << text;
  }
}

TEST_P(AccountServer, AMessageNearTheSizeCapIsReadWhole) {
  const Credentials credentials = Registered();
  Socket socket(Server().Port());
  ASSERT_EQ(LogIn(socket, credentials).Error(), "");
  Json records = Json::array();
  for (int i = 0; i < 90; ++i) {
    records.push_back({{"n", "note"}, {"d", {{"i", i}, {"text", std::string(600, 'a' + i % 26)}}}});
  }
  const std::string message = Json{{"n", "sync"}, {"d", {{"txns", records}}}}.dump();
  ASSERT_GT(message.size(), 50'000u);
  ASSERT_EQ(socket.SendText(message).Error(), "");
  std::size_t kept = 0;
  for (const std::string& row : database_->Snapshot()) {
    if (row.starts_with("account_logs ") && row.find(std::string(600, 'a' + 89 % 26)) != row.npos)
      ++kept;
  }
  EXPECT_EQ(kept, 4u) << "the records whose text is the last letter's";
}

TEST_P(AccountServer, ASyncCountsNoMoreStarsThanTheLevelsHold) {
  constexpr std::int64_t kAllStars = 3 * 960;
  struct Case {
    const char* name;
    std::string player, earned;
    std::int64_t star;
  };
  const Case cases[] = {
      {"both below nothing", "-5", "-9223372036854775808", 0},
      {"the largest signed", "9223372036854775807", "3", kAllStars},
      {"the largest unsigned", "18446744073709551615", "18446744073709551615", kAllStars},
      {"a total past the levels", "2879", "1000", kAllStars},
      {"one level's stars", "20", "3", 23},
  };
  for (const Case& c : cases) {
    const Credentials credentials = Registered();
    Socket socket(Server().Port());
    ASSERT_EQ(LogIn(socket, credentials).Error(), "");
    const Reply synced = socket.SendText(R"({"n":"sync","d":{"txns":[{"n":"play","d":{)"
                                         R"("player_star":)" +
                                         c.player + R"(,"earned_star":)" + c.earned + "}}]}}");
    ASSERT_EQ(synced.Error(), "") << c.name;
    EXPECT_EQ(synced.data["star"], c.star) << c.name;
  }
}

TEST_P(AccountServer, AProfileUpdateKeepsEveryNumberWithinWhatTheGameHolds) {
  // The most that the server keeps: a level past the game's and a balance of a billion.
  constexpr std::int64_t kTop = 1'000'000'000;
  struct Case {
    const char* name;
    std::string level, gem, life;
    Json profile;
  };
  const Case cases[] = {
      {"as the game sends them", "12", "340", "3", {{"level", 12}, {"gem", 340}, {"life", 3}}},
      {"below nothing",
       "-5",
       "-9223372036854775808",
       "-999999",
       {{"level", 0}, {"gem", 0}, {"life", 0}}},
      {"past every integer",
       "18446744073709551615",
       "9223372036854775807",
       "4294967296",
       {{"level", 100'000}, {"gem", kTop}, {"life", kTop}}},
      {"fractions", "7.9", "-0.5", "2.5", {{"level", 7}, {"gem", 0}, {"life", 2}}},
      {"fractions past every integer",
       "1e300",
       "-1e300",
       "1e19",
       {{"level", 100'000}, {"gem", 0}, {"life", kTop}}},
  };
  const Credentials credentials = Registered();
  Socket socket(Server().Port());
  ASSERT_EQ(LogIn(socket, credentials).Error(), "");
  for (const Case& c : cases) {
    const Reply update = socket.SendText(R"({"n":"update_profile", "d":{"level":)" + c.level +
                                         R"(,"gem":)" + c.gem + R"(,"life_data":{"lifeAmount":)" +
                                         c.life + R"(,"unlimitedMinutes":1e300},"inventory":[]}})");
    ASSERT_EQ(update.Error(), "") << c.name << " " << update.envelope;
    for (const auto& [key, value] : c.profile.items()) {
      EXPECT_EQ(update.data[key], value) << c.name << " " << key;
    }
    EXPECT_GT(update.data["infinite_life_ends_at"].get<std::int64_t>(),
              update.data["life_claimed_at"].get<std::int64_t>())
        << c.name;
  }
  EXPECT_EQ(socket.SendText(R"({"n":"update_profile", "d":{"level":"12"}})").Error(),
            "bad_request");
}

TEST_P(AccountServer, EveryCommandAnswersItsSpoiledMessagesAndStaysUsable) {
  // Each field that a command reads, of a type that it does not take.
  Json fields = Json::object();
  const Json others[] = {5, Json::array({"a"}), Json::object(), true, "text", -1.5};
  const char* names[] = {
      "uid",   "token",     "dev_id", "idfa",   "platform",   "version",         "gem", "inventory",
      "level", "life_data", "pid",    "ptoken", "s_platform", "social_platform", "txns"};
  for (std::size_t i = 0; i < std::size(names); ++i)
    fields[names[i]] = others[i % std::size(others)];
  const Json spoiled[] = {"text", 5, Json::array({1}), nullptr, true, Json::object(), fields};

  const Credentials credentials = Registered();
  Socket socket(Server().Port());
  for (const std::string& text :
       {std::string(), std::string("{"), std::string("[]"), std::string(R"({"n":5,"d":{}})"),
        std::string(R"({"n":"no_such_command"})"), std::string(3000, '[')}) {
    EXPECT_NE(socket.SendText(text).Error(), "server_error") << text.substr(0, 20);
  }
  for (const bool signedIn : {false, true}) {
    if (signedIn) {
      ASSERT_EQ(LogIn(socket, credentials).Error(), "");
    }
    for (const std::string_view command : api::kAccountServerCommands) {
      if (signedIn && command == "login") continue;  // a spoiled one would sign the socket out
      for (const Json& data : spoiled) {
        const std::string error = socket.Command(std::string(command), data).Error();
        EXPECT_NE(error, "server_error") << command << " " << data.dump();
        EXPECT_NE(error, "(no answer)") << command << " " << data.dump();
      }
    }
  }
  EXPECT_EQ(socket.Command("my_profile").Error(), "") << "the socket is still signed in";
  EXPECT_EQ(Log().find(" error: "), std::string::npos) << Log();
}

MISTVALE_ON_BOTH_STORAGES(AccountServer);

}  // namespace
}  // namespace mv::server::testing
