#include "platform/links.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/log.h"

namespace mv {

void DesktopLinks::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace mv
