/*
 * Checks which tiles a power-up, a combo or the hero's bomb strikes, by setting the helper's
 * answer against a plain rule of distance. The larger tests run each rule at many centres and on
 * several boards, list the tiles it covers and take away those that holes cut off. The smaller
 * ones use drawn boards for the order of the tiles and for exceptions such as snow, ivy and locks.
 * All share one loaded board, and loading the next discards whatever drops a check has placed.
 */
#include <cstdlib>

#include "board/detection/detection_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

/// Whether a tile so many columns and rows from the centre is hit.
using Reach = bool (*)(int columns, int rows);

// The arguments are distances and never negative, since TilesWithin passes absolute values; x + y
// == 1 thus covers all four neighbours.
bool Sides(int x, int y) { return x + y == 1; }
bool Row(int, int y) { return y == 0; }
bool Column(int x, int) { return x == 0; }
bool Ring(int x, int y) { return x <= 1 && y <= 1; }
bool Cross(int x, int y) { return x == 0 || y == 0; }
bool Star(int x, int y) { return Cross(x, y) || Ring(x, y); }
bool Square(int x, int y) { return x <= 2 && y <= 2; }
// Only the corners of the five by five square have 2 + 2 = 4, so 21 of its 25 tiles remain, the
// centre included.
bool Rounded(int x, int y) { return Square(x, y) && x + y < 4; }
bool Everything(int, int) { return true; }
bool Diamond(int x, int y) { return x + y <= 2; }

class HitArea : public DetectionTest {
 protected:
  /// Runs `check` with a centre in the middle, on each edge and in corners, on a single board, on
  /// one with a hole diagonally beside the centre, on one with a hole straight beside it, and in
  /// the second zone of a large board. The partner is the centre's neighbour in the row.
  void AtEveryPlace(const std::function<void(int center, int partner)>& check) {
    for (const int cell : {27, 0, 7, 56, 63, 3, 24, 39, 60}) {
      // The last column has no neighbour to the right, so cell 7 is paired with 6.
      const int toPartner = cell % 8 < 7 ? 1 : -1;
      const int upOrDown = cell < 56 ? 8 : -8;
      const int diagonalHole = cell + toPartner + upOrDown;
      // The hole goes on the side away from the partner, who must keep a tile to stand on, or
      // above or below where there is no such side. Cell 27 has partner 28 and hole 26; cell 0 has
      // partner 1 and hole 8.
      const int sideHole = toPartner == 1 && cell % 8 > 0 ? cell - 1 : cell + upOrDown;
      for (const LevelData& level :
           {BoardPicture().level, BoardPicture().Draw(diagonalHole, {"#"}).level,
            BoardPicture().Draw(sideHole, {"#"}).level,
            BoardPicture({}, 30).Zone(0).Zone(310).level}) {
        Load(level);
        if (gvm->HasNextZone()) gvm->ChangeBoard();
        // A cell is a place in the eight by eight window and the centre a tile of the whole board.
        // In the zone at 310 on the board 30 wide, cell 27 is row 3, column 3, so tile 310 + 3 *
        // 30 + 3 = 403.
        const int center = gvm->currentValidIndexList[cell];
        SCOPED_TRACE(testing::Message() << "centre " << center << " of " << gvm->TileCount());
        check(center, center + toPartner);
      }
    }
  }

  // Goes through every tile of the current zone. The default partner of -1 matches none, so only
  // the centre is left out then.
  std::vector<int> TilesWithin(Reach reach, int center, int partner = -1) {
    std::vector<int> tiles;
    const int width = gvm->columnCount;
    for (const int tile : gvm->currentValidIndexList) {
      // Two disco balls take the holes too, which is why that rule is recognised by its address
      // and needs a function of its own.
      const bool isHittable = gvm->IsNormalTile(tile) || reach == Everything;
      if (tile != center && tile != partner && isHittable &&
          reach(std::abs(tile % width - center % width), std::abs(tile / width - center / width))) {
        tiles.push_back(tile);
      }
    }
    return tiles;
  }

  /// The tile so many columns and rows from `tile`, or -1 off the board.
  int Offset(int tile, int columns, int rows) {
    // The column is checked by itself because an index runs on into the next row: one step right
    // of tile 7 would give 8, which is on the board but at its other side.
    const int column = tile % gvm->columnCount + columns;
    const int target = tile + columns + rows * gvm->columnCount;
    return column >= 0 && column < gvm->columnCount && gvm->IsOnBoard(target) ? target : -1;
  }

