/*
 * Checks the overlay that writes on each tile what it is worth as a target for the hero. PlayWith
 * restarts the session and loads a given level for a given hero, with developer mode on or off;
 * Shown then reads the labels, and ValuesFor computes the expected numbers from the live level.
 * The settings must be filled in before PlayWith, because they decide whether the scene gets the
 * overlay and whose values it shows. The last test builds a panel by hand to pin down the grid's
 * geometry.
 */
#include "editor/devtools/data_debug_panel.h"

#include "battle/hero/hero_attacks.h"
#include "board_view/board_view.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/display_point_details.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "play/level_scene.h"
#include "support/level_fixture.h"

namespace mv::devtools {
namespace {

using BasicMatch3::BoardPicture;
using BasicMatch3::CurrentLevel;
using BasicMatch3::LevelData;
using BasicMatch3::Rest;
using BasicMatch3::TileValueOwner;

class TileValueOverlay : public BasicMatch3::LevelTest {
 protected:
  /// A level of the player's, begun with developer mode as given.
  void PlayWith(const LevelData& level, bool cheats, CatType hero = CatType::ScottishFold) {
    // The cheats, the hero and the level are all set between the restart and LoadScene, so the
    // scene starts with them in place.
    session.Quit();
    session.Running();
    if (cheats) GeneralHelper::Instance().ActivateCheats();
    PlayerDataManager::Instance().SetSelectedCat(hero);
    TheSceneHandOver().levelOverride = std::make_shared<const LevelData>(level);
    TheWorld().LoadScene(scenes::kLevel);
    WaitUntil([] { return CurrentLevel() && CurrentLevel()->IsLevelLoaded(); });
    EXPECT_EQ(Settle(), Rest::PlayersTurn);
  }
  static DataDebugPanel* Overlay() {
    const Node* scene = TheWorld().FindScene(scenes::kLevel);
    // Null when the scene has no overlay, which is how the tests see that it was not made. Shown()
    // dereferences the result and so needs a level that has one.
    return scene ? scene->GetInChildren<DataDebugPanel>() : nullptr;
  }
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const Ref<Text>& label : Overlay()->Texts()) shown.push_back(label->GetText());
    return shown;
  }
  // Uses the same calculation on the board as it is now, so call it after Settle(): a later change
  // to the board would alter the expected numbers.
  std::vector<std::string> ValuesFor(TileValueOwner owner) const {
    std::vector<std::string> values;
    for (int tile = 0; tile < Model().TileCount(); ++tile) {
      values.push_back(
          std::to_string(Level().hero.values.CalculateCellValueByLookingAround(owner, tile)));
    }
    return values;
  }

  // Refers to the session's own settings, which keep their values through the restart in PlayWith.
  Settings& settings = session.platform.settings;
  const LevelData board = BoardPicture({"..R..", "RRbRR"}).Snow(5, 6).Cage(30, 2, true);
};

