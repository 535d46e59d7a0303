// One step of a level's tutorial.
#pragma once

#include <string>
#include <vector>

namespace mv {
class JsonFields;
}

namespace mv::BasicMatch3 {

enum class TutorialActionType { Swap = 1, DoubleClick = 2, ClickToContinue = 3, UseBooster = 4 };

enum class TutorialHighlightedObjectType {
  Hammer = 1,
  CrossHammer = 2,
  HeavyHammer = 3,
  Paw = 4,
  MoveCount = 5,
  BoosterPanel = 6,
  HeroPanel = 7,
  Platform = 8,
  HeroWithPlatform = 9,
  Rat1 = 10,
  Rat2 = 11,
  Rat3 = 12,
  Rat4 = 14,
  Generators = 15,
  Nest = 16,
  Portal = 17,
};

/// The moment of the turn at which a step is shown.
enum class TutorialShowAfterType {
  Default = 1,
  BeforeHeroAttack = 2,
  BeforeRatAttack = 3,
  AfterHeroAttack = 4,
  AfterRatAttack = 5,
};

struct TutorialStepData {
  TutorialActionType actionType{};
  /// Shown above the darkened board.
  std::vector<int> highlightedTiles;
  /// While the step runs, a swap is accepted only between two of these.
  std::vector<int> actionTiles;
  std::vector<TutorialHighlightedObjectType> highlightedObjects;
  /// The key of the instruction's text.
  std::string briefText;
  float handRotation = 0;
  float briefPositionY = 0;
  TutorialShowAfterType showAfter{};

  void Fields(JsonFields& field);
  bool operator==(const TutorialStepData&) const = default;
};

}  // namespace mv::BasicMatch3
