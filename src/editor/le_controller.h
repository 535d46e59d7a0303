// The editor scene's controller: it owns the board of editor cells and the level-wide values that
// no cell holds (moves, gauge, stars, drop limits, random counts, hero cats), the counters and the
// error panel, and the zoom and pan of the multiboard. Its static fields are the editor's shared
// state: the selected tool and its options, the board size, the level being edited and the
// test-play hand-over. They keep their values while the scene is reloaded to switch boards, and
// across a test-play in the level scene.
//
// The start, the grid, zoom and pan and the tool are in le_controller.cpp; the checks, the chance
// sum and the reset before a save in le_controller_checks.cpp; the load in le_controller_load.cpp;
// the save's conversion in le_controller_save.cpp, its files in le_controller_save_file.cpp, its
// cropped copy in le_controller_crop.cpp; the level-wide settings and counters in
// le_controller_settings.cpp; the test-play's player and hand-over in le_controller_test_play.cpp.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/records/level_data.h"
#include "editor/tool_type.h"
#include "engine/scene/component.h"

namespace mv {
class Image;
class RectTransform;
class Text;
class TextField;
class Toggle;
}  // namespace mv

namespace mv::editor {

class LE_CopyPaste;
class LE_GeneratorSettings;
class LE_GrassSettings;
class LE_IceSettings;
class LE_IvySettings;
class LE_LevelType;
class LE_PreGameBooster;
class LE_RandomDrop;
class LE_RandomSameDrop;
class LE_RatData;
class LE_SealPack;
class LE_SnowController;
class LE_TileData;
class LE_UIController;
class LE_UIHandle;
class TileChildPrefabs;

/// The palette keeps to this many pixels at the left; the board and the drag box stay right of it.
inline constexpr float kPaletteWidth = 200;
/// Where the board's middle lies, from the middle of the screen: in the middle of the area right
/// of the palette. Both boards open there, the multiboard zoomed out so that it shows whole.
inline constexpr Vec2 kBoardHome{kPaletteWidth / 2, 0};
/// The board sizes the editor makes.
inline constexpr int kSmallBoardSize = 8;
inline constexpr int kMultiboardSize = 30;
/// From this many columns the board is a multiboard: zones, zoom and pan.
inline constexpr int kMultiboardColumns = 11;

/// The error panel's titles: what the checks found, a file that cannot be written, a level that is
/// saved but cannot be played as it stands, a level that cannot be read.
inline constexpr std::string_view kChecksFailedTitle = "The level cannot be saved or played";
inline constexpr std::string_view kSaveFailedTitle = "The level cannot be saved";
inline constexpr std::string_view kSavedWithWarningTitle = "Saved, with a warning";
inline constexpr std::string_view kLoadFailedTitle = "The level cannot be loaded";

/// The editor's name for the scene hand-over's `isLevelTesting`: the editor sets it as it hands a
/// test over and clears it as it loads, the level plays the test while it is set.
class LevelTestingFlag {
 public:
  /// Not explicit: it stands for a bool wherever one is read.
  operator bool() const;
  LevelTestingFlag& operator=(bool isTesting);
  LevelTestingFlag& operator=(const LevelTestingFlag&) = delete;
};

class LE_Controller : public Component {
 public:
  // The scene's parts.
  Ref<LE_PreGameBooster> preGameBooster;
  Ref<LE_UIController> uiContRef;
  /// Three pictures per cat group: 0-2 group 1, 3-5 group 2, 6-8 group 3.
  std::array<std::string, 9> catSprts;
  std::array<Ref<Image>, 3> CatImgs;
  /// The counts the board was built with: rows, then columns.
  int xTilesCount = 0, yTilesCount = 0;
  int movesCapacity = 0;
  int gaugeCapacity = 0;

  // A board limit and a level limit for 17 kinds of drop; -1 is no limit.
  int redBoardLimit = -1, redLevelLimit = -1;
  int yellowBoardLimit = -1, yellowLevelLimit = -1;
  int purpleBoardLimit = -1, purpleLevelLimit = -1;
  int blueBoardLimit = -1, blueLevelLimit = -1;
  int turqouiseBoardLimit = -1, turqouiseLevelLimit = -1;
  int greenBoardLimit = -1, greenLevelLimit = -1;
  int singleFWBoardLimit = -1, singleFWLevelLimit = -1;
  int doubleHorizontalFWBoardLimit = -1, doubleHorizontalFWLevelLimit = -1;
  int doubleVerticalFWBoardLimit = -1, doubleVerticalFWLevelLimit = -1;
  int tripleFWBoardLimit = -1, tripleFWLevelLimit = -1;
  int discoBallBoardLimit = -1, discoBallLevelLimit = -1;
  int owlEggBoardLimit = -1, ownEggLevelLimit = -1;
  int fireflySingleBoardLimit = -1, fireflySingleLevelLimit = -1;
  int fireflyFourBoardLimit = -1, fireflyFourLevelLimit = -1;
  int cheeseBoardLimit = -1, cheeseLevelLimit = -1;
  int flowerBoardLimit = -1, flowerLevelLimit = -1;
  int emptyFlowerBoardLimit = -1, emptyFlowerLevelLimit = -1;

