/*
 * Builds board views from small drawn levels, without playing them, and checks what they set up:
 * cell positions, drop lookup, the outline round the floor, trigger hits, random ice and the test
 * for leaving a zone. Build makes the model, hooks the collision handler up to a list of hits and
 * then initializes the view. Tests read the result from the view, its tiles' child nodes or the
 * model, which the view may change while it is being set up.
 */
#include "board_view/board_view.h"

#include <fmt/format.h>

#include <map>

#include "board/model/game_view_model.h"
#include "board_view/drop_view.h"
#include "engine/render/sprite.h"
#include "engine/render/units.h"
#include "engine/scene/trigger.h"
#include "support/board_picture.h"
#include "support/game_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;

class BoardViewTest : public GameTest {
 protected:
  BoardView& Build(const LevelData& level) {
    models.push_back(std::make_unique<GameViewModel>(level));
    BoardView& board = Scene().AddChild("Board").Add<BoardView>();
    board.collisionHandler = [this](TileView& tile, Node&) { hits.push_back(tile.tileIndex); };
    board.Initialize(*models.back());
    return board;
  }

  // Boards are built on references to these models, and a test may build several. Holding them by
  // pointer keeps their addresses fixed while the vector grows.
  std::vector<std::unique_ptr<GameViewModel>> models;
  std::vector<int> hits;
};

TEST_F(BoardViewTest, LaysOutEveryCellWithItsDrop) {
  BoardView& board = Build(BoardPicture({"R#_@B"}).Resin(4));

  // The origin is the middle of the board. Tile 9 is in column 1 of row 1, two and a half cells of
  // 1.24 to the left of it and below it, which makes -3.1 on both axes.
  EXPECT_NEAR(glm::distance(board.GetDropPositionByTileIndex(9), Vec2(-3.1f)), 0, 1e-5f);
  EXPECT_EQ(board.GetDropViewByTileIndex(3)->dropType, DropType::DiscoBall);
  EXPECT_EQ(board.GetDropViewByTileIndex(3)->GetNode().Position(),
            board.GetDropPositionByTileIndex(3));
  EXPECT_TRUE(board.GetTileViewByTileIndex(1)->ContainsPoint(board.GetDropPositionByTileIndex(1)));
  EXPECT_EQ(board.GetDropViewByTileIndex(2), nullptr);
  EXPECT_TRUE(board.GetDropViewByTileIndex(4)->hasResin);
  EXPECT_TRUE(board.Model().tiles[4].dropData.hasResin);
  // The first index on either side of the valid range of 0 to 63. Lookups answer these with a
  // fixed position or null.
  for (const int offBoard : {-1, 64}) {
    EXPECT_EQ(board.GetDropPositionByTileIndex(offBoard), Vec2(-5));
    EXPECT_EQ(board.GetTileViewByTileIndex(offBoard), nullptr);
    EXPECT_EQ(board.GetDropViewByTileIndex(offBoard), nullptr);
  }
}

TEST_F(BoardViewTest, RegistryLeavesTheOldCellToTheMoverAndListsAViewOnce) {
  BoardView& board = Build(BoardPicture({"R_"}));
  DropView* red = board.GetDropViewByTileIndex(0);
  board.RegisterDropViewForTileIndex(1, red);
  // Neither this nor the drop's move to tile 1 empties tile 0. The drop is still found there
  // although its own index already says 1.
  board.RegisterDropViewForTileIndex(0, nullptr);
  EXPECT_EQ(board.GetDropViewByTileIndex(0), red);
  EXPECT_EQ(red->tileIndex, 1);

  red->Deactivate();
  // The pool hands the same view out again, so adding it to the list on every creation would enter
  // it twice.
  ASSERT_EQ(board.CreateDropViewByDropType(DropType::Red, 5, true, -1), red);
  EXPECT_EQ(std::ranges::count(board.createdDropViews, red, &Ref<DropView>::Get), 1);
}

