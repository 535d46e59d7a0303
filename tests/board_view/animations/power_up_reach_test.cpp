// What a power-up reaches depends on trigger sizes, speeds and delays that are tuned by eye. These
// tests set each one off in the real game, and hold it to its rules at every pace.
#include <fmt/core.h>

#include <cstdlib>

#include "battle/health_manager.h"
#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/scene/screen.h"
#include "hud/hud_controller.h"
#include "play/animation_locks.h"
#include "play/board_camera.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kTileCount = kWindowSize * kWindowSize;
constexpr int kRatHealth = 500;
constexpr int kGaugeCapacity = 1000;
/// Longer than any power-up takes, with its flights and the last of its sparks.
constexpr float kAftermathSeconds = 6;

/// A cell, by its distance in columns and rows from the blast's centre, and the drop it held.
struct Cell {
  int x;
  int y;
  DropType drop;
};

bool Plus(Cell c) { return c.x + c.y <= 1; }
bool Row(Cell c) { return c.y == 0; }
bool Column(Cell c) { return c.x == 0; }
bool Cross(Cell c) { return Row(c) || Column(c); }
bool Square(Cell c) { return c.x <= 1 && c.y <= 1; }
bool CrossAndSquare(Cell c) { return Cross(c) || Square(c); }
bool BigSquare(Cell c) { return c.x <= 2 && c.y <= 2; }
bool RoundedSquare(Cell c) { return BigSquare(c) && c.x + c.y < 4; }

struct Blast {
  const char* name;
  /// As in a board picture. One drop is tapped twice; of two, the first is dragged onto the second.
  std::string_view drops;
  /// What it clears besides those drops.
  bool (*clears)(Cell);
  int gauge;
  int damage;
};

constexpr Blast kBlasts[] = {
    {"Single", "1", Plus, 10, 1},
    {"Horizontal", "-", Row, 15, 0},
    {"Vertical", "|", Column, 15, 1},
    {"Triple", "3", Square, 20, 3},
    {"SingleOnSingle", "11", Square, 30, 3},
    {"SingleOnHorizontal", "1-", Cross, 37, 2},
    {"VerticalOnSingle", "|1", Cross, 37, 2},
    {"SingleOnTriple", "13", RoundedSquare, 45, 5},
    {"HorizontalOnHorizontal", "--", Cross, 45, 1},
    {"HorizontalOnVertical", "-|", Cross, 45, 1},
    {"VerticalOnVertical", "||", Cross, 45, 1},
    {"HorizontalOnTriple", "-3", CrossAndSquare, 52, 4},
    {"TripleOnVertical", "3|", CrossAndSquare, 52, 4},
    {"TripleOnTriple", "33", BigSquare, 60, 7},
};

struct Place {
  int center;
  int beside;
};
constexpr Place kPlaces[] = {{27, 35}, {0, 1}, {63, 62}};
constexpr float kTimeScales[] = {0.5f, 1, 10};

class PowerUpReach : public LevelTest, public testing::WithParamInterface<Blast> {
 protected:
  /// Runs `check` on a fresh level for every place and pace. It calls `SetOff` when it is ready.
  void Everywhere(const std::function<void()>& check) {
    for (const Place place : kPlaces) {
      for (const float scale : kTimeScales) {
        SCOPED_TRACE(fmt::format("on tile {} at time scale {}", place.center, scale));
        place_ = place;
        timeScale_ = scale;
        Play(MakeLevel());
        NoteArea();
        check();
      }
    }
  }

  void SetOff() {
    if (IsSwap()) {
      Swap(place_.beside, place_.center);
    } else {
      DoubleTap(place_.center);
    }
    Time().scale = timeScale_;
  }

  BoardView& Board() const { return *Level().boardView; }

  /// As a picture, so that a failure shows the shape.
  static std::string Draw(const std::function<bool(int tile)>& isMarked) {
    std::string picture;
    for (int row = kWindowSize - 1; row >= 0; --row) {
      picture += '\n';
      for (int x = 0; x < kWindowSize; ++x) picture += isMarked(row * kWindowSize + x) ? 'x' : '.';
    }
    return picture;
  }

