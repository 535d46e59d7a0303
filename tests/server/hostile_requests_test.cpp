// Ten thousand requests that the server must refuse: broken JSON, wrong types, huge bodies,
// missing, forged or expired sessions, one account's session naming another, unknown functions
// and revisions, and amounts outside their rules. Each gets a clear error, and the database is
// the same afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "server/api/errors.h"
#include "server/api/routes.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

// Spread at random over nine kinds, this gives about 1,111 requests of each.
constexpr int kRequests = 10'000;

/// A request that is right in every way, to be spoiled.
struct Proper {
  std::string path;
  Json body;
};

// One request as it goes over the wire, apart from the last field. The method defaults to POST, so
// only the wrong-method kind has to set it.
struct Hostile {
  std::string method = "POST";
  std::string path;
  std::string body;
  std::string ticket;
  // Never sent: it names the spoiling in the message of a failed check.
  std::string what;
};

// Wraps parameters as a function call. The revision comes from the server's own table, so proper
// requests stay proper when it changes. An unknown name, or a function without a revision, gets no
// such field.
Json Call(std::string_view name, Json parameters, std::optional<std::string> requestId = {}) {
  Json body = {{"parameters", std::move(parameters)}};
  if (const api::FunctionInfo* info = api::FunctionNamed(name); info && info->revision) {
    body["revision"] = *info->revision;
  }
  if (requestId) body["requestId"] = *requestId;
  return body;
}

std::vector<Proper> ProperRequests() {
  const auto path = [](std::string_view p) { return std::string(p); };
  const auto function = [](std::string_view name) { return api::FunctionPath(name); };
  // Several of these values are JSON carried as text, so for WrongType they are strings and not
  // objects.
  const Json push = {{"life", 3},        {"starCount", 4},       {"events", "{}"},
                     {"ppId", 1},        {"profileName", "Kit"}, {"cards", "{}"},
                     {"language", "en"}, {"unlimitedLife", "{}"}};
  const Json lists = {{"giftSenders", Json::array()},
                      {"giftAskers", Json::array()},
                      {"alreadySent", Json::array()},
                      {"alreadyRequested", Json::array()},
                      {"alreadyRedeemed", Json::array()}};
  return {
      {path(api::kInventory.path), Json::object()},
      {path(api::kTitleData.path), {{"keys", {"iOSMinVer"}}}},
      {path(api::kReadOnlyUserData.path), {{"keys", {"playerLevel"}}}},
      {path(api::kAddCurrency.path), {{"currency", "SC"}, {"amount", 2}, {"requestId", "h1"}}},
      {path(api::kUpdateStatistics.path), {{"statistics", {{{"name", "Level"}, {"value", 9}}}}}},
      {path(api::kWriteEvent.path), {{"eventName", "levelLog"}, {"body", {{"level", 3}}}}},
      {path(api::kContentLink.path), {{"key", "catalog.json"}}},
      {function("LevelSync"), Call("LevelSync", {{"level", 12}})},
      {function("CachedGemSync"), Call("CachedGemSync", {{"cachedGem", 5}}, "h2")},
      {function("CachedUsedBoosterSync"),
       Call("CachedUsedBoosterSync",
            {{"cachedUsedBoosters", R"({"usedBoosters":[{"ct":1,"id":"Paw"}]})"}}, "h3")},
      {function("PlayerSpendsGem"), Call("PlayerSpendsGem", {{"cachedGem", -60}}, "h4")},
      {function("SyncPlayCount"), Call("SyncPlayCount", {{"playCount", 3}, {"life", 4}}, "h5")},
      {function("SyncLifeRemote"), Call("SyncLifeRemote", push, "h6")},
      {function("UpdateCustomStringDatas"),
       Call("UpdateCustomStringDatas", {{"paramIndex", 3}, {"paramValue", "x"}})},
      {function("UpdateLinkedDevice"), Call("UpdateLinkedDevice", {{"platform", "ios"}})},
      {function("DailyGiftAction"),
       Call("DailyGiftAction", {{"DailyLists", lists}, {"action", "none"}, {"list", nullptr}})},
      {function("SetDailyGiftClaimTime"), Call("SetDailyGiftClaimTime", Json::object())},
      {function("SetFortuneTowerAdsTime"), Call("SetFortuneTowerAdsTime", Json::object())},
      {function("MoveServerGifts"), Call("MoveServerGifts", Json::object(), "h7")},
  };
}