TEST_F(BoardViewTest, OutlineCoversEveryHalfEdgeOfTheFloorOnce) {
  // The half edges that each piece draws, as steps from the corner that its picture is drawn round.
  const std::map<std::string, std::string> reaches = {{"outer_bottom_left", "UR"},
                                                      {"outer_bottom_right", "UL"},
                                                      {"outer_top_right", "DL"},
                                                      {"outer_top_left", "DR"},
                                                      {"inner_bottom_left", "DL"},
                                                      {"inner_bottom_right", "DR"},
                                                      {"inner_top_right", "UR"},
                                                      {"inner_top_left", "UL"},
                                                      {"bottom", "LR"},
                                                      {"top", "LR"},
                                                      {"right", "UD"},
                                                      {"left", "UD"}};
  BoardView& board = Build(BoardPicture({"#..##..#", "........", "..#..##.", ".#.#.##.", "..#.....",
                                         "#....#.#", "##..#.#.", "...##..#"}));

  using HalfEdge = std::tuple<int, int, char>;
  // Both lists are sorted and compared whole, so a gap, a stray piece and a half edge drawn twice
  // all fail.
  std::vector<HalfEdge> drawn, wanted;
  for (const Ref<TileView>& tile : board.tileViews) {
    for (const auto& piece : tile->cornerContainer->Children()) {
      const Picture& picture = *piece->Require<Sprite>().picture;
      // A node sits at its picture's pivot, so this shifts the point to the picture's centre.
      const Vec2 middle = piece->Position() +
                          (Vec2(0.5f) - picture.pivot) * picture.size * UnitsPerPixel(Units::World);
      // Counts in cells from the board's lower left corner and snaps to the nearest grid corner. A
      // world x of -4.96 is four cells left of the middle and becomes 0.
      const Vec2 at = glm::round(middle / BoardView::kTileSize + 4.f);
      const std::string& name = picture.name;
      // The name up to the first underscore is dropped to get the key. A piece that the table does
      // not know makes the lookup throw.
      for (const char way : reaches.at(name.substr(name.find('_') + 1))) {
        drawn.emplace_back(at.x, at.y, way);
      }
    }
  }
  const auto isFloor = [&](int x, int y) {
    // Without the check on x, column -1 or 8 would be read as a tile of a neighbouring row. Rows
    // -1 and 8 are left to IsNormalTile, which gets indices from -8 to 71.
    return x >= 0 && x < 8 && board.Model().IsNormalTile(y * 8 + x);
  };
  // Goes one past the last row and column, so that the top and right borders are compared as well.
  for (int y = 0; y <= 8; ++y) {
    for (int x = 0; x <= 8; ++x) {
      // Floor on just one side means that there is an edge along the bottom of this cell. It is
      // drawn in two halves, one going right from its left corner and one going left from its
      // right corner.
      if (isFloor(x, y) != isFloor(x, y - 1)) {
        wanted.insert(wanted.end(), {{x, y, 'R'}, {x + 1, y, 'L'}});
      }
      if (isFloor(x, y) != isFloor(x - 1, y)) {
        wanted.insert(wanted.end(), {{x, y, 'U'}, {x, y + 1, 'D'}});
      }
    }
  }
  std::ranges::sort(drawn);
  std::ranges::sort(wanted);
  EXPECT_EQ(drawn, wanted);
}

TEST_F(BoardViewTest, OuterCornersSitOnTheCellsCentreAndThePiecesAreNamedAfterWhereTheySit) {
  // Three cells in an L, with a hole in the crook at tile 9.
  const PictureRows hole(6, "########");
  PictureRows rows = hole;
  rows.insert(rows.end(), {".#######", "..######"});
  BoardView& board = Build(BoardPicture(rows));

  // Tile 0 also carries the pieces on the borders that it shares with its neighbours, half a cell
  // or 0.62 from its centre, and the one in the crook. The order of the pieces counts.
  const std::map<int, std::vector<std::string>> expected = {
      {0,
       {"outer_bottom_left Corner [0][0]", "inner_top_right Corner [0.62][0.62]",
        "bottom Corner [0.62][-0.62]", "left Corner [-0.62][0.62]"}},
      {1, {"outer_bottom_right Corner [0][0]", "outer_top_right Corner [0][0]"}},
      {8, {"outer_top_right Corner [0][0]", "outer_top_left Corner [0][0]"}},
  };
  for (const Ref<TileView>& tile : board.tileViews) {
    std::vector<std::string> pieces;
    for (const auto& piece : tile->cornerContainer->Children()) {
      const std::string& picture = piece->Require<Sprite>().picture->name;
      pieces.push_back(picture.substr(picture.find('_') + 1) + " " + piece->name);
      const Vec2 at = piece->LocalPosition();
      EXPECT_EQ(piece->name, fmt::format("Corner [{}][{}]", at.x, at.y)) << tile->tileIndex;
    }
    const auto wanted = expected.find(tile->tileIndex);
    // Tiles that are not in the table, the holes among them, must have no pieces.
    EXPECT_EQ(pieces, wanted == expected.end() ? std::vector<std::string>{} : wanted->second)
        << tile->tileIndex;
  }
}

