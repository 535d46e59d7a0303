// Lays a level out on the board. Each kind of obstacle has a short step of its own here, which
// places its views; what they look like is their own folder's business.
#include "board/model/game_view_model.h"
#include "board_view/board_outline.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/core/random.h"
#include "obstacles/bird_cage/bird_cage_prefab.h"
#include "obstacles/cannon/cannon_ball_prefab.h"
#include "obstacles/chinese_firework/chinese_firework_prefab.h"
#include "obstacles/coconut_tree/coconut_tree.h"
#include "obstacles/grass/grass_prefab.h"
#include "obstacles/ice/ice_prefab.h"
#include "obstacles/ivy/ivy_prefab.h"
#include "obstacles/leaves/leaf_prefab.h"
#include "obstacles/mole/mole_prefab.h"
#include "obstacles/orange_basket/orange_basket.h"
#include "obstacles/orangutan/orangutan_prefab.h"
#include "obstacles/owl_eggs/owl_eggs.h"
#include "obstacles/portal/portal_prefab.h"
#include "obstacles/sealed_pack/sealed_pack_prefab.h"
#include "obstacles/snow/snow_creator.h"
#include "obstacles/stone/stone_prefab.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

/// From the middle of the first 8 x 8 cells to the centre of cell 0.
constexpr Vec2 kFirstCellOffset{-4.34f, -4.34f};

// The reference is mutable on purpose: dealing captives and picking the drops inside ices write
// their results back into the level's own records.
LevelData& LevelOf(const BoardView& board) { return board.Model().levelData; }

/// The records that get a view: none if the model does not know of their kind.
template <class Record>
std::vector<Record*> Present(const BoardView& board, ObstacleType kind, Slots<Record>& slots) {
  // The pointers lead into the slots themselves, so a write through them changes the level. They
  // hold only while the slot container is neither resized nor replaced.
  std::vector<Record*> records;
  if (!board.Model().CheckObstacleExistence(kind)) return records;
  for (std::optional<Record>& slot : slots) {
    if (slot) records.push_back(&*slot);
  }
  return records;
}

/// Of the random records that are marked as holding a captive, `total` keep it.
template <class Record>
void DealCaptives(std::vector<Record*> records, bool Record::*holdsCaptive, int total) {
  // Only marked random records take part. A record that is not random keeps its flag as the level
  // set it, and an unmarked random one stays empty. The vector is a copy, so the caller still has
  // every record to build views from.
  std::erase_if(records, [=](Record* r) { return !r->isRandom || !(r->*holdsCaptive); });
  RulesRandom().Shuffle(records);
  // After the shuffle the first `total` records keep their captive. With four records and a total
  // of 2, the test reads 2, 1, 0 and -1, which gives true, true, false, false. If the total
  // exceeds the number of records, all of them keep theirs.
  for (Record* record : records) record->*holdsCaptive = total-- > 0;
}

void CreateBirdCages(BoardView& board) {
  LevelData& level = LevelOf(board);
  const std::vector cages = Present(board, ObstacleType::BirdCage, level.birdCages);
  // The deal comes before the views, because each cage view is handed `containsBird` when it is
  // made.
  DealCaptives(cages, &BirdCageData::containsBird, level.totalBirdCountInRandomCages);
  for (const BirdCageData* cage : cages) {
    board.CreateBirdCage(cage->index, cage->level, cage->containsBird, cage->dropType);
  }
}

void CreateIces(BoardView& board) {
  LevelData& level = LevelOf(board);
  const std::vector ices = Present(board, ObstacleType::Ice, level.ices);
  DealCaptives(ices, &IceData::containsButterfly, level.totalButterflyCountInRandomIces);
  for (IceData* ice : ices) {
    // A random drop is settled in the record before the view gets it, so model and view agree on
    // what is frozen inside. When the generator yields nothing, a default `DropData` stands in.
    if (ice->dropData.dropType == DropType::Random) {
      ice->dropData = board.Model().drops.GenerateRandomDrop().value_or(DropData{});
    }
    board.Place(board.createdIces, "Ice", ice->index).SetData(*ice);
  }
}

void CreateGrasses(BoardView& board) {
  for (const GrassData* grass : Present(board, ObstacleType::Grass, LevelOf(board).grasses)) {
    board.Place(board.createdGrasses, "Grass", grass->index).SetData(grass->level);
  }
}

