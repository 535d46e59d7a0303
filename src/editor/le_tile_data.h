// One cell of the editor's board: the editor's whole record of a board position (its tile, its
// drop and level, every obstacle and layer with its parameters, its spawner, the rats that may
// throw onto it) with the tools that change it and the visuals that show it.
//
// The cell's node has 23 fixed children, the markers of layers and views (`Slot`); every child
// after them is an element visual made from a template of `TileChildPrefabs`, tagged "DROP" or
// "SPAWNER" (`TileVisual`). Removing visuals takes effect at the end of the tick, so child
// numbers do not shift while a tool runs.
//
// The data operations and the lifecycle are in le_tile_data.cpp, the visuals and views in
// le_tile_visuals.cpp, the placement tools in le_tile_tools.cpp and the obstacle and layer tools
// in le_tile_obstacle_tools.cpp.
#pragma once

#include <vector>

#include "board/records/board_types.h"
#include "editor/tile_child_prefabs.h"
#include "editor/tool_type.h"
#include "engine/scene/component.h"

namespace mv {
class Image;
class Text;
}  // namespace mv

namespace mv::editor {

using BasicMatch3::DropType;
using BasicMatch3::ObstacleType;
using BasicMatch3::TileType;

class LE_BirdCageSettings;
class LE_Cannon;
class LE_Controller;
class LE_GeneratorSettings;
class LE_GrassSettings;
class LE_IceSettings;
class LE_IvySettings;
class LE_OrangeBasket;
class LE_OrangutanData;
class LE_PatternSpawnerSettings;
class LE_Portal;
class LE_SealPack;
class LE_SpecialSpawnerSettings;

/// The kinds of sealed pack, as the editor numbers them.
enum class SealedPackEditor {
  None = 0,
  EnergyVerSmall = 1,
  EnergyHorSmall = 2,
  RocketVerSmall = 3,
  RocketHorSmall = 4,
  EnergyVerBig = 5,
  EnergyHorBig = 6,
  RocketVerBig = 7,
  RocketHorBig = 8,
};

/// The fixed children of a cell, by number. 15 to 18, 20 and 21 belong to the cell's look.
enum class Slot {
  debugDrop = 0,
  debugObstacle = 1,
  indexRow = 2,
  indexColumn = 3,
  cheeseTarget = 4,
  generator = 5,
  sealedPack = 6,
  grass = 7,
  leafTarget = 8,
  notSpreadable = 9,
  owlNest = 10,
  resin = 11,
  resinTarget = 12,
  ivy = 13,
  ivyTarget = 14,
  ice = 19,
  stoneTarget = 22,
};
inline constexpr int kFixedChildCount = 23;

/// The rat throw-target views, in the order the mouse tests them.
inline constexpr int kThrowTargetViewCount = 5;

/// A special spawner's 28 chances, in whole percent; the last digit of a name is the level. The
/// cell holds them, and the copy buffer holds a copy.
struct SpecialSpawnerRatios {
  int redRatio = 0, yellowRatio = 0, purpleRatio = 0, blueRatio = 0, turquoiseRatio = 0,
      greenRatio = 0;
  int singleFWRatio = 0, doubleHorizontalFWRatio = 0, doubleVerticalFWRatio = 0, tripleFWRatio = 0,
      discoBallRatio = 0;
  int owlEggRatio = 0;
  int flower1_1Ratio = 0, flower1_2Ratio = 0, flower1_3Ratio = 0, flower1_4Ratio = 0;
  int flowerEmpty1_1Ratio = 0, flowerEmpty1_2Ratio = 0, flowerEmpty1_3Ratio = 0,
      flowerEmpty1_4Ratio = 0;
  int firefly1_1Ratio = 0, firefly1_2Ratio = 0, firefly1_3Ratio = 0;
  int firefly2_1Ratio = 0, firefly2_2Ratio = 0, firefly2_3Ratio = 0;
  int cheese1Ratio = 0, cheese2Ratio = 0;
};

class LE_TileData : public Component, public SpecialSpawnerRatios {
 public:
  // The views (le_tile_visuals.cpp).
  bool debugMode = false;
  bool indexMode = false;
  bool cheeseMode = false;
  bool leafMode = false;
  bool resinMode = false;
  bool ivyMode = false;
  bool stoneMode = false;

