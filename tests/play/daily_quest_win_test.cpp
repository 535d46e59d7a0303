// A won level advances the quests that the menu gives from the shipped table, each by what its
// kind counts, and only while its cat plays.
#include "battle/health_manager.h"
#include "engine/core/random.h"
#include "events/model/daily_quests.h"
#include "foundation/player/player_data_manager.h"
#include "hud/hud_controller.h"
#include "level_flow/level_summary.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "play/success_sequence.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

class DailyQuestWin : public LevelTest {};

TEST_F(DailyQuestWin, AWonLevelAdvancesEachShippedQuestByWhatItsKindCounts) {
  session.Running();
  Player().SetPlayerLevel(31, false);
  Player().GetCard(CardOf(CatType::ScottishFold)).level = 1;
  Player().SetSelectedCat(CatType::EuropeanShortHair);
  Random random(1);
  DailyQuests quests(ShippedQuests(), random);
  // Grey rats for anyone, won levels with the first cat, and won levels with the second.
  quests.SetQuestForCheat(101, QuestCategory::Solo, 0);
  quests.SetQuestForCheat(203, QuestCategory::Hero, 0);
  quests.SetQuestForCheat(306, QuestCategory::Clan, 0);

  LevelData level = BoardPicture({"..1.."});
  level.movesCount = 7;
  for (RatData& rat : level.rats) rat.ratType = rat.zone == 1 ? RatType::Water : RatType::Type2;
  Play(level);
  ASSERT_EQ(Level().questManager->catType, CatType::EuropeanShortHair);
  DoubleTap(2);
  // Each rat is hit as a firework's landing hits it, and falls.
  for (int zone = 1; zone <= kRatCount; ++zone) {
    Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
    Level().hudController->DamageRat(zone, 99, RatDamageType::DiscoBall);
  }
  WaitUntil([this] { return Level().success.summary->AwaitsTap(); }, 40);

  const PlayerQuestData& stored = Player().GetQuestData();
  EXPECT_EQ(stored.solo.progressCount, 3) << "the three grey rats, not the water rat";
  EXPECT_EQ(stored.hero.progressCount, 1) << "the won level, with the hero's own cat";
  EXPECT_EQ(stored.clan.progressCount, 0) << "the clan quest's cat did not play";
  EXPECT_EQ(stored.clan.questStatus, QuestStatus::Active);
}

}  // namespace
}  // namespace mv::BasicMatch3
