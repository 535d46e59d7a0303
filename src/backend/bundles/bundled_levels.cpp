#include "backend/bundles/bundled_levels.h"

#include "backend/bundles/bundle_manager.h"
#include "engine/content/content.h"

namespace mv {

std::optional<std::string> ReadBundledLevel(std::string_view path) {
  if (BundleManager* manager = BundleManager::TryInstance()) {
    if (std::optional<std::string> bytes = manager->Bundles().ReadCached(path)) return bytes;
  }
  return TheContent().TryRead(path);
}

}  // namespace mv
