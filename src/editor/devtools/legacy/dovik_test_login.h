// The developers' test of their demo web service: A sends a sample record to the development
// server, S posts a test player to the demo service's "/player". Any reply is logged as
// "success". No scene holds it.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/network.h"

namespace mv::devtools {

class dovikTestLogin : public Component {
 public:
  /// The demo web service, on the device itself.
  static inline std::string serviceUrl = "http://127.0.0.1:3001";

  void Update() override;

  /// Reads the test player back.
  void Get();
  void Post();
  /// A record with one decimal, through `WebRequestManager`.
  void TEst();

  /// The last request of this component, null before the first.
  std::shared_ptr<HttpCall> lastRequest;

 private:
  void Send(HttpRequest request);
};

}  // namespace mv::devtools