TEST_F(TileValueOverlay, ComesOnlyWithDeveloperModeAndItsSetting) {
  const struct {
    bool cheats, setting, shown;
  } cases[] = {
      {false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
  for (const auto& c : cases) {
    settings.tileValueOverlay = c.setting;
    PlayWith(board, c.cheats);
    EXPECT_EQ(Overlay() != nullptr, c.shown) << c.cheats << c.setting;
  }
}

TEST_F(TileValueOverlay, EachTileShowsItsWorthToTheHeroOverItsOwnCell) {
  settings.tileValueOverlay = true;
  PlayWith(board, true);
  DataDebugPanel& overlay = *Overlay();
  ASSERT_TRUE(overlay.IsInitialized());
  // Asserted, because the loop below indexes the labels by tile from 0 to 63.
  ASSERT_EQ(overlay.Texts().size(), 64u);
  EXPECT_FALSE(overlay.calculateOrangutan);
  for (int tile = 0; tile < 64; ++tile) {
    const Vec2 at = overlay.Texts()[tile]->GetNode().Position();
    const Vec2 cell = Level().boardView->GetDropPositionByTileIndex(tile);
    EXPECT_NEAR(at.x, cell.x, 1e-4f) << tile;
    EXPECT_NEAR(at.y, cell.y, 1e-4f) << tile;
  }
  EXPECT_EQ(Shown(), ValuesFor(TileValueOwner::Scottish));
  // Tile 5 carries the snow. The text is the lowest 32-bit integer, so such a tile loses to every
  // other in a search for the highest value.
  EXPECT_EQ(Shown()[5], "-2147483648") << "a snowed tile is no target";
  EXPECT_TRUE(overlay.Texts()[20]->GetNode().Get<DisplayPointDetails>()->points.empty());

  // Every frame anew: a blast changes what the tiles are worth.
  Swap(10, 2);
  Settle();
  EXPECT_EQ(Shown(), ValuesFor(TileValueOwner::Scottish));
}

TEST_F(TileValueOverlay, TheOrangutanSettingShowsItsValuesWhicheverHeroPlays) {
  settings.tileValueOverlay = true;
  settings.tileValueOrangutan = true;
  PlayWith(board, true, CatType::Siamese);
  EXPECT_TRUE(Overlay()->calculateOrangutan);
  const std::vector<std::string> withSiamese = Shown();
  EXPECT_EQ(withSiamese, ValuesFor(TileValueOwner::Orangutan));
  // Shows that the two heroes' values differ on this board. If they were equal, the line above
  // would pass even with the setting ignored.
  EXPECT_NE(withSiamese, ValuesFor(TileValueOwner::Siamese));
  PlayWith(board, true, CatType::VanCat);
  // The board is the same as in the run before, so another hero must leave the labels exactly as
  // they were.
  EXPECT_EQ(Shown(), withSiamese);
}

TEST_F(TileValueOverlay, AHeroWhoPicksNoTargetsByValueLeavesTheLabelsEmptyAndRaisesNothing) {
  settings.tileValueOverlay = true;
  for (const CatType hero :
       {CatType::EuropeanShortHair, CatType::ExoticShorthair, CatType::AsianLeopardCat}) {
    PlayWith(board, true, hero);
    session.Wait(0.5f);
    // The expected value is 64 empty strings: the labels exist but hold no text, even after half a
    // second of frames.
    EXPECT_EQ(Shown(), std::vector<std::string>(64)) << static_cast<int>(hero);
  }
  EXPECT_TRUE(errors.Take().empty());
}

TEST_F(TileValueOverlay, TheGridIsCentredOnThePanelWithRowZeroAtTheBottom) {
  // Played without cheats, so the scene has no overlay of its own and the panel added below is the
  // only one.
  PlayWith(board, false);
  Node& host = TheWorld().ActiveScene()->AddChild("Host");
  DataDebugPanel& panel = host.Add<DataDebugPanel>(Level());
  panel.Initialize(std::vector<BasicMatch3::TileData>(64), 8, 8);
  const auto at = [&panel](int tile) { return panel.Texts()[tile]->GetNode().Position(); };
  // Eight columns 1.24 apart, centred on 0, put column c at (c - 3.5) * 1.24. Column 0 gives -4.34
  // and column 7 gives 4.34, and rows follow the same rule upwards.
  EXPECT_NEAR(at(0).x, -4.34f, 1e-4f);
  EXPECT_NEAR(at(0).y, -4.34f, 1e-4f);
  EXPECT_NEAR(at(63).x, 4.34f, 1e-4f);
  EXPECT_NEAR(at(63).y, 4.34f, 1e-4f);
  EXPECT_NEAR(at(9).x, -4.34f + 1.24f, 1e-4f) << "tile 9 is column 1 of row 1";
  EXPECT_NEAR(at(9).y, -4.34f + 1.24f, 1e-4f);
}

}  // namespace
}  // namespace mv::devtools
