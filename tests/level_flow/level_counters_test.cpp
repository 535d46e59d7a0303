/*
 * Plays small levels and checks what they count for quests and timed events, and when that count
 * is stored. Assign and RunEvent put a quest or an event into the player's data and then have the
 * current level's quest manager or event controller set itself up from it, so a level must be
 * played before either is called. During a level the progress lives in the level's own tallies; a
 * separate call at the win carries it over to the stored data. Many tests therefore compare the
 * two sides.
 */
#include <gmock/gmock.h>

#include "engine/text/text.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "level_flow/acorn_badge_match3_prefab.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/progress_bar_safe_area.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "pool/pool_manager.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using namespace std::chrono_literals;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
// Loads afresh at each call, so a test sees what has really been stored by then.
MVGameEventLocalDatas Stored() { return MVGameEventLocalDatas::Load(); }

class LevelCounters : public LevelTest {
 protected:
  QuestManagerMatch3Scene& Quests() const { return *Level().questManager; }
  Match3SceneGameEventController& Events() const { return *Level().gameEventController; }
  // A node that doesn't exist counts as not shown.
  bool IsShown(std::string_view name) const {
    const Node* node = Level().canvas->Find(name);
    return node && node->IsActiveInHierarchy();
  }

  // Saves before Init, which sets the level's tallies up anew from the player's data; a quest
  // assigned without it would not be counted in this level.
  void Assign(QuestCategory category, SingleQuest quest, int progress = 0) {
    *Player().GetQuestData().Slot(category) = {
        .progressCount = progress, .questStatus = QuestStatus::Active, .quest = std::move(quest)};
    Player().Save();
    Quests().Init();
  }
  // Replaces all running events with this one and runs the set-up of every kind, so what an
  // earlier case left behind is refreshed too. The level picks the cap: level 0 needs 50, level 2
  // needs 300.
  void RunEvent(MVEventType type, int progress, int level = 0) {
    Player().currentEvent = {{.eventType = type,
                              .currentProgress = progress,
                              .progressCaps = {50, 150, 300},
                              .currentLevel = level}};
    Events().InitAcornEvent();
    Events().InitVictoryFeastOrFirework();
    Events().InitKittyBankEvent();
    Events().InitHiddenTreasure();
  }
};

TEST_F(LevelCounters, WhatABlastClearsCountsForTheSoloQuest) {
  const auto board = [] { return BoardPicture({"..-.."}); };
  // Each board holds what its quest asks for in the path of the blast. The same two cages give 1
  // to DestroyBirdCage and 1 to SaveBirds, never 2 to either.
  const std::pair<QuestType, LevelData> cases[] = {
      {QuestType::DestroyIvy, board().Ivy(4)},
      {QuestType::DestroyResin, board().Resin(4)},
      {QuestType::DestroyCheese, BoardPicture({"..-.c"})},
      {QuestType::DestroyBirdCage, board().Cage(4, 1, false).Cage(6, 1, true)},
      {QuestType::SaveBirds, board().Cage(4, 1, false).Cage(6, 1, true)},
  };
  for (const auto& [type, level] : cases) {
    Play(level);
    // A target of 9 is far out of reach, so the count of 1 can't be the result of a cap.
    Assign(QuestCategory::Solo, {.questType = type, .amount = 9});
    DoubleTap(2);
    Settle();
    EXPECT_EQ(Quests().solo.progressCount, 1) << "quest type " << static_cast<int>(type);
  }
}

TEST_F(LevelCounters, AHeroQuestNeedsItsCatAndAnUnfinishedLevelStoresNothing) {
  Play(BoardPicture({"..|.."}));
  // Both quests ask for the same blast and differ in the cat: the first takes the cat that plays
  // this level, the second the Siamese. One double tap then serves both, and only the matching one
  // may count it.
  SingleQuest quest{.questType = QuestType::BlastPowerups,
                    .catType = Quests().catType,
                    .questElement = QuestElements::DoubleFireworks,
                    .amount = 9};
  Assign(QuestCategory::Hero, quest);
  quest.catType = CatType::Siamese;
  Assign(QuestCategory::Clan, quest);
  DoubleTap(2);
  Settle();
  EXPECT_GE(Quests().hero.progressCount, 1);
  EXPECT_EQ(Quests().clan.progressCount, 0);

  // Starting another level without committing the first drops its tally: the quest is active
  // again, from the stored 0.
  Play(BoardPicture({"..|.."}));
  EXPECT_TRUE(Quests().hero.isActive);
  EXPECT_EQ(Player().GetQuestData().hero.progressCount, 0);
}

