/*
 * Holds back requests that the save lists as waiting, matched by body, and passes others straight
 * on. Tick then releases them once the network has been quiet.
 */
#include "support/killable_save.h"

#include "backend/client/backend_client.h"
#include "server/api/record_json.h"

namespace mv {

ResendsLast::ResendsLast(const Preferences& save) {
  // Parsing without exceptions turns an empty or broken text into a non-object, which leaves
  // nothing to hold.
  const api::Json waiting =
      api::Json::parse(save.GetString(BackendClient::kWaitingKey), nullptr, false);
  if (!waiting.is_object() || !waiting.contains("requests")) return;
  for (const api::Json& request : waiting["requests"]) {
    leftWaiting_.insert(request.at("body").get<std::string>());
  }
}

std::shared_ptr<HttpCall> ResendsLast::Send(HttpRequest request) {
  if (leftWaiting_.erase(request.body) > 0) {
    auto call = std::make_shared<HttpCall>();
    held_.emplace_back(std::move(request), call);
    quietTicks_ = 0;
    return call;
  }
  std::shared_ptr<HttpCall> call = inner_->Send(std::move(request));
  others_.push_back(call);
  return call;
}

void ResendsLast::Tick() {
  std::erase_if(sent_, [](const auto& call) {
    if (!call.first->IsDone()) return false;
    call.second->Finish(call.first->Response());
    return true;
  });
  std::erase_if(others_, [](const auto& call) { return call->IsDone(); });
  // Any other call still under way restarts the count, as does holding a request, so release takes
  // ten quiet ticks in a row.
  quietTicks_ = others_.empty() ? quietTicks_ + 1 : 0;
  if (quietTicks_ < kQuietTicks) return;
  for (auto& [request, call] : std::exchange(held_, {})) {
    sent_.emplace_back(inner_->Send(std::move(request)), call);
  }
}

}  // namespace mv
