// The level-wide settings of the editor (moves, stars, random counts, drop limits, hero cats) and
// the two counters.
// TODO(editor): the settings and the counters; until then they change nothing.
#include "editor/le_controller.h"

namespace mv::editor {

void LE_Controller::SetRandomBirdsCount() {}
void LE_Controller::SetRandomFlowerCount() {}
void LE_Controller::SetRandomButterFliesCount() {}
void LE_Controller::SetStarsCount() {}
void LE_Controller::SetCatGauges() {}
void LE_Controller::SetCatPanelToggles() {}
void LE_Controller::SetCatPlay() {}
void LE_Controller::QuickFixControls() {}
void LE_Controller::SetCatGroup(int /*i*/) {}
void LE_Controller::LoadCatGroup(int /*i*/) {}
void LE_Controller::SetLevelSettings() {}
void LE_Controller::CalculateTotalDamage() {}
void LE_Controller::CalculateElementCount() {}
int LE_Controller::CountBirdElement(int /*birdContains*/, int /*birdRandom*/) const { return 0; }
int LE_Controller::CountIceElement() const { return 0; }
int LE_Controller::CountGrassElement() const { return 0; }
int LE_Controller::CountIvyElement() const { return 0; }
int LE_Controller::CountOneElement(BasicMatch3::DropType /*dropType*/,
                                   BasicMatch3::ObstacleType /*obstacleType*/,
                                   int /*customValue*/) const {
  return 0;
}

}  // namespace mv::editor
