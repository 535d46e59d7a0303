// Text as it travels inside a URL or a form: every byte but the unreserved ones of a URL as %XX.
#pragma once

#include <string>
#include <string_view>

namespace mv::api {

std::string UrlEscaped(std::string_view text);

/// Reads each %XX back; anything else, a broken escape too, stays as it is.
std::string UrlUnescaped(std::string_view text);

/// As `UrlUnescaped`, and a "+" reads as a blank, as in a URL-encoded form.
std::string FormUnescaped(std::string_view text);

}  // namespace mv::api
