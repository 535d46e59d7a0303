/*
 * Reads the list of label requirements from a JSON resource under `bundles/`, with each `Fields`
 * method tying the JSON keys to the members that the parse fills.
 */
#include "backend/bundles/bundle_requirements.h"

#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/core/log.h"

namespace mv {

void Requirement::Fields(JsonFields& field) {
  field("requiredLevel", requiredLevel);
  field("prefetchLevel", prefetchLevel);
  field("label", label);
}

void BundleRequirementCollection::Fields(JsonFields& field) {
  field("contentLabels", contentLabels);
}

BundleRequirementCollection BundleRequirementCollection::Load(Content& content,
                                                              std::string_view name) {
  try {
    // Reading and parsing both run inside the `try`; an exception not derived from
    // `std::runtime_error` still reaches the caller.
    return FromJson<BundleRequirementCollection>(
        content.Read(fmt::format("bundles/{}.json", name)));
  } catch (const std::runtime_error& error) {
    // Without it no label is needed: the game plays on with what it has.
    LogWarning("No bundle requirements: {}", error.what());
    return {};
  }
}

}  // namespace mv
