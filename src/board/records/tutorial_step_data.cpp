/*
 * Ties a tutorial step's members to their JSON keys; actionType and showAfter start at 0, which is
 * no named value of either enum.
 */
#include "board/records/tutorial_step_data.h"

#include "engine/content/json.h"

namespace mv::BasicMatch3 {

void TutorialStepData::Fields(JsonFields& field) {
  field("actionType", actionType);
  field("highlightedTiles", highlightedTiles);
  field("actionTiles", actionTiles);
  field("highlightedObjects", highlightedObjects);
  field("briefText", briefText);
  field("handRotation", handRotation);
  field("briefPositionY", briefPositionY);
  field("showAfter", showAfter);
}

}  // namespace mv::BasicMatch3
