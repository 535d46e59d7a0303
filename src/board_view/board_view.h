// The board on screen: where each cell is, and which views stand in it. Every query takes any index
// and answers that nothing is there when it is off the board.
#pragma once

#include <string>
#include <vector>

#include "board_view/obstacle_views.h"
#include "board_view/tile_view.h"
#include "engine/scene/node.h"

namespace mv::BasicMatch3 {

class BirdCagePrefab;
class CannonBallPrefab;
class ChineseFireworkPrefab;
class CoconutTree;
class DropView;
class GameSceneController;
class GameViewModel;
class GrassPrefab;
class IcePrefab;
class IvyPrefab;
class LeafPrefab;
class MolePrefab;
class OrangeBasket;
class OrangutanPrefab;
class PortalPrefab;
class SealedPackPrefab;
class StonePrefab;

class BoardView : public Component {
 public:
  static constexpr float kTileSize = 1.24f;
  static constexpr float kTileSizeHalf = 0.62f;

  /// Lays out the level, once, with the first 8 x 8 cells centred on this node. Set `gsc` and
  /// `collisionHandler` first. It deals the level's random birds, butterflies and frozen drops.
  void Initialize(GameViewModel& gvm);
  GameViewModel& Model() const { return *gameViewModel_; }

  // Cells.

  /// The cell's centre in the world; (-5, -5) off the board.
  Vec2 GetDropPositionByTileIndex(int tileIndex) const;
  TileView* GetTileViewByTileIndex(int tileIndex) const {
    return IsOnBoard(tileIndex) ? tileViews[tileIndex].Get() : nullptr;
  }
  /// A hole shows a floor when something stands on it that needs one.
  TileType GetTileTypeForIndex(TileType tileType, int index) const;

  // Drops.

  DropView* GetDropViewByTileIndex(int tileIndex) const {
    return IsOnBoard(tileIndex) ? dropViews_[tileIndex].Get() : nullptr;
  }
  /// Does not clear the cell that the view came from. A null view changes nothing.
  void RegisterDropViewForTileIndex(int tileIndex, DropView* dropView);
  /// The view keeps its place and its `tileIndex`.
  void UnregisterDropViewReferenceForTileIndex(int tileIndex);
  void AlignDropViewInsideTileView(int tileIndex);
  /// Takes a view from the pool and puts it on the cell, unregistered and with no look shown. Null
  /// for a type that has no looks.
  DropView* CreateDropViewByDropType(DropType dropType, int tileIndex, bool isBlastable,
                                     int dropLevel);

  // Obstacles.

  /// A new `View` on a node of its own, at the tile's centre plus `offset`, and last in `list`.
  template <class View>
  View& Place(ObstacleViews<View>& list, std::string name, int tileIndex, Vec2 offset = {}) {
    Node& node = GetNode().AddChild(std::move(name));
    node.SetPosition(GetDropPositionByTileIndex(tileIndex) + offset);
    View& view = node.Add<View>();
    view.tileIndex = tileIndex;
    list.Add(view);
    return view;
  }

  // These four also appear during play. They make the view; the model is the caller's to change.
  IvyPrefab* CreateIvy(int tileIndex, int level);
  StonePrefab* CreateStone(int tileIndex, int level);
  void CreateSpreadingLeaf(int tileIndex);
  void CreateBirdCage(int index, int level, bool containsBird, DropType dropType);
  void MarkLeavesAsSpreadable();

  bool InPortalExist(int tileIndex) const { return createdInPortals.Has(tileIndex); }
  bool OutPortalExist(int tileIndex) const { return createdOutPortals.Has(tileIndex); }
  PortalPrefab* GetInPortalByTileIndex(int tileIndex) const;
  PortalPrefab* GetOutPortalByTileIndex(int tileIndex) const;

  // Zones.

  /// Whether nothing is left to do in this zone of a large board, and another follows.
  bool BoardWillChange() const;
  /// Whether the window holds snow, a stone, or an obstacle that would keep play in its zone.
  bool AnyObstacleAtBoardForEvent() const;

  Ref<GameSceneController> gsc;
  CollisionHandler collisionHandler;

  /// By tile index.
  std::vector<Ref<TileView>> tileViews;
  /// Every view that was put on the board, once each. Some may be back in the pool.
  std::vector<Ref<DropView>> createdDropViews;
  std::vector<int> owlEggSeats;

  ObstacleViews<BirdCagePrefab> createdBirdCages;
  ObstacleViews<IcePrefab> createdIces;
  ObstacleViews<GrassPrefab> createdGrasses;
  ObstacleViews<SealedPackPrefab> createdSealedPacks;
  ObstacleViews<LeafPrefab> createdLeaves;
  ObstacleViews<OrangutanPrefab> createdOrangutans;
  ObstacleViews<CannonBallPrefab> createdCannonBalls;
  ObstacleViews<CoconutTree> createdCoconutTrees;
  ObstacleViews<OrangeBasket> createdOrangeBaskets;
  ObstacleViews<IvyPrefab> ivyPrefabs;
  ObstacleViews<ChineseFireworkPrefab> createdChineseFireworks;
  ObstacleViews<MolePrefab> createdMoles;
  ObstacleViews<StonePrefab> createdStones;
  ObstacleViews<PortalPrefab> createdInPortals;
  ObstacleViews<PortalPrefab> createdOutPortals;

 private:
  bool IsOnBoard(int tileIndex) const {
    return static_cast<std::size_t>(tileIndex) < tileViews.size();
  }
  void CreateTiles();
  void CreateDrops();
  bool IsInWindow(const ObstacleView& view) const;
  bool AnyObstacleHoldsZone() const;

  GameViewModel* gameViewModel_ = nullptr;
  int columnCount_ = kWindowSize;
  /// The centre of cell 0.
  Vec2 boardPos_{};
  /// The only record of which view stands in which cell.
  std::vector<Ref<DropView>> dropViews_;
};

}  // namespace mv::BasicMatch3