void CreateSealedPacks(BoardView& board) {
  for (const auto* pack : Present(board, ObstacleType::SealedPack, LevelOf(board).sealedPacks)) {
    board.Place(board.createdSealedPacks, "SealedPack", pack->index)
        .SetData(*pack, board.Model().columnCount);
  }
}

void CreateLeaves(BoardView& board) {
  if (!board.Model().CheckObstacleExistence(ObstacleType::Leaf)) return;
  // Leaves are plain tile numbers, not optional records, so `kNoTile` marks an unused entry and
  // has to be skipped.
  for (const int tile : LevelOf(board).leaves) {
    if (tile != kNoTile) board.CreateSpreadingLeaf(tile);
  }
}

void CreateOrangutans(BoardView& board) {
  for (const OrangutanData& data : LevelOf(board).orangutans) {
    board.Place(board.createdOrangutans, "Orangutan", data.coord, OrangutanPrefab::kOffset)
        .SetData(data, board.gsc, board.Model().columnCount);
  }
}

void CreateCannons(BoardView& board) {
  for (const CannonData& data : LevelOf(board).cannons) {
    board.Place(board.createdCannonBalls, "Cannon", data.index).SetData(data, board.gsc);
  }
}

void CreateCoconutTrees(BoardView& board) {
  for (const int tile : LevelOf(board).coconutTrees) {
    board.Place(board.createdCoconutTrees, "CoconutTree", tile, SquareBody::kCenterOffset)
        .SetData(board.Model().columnCount);
  }
}

void CreateOrangeBaskets(BoardView& board) {
  for (const auto* data :
       Present(board, ObstacleType::OrangeBasket, LevelOf(board).orangeBaskets)) {
    board.Place(board.createdOrangeBaskets, "OrangeBasket", data->index, SquareBody::kCenterOffset)
        .SetData(board.Model().columnCount, data->count, data->level);
  }
}

void CreateIvies(BoardView& board) {
  for (const std::optional<IvyData>& ivy : LevelOf(board).ivys) {
    if (ivy) board.CreateIvy(ivy->index, ivy->level);
  }
}

void CreateSnows(BoardView& board) {
  // The index counts the snows that exist, not the slots: with slots filled, empty, filled, the
  // two snows get 0 and 1. All of them go through one `SnowCreator` on the board's node, added at
  // the first snow.
  for (int index = 0; const std::optional<SnowData>& snow : LevelOf(board).snows) {
    if (snow) board.GetNode().GetOrAdd<SnowCreator>().CreateSnow(*snow, index++);
  }
}

void CreatePortals(BoardView& board) {
  for (const PortalData& portal : LevelOf(board).portals) {
    // One record makes two views, one for each end. They go into separate lists, so a cell can be
    // asked about its entrance and its exit independently.
    board.Place(board.createdInPortals, "PortalIn", portal.inIndex).SetModel(portal, true);
    board.Place(board.createdOutPortals, "PortalOut", portal.outIndex).SetModel(portal, false);
  }
}

void CreateChineseFireworks(BoardView& board) {
  LevelData& level = LevelOf(board);
  auto& views = board.createdChineseFireworks;
  for (const auto* data : Present(board, ObstacleType::ChineseFirework, level.chineseFireworks)) {
    board.Place(views, "ChineseFirework", data->index).SetData(*data, level);
  }
  // This needs a second pass: each firework looks for neighbours in the full list, and during the
  // first pass the later ones would still be absent.
  for (ChineseFireworkPrefab* view : views.All()) view->AddNeighbors(views, level.columnCount);
}

void CreateMoles(BoardView& board) {
  for (const MoleData* mole : Present(board, ObstacleType::Mole, LevelOf(board).moles)) {
    board.Place(board.createdMoles, "Mole", mole->index).SetData(mole->level);
  }
}

void CreateStones(BoardView& board) {
  for (const StoneData* stone : Present(board, ObstacleType::Stone, LevelOf(board).stones)) {
    board.CreateStone(stone->index, stone->level);
  }
}

}  // namespace

