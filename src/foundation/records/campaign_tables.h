// What the game knows about the campaign as a whole, beside its levels.
#pragma once

#include <vector>

namespace mv {

class JsonFields;

/// The table "TutorialLevelList": the levels that are never replayed.
struct TutorialLevelList {
  std::vector<int> levelList;

  void Fields(JsonFields& field);
};

/// The star capacity of level `l` after average results (`av`) and after strong ones (`mx`).
struct StarOptimizationData {
  int l = 0;
  int av = 0;
  int mx = 0;

  void Fields(JsonFields& field);
};

/// The table "StarOptimization". Its first row serves player level 2.
struct StarOptimizationContainer {
  std::vector<StarOptimizationData> starOptimizationDatas;

  void Fields(JsonFields& field);
};

}  // namespace mv
