#include "backend/bundles/bundled_levels.h"

#include "backend/bundles/bundle_manager.h"
#include "engine/content/content.h"

namespace mv {

std::optional<std::string> ReadBundledLevel(std::string_view path) {
  if (BundleManager* manager = BundleManager::TryInstance()) {
    const bundles::ContentBundles& content = manager->Bundles();
    // A packed level is played only from its downloaded bundle, which the hash has vouched for.
    if (content.Catalog() && content.Catalog()->EntryLocation(path))
      return content.ReadCached(path);
  }
  return TheContent().TryRead(path);
}

}  // namespace mv