  void ExpectExactlyTheAreaIsEmpty() const {
    const std::string area = Draw([&](int tile) { return inArea[tile]; });
    EXPECT_EQ(Draw([&](int tile) { return DropAt(tile) == DropType::None; }), area);
    EXPECT_EQ(Draw([&](int tile) { return !Board().GetDropViewByTileIndex(tile); }), area);
  }

  void ExpectRewards() const {
    EXPECT_NEAR(Level().hudController->GetGaugeValue() * kGaugeCapacity, GetParam().gauge, 0.1f);
    int shownDamage = 0;
    for (const RatData& rat : Rules().hudData.rats) {
      shownDamage += kRatHealth - rat.health;
      EXPECT_EQ(rat.health, Level().hm.GetZoneHealthData(rat.zone)->health) << rat.zone;
    }
    EXPECT_EQ(shownDamage, GetParam().damage);
  }

  void ExpectAllIsBackInPlace() const {
    EXPECT_EQ(MainCamera().GetNode().Position(), Level().camera.GetCameraPosition());
    for (const auto& entry : Level().locks.Entries())
      ADD_FAILURE() << "still held: " << entry.reason;
    EXPECT_EQ(Pool().EffectsInUse(), std::vector<std::string>{});
    for (int tile = 0; tile < kTileCount; ++tile) {
      EXPECT_FALSE(Level().tileLocks.IsLocked(tile)) << tile;
      const DropView* drop = Board().GetDropViewByTileIndex(tile);
      if (!drop) continue;
      const Vec2 home = Board().GetDropPositionByTileIndex(tile);
      EXPECT_LT(glm::distance(drop->GetNode().Position(), home), 0.001f) << tile;
    }
  }

  std::array<bool, kTileCount> inArea{};

 private:
  bool IsSwap() const { return GetParam().drops.size() == 2; }
  DropType DropAt(int tile) const {
    return Board().GetTileViewByTileIndex(tile)->Data().dropData.dropType;
  }

  LevelData MakeLevel() const {
    BoardPicture picture;
    picture.Draw(place_.center, {{GetParam().drops.back()}});
    if (IsSwap()) picture.Draw(place_.beside, {{GetParam().drops.front()}});
    for (RatData& rat : picture.level.rats) rat.health = kRatHealth;
    std::ranges::fill(picture.level.catGaugeCapacities, kGaugeCapacity);
    return picture;
  }

  void NoteArea() {
    for (int tile = 0; tile < kTileCount; ++tile) {
      inArea[tile] = GetParam().clears({std::abs(tile % kWindowSize - place_.center % kWindowSize),
                                        std::abs(tile / kWindowSize - place_.center / kWindowSize),
                                        DropAt(tile)});
    }
    inArea[place_.center] = true;
    if (IsSwap()) inArea[place_.beside] = true;
  }

  Place place_{};
  float timeScale_ = 1;
};

TEST_P(PowerUpReach, ClearsExactlyItsAreaAndPaysItsReward) {
  Everywhere([&] {
    SetOff();
    // With nothing falling, the gaps stay as the blast left them and no cascade adds to its score.
    Level().locks.DisableUpdating();
    const float end = Time().Seconds() + kAftermathSeconds;
    WaitUntil([&] { return Time().Seconds() >= end; });

    ExpectExactlyTheAreaIsEmpty();
    ExpectRewards();
    ExpectAllIsBackInPlace();
  });
}

TEST_P(PowerUpReach, HitsNoTileThatIsFreeToRefill) {
  Everywhere([&] {
    for (const Ref<TileView>& tile : Board().tileViews) {
      if (!inArea[tile->tileIndex]) continue;
      tile->collisionHandler = [this, hit = tile->collisionHandler](TileView& view, Node& other) {
        const DropView* drop = Board().GetDropViewByTileIndex(view.tileIndex);
        EXPECT_TRUE(!drop || Level().tileLocks.IsLocked(view.tileIndex)) << view.tileIndex;
        hit(view, other);
      };
    }
    SetOff();
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
  });
}

INSTANTIATE_TEST_SUITE_P(, PowerUpReach, testing::ValuesIn(kBlasts),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace mv::BasicMatch3