/// Amounts and values that each rule refuses, on requests that are otherwise right.
std::vector<Proper> OutsideTheRules() {
  const auto function = [](std::string_view name) { return api::FunctionPath(name); };
  const std::string add(api::kAddCurrency.path);
  // Some entries lie just past a value that the proper list uses: it spends 60 gems, this one 61.
  // The two with revisions 49 and 50 are written out by hand, because Call would fill in the
  // current revision.
  return {
      {function("PlayerSpendsGem"), Call("PlayerSpendsGem", {{"cachedGem", -61}}, "r1")},
      {function("PlayerSpendsGem"), Call("PlayerSpendsGem", {{"cachedGem", 60}}, "r2")},
      {function("PlayerSpendsGem"), Call("PlayerSpendsGem", {{"cachedGem", -100000}}, "r3")},
      {function("CachedGemSync"), Call("CachedGemSync", {{"cachedGem", 2'000'000}}, "r4")},
      {function("CachedUsedBoosterSync"),
       Call("CachedUsedBoosterSync",
            {{"cachedUsedBoosters", R"({"usedBoosters":[{"ct":1,"id":"Gold"}]})"}}, "r5")},
      {function("LevelSync"), Call("LevelSync", {{"level", 0}})},
      {function("LevelSync"), Call("LevelSync", {{"level", 100'001}})},
      {function("UpdateCustomStringDatas"),
       Call("UpdateCustomStringDatas", {{"paramIndex", 25}, {"paramValue", "x"}})},
      {function("UpdateCustomStringDatas"),
       Call("UpdateCustomStringDatas", {{"paramIndex", -1}, {"paramValue", "x"}})},
      {function("UpdateLinkedDevice"), Call("UpdateLinkedDevice", {{"platform", "windows"}})},
      {function("SyncPlayCount"), Call("SyncPlayCount", {{"playCount", -1}, {"life", 2}}, "r6")},
      {function("SyncLifeRemote"), Call("SyncLifeRemote",
                                        {{"life", 3},
                                         {"starCount", 4},
                                         {"events", "{}"},
                                         {"ppId", 1},
                                         {"cards", "{}"},
                                         {"lang", "en"},
                                         {"unlimitedLife", "{}"},
                                         {"nextLifeAt", -1}},
                                        "r11")},
      {add, {{"currency", "GM"}, {"amount", 100}, {"requestId", "r7"}}},
      {add, {{"currency", "GG"}, {"amount", 1}, {"requestId", "r8"}}},
      {add, {{"currency", "SC"}, {"amount", -5}, {"requestId", "r9"}}},
      {add, {{"currency", "SC"}, {"amount", 1}, {"requestId", "bad id with blanks"}}},
      {add, {{"currency", "LF"}, {"amount", 1}, {"requestId", std::string(65, 'a')}}},
      {std::string(api::kUpdateStatistics.path),
       {{"statistics", {{{"name", "Gems"}, {"value", 9}}}}}},
      {std::string(api::kContentLink.path), {{"key", "../server.db"}}},
      {std::string(api::kContentLink.path), {{"key", "/etc/passwd"}}},
      {std::string(api::kWriteEvent.path), {{"eventName", "levelLog"}, {"body", "text"}}},
      {function("SetPlayerLevel"), Call("SetPlayerLevel", {{"level", -3}})},
      {function("LevelSync"), {{"revision", 49}, {"parameters", {{"level", 3}}}}},
      {function("SyncLifeRemote"),
       {{"revision", 50}, {"parameters", Json::object()}, {"requestId", "r10"}}},
      {function("NoSuchFunction"), Call("NoSuchFunction", Json::object())},
      {"/v1/no-such-route", Json::object()},
  };
}

/// A value of another type than `value`, that no reader takes in its place.
Json WrongType(const Json& value, std::mt19937& random) {
  // The candidates depend on the kind of the value being replaced, so that none of them is simply
  // another value of the right type.
  const std::vector<Json> others = [&]() -> std::vector<Json> {
    if (value.is_number_integer()) {
      // The last three are still integers, but out of range: one past the greatest signed 64-bit
      // value, one below the least signed 32-bit value, and the greatest unsigned 64-bit value.
      // They are parsed from text to keep their exact digits.
      return {"5",
              5.5,
              true,
              Json::array(),
              Json::object(),
              1e300,
              Json::parse("9223372036854775808"),
              Json::parse("-2147483649"),
              Json::parse("18446744073709551615")};
    }
    if (value.is_string()) return {5, Json::array({"a"}), Json::object(), false, -0.5};
    if (value.is_boolean()) return {1, "true", Json::array()};
    if (value.is_array()) return {"[]", 3, Json::object(), true};
    // Objects end up here. The text "{}" checks that a string is not parsed and taken as the
    // object it spells.
    return {"{}", 7, Json::array(), true};
  }();
  return others[random() % others.size()];
}

/// Every place in `json` that holds a value, as a JSON pointer.
void Places(const Json& json, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
  // Lists a container before its contents, so either may be spoiled. A body of {"parameters":
  // {"level": 12}} gives /parameters and /parameters/level. The root is not listed, so an empty
  // object gives no places.
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      if (key == "revision" || value.is_null()) continue;  // refused otherwise, or optional
      out.push_back(at / key);
      // The body itself has just been listed and may be replaced whole; only what lies inside it
      // is left out, since a change there would still be a right request.
      if (key != "body") Places(value, at / key, out);  // an event's body is free
    }
  } else if (json.is_array()) {
    // Elements are addressed by index: {"keys": ["iOSMinVer"]} gives /keys and then /keys/0.
    for (std::size_t i = 0; i < json.size(); ++i) {
      out.push_back(at / i);
      Places(json[i], at / i, out);
    }
  }
}

std::string Garbage(std::mt19937& random, std::size_t size) {
  std::string text(size, ' ');
  for (char& c : text) c = static_cast<char>(random() % 256);
  // Random bytes could spell "{}", which is a right body for some routes. Without an opening brace
  // the text can never be an object. The size is tested first because a caller may ask for no
  // bytes.
  if (!text.empty() && text[0] == '{') text[0] = '!';
  return text;
}

class HostileRequests : public ServerTest {};

TEST_P(HostileRequests, EachGetsAClearErrorAndChangesNothing) {
  Player me = NewPlayer("attacker");
  const Player expiring = NewPlayer("expiring");
  // The leap in time ends the sessions opened so far. That is wanted for the expiring player, but
  // the attacker has to sign in again afterwards to hold a live ticket.
  Connect().Call(std::string(api::kSetClock.path), {{"time", "2099-01-01T00:00:00Z"}});
  me = NewPlayer("attacker");
  const Player victim = NewPlayer("victim");
  // Taken after all the sign-ins, so that only hostile requests stand between this and the second
  // snapshot.
  const std::vector<std::string> before = database_->Snapshot();

  // A fixed seed makes the same choices in each run, so a failure can be repeated.
  std::mt19937 random(19);
  const std::vector<Proper> proper = ProperRequests();
  const std::vector<Proper> outside = OutsideTheRules();
  const auto pick = [&](const auto& list) -> const auto& { return list[random() % list.size()]; };
  // A std::function rather than a plain lambda, because it calls itself when a body has nothing to
  // spoil.
  std::function<Hostile(int)> make = [&](int kind) {
    const Proper& base = pick(proper);
    // Starts as a right request with a live session, and each kind spoils one side of it. If the
    // server missed that one flaw, the rest would let the request through, and a write would show
    // in the snapshot.
    Hostile request{.path = base.path, .body = base.body.dump(), .ticket = me.ticket};
    switch (kind) {
      case 0: {  // broken JSON: cut short, garbage, nested too deeply, or not UTF-8
        const std::string text = base.body.dump();
        const int how = static_cast<int>(random() % 4);
        // Keeps at least one character and drops at least one, so the closing brace is always
        // lost. The shortest body, "{}", has a modulus of 1 and becomes "{".
        if (how == 0) request.body = text.substr(0, 1 + random() % (text.size() - 1));
        if (how == 1) request.body = Garbage(random, 1 + random() % 300);
        // Between 40 and 2,039 opening brackets, none of them closed.
        if (how == 2) request.body = std::string(40 + random() % 2000, '[');
        // Puts a new first member in front of the old ones. The bytes FF and FE occur nowhere in
        // valid UTF-8.
        if (how == 3) request.body = "{\"key\":\"\xff\xfe\"," + text.substr(1);
        request.what = "broken JSON";
        break;
      }
      case 1: {  // a field of the wrong type
        std::vector<Json::json_pointer> places;
        Places(base.body, Json::json_pointer(), places);
        // Requests without fields, such as the inventory's, have no value to replace and are
        // turned into broken JSON instead.
        if (places.empty()) return make(0);
        Json body = base.body;
        const Json::json_pointer& place = pick(places);
        // Changes a copy; the shared list of proper requests must stay right for later rounds.
        body[place] = WrongType(body[place], random);
        request.body = body.dump();
        request.what = "wrong type at " + place.to_string();
        break;
      }
      case 2:  // huge
        // The filling alone reaches the limit and the JSON around it adds 13 bytes, so even the
        // smallest is too large. It is well formed, which leaves size as the flaw.
        request.body = "{\"keys\":[\"" +
                       std::string(api::kMostRequestBytes + random() % 200'000, 'k') + "\"]}";
        request.what = "huge body";
        break;
      case 3:
        request.ticket = "";
        request.what = "no session";
        break;
      case 4:
        // Garbage of size 0 is empty, so the first form is a plain decimal number. The second is
        // one hexadecimal digit repeated 64 times.
        request.ticket = random() % 2 ? Garbage(random, 0) + std::to_string(random())
                                      : std::string(64, "0123456789abcdef"[random() % 16]);
        request.what = "forged session";
        break;
      case 5:
        // Unlike the forged ones, this ticket was truly issued by the server and has only run out.
        request.ticket = expiring.ticket;
        request.what = "expired session";
        break;
      case 6: {
        Json body = base.body;
        // Three times in four the id is that of a real other account; otherwise it is a number
        // where an id belongs.
        body["playerId"] = random() % 4 ? Json(victim.id) : Json(17);
        request.body = body.dump();
        request.what = "another account named";
        break;
      }
      case 7: {
        // Path and body both come from the other list, while the live ticket stays, so that the
        // session is not the reason for the refusal.
        const Proper& wrong = pick(outside);
        request.path = wrong.path;
        request.body = wrong.body.dump();
        request.what = "outside the rules: " + wrong.body.dump();
        break;
      }
      // Kind 8, the one left of the nine: path, body and session are right, and only the method is
      // not.
      default:
        request.method = random() % 2 ? "GET" : "PUT";
        request.what = "wrong method";
        break;
    }
    return request;
  };

  Client& client = Connect();
  std::map<std::string, int> codes;
  for (int i = 0; i < kRequests; ++i) {
    const Hostile request = make(static_cast<int>(random() % 9));
    const HttpAnswer answer =
        client.Raw(request.method, request.path, request.body, request.ticket);
    // With exceptions turned off, an answer that is not JSON gives a discarded value. It then
    // fails the check below with its text shown, instead of throwing here.
    const Json reply = Json::parse(answer.body, nullptr, false);
    // A clear error has a 4xx status, a code that the server's own list knows, and a message that
    // is not empty; a 5xx fails. The order matters: the object and string tests come before the
    // reads that would throw on another type.
    const bool clear = answer.status >= 400 && answer.status < 500 && reply.is_object() &&
                       reply.contains("code") && reply["code"].is_string() &&
                       api::ErrorCodeNamed(reply["code"].get<std::string>()) &&
                       !reply.value("message", "").empty();
    ASSERT_TRUE(clear) << request.what << " at " << request.path << " got " << answer.status << " "
                       << answer.body;
    ++codes[reply["code"].get<std::string>()];
  }
  // Compared once, after all the requests, so a difference does not say which of them made it.
  EXPECT_EQ(database_->Snapshot(), before) << "a hostile request changed the database";
  // Makes sure that the random mix really reached these refusals. The rarest may hang on a single
  // entry of the 26 outside the rules, each drawn about 43 times (10,000 / 9 / 26). A code never
  // seen reads as 0 from the map and fails.
  for (const char* code : {"MalformedRequest", "InvalidArgument", "NotSignedIn", "OtherAccount",
                           "RequestTooLarge", "UnknownRevision", "UnknownFunction",
                           "MethodNotAllowed", "UnknownRoute", "ContentNotFound"}) {
    EXPECT_GT(codes[code], 0) << "no request was refused as " << code;
  }
  // The server still serves the right requests.
  Connect().Call(std::string(api::kInventory.path), Json::object(), me.ticket);
}

MISTVALE_ON_BOTH_STORAGES(HostileRequests);

}  // namespace
}  // namespace mv::server::testing