  /// A hero to test-play with has been chosen.
  bool canPlay = false;
  /// The moves; the selected drop tool's two limits; the hero's level for a test-play.
  Ref<TextField> movesIF, boardLimitIF, levelLimitIF, catLevelIF;
  /// The parent of every cell, which zoom and pan scale and move.
  Ref<RectTransform> _board;
  /// Lays the cells out once; switched off 0.1 s after the grid is built.
  Ref<Component> _boardGridLayout;
  std::array<Ref<LE_RatData>, 4> ratData;
  Ref<TextField> randomBirdsIF, randomFlowerIF, randomButterFliesIF;

  // The normal spawners' chances, in percent.
  Ref<TextField> redRatioIF, yellowRatioIF, purpleRatioIF, blueRatioIF, turquoiseRatioIF,
      greenRatioIF;
  Ref<TextField> singleFWRatioIF, doubleHorizontalFWRatioIF, doubleVerticalFWRatioIF,
      tripleFWRatioIF, discoBallRatioIF, owlEggRatioIF;
  Ref<TextField> firefly1_1IF, firefly1_2IF, firefly1_3IF, firefly2_1IF, firefly2_2IF, firefly2_3IF;
  Ref<TextField> cheese1IF, cheese2If;
  Ref<TextField> flower1IF, flower2IF, flower3IF, flower4IF;
  Ref<TextField> emptyFlower1IF, emptyFlower2IF, emptyFlower3IF, emptyFlower4IF;

  Ref<TextField> star2CapacityIF, star3CapacityIF;
  Ref<TextField> catGaugeCapacity1IF, catGaugeCapacity2IF, catGaugeCapacity3IF;
  /// The recommended cat: first, second or third of the group.
  Ref<Toggle> catRecomm1, catRecomm2, catRecomm3;
  /// The cat a test-play uses.
  Ref<Toggle> catPlay1, catPlay2, catPlay3;
  Ref<Text> catGroupButtonText;
  Ref<Text> textLevelNum;
  /// The record of the last load, or of the last save that found its file taken. The save carries
  /// over from it what the editor does not edit. As the scene starts, the level read for the board.
  std::optional<BasicMatch3::LevelData> _levelData;
  /// The cropped record of a multiboard's save that waits for the answer to the warning.
  std::optional<BasicMatch3::LevelData> _croppedLevelData;
  int star2Capacity = 0, star3Capacity = 0;
  /// The board; a cell's place is its tile index.
  std::vector<Ref<LE_TileData>> tiles;
  Ref<LE_RandomDrop> randomDrop;
  Ref<LE_RandomSameDrop> randomSameDrop;
  Ref<LE_LevelType> levelTypeCont;
  int randomBirdCount = 0, randomFlowerCount = 0, randomButterFliesCount = 0;
  /// Opens the zone panels; shown only on a multiboard.
  Ref<Node> zonesButton;
  /// The save, load and new-board panel, which also holds the zone panels.
  Ref<LE_UIHandle> uiHandleRef;
  Ref<LE_GeneratorSettings> generatorRef;
  Ref<LE_IceSettings> iceRef;
  Ref<LE_GrassSettings> grassRef;
  Ref<LE_IvySettings> ivyRef;
  Ref<LE_SealPack> sealPackRef;
  Ref<Text> textBoardTotalDamage, textBoardTotalElement;
  Ref<LE_SnowController> snowController;
  Ref<LE_CopyPaste> copyPaste;
  Ref<Text> ErrorText;
  Ref<Node> objError;
  Ref<Text> textNormalSpawnerTotal, textNormalSpawnerRemaining;
  /// The bounds of the cropped save.
  int maxX = 0, maxY = 0;
  /// The warning that a save's file is taken.
  std::string fileExistPath;
  int fileExistCode = 0;
  Ref<Node> fileExistWarning;
  /// Zoom and pan are allowed: from 1.5 s after the load.
  bool canInput = false;

  /// The templates every cell makes its visuals from.
  Ref<TileChildPrefabs> tileChildPrefabs;

