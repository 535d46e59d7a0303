/*
 * Sends test requests at a key press and keeps the latest call made by its own Send in
 * lastRequest, while a routine looks once a tick whether that call is done. The record test goes
 * through WebRequestManager instead and leaves lastRequest as it was.
 */
#include "editor/devtools/legacy/dovik_test_login.h"

#include "editor/devtools/legacy/row_data.h"
#include "editor/devtools/legacy/web_request_manager.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/routine.h"
#include "foundation/records/account.h"
#include "platform/platform.h"

namespace mv::devtools {
namespace {

constexpr char kPlayerPath[] = "/player";
constexpr char kTestPlayerId[] = "dfsdfwqer";
constexpr double kTestDouble = 345.3;

// Any answer, a failure too, counts: the test is that the service answers at all.
Routine AwaitAnyReply(std::shared_ptr<HttpCall> call) {
  while (!call->IsDone()) co_await NextTick();
  LogDebug("success");
}

}  // namespace

void dovikTestLogin::Update() {
  const Input& input = TheInput();
  if (input.KeyPressed("A")) TEst();
  if (input.KeyPressed("S")) Post();
}

void dovikTestLogin::Get() { Send({.url = serviceUrl + kPlayerPath}); }

void dovikTestLogin::Post() {
  Send({.method = "POST",
        .url = serviceUrl + kPlayerPath,
        .body = ToJson(Player{.id = kTestPlayerId}),
        .headers = {{"Content-Type", "application/json"}}});
}

void dovikTestLogin::TEst() {
  RowData row;
  row.key_double1 = "test_double1";
  row.value_double1 = kTestDouble;
  WebRequestManager::Post(row);
}

void dovikTestLogin::Send(HttpRequest request) {
  // The routine holds a share of the call of its own, so a second request may take over
  // lastRequest while the first is still awaited.
  lastRequest = ThePlatform().network->Send(std::move(request));
  Run(AwaitAnyReply(lastRequest));
}

}  // namespace mv::devtools