  // Rat throw targets and markers. A rat of the named kind may throw onto the cell.
  bool isLeafLoc = false;
  /// Leaves may not spread here.
  bool isNotSpredable = false;
  /// An owl egg's seat.
  bool isOwlNest = false;
  bool isResinLoc = false;
  /// For both kinds of ivy rat.
  bool isIvyLoc = false;
  bool isStoneLoc = false;
  /// For both kinds of cheese rat.
  bool isContaininMouseThrowCheese = false;

  TileType tileType = TileType::Empty;
  DropType dropType = DropType::None;
  Ref<Text> textDrop;
  /// The name of `obstacleType`.
  Ref<Text> textObs;
  /// The column.
  Ref<Text> textCoord;
  /// The row.
  Ref<Text> textIndex;
  /// The main obstacle: leaf, ivy, stone, cage, orangutan, coconut tree, ice, cannon, basket,
  /// chain firework or mole. Grass, packs, resin, portals, nests and the not-spreadable mark are
  /// layers beside it. Every cell of a block carries the block's type.
  ObstacleType obstacleType = ObstacleType::None;
  Ref<LE_Controller> le_ControllerRef;

  // What stands on the cell.
  bool isSpawner = false;
  /// With the drop chances below.
  bool isSpecialSpawner = false;
  /// The top left of a 2 x 3 orangutan.
  bool isOrangutanHead = false;
  /// With the 16 drops below.
  bool isPatternSpawner = false;
  bool isBirdCage = false;
  bool isCannon = false;
  /// The top left of a 2 x 2 basket.
  bool isOrangeBasket = false;
  /// The top left of a 2 x 2 coconut tree.
  bool isCoconutHead = false;
  /// Only on a spawner.
  bool isGenerator = false;
  bool isIce = false;
  bool isGrass = false;
  bool isSealPackHead = false;
  bool isLeaf = false;
  bool isResin = false;
  /// An empty disco flower of the random kind.
  bool isDiscoFlowerRandom = false;
  bool isIvy = false;

  /// Row x `colums` + column, row 0 at the bottom: the level record's tile index.
  int tileIndex = 0;

  // The orangutan's settings, on its head.
  int orangSingleRatio = 0, orangDoubleHRatio = 0, orangDoubleVRatio = 0, orangTripleRatio = 0,
      orangDiscoRatio = 0;
  int orangSingleConstant = 0, orangDoubleHConstant = 0, orangDoubleVConstant = 0,
      orangTripleConstant = 0, orangDiscoConstant = 0;
  int orangTotalFW = 0;
  int orangTotalDrop = 0;
  /// Its colour as `DropType` - 1.
  int orangDropTypeIndex = 0;

  // The one panel of each kind in the scene.
  Ref<LE_SpecialSpawnerSettings> specialSpawnerSettings;
  Ref<LE_GeneratorSettings> generatorSettings;
  Ref<LE_IceSettings> iceSettings;
  Ref<LE_GrassSettings> grassSettings;
  Ref<LE_IvySettings> ivySettings;
  Ref<LE_SealPack> sealPackSettings;
  Ref<LE_Portal> portalSettings;
  Ref<LE_BirdCageSettings> birdCageSettings;
  Ref<LE_OrangutanData> orangutanSettings;
  Ref<LE_Cannon> cannonSettings;
  Ref<LE_OrangeBasket> orangeBasketSEttings;
  Ref<LE_PatternSpawnerSettings> patternSpawnerSettings;

  // The pattern spawner and the elements' parameters.
  std::vector<DropType> pattern16Drops;
  std::vector<int> pattern16DropsLevels;
  int patternType = 0;
  /// Disco flower 1 to 4, firefly 1 to 3, cheese 1 to 2; -1 for a drop without a level.
  int dropLevel = -1;
  /// 1 to 4.
  int birdLevel = 0;
  /// 1 when the cage holds a bird.
  int birdContains = 0;
  /// 1 when the cage's bird is of the random kind.
  int birdRandom = 0;
  /// A colour, `Red` 1 to `Green` 6.
  int cannonType = 1;
  int cannonDropCount = 0;
  int orangeBasketOrangeCount = 0;
  /// 1 to 3; the save writes it as the basket's level.
  int orangeBasketCoverCount = 1;
  /// The cage's colour, `None` to `Green`.
  DropType birdDropType = DropType::None;
  /// 1 to 6.
  int iceLevel = 0;
  int butterFlyContains = 0;
  int butterFlyRandom = 0;
  SealedPackEditor sealedPackType = SealedPackEditor::None;
  /// 1 to 3.
  int grassLevel = 0;
  /// 1 to 2.
  int ivyLevel = 0;
  bool isPortal = false;
  /// An entrance; an exit otherwise.
  bool isPortalIn = false;
  /// The pair's number; -1 on a cell that is no portal.
  int portalIndex = -1;
  bool isChineseFirework = false;
  bool isChineseFireworkHorizontal = false;
  bool isMole = false;
  int moleLevel = 0;
  bool isStone = false;
  int stoneLevel = 0;
  Ref<TileChildPrefabs> child;
  /// The pointer is over the cell, so held buttons apply the tool to it.
  bool _isCheckingMouseAction = false;
  DropType generatorDropType = DropType::SingleFirework;
  Ref<Node> PortalInGameObject;
  Ref<Node> portalOutGameObject;