  /// The tiles of a wide area that are only reached through a hole beside the centre: two steps
  /// across from a hole straight beside it, and, for the big square, one step on sideways from a
  /// hole on a diagonal.
  std::vector<int> WithoutShielded(std::vector<int> tiles, int center, bool byDiagonals) {
    const auto isHole = [&](int tile) { return tile >= 0 && !gvm->IsNormalTile(tile); };
    for (const auto& [x, y] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      if (!isHole(Offset(center, x, y))) continue;
      // For a hole at (1, 0) this removes (1, 2) and (1, -2). A place off the board comes out as
      // -1, which is in no list, so nothing is removed for it.
      for (const int across : {2, -2})
        std::erase(tiles, Offset(center, x + y * across, y + x * across));
    }
    for (const auto& [x, y] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      // A hole at (1, 1) costs the big square the tile at (2, 1).
      if (byDiagonals && isHole(Offset(center, x, y))) std::erase(tiles, Offset(center, 2 * x, y));
    }
    return tiles;
  }

  ComboData Combo(int touched, int other) {
    SwapData swap;
    swap.touchedTile = touched;
    swap.otherTile = other;
    return Helper().GetComboData(swap);
  }
};

constexpr DropType kSingle = DropType::SingleFirework;
constexpr DropType kAcross = DropType::DoubleFireworkHorizontal;
constexpr DropType kUpright = DropType::DoubleFireworkVertical;
constexpr DropType kTriple = DropType::TripleFirework;
constexpr DropType kDisco = DropType::DiscoBall;

TEST_F(HitArea, OfEachPowerUp) {
  const std::pair<DropType, Reach> cases[] = {
      {kSingle, Sides}, {kAcross, Row}, {kUpright, Column}, {kTriple, Ring}};
  AtEveryPlace([&](int center, int partner) {
    for (const auto& [firework, reach] : cases) {
      // Written over the previous power-up, so all four are tried at the same centre.
      Drop(center) = firework;
      EXPECT_THAT(Helper().GetPowerUpHitTiles(center),
                  UnorderedElementsAreArray(TilesWithin(reach, center)));
    }

    // Swapped with a drop, a disco ball takes the drop's colour all over the zone.
    std::vector<int> blues = TilesWithin([](int x, int y) { return (x + y) % 2 == 0; }, center);
    for (const int tile : blues) Drop(tile) = DropType::Blue;
    Drop(center) = kDisco;
    Drop(partner) = DropType::Blue;
    // The pattern takes even distances and the partner is at distance 1, so it has to be added by
    // hand.
    blues.push_back(partner);
    SwapData swap;
    swap.touchedTile = partner;
    swap.otherTile = center;
    const BlastedPowerUpData blast = Helper().GetBlastedPowerUpData(swap);
    // The player touched the drop, yet the blast must start from the disco ball.
    EXPECT_EQ(blast.parentTile, center);
    EXPECT_THAT(blast.blastedTiles.Tiles(), UnorderedElementsAreArray(blues));
  });
}

TEST_F(HitArea, OfEachCombo) {
  const struct {
    DropType first, second;
    Reach reach;  // Null for the most frequent colour.
  } inOrderOfType[] = {
      {kSingle, kSingle, Ring},    {kSingle, kAcross, Cross},  {kSingle, kUpright, Cross},
      {kSingle, kTriple, Rounded}, {kSingle, kDisco, nullptr}, {kAcross, kAcross, Cross},
      {kAcross, kUpright, Cross},  {kAcross, kTriple, Star},   {kAcross, kDisco, nullptr},
      {kUpright, kUpright, Cross}, {kUpright, kTriple, Star},  {kUpright, kDisco, nullptr},
      {kTriple, kTriple, Square},  {kTriple, kDisco, nullptr}, {kDisco, kDisco, Everything},
  };
  AtEveryPlace([&](int center, int partner) {
    std::vector<int> blues = TilesWithin([](int x, int y) { return (x + y) % 2 == 0; }, center);
    // Colours every other tile, which makes blue the most frequent colour. Neither the centre nor
    // the partner is among them, so placing the power-ups takes nothing off the list.
    for (const int tile : blues) Drop(tile) = DropType::Blue;
    // The expected ComboType is the row's place in the table, counted from 1, so rows cannot be
    // reordered or left out.
    int type = 0;
    for (const auto& c : inOrderOfType) {
      SCOPED_TRACE(++type);
      std::vector<int> expected = c.reach ? TilesWithin(c.reach, center, partner) : blues;
      if (c.reach == Square || c.reach == Rounded) {
        expected = WithoutShielded(expected, center, c.reach == Square);
      }
      Drop(center) = c.first;
      Drop(partner) = c.second;
      // Tries the pair both ways round with the same centre. The second swap puts the drops back.
      for (int order = 0; order < 2; ++order, std::swap(Drop(center), Drop(partner))) {
        const ComboData combo = Combo(partner, center);
        EXPECT_EQ(combo.typeOfCombo, static_cast<ComboType>(type));
        EXPECT_THAT(combo.blastedTiles.Tiles(), UnorderedElementsAreArray(expected));
        // The disco ball comes second in each row that has one, so looking at the second is
        // enough.
        EXPECT_EQ(combo.IsComboFireworkFirework(), c.second != kDisco);
        // Two disco balls have a reach, so for them both questions are answered with no.
        EXPECT_EQ(combo.IsComboFireworkDisco(), c.reach == nullptr);
      }
    }
  });
}

