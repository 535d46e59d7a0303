#include "battle/health_manager.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/level_summary.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"
#include "play/success_sequence.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "support/board_picture.h"
#include "support/chest_rows.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

class SummaryChests : public LevelTest {
 protected:
  LevelSummary& Summary() const { return *Level().success.summary; }
  /// The chest screen on show.
  NewChestAnimController* ChestScreen() const {
    for (auto* screen : Summary().GetNode().GetAllInChildren<NewChestAnimController>()) {
      if (screen->GetNode().IsActiveSelf()) return screen;
    }
    return nullptr;
  }
  /// Opens the chest on show, lets it deal its cards and closes it.
  NewChestAnimController& OpenAndClose(ChestRewardType type) {
    WaitUntil([this] { return ChestScreen() && ChestScreen()->CanTapToOpen(); }, 10);
    NewChestAnimController& screen = *ChestScreen();
    EXPECT_EQ(screen.rewardType, type);
    screen.TapToOpenClicked();
    WaitUntil([&] { return screen.CanTapToContinue(); }, 60);
    screen.TapToContinueClicked();
    return screen;
  }
};

// A won level that completes its solo quest and reaches an event's reward: after the tap the
// summary fades and the event's chest opens, then the quest's, each on the new chest screen, and
// the close of the last lets the player go on.
TEST_F(SummaryChests, TheEventChestThenTheQuestChestOpenAfterTheTapEachClosingIntoTheNextStep) {
  session.Running();
  Player().GetQuestData().solo = {
      .questStatus = QuestStatus::Active,
      .quest = {.questType = QuestType::WinLevels, .amount = 1, .chestType = ChestType::Chest2}};
  Player().SetPlayerLevel(45, false);
  LevelData board = BoardPicture({"..1.."});
  board.movesCount = 3;
  Play(std::move(board));
  DoubleTap(2);
  for (int zone = 1; zone <= kRatCount; ++zone)
    Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
  WaitUntil([this] { return Summary().AwaitsTap(); }, 40);
  ASSERT_TRUE(Level().questManager->solo.isDone);
  EXPECT_EQ(ChestScreen(), nullptr) << "no chest before the tap";
  Level().gameEventController->canGiveChestReward = true;
  Level().gameEventController->chestLevel = 1;

  // The quest's draw as a grant would have left it.
  Level().questManager->solo.chest->noDupes = {
      CardRowOf(CardType::Gem100, CardRewardType::LivesGem, 30, 0, 6)};

  session.Tap(TheScreen().Size() / 2.f);
  const NewChestAnimController& feast = OpenAndClose(ChestRewardType::VictoryFeast);
  EXPECT_EQ(feast.chestType, ChestType::Chest1);
  // Besides its draw, the feast chest of kind 1 gives ten stickers of half an hour's lives.
  const auto lives = std::ranges::find_if(
      feast.noDupes, [](const CardRow& row) { return row->card == CardType::Lives30Min; });
  ASSERT_NE(lives, feast.noDupes.end());
  EXPECT_GE((*lives)->collectedForAnim, 10);
  EXPECT_TRUE(Summary().feastAnimChestDone);
  EXPECT_FALSE(Summary().questSoloAnimChestDone);

  const NewChestAnimController& quest = OpenAndClose(ChestRewardType::Quest);
  EXPECT_EQ(quest.questCategory, QuestCategory::Solo);
  EXPECT_EQ(quest.chestType, ChestType::Chest2);
  EXPECT_EQ(quest.noDupes.size(), 1u);
  EXPECT_TRUE(Summary().questSoloAnimChestDone);
  EXPECT_TRUE(Summary().canPassToMainMenu) << "the other quests were not done";
}

}  // namespace
}  // namespace mv::BasicMatch3