  // The cell's own look: the image whose colour tells a tile from a hole, and the socket under it
  // that shows where a hole lies.
  Ref<Image> image;
  Ref<Node> socket;

  /// Builds a cell's node under `board`: its image, its fixed children and portal markers, with
  /// the board's set of templates.
  static LE_TileData& Create(Node& board, TileChildPrefabs& templates);

  void OnStart() override;

  // Data operations (le_tile_data.cpp).

  void SetSpawnerFlagsFalse(bool deleteGenerator);
  /// The common reset before placing something: every obstacle flag but, unless told, the ice.
  /// It changes flags only, and hides no marker but the ivy's and the ice's.
  void SetObstacleFlagsFalse(bool deleteIce);
  void DeleteIvy();
  void DeleteGrass();
  void DeleteSealedPack();
  void DeletePortal();
  /// An obstacle or a block: what the cropped save keeps. Drops, spawners and layers are not.
  bool DoesTileContainsElement() const;
  void CreatePattern16Drops();
  void CreatePattern16DropsLevels();

  // Steps the tools are made of (le_tile_data.cpp).

  /// The fixed child or the element visual of that number.
  Node& ChildAt(int number) const;
  Node& SlotNode(Slot slot) const { return ChildAt(static_cast<int>(slot)); }
  void ShowSlot(Slot slot, bool shown) const;
  /// Removes the element visuals with the tag, at the end of the tick.
  void ClearVisuals(VisualTag tag) const;
  void ClearDropVisuals() const { ClearVisuals(VisualTag::Drop); }
  void ClearSpawnerVisuals() const { ClearVisuals(VisualTag::Spawner); }
  void ClearAllVisuals() const;
  /// Every visual but the spawners'.
  void ClearNonSpawnerVisuals() const;
  Node& AddVisual(const TileChild& prefab);
  /// Above the centre, where a spawner's arrow goes.
  Node& AddSpawnerVisual(const TileChild& prefab);
  /// At the template's own position, over the block of which this is the head.
  Node& AddBlockVisual(const TileChild& prefab);
  /// Opaque white for a tile, clear for a hole, which shows its socket.
  void SetTileColor(Color color) const;
  /// The cells of the block whose head this is, head first; `rowsBelow` is 1 for the 2 x 2
  /// elements and 2 for the orangutan. Only for a head that fits the board.
  std::vector<LE_TileData*> BlockCells(int rowsBelow) const;
  /// A head here leaves its block on the board: not in the last column, with enough rows below.
  bool BlockFits(int rowsBelow) const;
  /// The cell at a tile index of the board, or null off the board.
  LE_TileData* TileAt(int index) const;
  int Row() const;
  int Column() const;

  // The mouse and the placement tools (le_tile_tools.cpp).

  void Update() override;
  void CheckForMouseAction();
  void MultiClickLeft();
  void MultiClickRight();
  void ToggleMouseActionControl(bool isCheckingMouseAction);

  void TileLeftClick();
  void TileRightClick();
  void TileDeleteLeftClick();
  void TileDeleteRightClick();

