// The developers' panel over a level, shown while developer mode is on: a button on the level's
// HUD opens it, and the level stands still while it is open. From it a tester places a drop, a
// bird cage, a firefly or a cheese on the tiles that a held pointer drags over; jumps to any
// level; wins, loses or restarts the level, with pre-game boosters if asked; changes the game's
// speed; shows the frame rate and the dynamic difficulty; turns the backgrounds black or white;
// logs the special spawners; reads the last error that the game logged; and opens the editor.
#pragma once

#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/devtools/drop_selection.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "foundation/records/booster.h"

namespace mv {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {
class GameSceneController;
}

namespace mv::devtools {

/// The selection numbers of the drop buttons: a drop type's own value, or one of these two.
inline constexpr int kBirdCageSelection = -1;
inline constexpr int kEmptyBirdCageSelection = -2;

/// The preference key of the last error or exception that any thread logged, the message alone.
inline constexpr char kLastLogKey[] = "lastLog";
/// A developer's own log, shown beside it when stored. The game writes none.
inline constexpr char kDeveloperLogKey[] = "dovik_log";

class Cheats : public Component, public DropSelectionOwner {
 public:
  static constexpr int kLevelsPerPage = 30;
  static constexpr int kTabCount = 4;
  /// The tab of the level buttons.
  static constexpr int kLevelTab = 2;

  explicit Cheats(BasicMatch3::GameSceneController& gsc) : gsc_(gsc) {}

  // The selection.

  /// A drop type's value, or a bird cage: each choice of the same firefly, cheese or cage steps
  /// its level, and the board stops taking the player's touches until the selection is cleared.
  void SelectDrop(int dropNumber);
  void ClearDropSelection() override;
  bool HasDropSelection() const override { return isDropSelected_; }
  int SelectedDrop() const { return selectedDrop_; }
  /// The level that the present selection places with, or -1.
  int SelectedLevel() const;
  /// Places the selection on that tile, as a held pointer does.
  void PlaceOnTile(int tileIndex);

  // The panel.

  /// Opens it, unless the board is taking no touches, or closes it.
  void ToggleCheatsPanel();
  bool IsOpen() const;
  void btnClicked(int index);
  int CurrentTab() const { return currentTab_; }

  // Levels.

  void NextPageClicked();
  void PreviousPageClicked();
  int CurrentPage() const { return currentPage_; }
  /// The level that button i of the page shows, or nothing when it is hidden.
  std::optional<int> LevelOfButton(int i) const;
  void LoadLevel(int level);
  void GotoLevel(int offset);
  /// The level that `GotoLevel` goes to from `level`: 1 to the last level.
  static int ClampedLevel(int level, int offset, int maxLevel);

  // The level itself.

  void WinLevel();
  void LoseLevel();
  void RestartGame();
  void RestartDisco();
  void RestartDouble();
  void RestartTriple();
  void RestartAll();
  void RestartExtraMoves();
  void RestartDSingle();
  void RestartFullEnergy();
  void RestartWithStreakAndRandom();

  // Looking on.

  void DisplayFPS();
  void DisplayDifficultyModes();
  /// The difficulty's name, then one line for each colour's spawning chance.
  std::string DifficultyText() const;
  void AddRemoveBg();
  void LogSpecialSpawners();
  /// The text that `LogSpecialSpawners` writes.
  std::string SpecialSpawnersText() const;
  void EditorButtonClicked();

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BuildPanel();
  void FillLevelButtons();
  void ShowPage();
  void ChangeLevel(int level, bool marksLevelChange);
  void ReloadLevel();
  void RestartWithFlags(std::initializer_list<std::string_view> flags);
  /// The booster is given as a video gives it, and armed for the next start.
  void RestartWithBooster(BoosterType type, std::string_view flag);
  void ShowSelection(std::string_view picture);
  void HearLog(LogLevel level, std::string_view message);
  void KeepHeardLog();

  BasicMatch3::GameSceneController& gsc_;

  int selectedDrop_ = 0;
  bool isDropSelected_ = false;
  int lastTile_ = 0;
  int fireflyLevel_ = 0, birdLevel_ = 0, cheeseLevel_ = 0;
  bool isBirdEmpty_ = false;
  bool firstTime_ = true;
  int currentTab_ = 0;
  int currentPage_ = 0;
  bool isOpening_ = false;

  Ref<Node> cheatButton_;
  Ref<Canvas> buttonLayer_;
  Ref<Node> panel_;
  Ref<CanvasGroup> fade_;
  Ref<Image> selectedDropImage_;
  Ref<Text> selectedDropText_;
  std::vector<Ref<Node>> pages_;
  std::vector<Ref<Button>> tabs_;
  Ref<Node> tabMarker_;
  std::vector<Ref<Button>> levelButtons_;
  std::vector<std::optional<int>> buttonLevels_;
  Ref<Text> pageText_;
  Ref<Text> timeScaleText_;
  Ref<Text> difficultyText_;
  Ref<Text> notice_;
  Ref<Text> logIF_;
  Ref<Text> dovikLogIF_;
  std::vector<Ref<Text>> randomLevelTexts_;
  std::vector<Ref<Image>> bgRelatedImages_;

  /// Heard on any thread, kept on the main one.
  std::mutex heardMutex_;
  std::optional<std::string> heardLog_;
  std::optional<LogListener> listener_;
};

/// Hangs the panel and its button on a level's scene just built; with developer mode off it shows
/// nothing and listens to nothing.
void AddLevelCheats(Node& root);

}  // namespace mv::devtools