// The order matters. `Model()` dereferences the pointer set first, and the cell positions need the
// column count and `boardPos_`, so these are in place before any view is made.
void BoardView::Initialize(GameViewModel& gvm) {
  gameViewModel_ = &gvm;
  columnCount_ = gvm.columnCount;
  // Eight cells span 7 steps between their centres, so cell 0 lies 3.5 steps from the middle: 3.5
  // * 1.24 = 4.34. The node's position is read only here, so moving the node later does not change
  // `boardPos_`.
  boardPos_ = GetNode().Position() + kFirstCellOffset;
  owlEggSeats = gvm.levelData.owlEggSeats;
  // The bounds check compares with the size of `tileViews`. Were it still empty, every cell would
  // count as off the board and every view would land on the off-board point.
  tileViews.resize(gvm.tiles.size());
  dropViews_.resize(gvm.tiles.size());

  CreateTiles();
  CreateBirdCages(*this);
  CreateIces(*this);
  CreateGrasses(*this);
  CreateSealedPacks(*this);
  CreateLeaves(*this);
  CreateOrangutans(*this);
  CreateCannons(*this);
  CreateCoconutTrees(*this);
  CreateOrangeBaskets(*this);
  // The frame pieces are hung on the tile views, which must therefore exist by now.
  CreateCorners(*this);
  CreateIvies(*this);
  CreateDrops();
  CreateSnows(*this);
  CreatePortals(*this);
  CreateChineseFireworks(*this);
  CreateMoles(*this);
  CreateStones(*this);
}

void BoardView::CreateTiles() {
  for (int index = 0; index < std::ssize(tileViews); ++index) {
    TileData& data = Model().tiles[index];
    // The pool is asked for the type that is shown, which may be a floor for a hole, while
    // `SetData` below still gets the unchanged record.
    TileView& tile = Pool().GeTileViewForTileType(GetTileTypeForIndex(data.tileType, index));
    tileViews[index] = tile;
    tile.GetNode().SetParent(GetNode());
    tile.GetNode().SetPosition(GetDropPositionByTileIndex(index));
    tile.tileIndex = index;
    tile.SetData(data);
    // Row plus column decides the shade. With 8 columns, tile 1 gives 0 + 1, odd, and is
    // chequered; tile 9 gives 1 + 1, even, and is not.
    tile.SetChequered((index / columnCount_ + index % columnCount_) % 2 == 1);
    tile.boardView = this;
    // Each tile takes the handler as it is at this moment, which is why the board's own must be
    // set before `Initialize`.
    tile.collisionHandler = collisionHandler;
    tile.SetLastLockTime();
    if (std::ranges::count(owlEggSeats, index) > 0) OwlEggs::CreateSeat(tile);
  }
}

void BoardView::CreateDrops() {
  for (int index = 0; index < std::ssize(dropViews_); ++index) {
    DropData& drop = Model().tiles[index].dropData;
    // A cell whose drop type has no view gets null, and its entry in `dropViews_` stays empty. The
    // new view already carries its `tileIndex`, so it can be stored directly.
    DropView* view = CreateDropViewByDropType(drop.dropType, index, true, drop.level);
    dropViews_[index] = view;
    // Resin is written back to the model, and only where there is a view. That is why the last
    // step of the loop can use `view` without a null check of its own.
    drop.hasResin = view && Model().HasResinOnDrop(index);
    if (view) view->ShowIdleState();
    if (drop.hasResin) view->SetAsResined();
  }
}

IvyPrefab* BoardView::CreateIvy(int tileIndex, int level) {
  IvyPrefab& ivy = Place(ivyPrefabs, "Ivy", tileIndex);
  // `SetData` takes no arguments here, so the level has to be in its field beforehand.
  ivy.level = level;
  ivy.SetData();
  // Snow is looked up in the model, not among the views, so this works during the layout too,
  // where the ivies are made before the snows.
  if (Model().HasSnow(tileIndex)) ivy.DisableSprite();
  return &ivy;
}

StonePrefab* BoardView::CreateStone(int tileIndex, int level) {
  StonePrefab& stone = Place(createdStones, "Stone", tileIndex);
  stone.SetData(level);
  return &stone;
}

void BoardView::CreateSpreadingLeaf(int tileIndex) {
  Place(createdLeaves, "Leaf", tileIndex).SetData();
}

// Marks the leaves that exist now. `CreateSpreadingLeaf` does not touch the flag, so a leaf made
// afterwards is not marked until the next call.
void BoardView::MarkLeavesAsSpreadable() {
  for (LeafPrefab* leaf : createdLeaves.All()) leaf->spreadable = true;
}

// The caller decides about the bird. During the layout this runs after the deal, so the flag
// passed in is final.
void BoardView::CreateBirdCage(int index, int level, bool containsBird, DropType dropType) {
  Place(createdBirdCages, "BirdCage", index).SetData(level, containsBird, dropType);
}

}  // namespace mv::BasicMatch3
