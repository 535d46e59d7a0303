/*
 * Builds JSON POST requests and waits for their replies apart from any scene object. Both Post
 * overloads end in Send, which joins the parameters to the address, keeps the call in
 * currentRequest and starts the routine that logs the reply.
 */
#include "editor/devtools/legacy/web_request_manager.h"

#include <fmt/format.h>

#include <cctype>

#include "editor/devtools/legacy/row_data.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "platform/platform.h"

namespace mv::devtools {
namespace {

/// The sample body of the server's "posts".
struct SamplePost {
  int id = 0;
  int userId = 1;
  std::string title = "foo";
  std::string body = "bar";

  void Fields(JsonFields& field) {
    field("id", id);
    field("userId", userId);
    field("title", title);
    field("body", body);
  }
};

/// Letters, digits and "-._~" stand as they are; every other byte as %XX.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Through unsigned char, since isalnum takes no negative value and a byte above 127 must print
    // as two hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

std::string WithQuery(std::string url, const WebRequestManager::Parameters& parameters) {
  // The first parameter follows '?', later ones '&': the sample gives
  // "posts?param1=value%201&param2=value%202".
  char separator = '?';
  for (const auto& [name, value] : parameters) {
    url += fmt::format("{}{}={}", separator, Escaped(name), Escaped(value));
    separator = '&';
  }
  return url;
}

Routine AwaitReply(std::shared_ptr<HttpCall> call) {
  while (!call->IsDone()) co_await NextTick();
  const HttpResponse& response = call->Response();
  if (!response.IsSuccess()) {
    LogError("Error");
    co_return;
  }
  // A success empties the whole list, parameters added after this request was sent included.
  WebRequestManager::defaultParameters.clear();
  LogDebug("{}", response.body);
}

}  // namespace

void WebRequestManager::Post() {
  Send("posts", {{"param1", "value 1"}, {"param2", "value 2"}}, ToJson(SamplePost{}));
}

void WebRequestManager::Post(const RowData& row) { Send("", {}, ToJson(row)); }

void WebRequestManager::Send(std::string path, const Parameters& parameters, std::string body) {
  Parameters all = parameters;
  // The defaults come after the given ones, and a name in both lists is sent twice.
  all.insert(all.end(), defaultParameters.begin(), defaultParameters.end());
  HttpRequest request{.method = "POST",
                      .url = WithQuery(serverUrl + path, all),
                      .body = std::move(body),
                      .headers = {{"Content-Type", "application/json"}}};
  // Logged before the send, because the move below gives the request away.
  LogDebug("POST {} {}", request.url, request.body);
  currentRequest = ThePlatform().network->Send(std::move(request));
  Detached().Run(AwaitReply(currentRequest));
}

}  // namespace mv::devtools
