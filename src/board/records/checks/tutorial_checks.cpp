#include "board/records/checks/tutorial_checks.h"

namespace mv::BasicMatch3::checks {
namespace {

void CheckTutorialStep(const Field& at, const TutorialStepData& step) {
  using Highlight = TutorialHighlightedObjectType;
  using Moment = TutorialShowAfterType;
  CheckKnown(at / "actionType", step.actionType, TutorialActionType::Swap,
             TutorialActionType::UseBooster);
  CheckKnown(at / "showAfter", step.showAfter, Moment::Default, Moment::AfterRatAttack);
  CheckEach(at / "highlightedObjects", step.highlightedObjects,
            [](const Field& in, Highlight what) {
              CheckKnown(in, what, Highlight::Hammer, Highlight::Portal, {13});
            });
}

}  // namespace

void CheckTutorialSteps(const LevelData& level) {
  CheckEach({"tutorialSteps"}, level.tutorialSteps, CheckTutorialStep);
}

}  // namespace mv::BasicMatch3::checks