  void DropRedLeftClick();
  void DropRedRightClick();
  void DropYellowLeftClick();
  void DropYellowRightClick();
  void DropPurpleLeftClick();
  void DropPurpleRightClick();
  void DropBlueLeftClick();
  void DropBlueRightClick();
  void DropTurquoiseLeftClick();
  void DropTurquoiseRightClick();
  void DropGreenLeftClick();
  void DropGreenRightClick();
  void DropRandomLeftClick();
  void DropRandomRightClick();
  void DropRandomSameLeftClick();
  void DropRandomSameRightClick();
  void DropSingleFireworkLeftClick();
  void DropSingleFireworkRightClick();
  void DropDoubleFireworkHorizontalLeftClick();
  void DropDoubleFireworkHorizontalRightClick();
  void DropDoubleFireworkVerticalLeftClick();
  void DropDoubleFireworkVerticalRightClick();
  void DropTripleFireworkLeftClick();
  void DropTripleFireworkRightClick();
  void DropDiscoBallLeftClick();
  void DropDiscoBallRightClick();
  void OwlEggLeftClick();
  void OwlEggRightClick();

  void FlowerLeftClick();
  void FlowerRightClick();
  void DropFireflyLeftClick();
  void DropFireflyRightClick();
  void DropCheeseLeftClick();
  void DropCheeseRightClick();

  void SpawnerLeftClick();
  void SpawnerSpecialLeftClick();
  void SpawnerPatternLeftClick();
  void SpawnerRightClick();
  void SpawnerSpecialRightClick();
  void SpawnerPatternRightClick();
  void GeneratorLeftClick();
  void GeneratorRightClick();

  void CheeseMouseCheeseLocLeftClick();
  void CheeseMouseCheeseLocRightClick();
  void LeafMouseCanThrowLeftClick();
  void LeafMouseCanThrowRightClick();
  void ResinMouseCanThrowLeftClick();
  void ResinMouseCanThrowRightClick();
  void IvyMouseCanThrowLeftClick();
  void IvyMouseCanThrowRightClick();
  void StoneMouseCanThrowLeftClick();
  void StoneMouseCanThrowRightClick();

  // The obstacle and layer tools (le_tile_obstacle_tools.cpp).

  void NotSpreadableLeftClick();
  void NotSpreadableRightClick();
  void OwlNestLeftClick();
  void OwlNestRightClick();
  void GrassLeftClick();
  void GrassRightClick();
  void SealedPackLeftClick();
  void SealedPackRightClick();
  void IceLeftClick();
  void IceRightClick();
  void IvyLeftClick();
  void IvyRightClick();
  void ResinLeftClick();
  void ResinRightClick();
  void PortalLeftClick();

  void ButterFlyLeftClick();
  void ButterFlyRightClick();

  void LeafLeftClick();
  void LeafRightClick();
  void ObsBirdLeftClick();
  void ObsBirdRightClick();
  void ObsCannonLeftClick();
  void ObsCannonRightClick();
  void ObsChineseFireworkLeftClick();
  void ObsChineseFireworkRightClick();
  void ObsMoleLeftClick();
  void ObsMoleRightClick();
  void ObsStoneLeftClick();
  void ObsStoneRightClick();

  void ObsOrangeBasketLeftClick();
  void ObsOrangeBasketRightClick();
  void ObsCoconutLeftClick();
  void ObsCoconutRightClick();
  void ObsOrangLeftClick();
  void ObsOrangRightClick();

  // The visuals and the views (le_tile_visuals.cpp).

  /// Makes the visuals and shows the markers of a freshly built cell from its fields, after a
  /// load. It neither removes visuals nor hides markers.
  void SyncVisualsToData();
  void ToggleDebug();
  void ToggleShowIndex();
  void ToggleShowCheese();
  void ToggleShowLeaf();
  void ToggleShowResin();
  void ToggleShowIvy();
  void ToggleShowStone();
  /// The colour's letter, in the colour, on a cage's label. Other values leave it.
  static void SetBirdCageColor(DropType dropType, Text& colorText);
  /// Opaque white for a target, opaque black otherwise.
  void SetThrowTargetMarker(Slot slot, bool isTarget) const;
  /// A throw-target view is on.
  bool IsThrowTargetView() const;

 private:
  /// Switches the board's normal view to `view` or back; `shown` are the view's children.
  void ToggleView(bool& flag, std::initializer_list<Slot> shown, bool restoresResin,
                  bool restoresIvyTarget);
  void ShowLayerMarkers(bool withResin);
};

/// The cell flag that marks where a rat of this kind throws, or null for a rat that throws at
/// no chosen cells.
bool LE_TileData::*RatThrowTarget(BasicMatch3::RatType ratType);

}  // namespace mv::editor
