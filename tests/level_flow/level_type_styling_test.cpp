/*
 * Checks how the player's level type and the replay flag together style texts, pictures, the play
 * panel's labels and the level number. Both values live in the shared player data, so a test sets
 * them first, then adds the component to a new node, fills in its fields and lets time pass for it
 * to apply its look. The picture component is also driven by direct calls after the data changes.
 */
#include "level_flow/level_type_styling.h"

#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

class LevelTypeStyling : public GameTest {
 protected:
  // The two are independent: a replayed level keeps its type, so Hard with isRandom true is a
  // valid pair.
  void Enter(LevelType type, bool isRandom) {
    Player().SetLevelType(type);
    Player().isRandomLevelActive = isRandom;
  }
  Node& NewNode() { return AddRect(canvas, "Styled").GetNode(); }

  Node& canvas = AddCanvas(TheWorld().CreateScene("Styles"), "Canvas").GetNode();
};

// With isRandomActive true a replayed Hard level stays plain; with false the replay flag is
// ignored and the text turns purple.
TEST_F(LevelTypeStyling, HardLevelsColourTheirTextsAndReplayLevelsOnlyWhenAllowed) {
  struct Case {
    LevelType type;
    bool isRandom, isRandomActive;
    Color face;
  };
  const Color plain = kWhite;
  const Case cases[] = {
      {LevelType::Normal, false, true, plain},
      {LevelType::Hard, false, true, Color::Bytes(141, 23, 156, 255)},
      {LevelType::SuperHard, false, true, Color::Bytes(195, 20, 90, 255)},
      {LevelType::Hard, true, true, plain},
      {LevelType::Hard, true, false, Color::Bytes(141, 23, 156, 255)},
  };
  for (const Case& c : cases) {
    Enter(c.type, c.isRandom);
    Node& node = NewNode();
    Text& text = node.Add<Text>("12");
    node.Add<ChangeTextByLevelType>().isRandomActive = c.isRandomActive;
    Tick();
    EXPECT_EQ(text.style->faceColor, c.face) << static_cast<int>(c.type) << c.isRandom;
  }
}

TEST_F(LevelTypeStyling, PicturesFollowTheLookAndAReplayLevelKeepsItsOwn) {
  Enter(LevelType::SuperHard, false);
  Node& node = NewNode();
  auto& change = node.Add<ChangeImageByLevelType>();
  change.img = AddImage(node, "Image", "success/star");
  Image& child = *change.img;
  // The four pictures differ, so the one shown tells which entry was picked: the third for
  // SuperHard, the fourth for a replay.
  change.sprts = {"success/star", "success/star_slot", "success/summary_ribbon_super_hard",
                  "success/summary_ribbon_random"};
  change.passSprts = {"success/star", "success/star", "success/spark", "success/star"};
  RunFor(0.2f);
  EXPECT_EQ(child.picture, FindPicture("success/summary_ribbon_super_hard"));
  change.SetPassSprts();
  EXPECT_EQ(child.picture, FindPicture("success/spark"));

  Enter(LevelType::Hard, true);
  // The replay picks the fourth picture, and SetPassSprts must then leave it: had it applied its
  // own fourth entry, the star would show instead of the ribbon.
  change.SetSprts();
  change.SetPassSprts();
  EXPECT_EQ(child.picture, FindPicture("success/summary_ribbon_random"));
  // No frames: the children are left alone.
  change.SetBoosterFrames();
  EXPECT_EQ(child.picture, FindPicture("success/summary_ribbon_random"));
  change.boosterFrames = {"success/star", "success/star", "success/star", "success/spark"};
  change.SetBoosterFrames();
  EXPECT_EQ(child.picture, FindPicture("success/spark"));
}

TEST_F(LevelTypeStyling, ThePlayPanelsSignKeepsItsStyleOnHardLevelsOnly) {
  // 0x8d179c is 141, 23, 156 and 0xc3145a is 195, 20, 90, the same two colours that the text test
  // expects.
  const TextStyle purple{.faceColor = Color::Hex(0x8d179c)};
  const TextStyle red{.faceColor = Color::Hex(0xc3145a)};
  for (const auto& [type, signStyle] :
       {std::pair{LevelType::Hard, TextStyle{}}, std::pair{LevelType::SuperHard, red}}) {
    Enter(type, false);
    Node& node = NewNode();
    auto& panel = node.Add<LevelTypeController>();
    panel.purpleMat = purple;
    panel.redMat = red;
    panel.textMMHardLevelSign = AddLabel(node, "Sign", "", {}, 40);
    panel.textLevel = AddLabel(node, "Level", "", {}, 40);
    Tick();
    EXPECT_EQ(panel.textMMHardLevelSign->style, signStyle);
    EXPECT_EQ(panel.textLevel->style, type == LevelType::Hard ? purple : red);
  }
  // The level is still SuperHard from the loop's last pass and the panel is given its red style,
  // so the label's default style can only come from the change to Russian.
  LocalizationManager::Instance().ChangeLanguage("ru");
  Node& node = NewNode();
  auto& panel = node.Add<LevelTypeController>();
  panel.redMat = red;
  panel.textLevel = AddLabel(node, "Level", "", {}, 40);
  Tick();
  EXPECT_EQ(panel.textLevel->style, TextStyle{});
}

TEST_F(LevelTypeStyling, TheLevelNumberNamesAReplayLevelInstead) {
  Player().SetPlayerLevel(37, false);
  Enter(LevelType::Normal, false);
  Text& number = NewNode().Add<Text>();
  number.GetNode().Add<LevelNumberDisplay>();
  Tick();
  EXPECT_EQ(number.GetText(), "37");
  // The player's level stays 37, so the flag alone swaps the number for the name. The name is
  // longer than a number, and its text must have auto-sizing on.
  Player().isRandomLevelActive = true;
  Text& replay = NewNode().Add<Text>();
  replay.GetNode().Add<LevelNumberDisplay>();
  Tick();
  EXPECT_EQ(replay.GetText(), "Bonus level");
  EXPECT_TRUE(replay.format->autoSize.has_value());
}

}  // namespace
}  // namespace mv