TEST_F(LevelCounters, TheCommitStopsAtTheTargetAndDrawsTheChest) {
  LevelData level = BoardPicture({"..1.."});
  // One rat, in zone 1, is of a kind that the quest doesn't count; the rest are of the kind it
  // does.
  for (RatData& rat : level.rats) rat.ratType = rat.zone == 1 ? RatType::Water : RatType::Type2;
  Play(level);
  Assign(QuestCategory::Solo,
         {.questID = 7,
          .questType = QuestType::DefeatRats,
          .questElement = QuestElements::GrayMouse,
          .amount = 10,
          .chestType = ChestType::Chest2},
         8);
  Assign(QuestCategory::Clan,
         {.questType = QuestType::WinLevels, .catType = Quests().catType, .amount = 3});
  for (const int zone : {1, 2, 3, 4}) Quests().DefeatRats(1, level.rats[zone - 1].ratType);
  Quests().WinLevel(LevelType::Normal);
  Quests().HandleDatas();

  const QuestTally& solo = Quests().solo;
  // The three matching rats are all kept in progressCountForDataBalance, while progressCount takes
  // just the 2 that lead from 8 to the target of 10.
  EXPECT_EQ(solo.progressCountForDataBalance, 3);
  EXPECT_EQ(solo.progressCount, 2);
  EXPECT_EQ(solo.idDataBalance, 7);
  EXPECT_EQ(solo.chest->_rewardChestType, ChestRewardM3Scene::RewardChestType::QuestChest);
  Play(level);
  const PlayerQuestData& stored = Player().GetQuestData();
  EXPECT_EQ(stored.solo.progressCount, 10);
  EXPECT_EQ(stored.solo.questStatus, QuestStatus::Done);
  EXPECT_EQ(stored.clan.progressCount, 1);
  EXPECT_EQ(stored.clan.questStatus, QuestStatus::Active);
}

TEST_F(LevelCounters, TheAcornStreakIsStoredAsLostUntilTheLevelIsWon) {
  Play(BoardPicture({"..1.."}));
  Player().SaveAcornStreakEvent(2);
  RunEvent(MVEventType::Streak, 2);
  // Once the acorn is thrown the stored streak is 0, so leaving the level without a win loses it.
  // The win then writes 2 + 1 = 3, counted from the streak the level started with and not from the
  // stored 0.
  Events().HandleAfterAcornThrowed(0);
  EXPECT_EQ(Stored().acornStreak, 0);
  Events().ProggressAcornStreak();
  EXPECT_EQ(Stored().acornStreak, 3);
  EXPECT_EQ(Events().previousAcornStreak, 2);
}

TEST_F(LevelCounters, TheKittyBankFillsByDifficultyAndFlagsItsMilestones) {
  // A normal level adds 50 and a hard one 100. The bank stops at 2000, so 1960 rises by just 40
  // and 2300 is brought down without flagging a milestone. A progress of -1 stays as it is.
  const struct {
    int start;
    LevelType type;
    int end;
    bool isMilestone;
  } cases[] = {{100, LevelType::Normal, 150, false},
               {1200, LevelType::Hard, 1300, true},
               {1960, LevelType::SuperHard, 2000, true},
               {2300, LevelType::Normal, 2000, false},
               {-1, LevelType::Normal, -1, false}};
  Play(BoardPicture({"..1.."}));
  for (const auto& c : cases) {
    // The flag lives in a singleton and would otherwise carry a milestone over into the next case.
    TimedEvents::Instance().kittyBank.canShowKittyBank = false;
    Player().SetLevelType(c.type);
    RunEvent(MVEventType::KittyBank, c.start);
    Events().ProggressKittyBank();
    EXPECT_EQ(Player().currentEvent[0].currentProgress, c.end) << c.start;
    EXPECT_EQ(TimedEvents::Instance().kittyBank.canShowKittyBank, c.isMilestone) << c.start;
  }
  // The last case, at -1, must store nothing, so the 2000 of the case before it is still there.
  EXPECT_EQ(Stored().kittyBankCollectedGem, 2000);
}

TEST_F(LevelCounters, AMergeCompletesTheFeastWhichOnlyTheCommitStores) {
  Play(BoardPicture({"..R..", "RRbRR"}));
  RunEvent(MVEventType::VictoryOrFireworkFest, 48);
  // The swap moves the R into the gap in the other row, so that five stand in line. Their merge
  // adds 2 to the feast, from 48 to its cap of 50.
  Swap(10, 2);
  WaitUntil([&] { return IsShown("FestBubble"); });
  EXPECT_THAT(Pool().EffectsInUse(), testing::Contains("success/feast_fish"))
      << "the fish rise from the merge";
  EXPECT_EQ(Events().tempFestEvent.currentProgress, 50);
  EXPECT_TRUE(Events().canGiveChestReward);
  // The player's own event keeps its 48 until the win is handled; only the level's copy has moved.
  EXPECT_EQ(Player().currentEvent[0].currentProgress, 48);

  Events().VictoryFeastTrimExtraProggress();
  Events().HandleVictoryFeastAfterWinLevel();
  EXPECT_EQ(Stored().victoryFeastLevel, 1);
  // Reaching the cap exactly leaves nothing over, so the next feast level starts at 0.
  EXPECT_EQ(Player().currentEvent[0].currentProgress, 0);
  WaitUntil([&] { return !IsShown("FestBubble"); }, 6.1f);
}

