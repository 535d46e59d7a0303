// The developers' test of posting to a development server on this machine: a fixed sample post,
// or a record of theirs. No screen of the game uses it. Replies are written to the debug log, a
// failure as the error line "Error"; nothing is retried.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/network.h"

namespace mv::devtools {

struct RowData;

class WebRequestManager {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  /// The development server's root, on the device itself.
  static inline std::string serverUrl = "http://127.0.0.1:3000/";
  /// The last request sent, null before the first.
  static inline std::shared_ptr<HttpCall> currentRequest;
  /// Query parameters added to every request until one succeeds.
  static inline Parameters defaultParameters;

  /// A sample post to the server's "posts", with two query parameters.
  static void Post();
  /// The record as JSON, to the server's root.
  static void Post(const RowData& row);

  /// The request, its address with the parameters given and the default ones. The reply is
  /// handled on a later tick, even once the caller is gone.
  static void Send(std::string path, const Parameters& parameters, std::string body);
};

}  // namespace mv::devtools
