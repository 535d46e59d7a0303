// The editor's small records and components of level lists, which no scene of the game holds: an
// editor level with its number, a level's moves as texts, the panel of level utilities, the list of
// level buttons, a place that shows the board's cells in one place, and a start-up step that opens
// the main menu.
#pragma once

#include <string>
#include <vector>

#include "board/records/level_data.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_Controller;
class LE_TileData;
class LE_UIHandle;

/// One editor level.
struct LELevelData {
  int levelCount = 1;
  bool isOptimized = false;
  BasicMatch3::LevelData levelData;
};

/// A level's number and moves, as a list of levels shows them.
struct LevelAndMovesObject {
  LevelAndMovesObject(std::string level, std::string moves)
      : level(std::move(level)), moves(std::move(moves)) {}
  std::string level;
  std::string moves;
};

struct LevelAndMovesList {
  std::vector<LevelAndMovesObject> levelMovesList;
};

/// A panel of level utilities; its printing and its change of move counts do nothing.
class LE_util : public Component {
 public:
  std::vector<BasicMatch3::LevelData> _allLevels;
  std::vector<LELevelData> _allLevelsList;
  LevelAndMovesList newLevelAndMoves;
  Ref<Node> newMovesObj;

  void CloseNewMovesObj();
  void PrintLevels() {}
  void PrintRatHps() {}
  void ChangeLevelMoveCounts() {}
};

/// The buttons of the stored levels, one a level, in their container.
class LE_LevelList : public Component {
 public:
  Ref<LE_UIHandle> leUIHandle;
  Ref<Node> levelButtonObject;
  Ref<Node> levelContainer;
  std::vector<Ref<Node>> _levelButtons;

  /// Takes every button out of the scene and empties the list.
  void ListLevels();
};

/// Holds the controller's cells, every frame, so that they can be looked at in one place.
class LE_DebugTool : public Component {
 public:
  std::vector<Ref<LE_TileData>> tiles;
  Ref<LE_Controller> le_ControllerRef;

  void Update() override;
};

/// The start of a scene that opens the main menu 1.1 s later, on the game's time, in three steps.
class LE_Login : public Component {
 public:
  /// Not read.
  bool isEditor = false;

  void OnStart() override;
};

}  // namespace mv::editor
