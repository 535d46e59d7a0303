#include "board/records/checks/tutorial_checks.h"

#include <cstdlib>

namespace mv::BasicMatch3::checks {
namespace {

/// The tiles that a step lets the player use, between `fewest` and `most` of them; the first is
/// the one that the hand points at, and must show through the shade.
void CheckActionTiles(const Field& at, const TutorialStepData& step, int fewest, int most) {
  const std::vector<int>& tiles = step.actionTiles;
  if (std::ssize(tiles) < fewest || std::ssize(tiles) > most) {
    const std::string wanted =
        fewest == most ? std::to_string(fewest) : fmt::format("{} or {}", fewest, most);
    (at / "actionTiles").Fail(fmt::format("the step needs {} tiles, not {}", wanted, tiles.size()));
  }
  if (std::ranges::count(step.highlightedTiles, tiles[0]) == 0) {
    Field{"actionTiles", &at, 0}.Fail(
        fmt::format("tile {} is not among the highlightedTiles", tiles[0]));
  }
}

/// A swap between two tiles side by side, both shown through the shade.
void CheckSwapTiles(const Field& at, const TutorialStepData& step, int columnCount) {
  CheckActionTiles(at, step, 2, 2);
  const int from = step.actionTiles[0], to = step.actionTiles[1];
  const bool isBeside = std::abs(from - to) == 1 && from / columnCount == to / columnCount;
  if (!isBeside && std::abs(from - to) != columnCount) {
    (at / "actionTiles").Fail(fmt::format("tiles {} and {} are not neighbours", from, to));
  }
  if (std::ranges::count(step.highlightedTiles, to) == 0) {
    Field{"actionTiles", &at, 1}.Fail(fmt::format("tile {} is not among the highlightedTiles", to));
  }
}

void CheckTutorialStep(const Field& at, const TutorialStepData& step, const LevelData& level) {
  using Highlight = TutorialHighlightedObjectType;
  using Moment = TutorialShowAfterType;
  CheckKnown(at / "actionType", step.actionType, TutorialActionType::Swap,
             TutorialActionType::UseBooster);
  CheckKnown(at / "showAfter", step.showAfter, Moment::Default, Moment::AfterRatAttack);
  CheckEach(at / "highlightedObjects", step.highlightedObjects,
            [](const Field& in, Highlight what) {
              CheckKnown(in, what, Highlight::Hammer, Highlight::Portal, {13});
            });
  const int lastTile = static_cast<int>(level.tiles.size()) - 1;
  const auto checkTile = [=](const Field& in, int tile) { CheckRange(in, tile, 0, lastTile); };
  CheckEach(at / "highlightedTiles", step.highlightedTiles, checkTile);
  CheckEach(at / "actionTiles", step.actionTiles, checkTile);

  // The step allows only what it asks for, so a step that cannot be done ends the level's play.
  const auto booster = std::ranges::find_if(step.highlightedObjects, [](Highlight what) {
    return what >= Highlight::Hammer && what <= Highlight::Paw;
  });
  switch (step.actionType) {
    case TutorialActionType::Swap:
      return CheckSwapTiles(at, step, level.columnCount);
    case TutorialActionType::DoubleClick:
      return CheckActionTiles(at, step, 1, 2);
    case TutorialActionType::UseBooster:
      if (booster == step.highlightedObjects.end()) {
        (at / "highlightedObjects").Fail("names no booster to use");
      }
      if (*booster == Highlight::Paw) return CheckSwapTiles(at, step, level.columnCount);
      return CheckActionTiles(at, step, 1, 2);
    case TutorialActionType::ClickToContinue:
      return;
  }
}

}  // namespace

void CheckTutorialSteps(const LevelData& level) {
  CheckEach(
      {"tutorialSteps"}, level.tutorialSteps,
      [&](const Field& at, const TutorialStepData& step) { CheckTutorialStep(at, step, level); });
}

}  // namespace mv::BasicMatch3::checks