  // The editor's shared state, for the run.

  /// The last saved editor level's path.
  static inline std::string workSpacePath;
  /// The last level number above 0 that was loaded, or that the board was saved as; 0 on a new
  /// board.
  static inline int kovelLevelNo = 0;
  static inline int rows = kSmallBoardSize, colums = kSmallBoardSize;
  /// A test-play runs, or has just ended: the scene hand-over's flag, which the level reads.
  static inline LevelTestingFlag isLevelTesting;
  /// The drag box applies the tool to every cell it covers.
  static inline bool multipleSelectActive = false;
  /// The drag box places snow.
  static inline bool snowPlacementActive = false;
  /// The record of the last test-play, which the load takes back; the level plays the hand-over's
  /// copy of it.
  static inline std::optional<BasicMatch3::LevelData> testLevelData;
  /// The level being edited; -1 is a new board, and below 1 a test-play.
  static inline int levelNum = 0;
  static inline int birdType = 0, flowerType = 0;
  /// The cannon tool's colour.
  static inline int cannonType = 1;
  /// The butterfly tool places random butterflies.
  static inline bool bfIsRandom = false;
  /// 0 normal, 1 hard, 2 super hard.
  static inline int levelType = 0;
  static inline bool isChineseFireworkHorizontal = false;
  static inline int moleLevel = 0, stoneLevel = 0;
  /// 1 to 3.
  static inline int catGroup = 1;
  /// Cats 1 to 9.
  static inline int catRecommended = 1, catPlay = 1;
  static inline int catGaugeCapacity1 = 100, catGaugeCapacity2 = 100, catGaugeCapacity3 = 100;
  static inline int fireflyType = 0, cheeseType = 0;
  static inline ToolType selectedTool = ToolType::none;

  /// The start of the scene.
  void OnStart() override;
  /// Zoom and pan of a multiboard, and which cell the pointer is over.
  void Update() override;

  // The start and the grid (le_controller.cpp).

  /// The board size of the saved editor level of `levelNum`, if there is one.
  void CheckBoardType();
  /// 1500 x 800 pixels, windowed, 60 Hz, on the editor's landscape screen.
  void SetResolution();
  /// No drop limits, and no random-same chances.
  void SetLimits();
  void CreateLevel(int xCount, int yCount);
  void DisableGridLayout();
  void SelectTool(ToolType toolType);
  /// The distance between two cells' centres, in board pixels.
  float CellPitch() const;
  /// The cell under a point of the screen, or null off the board or under a panel.
  LE_TileData* CellUnderPointer(Vec2 screenPixel) const;

  // The load (le_controller_load.cpp).

  /// Fills the cells, the inputs and the zone panels from a level; -1 starts a new board.
  void LoadLevel(int levelNumber);
  /// Level `n` as the editor opens it: the editor's own file, else the shipped level, else nothing
  /// (a new board). A board of another size than 8 x 8 comes on the 30 x 30 board, from its bottom
  /// left. A file that cannot be opened so gives nothing, and a line for each problem found.
  static std::optional<BasicMatch3::LevelData> ReadEditorLevel(int n,
                                                               std::vector<std::string>& problems);
  /// Lines of a load that failed, in the error panel under `heading`; a save's typed number that
  /// is none comes here too, under its own.
  void ShowLoadProblems(const std::vector<std::string>& problems,
                        std::string_view heading = kLoadFailedTitle);
  /// The cell of a tile index, or null off the board.
  LE_TileData* CellAt(int index) const;

  // The checks (le_controller_checks.cpp).

  /// Every check a level must pass before it is saved under a number or test-played. True when
  /// one failed: the error panel then lists every problem found, one line each.
  bool ControlsBeforePlaySave();

  /// The sum of the 28 normal-spawner chances as fractions of 1, shown in the two chance labels.
  /// Empty when an input holds something that is not a number.
  std::optional<float> ControlNormalSpawnerChances();
  void CloseErrorClick();
  /// Selects the multiple-place tool and sends the palette's highlight to it, as a save begins.
  void ResetDropLimit();

  // The save (le_controller_save.cpp, le_controller_save_file.cpp).

  /// The board as a level record. A number of 1 and up saves it as that editor level (and, on a
  /// multiboard, its cropped file), offering a choice when the file exists; below 1 test-plays it.
  void Play_SaveLevel(int isSavingLevel);
  /// The answers to the warning that the save's file exists: write over it, or write the record
  /// as the first free number of N + 100000, N + 200000 ...
  void FileExistWarningOverWrite();
  void FileExistWarningIncrementFileNameAndWrite();
  /// The record of the board as it stands; `cropped` cuts it to `maxX` x `maxY`, which
  /// `CheckBounds` has set, renumbering every index.
  BasicMatch3::LevelData BoardRecord(bool cropped);