TEST_F(BoardViewTest, TilesAndHolesPassOnHitsButNotTwiceAtOnce) {
  BoardView& board = Build(BoardPicture({"R#"}));
  const auto touch = [&](int tile, std::string_view name, int ticks) {
    Node& node = Scene().AddChild(std::string(name), board.GetDropPositionByTileIndex(tile));
    node.Add<TriggerShape>(TriggerShape::Circle{0.1f});
    Tick(ticks);
  };
  touch(2, kRocketTriggerName, 5);
  EXPECT_THAT(hits, ElementsAre()) << "the board has only just been built";

  // The second rocket arrives three ticks after the first on the same tile and adds no hit, while
  // the blast one tick later does.
  touch(0, kRocketTriggerName, 3);
  touch(0, kRocketTriggerName, 1);
  EXPECT_THAT(hits, ElementsAre(0));
  touch(0, kBlastTriggerName, 1);
  // Tile 1 is a hole and still reports its hit. The confetti below is ignored because of its name.
  touch(1, "BigAreaExploderForCollision2", 1);
  touch(3, "Confetti", 1);
  EXPECT_THAT(hits, ElementsAre(0, 0, 1));
}

TEST_F(BoardViewTest, DealsRandomButterfliesAndFrozenDrops) {
  // Three of the four ices are marked for a butterfly, which caps the count: a total of 5 gives 3,
  // and a total of 1 leaves just one of the three with its mark.
  for (const auto& [total, expected] : {std::pair{0, 0}, {1, 1}, {5, 3}}) {
    LevelData level = BoardPicture({"????"}).Ice(0).Ice(1).Ice(2).Ice(3);
    level.totalButterflyCountInRandomIces = total;
    for (auto& ice : level.ices) {
      ice->isRandom = true;
      ice->containsButterfly = ice->index != 3;
    }
    int butterflies = 0;
    for (const auto& ice : Build(level).Model().levelData.ices) {
      butterflies += ice->containsButterfly;
      EXPECT_TRUE(IsColor(ice->dropData.dropType));
    }
    EXPECT_EQ(butterflies, expected);
  }
}

TEST_F(BoardViewTest, LeavesAZoneOnlyWhenItsWorkIsDone) {
  // With the default of -1 moves a zone can be left at once, whereas a single move to make holds
  // the board there.
  const auto twoZones = [](const PictureRows& rows, int moves = -1) {
    return BoardPicture(rows, 16).Zone(0, moves).Zone(8);
  };
  const struct {
    const char* name;
    LevelData level;
    bool leaves;
  } cases[] = {
      {"clear", twoZones({}), true},
      {"single board", BoardPicture(), false},
      {"last zone", BoardPicture({}, 16).Zone(0), false},
      {"moves to make", twoZones({}, 1), false},
      {"owl egg", twoZones({"e"}), false},
      {"firefly", twoZones({"f"}), false},
      {"firefly in the next zone", twoZones({}).Draw(8, {"f"}), true},
      {"cheese", twoZones({"c"}), true},
      {"stone", twoZones({}).Stone(0), true},
      {"snow", twoZones({}).Snow(0, 1), false},
  };
  for (const auto& c : cases) EXPECT_EQ(Build(c.level).BoardWillChange(), c.leaves) << c.name;
}

TEST_F(BoardViewTest, ObstacleListsFindABodyByAnyOfItsTilesAndForgetIt) {
  struct Wide : ObstacleView {
    bool ContainsIndex(int tile) const override {
      return tile == tileIndex || tile == tileIndex + 1;
    }
  };
  ObstacleViews<Wide> list;
  // The body covers tiles 20 and 21, so either index finds it, while 22 matches nothing and
  // removes nothing.
  const Ref<Wide> wide = Build(BoardPicture()).Place(list, "Wide", 20);
  EXPECT_EQ(wide, list.At(21));
  list.RemoveAt(22);
  EXPECT_TRUE(list.Has(20));
  list.RemoveAt(21);
  Tick();
  EXPECT_FALSE(list.Has(20));
  // Removal only takes the view off the list. The view itself is still there a tick later.
  EXPECT_TRUE(wide);
}

}  // namespace
}  // namespace mv::BasicMatch3
