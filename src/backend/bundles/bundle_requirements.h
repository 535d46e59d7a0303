// Which content labels the player needs at which level: the requirement resource that ships with
// the game, in the order in which the labels are examined and queued.
#pragma once

#include <string>
#include <vector>

namespace mv {

class Content;
class JsonFields;

struct Requirement {
  /// From this player level on the label must be on the device.
  int requiredLevel = 0;
  /// From this player level on the label is downloaded ahead of need, when online.
  int prefetchLevel = 0;
  std::string label;

  void Fields(JsonFields& field);
};

struct BundleRequirementCollection {
  std::vector<Requirement> contentLabels;

  void Fields(JsonFields& field);
  /// The resource of that name, or an empty list, with a warning, where it is missing or bad.
  static BundleRequirementCollection Load(Content& content, std::string_view name);
};

}  // namespace mv
