// Spoiled requests to every route that the server serves, taken from the one table of them: each
// field of each route's record given a value of another type, broken JSON, a wrong method, no or
// a forged session, and for the routes that take a token in their path, tokens that are not. None
// is answered 500 or accepted, and none changes the database. A test holds the table equal to what
// the server serves, so that a new route cannot escape these.

#include <gtest/gtest.h>

#include <set>

#include "server/api/functions.h"
#include "server/api/record_json.h"
#include "server/api/route_table.h"
#include "server/clock.h"
#include "server/service.h"
#include "server/storage/database.h"
#include "server/support/server_fixture.h"
#include "support/temp_folder.h"

namespace mv::server::testing {
namespace {

TEST(RouteTable, NamesEveryPathThatTheServerServes) {
  TempFolder folder;
  const std::unique_ptr<Database> database = Database::Open((folder.path / "table.db").string());
  const ServerClock clock(0, true);
  const Service service(*database, clock,
                        ServiceSettings{.storage = folder.path, .testOperations = true});
  std::set<std::string> listed{std::string(api::kProbe)};
  api::ForEachRoute([&](const auto& route) { listed.insert(std::string(route.path)); });
  for (const std::string_view prefix : api::kPrefixRoutes) listed.emplace(prefix);
  for (const std::string_view form : api::kAccountServerForms) listed.emplace(form);
  const std::vector<std::string> served = service.Paths();
  EXPECT_EQ(std::set<std::string>(served.begin(), served.end()), listed);
  EXPECT_TRUE(service.OpenChannel(api::kAccountServerChannel));
}

struct Spoiled {
  std::string method = "POST";
  std::string path;
  std::string body;
  bool withTicket = true;
  std::string ticket;
  std::string what;
};

/// Values of other types than `value`, that no reader takes in its place.
std::vector<Json> OtherTypes(const Json& value) {
  if (value.is_number_integer()) {
    return {"5", 5.5, true, Json::array(), Json::object(), Json::parse("9223372036854775808")};
  }
  if (value.is_number()) return {"5", true, Json::array()};
  if (value.is_string()) return {5, Json::array({"a"}), Json::object(), false};
  if (value.is_boolean()) return {1, "true", Json::array()};
  if (value.is_array()) return {"[]", 3, Json::object(), true};
  return {"{}", 7, Json::array(), true};
}

/// Every place in `json` that holds a value, as a JSON pointer.
void Places(const Json& json, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      if (key == "revision" || value.is_null()) continue;  // refused otherwise, or optional
      out.push_back(at / key);
      Places(value, at / key, out);
    }
  } else if (json.is_array()) {
    for (std::size_t i = 0; i < json.size(); ++i) {
      out.push_back(at / i);
      Places(json[i], at / i, out);
    }
  }
}

/// The spoiled requests of a route whose right request looks like `proper`.
void Spoil(const std::string& path, const Json& proper, bool signedIn, std::vector<Spoiled>& out) {
  std::vector<Json::json_pointer> places;
  Places(proper, Json::json_pointer(), places);
  for (const Json::json_pointer& place : places) {
    for (const Json& other : OtherTypes(proper[place])) {
      Json body = proper;
      body[place] = other;
      out.push_back(
          {.path = path, .body = body.dump(), .what = "a wrong type at " + place.to_string()});
    }
  }
  const std::string text = proper.dump();
  for (const auto& [body, what] : std::initializer_list<std::pair<std::string, std::string>>{
           {text.substr(0, text.size() - 1), "cut short"},
           {std::string(3000, '['), "nested too deeply"},
           {"[]", "not an object"},
           {"\"text\"", "not an object"},
           {"{\"k\":\"\xff\xfe\"}", "not UTF-8"},
           {std::string("\x01\x02{\x7f", 4), "garbage"}}) {
    out.push_back({.path = path, .body = body, .what = what});
  }
  out.push_back({.method = "GET", .path = path, .body = text, .what = "a wrong method"});
  if (!signedIn) return;
  out.push_back({.path = path, .body = text, .withTicket = false, .what = "no session"});
  out.push_back(
      {.path = path, .body = text, .ticket = std::string(64, 'f'), .what = "a forged session"});
}

