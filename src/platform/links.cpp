/*
 * Turns paths into file URLs and hands links to SDL; a link that cannot be opened is only logged.
 */
#include "platform/links.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <cctype>
#include <string_view>

#include "engine/core/log.h"

namespace mv {

std::string FileUrl(const std::string& absolutePath) {
  std::string url = "file://";
  for (const char c : absolutePath) {
    // Escaping goes byte by byte: a space becomes %20 and a UTF-8 "é" becomes %C3%A9. The cast
    // matters, as isalnum is undefined for negative values.
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) ||
                       std::string_view("/-._~").find(c) != std::string_view::npos;
    url += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return url;
}

void DesktopLinks::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace mv