TEST_F(LevelCounters, TheFireworkFestCountsItsKindUpToFortyALevel) {
  Play(BoardPicture({"..-|.."}));
  // Set before RunEvent, so that the fest is set up as the firework kind.
  TimedEvents::Instance().victoryFeast.feastOrFireworkKind = 1;
  RunEvent(MVEventType::VictoryOrFireworkFest, 5, 1);
  // A reference, so the waits and checks below see the progress as it changes.
  const int& progress = Events().tempFestEvent.currentProgress;
  Events().CheckFireworkFestGameEventForBlast(PowerUpType::SingleFirework, {});
  Events().CheckFireworkFestGameEventForCombo(ComboType::DoubleFireworkVertical_DiscoBall, {});
  Events().CheckVictoryFeastGameEventForMerge(DropType::DiscoBall, {});
  // None of the three calls above counts for this fest: a single firework, a combo with a disco
  // ball and a merge.
  EXPECT_EQ(progress, 5);
  Swap(2, 3);
  WaitUntil([&] { return progress > 5; });
  EXPECT_EQ(progress, 7);
  for (int i = 0; i < 50; ++i) {
    Events().CheckFireworkFestGameEventForBlast(PowerUpType::DoubleFireworkVertical, {});
  }
  // A level gives at most 40: 5 at the start plus 40 is 45. The 2 from the swap are part of those
  // 40, so the 50 blasts add just 38.
  EXPECT_EQ(progress, 45);
  EXPECT_FALSE(Events().canGiveChestReward);
}

TEST_F(LevelCounters, ADefeatedRatLeavesGemsThatCompleteTheTreasure) {
  Play(BoardPicture({"..1.."}));
  // One gem short of the third cap of 300, so whatever number of gems the rat leaves completes it.
  RunEvent(MVEventType::HiddenTreasure, 299, 2);
  Events().ProgressHiddenTreasure(RatType::Water, {}, 2);
  // The number of gems varies, so the test accepts the range from 6 to 10.
  EXPECT_THAT(Events().collectedHiddenTreasureGemCountThisLevel,
              testing::AllOf(testing::Ge(6), testing::Le(10)));
  session.Wait(1.1f);
  EXPECT_TRUE(IsShown("HiddenTreasurePlatformGemAnim"));
  Events().HandleHiddenTreasureWinLevel();
  EXPECT_EQ(Stored().hiddenTreasureLevel, 3);
  EXPECT_TRUE(TimedEvents::Instance().hiddenTreasure.canShowHiddenTreasure);
}

TEST_F(LevelCounters, TheAcornBadgeStepsOnAndTellsTheTimeLeft) {
  const std::pair<TimeSpan, const char*> cases[] = {
      {80h, "2 days"}, {27h, "1 day"}, {5h + 3min + 9s, "05:03:09"}, {-1h, "00:00:00"}};
  Play(BoardPicture({"..1.."}));
  RunEvent(MVEventType::Streak, 0);
  for (const auto& [left, text] : cases) {
    // The end is set relative to the server's time, and before Init, after which the text is read.
    // Under a day the time is shown as a clock, and an end already past reads as zero rather than
    // as a negative time.
    Player().currentEvent[0].endTime = MVTimeManager::Instance().GetServerTime() + left;
    auto& badge = AcornBadgeMatch3Prefab::Create(*Level().canvas, {});
    badge.Init(1);
    EXPECT_THAT(badge.timer->GetText(), testing::StartsWith(text));
    session.Wait(2.2f);
    EXPECT_TRUE(badge.GetNode().Find("Streak2")->IsActiveSelf());
  }
}

using ProgressBarAlignment = EngineTest;

TEST_F(ProgressBarAlignment, WaitsUntilItsSceneIsAlone) {
  // A second loaded scene holds the alignment back, so the bar stays at (1, 1) for the whole
  // second. Once that scene is gone the bar takes only the height of its reference: (1, 7), not
  // (5, 7).
  engine.world.CreateScene("Other");
  Node& bar = scene.AddChild("Bar", {1, 1});
  bar.Add<ProgressBarSafeArea>(scene.AddChild("Reference", {5, 7}));
  RunFor(1);
  EXPECT_EQ(bar.Position(), (Vec2{1, 1}));
  engine.world.UnloadScene("Other");
  RunFor(0.2f);
  EXPECT_EQ(bar.Position(), (Vec2{1, 7}));
}

}  // namespace
}  // namespace mv::BasicMatch3