std::vector<Spoiled> EveryRouteSpoiled() {
  std::vector<Spoiled> all;
  api::ForEachRoute([&](const auto& route) {
    using Request = typename std::decay_t<decltype(route)>::RequestType;
    Spoil(std::string(route.path), api::WriteRecord(Request{}), route.access != api::Access::kOpen,
          all);
  });
  for (const api::FunctionInfo& function : api::kFunctions) {
    Json proper = {{"parameters", Json::object()}, {"requestId", "spoiled-1"}};
    if (function.revision) proper["revision"] = *function.revision;
    Spoil(api::FunctionPath(function.name), proper, true, all);
  }
  for (const std::string_view prefix : api::kPrefixRoutes) {
    for (const std::string& tail :
         std::vector<std::string>{"", "x", "../server.db", "%00", "%zz", "a/b/c/../../..",
                                  "picture", std::string(4000, 'a')}) {
      for (const char* method : {"GET", "POST", "HEAD"}) {
        all.push_back({.method = method,
                       .path = std::string(prefix) + tail,
                       .body = "{}",
                       .what = "a spoiled tail " + tail.substr(0, 20)});
      }
    }
  }
  for (const std::string_view form : api::kAccountServerForms) {
    if (form == api::kAccountServerForms[0]) continue;  // it takes no fields, and makes a user
    for (const std::string& body :
         {std::string(), std::string("id=&token=&enc_token="), std::string("id=1&id=2&token=%zz"),
          std::string("enc_token=") + std::string(5000, 'e'), std::string("\xff\xfe=\x01", 4),
          std::string("id=x&token=y&enc_token=AAAA&name=") + std::string(300, 'n')}) {
      all.push_back({.path = std::string(form), .body = body, .what = "a spoiled form"});
      all.push_back(
          {.method = "GET", .path = std::string(form), .body = body, .what = "a form by GET"});
    }
  }
  return all;
}

class RouteFuzz : public ServerTest {};

TEST_P(RouteFuzz, EveryRouteRefusesItsSpoiledRequestsAndChangesNothing) {
  const Player me = NewPlayer("fuzzed");
  const std::vector<std::string> before = database_->Snapshot();
  Client& client = Connect();
  std::set<std::string> reached;
  for (const Spoiled& request : EveryRouteSpoiled()) {
    const std::string ticket = !request.withTicket      ? ""
                               : request.ticket.empty() ? me.ticket
                                                        : request.ticket;
    const HttpAnswer answer = client.Raw(request.method, request.path, request.body, ticket);
    EXPECT_TRUE(answer.status >= 400 && answer.status < 500)
        << request.what << " at " << request.path.substr(0, 60) << " got " << answer.status << " "
        << answer.body.substr(0, 200);
    reached.insert(request.path);
  }
  api::ForEachRoute([&](const auto& route) {
    EXPECT_TRUE(reached.contains(std::string(route.path))) << route.path << " was never spoiled";
  });
  for (const api::FunctionInfo& function : api::kFunctions) {
    EXPECT_TRUE(reached.contains(api::FunctionPath(function.name))) << function.name;
  }
  EXPECT_EQ(database_->Snapshot(), before) << "a spoiled request changed the database";
  EXPECT_EQ(Log().find(" error: "), std::string::npos) << Log();
  client.Call(std::string(api::kInventory.path), Json::object(), me.ticket);
  // The form that takes no fields: any body makes a user, and none fails.
  for (const std::string& body : {std::string("\xff\x01", 2), std::string(60'000, '&')}) {
    EXPECT_EQ(client.Raw("POST", std::string(api::kAccountServerForms[0]), body).status, 200);
  }
}

MISTVALE_ON_BOTH_STORAGES(RouteFuzz);

}  // namespace
}  // namespace mv::server::testing
