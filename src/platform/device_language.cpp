/*
 * Takes the language from the first of four environment variables that is set and not empty.
 */
#include "platform/device_language.h"

#include <cstdlib>
#include <string_view>

namespace mv {

std::string DeviceLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // Cut at the first separator: "pt_BR.UTF-8" and the list "pt:en" both give "pt".
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@:"));
    return std::string(language == "C" || language == "POSIX" ? "en" : language);
  }
  return "en";
}

}  // namespace mv
