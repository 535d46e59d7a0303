// The cropped save of a multiboard: the used part of the 30 x 30 board, from its bottom-left
// corner to one column and one row past what is used, as a level record of its own size.
#include <algorithm>
#include <string>

#include "editor/files/editor_level_files.h"
#include "editor/le_controller.h"
#include "editor/le_snow_controller.h"
#include "editor/le_tile_data.h"
#include "editor/le_ui_handle.h"
#include "editor/le_zone_data.h"
#include "engine/core/log.h"

namespace mv::editor {

void LE_Controller::Play_SaveLevel2(int isSavingLevel) {
  const int n = isSavingLevel;
  ResetDropLimit();
  if (n <= 0 && !canPlay) return;
  if (ControlsBeforePlaySave()) return;
  CheckBounds();
  SetLevelSettings();
  const std::string path = CroppedLevelPath(n).string();
  if (WriteLevel(path, BoardRecord(true))) {
    LogInfo("The editor saved the cropped level {} as {}", n, path);
  }
}

void LE_Controller::CheckBounds() {
  maxX = 0;
  maxY = 0;
  const auto widen = [this](int index) {
    if (index < 0) return;
    maxX = std::max(maxX, index % kMultiboardSize);
    maxY = std::max(maxY, index / kMultiboardSize);
  };
  for (std::size_t p = 0; p < tiles.size(); ++p) {
    const LE_TileData& cell = *tiles[p];
    // Every cell the record lists counts, so that no index of the crop lands on another cell:
    // the layers and marks that lie on holes as well as the tiles and the obstacles.
    const bool listed = cell.tileType == TileType::Normal || cell.DoesTileContainsElement() ||
                        cell.isSealPackHead || cell.isOwlNest || cell.isNotSpredable ||
                        cell.isGrass || cell.isResin || cell.isPortal || cell.isSpawner ||
                        cell.isSpecialSpawner || cell.isPatternSpawner || cell.isGenerator ||
                        cell.isDiscoFlowerRandom || cell.isContaininMouseThrowCheese ||
                        cell.isLeafLoc || cell.isResinLoc || cell.isIvyLoc || cell.isStoneLoc;
    if (listed) widen(static_cast<int>(p));
  }
  if (snowController) {
    for (const Ref<LE_Snow>& snow : snowController->snowList) {
      widen(snow->firstIndex);
      widen(snow->lastIndex);
    }
  }
  // And what a loaded level marks that the editor does not show, in indexes of the loaded board.
  if (_levelData && _levelData->columnCount > 0) {
    const int from = _levelData->columnCount;
    const auto widenLoaded = [&](int index) {
      if (index >= 0) widen(index / from * kMultiboardSize + index % from);
    };
    for (const BasicMatch3::TutorialStepData& step : _levelData->tutorialSteps) {
      std::ranges::for_each(step.highlightedTiles, widenLoaded);
      std::ranges::for_each(step.actionTiles, widenLoaded);
    }
    for (const BasicMatch3::GravityDirectionData& gravity : _levelData->gravityDirections) {
      widenLoaded(gravity.index);
    }
    for (const int target :
         {_levelData->pregameBoosterDiscoTargetTile, _levelData->pregameBoosterTripleTargetTile,
          _levelData->pregameBoosterDoubleVerticalTargetTile,
          _levelData->pregameBoosterDoubleHorizontalTargetTile}) {
      widenLoaded(target);
    }
  }
  maxX += 2;
  maxY += 2;
  if (uiHandleRef) {
    for (const Ref<LE_ZoneData>& zone : uiHandleRef->zones) {
      if (!zone) continue;
      maxX = std::max(maxX, zone->x2 + 1);
      maxY = std::max(maxY, zone->y2 + 1);
    }
  }
  // The crop is cut from the 30 x 30 board and cannot be larger.
  maxX = std::min(maxX, kMultiboardSize);
  maxY = std::min(maxY, kMultiboardSize);
}

int LE_Controller::OptimizedIndex(int index) const {
  return index % kMultiboardSize + maxX * (index / kMultiboardSize);
}

bool LE_Controller::IsTileInBouns(int index) const {
  return index % kMultiboardSize <= maxX - 1 && index / kMultiboardSize <= maxY - 1;
}

}  // namespace mv::editor