  // The cropped save of a multiboard (le_controller_crop.cpp).

  /// Writes the used part of the 30 x 30 board, from its bottom-left corner, as the cropped file.
  void Play_SaveLevel2(int isSavingLevel);
  /// The crop's `maxX` columns and `maxY` rows: the used cells and the zones, with a margin.
  void CheckBounds();
  /// A board index's index in the crop.
  int OptimizedIndex(int index) const;
  /// The board index lies inside the crop.
  bool IsTileInBouns(int index) const;

  // The test-play (le_controller_test_play.cpp).

  /// Readies the player a converted level is played with: the hero and its level from the hero
  /// panel, 9999 gems, the shipped defaults, developer mode. False, with a line in the error
  /// panel, when the hero's level is not a whole number; nothing is changed then.
  bool PrepareTestPlayer();
  /// Hands the record of test-play `n` (below 1) to the level scene and leaves for it.
  void HandOverTestPlay(int n, const BasicMatch3::LevelData& record);

  // The level-wide settings and the counters (le_controller_settings.cpp).

  void SetRandomBirdsCount();
  void SetRandomFlowerCount();
  void SetRandomButterFliesCount();
  void SetStarsCount();
  void SetCatGauges();
  void SetCatPanelToggles();
  void SetCatPlay();
  void QuickFixControls();
  void SetCatGroup(int i);
  void LoadCatGroup(int i);
  void SetLevelSettings();
  void CalculateTotalDamage();
  void CalculateElementCount();
  int CountBirdElement(int birdContains, int birdRandom) const;
  int CountIceElement() const;
  int CountGrassElement() const;
  int CountIvyElement() const;
  int CountOneElement(BasicMatch3::DropType dropType, BasicMatch3::ObstacleType obstacleType,
                      int customValue) const;

 private:
  void ZoomAndPan();
  void FollowPointer();
  static Vec2 WindowPixelsPerScreenPixel();
  /// A pan keeps part of the board in the area right of the palette.
  Vec2 KeptOnScreen(Vec2 boardPosition) const;
  /// After a test-play the tested record, else what the start read, else the template.
  BasicMatch3::LevelData LevelToLoad(int levelNumber);
  void LoadZones(const BasicMatch3::LevelData& level);
  void LoadPreGameBoosters(const BasicMatch3::LevelData& level);
  void LoadRats(const BasicMatch3::LevelData& level);
  void LoadLevelType();
  /// Each rat panel reads its inputs, then takes its rat's kind.
  void LoadRatKinds(const BasicMatch3::LevelData& level);
  /// The elements that stand on cells, and the random counts.
  void LoadElements(const BasicMatch3::LevelData& level);
  void LoadSpawnerChances(const BasicMatch3::LevelData& level);
  void LoadDropLimits(const BasicMatch3::LevelData& level);
  void LoadTiles(const BasicMatch3::LevelData& level);
  void LoadHeroCats(const BasicMatch3::LevelData& level);
  /// The obstacle kinds, the heads of blocks, nests, resin and the pattern and special spawners.
  void LoadBlocksAndSpawners(const BasicMatch3::LevelData& level);

  /// Writes the record that waits in `_levelData` as level `levelNumber` at `path`, with its
  /// cropped record beside it.
  void WritePending(int levelNumber, const std::string& path);
  /// Writes a level file; false, with the reason in the error panel, when it cannot.
  bool WriteLevel(const std::string& path, const BasicMatch3::LevelData& level);
  /// Shows the error panel with this one line under `title`; while the panel holds lines, the
  /// line goes under them and their title stays.
  void ShowErrorLine(const std::string& line, std::string_view title);
  /// Opens the error panel under `title`, holding `text`.
  void ShowErrorPanel(std::string_view title, const std::string& text);
  /// The board has been written as level `n`, which the level label now shows.
  void ShowSavedNumber(int n);
  /// The level label shows `kovelLevelNo`.
  void ShowLevelNumber();

  /// The number of the save that waits for an answer, and the free number it offers.
  int pendingLevel_ = 0, pendingOffered_ = 0;
  /// Why the level of that save cannot be played as it stands, said once it is written.
  std::string pendingUnplayable_;
  Ref<LE_TileData> pointerCell_;
  Vec2 lastPointer_{0, 0};
  /// Where a pan is taking the board, while the middle button is held.
  std::optional<Vec2> panTarget_;
};

}  // namespace mv::editor