TEST_F(HitArea, OfTheHerosBomb) {
  const Reach byLevel[] = {Ring, Diamond, Rounded, Square};
  AtEveryPlace([&](int center, int) {
    for (int level = 1; level <= 4; ++level) {
      std::vector<int> expected = TilesWithin(byLevel[level - 1], center);
      // The tiles that holes can cut off are three steps away, and the areas of levels 1 and 2 do
      // not go that far.
      if (level >= 3) expected = WithoutShielded(expected, center, level == 4);
      EXPECT_THAT(Helper().GetBlastedTilesForNorwegianByLevel(center, level).Tiles(),
                  UnorderedElementsAreArray(expected));
    }
    // There is no level 5, and asking for it gives an empty area.
    EXPECT_FALSE(Helper().GetBlastedTilesForNorwegianByLevel(center, 5).HasAny());
  });
}

TEST_F(HitArea, ARocketFliesOutwardsOverHolesAndHitsObstaclesInThem) {
  Load(BoardPicture({".#.-#..."}).Obstacle(1, ObstacleType::CoconutTree));
  // Each step outwards looks right before left. Step 1 finds an empty hole on 4 and then 2; step 2
  // gives 5 and then 1, a hole that counts for its tree; then come 6, 0 and 7.
  EXPECT_THAT(Helper().GetPowerUpHitTiles(3), ElementsAre(2, 5, 1, 6, 0, 7));
}

TEST_F(HitArea, AHoleBesideTheCentreShieldsTheTilesReachedThroughIt) {
  Load(BoardPicture({"1.", "3#"}));
  // The centre is tile 0 and the hole is on 1. Tile 17, two above the hole, is missing, while 2,
  // straight behind it, is still hit.
  EXPECT_THAT(Combo(8, 0).blastedTiles.Tiles(), ElementsAre(9, 2, 16, 10));
}

TEST_F(HitArea, APowerUpUnderIvyMakesNoCombo) {
  Load(BoardPicture({"13"}).Ivy(0));
  EXPECT_EQ(Combo(0, 1).typeOfCombo, ComboType::None);
}

TEST_F(HitArea, ADiscoBallTakesItsPartnersColourWhereNothingHoldsIt) {
  // Six tiles are left to think about: of the reds, 10 is under snow, 12 is locked and 14 has no
  // free view, so 1 and 8 remain.
  Load(BoardPicture({"R.R.R.R", "@R....."}).Snow(10, 10));
  gvm->tiles[12].lockLevel = 1;
  SwapData swap;
  swap.touchedTile = 0;
  swap.otherTile = 1;
  const auto hasFreeView = [](int tile) { return tile != 14; };
  EXPECT_THAT(Helper().GetBlastedPowerUpData(swap, {}, hasFreeView).blastedTiles.Tiles(),
              ElementsAre(1, 8));
}

TEST_F(HitArea, ADiscoBallAloneTakesTheMostFrequentColourLeftInItsZone) {
  BoardPicture picture({}, 30);
  // The zone is emptied first, so that only the drops drawn next are counted.
  picture.Zone(0).Zone(310).Draw(0, PictureRows(8, "________"));
  Load(picture.Draw(0, {"GG_GG", "B_B_B", "@R_RB", "Y_Y__"}).Snow(90, 94));
  const auto color = [&](std::vector<DropType> excluded) {
    return Helper().GetDropTypeCanDiscoBallBlast(-1, excluded);
  };
  // Blue is on 34, 60, 62 and 64. Green has four as well, but all of them lie under the snow on 90
  // to 94.
  EXPECT_THAT(Helper().GetPowerUpHitTiles(30), ElementsAre(34, 60, 62, 64));
  // Red and yellow have two each, and red is the one chosen.
  EXPECT_EQ(color({DropType::Blue}), DropType::Red);
  // Only the green under the snow is left, and that does not count.
  EXPECT_EQ(color({DropType::Blue, DropType::Red, DropType::Yellow}), DropType::None);
}

}  // namespace
}  // namespace mv::BasicMatch3
