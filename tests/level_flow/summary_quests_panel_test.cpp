/*
 * Covers the quest panels of the level summary in three ways: the renewal countdown as a plain
 * function of two times, the panels built alone on a canvas, and the panels within a level that is
 * played and won. The stored quest holds the count after the level and the tally holds what the
 * level added, so a bar runs from their difference up to the stored count. Quests therefore have
 * to be stored before the panels are filled or the level starts. The played tests sample the bar
 * texts while they wait, then read the panels' final state, and the last one goes on through the
 * chest to the log.
 */
#include "level_flow/summary/summary_quests_panel.h"

#include <vector>

#include "backend/transaction_log/data_balance_manager.h"
#include "battle/health_manager.h"
#include "engine/anim/animator.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/level_summary.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "platform/platform.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"
#include "play/success_sequence.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "support/board_picture.h"
#include "support/chest_rows.h"
#include "support/game_fixture.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using namespace std::chrono_literals;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

TEST(RemainingTimeText, HoursAndMinutesUntilADayAfterTheLastRenewalStoppingAtZero) {
  // Only the distance between the two times matters: 16 h 55 min after renewal leaves 24 h - 16 h
  // 55 min, which reads "7h 5m" with the minutes unpadded.
  const DateTime renewed = MakeDateTime(2026, 3, 2, 1min);
  struct Case {
    const char* name;
    TimeSpan sinceRenewal;
    const char* text;
  };
  // Part minutes are dropped, so 30 seconds left already reads "0h 0m". The full day left at the
  // moment of renewal reads the same, not as 24 hours, and past the day the text stays there
  // instead of going negative.
  const Case cases[] = {
      {"hours left", 16h + 55min, "7h 5m"},   {"seconds left", 24h - 30s, "0h 0m"},
      {"just renewed", 0min, "0h 0m"},        {"2 h 5 min past", 26h + 5min, "0h 0m"},
      {"a minute past", 24h + 1min, "0h 0m"}, {"days past", 24h * 3 + 1h + 7min, "0h 0m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RemainingTimeText(renewed, renewed + c.sinceRenewal), c.text) << c.name;
  }
}

// The id is made from the category and the amount so that a test can foretell it in the log: a
// solo quest (category 1) for one win gets 10 * 1 + 1 = 11.
SingleQuest WinLevels(QuestCategory category, int amount, ChestType chest, CatType cat = {}) {
  return {.questID = 10 * static_cast<int>(category) + amount,
          .questCategory = category,
          .questType = QuestType::WinLevels,
          .catType = cat,
          .amount = amount,
          .chestType = chest};
}

// The panels alone, over a tally that the test sets as a won level would have left it.
class SummaryQuestsPanelTest : public GameTest {
 protected:
  // The canvas has to exist before Build, which hangs the panels under it. The members below are
  // already constructed when this body runs.
  SummaryQuestsPanelTest() {
    AddCanvas(Scene(), "Canvas");
    panels.Build(*Scene().Find("Canvas"));
  }
  // Reads the player's quests and the tally as they stand now, so a test sets both before calling
  // it.
  void Fill() { panels.FillLocations(tally, Player(), log); }

  // The scene owns this component and the fixture holds only a reference to it. The panels are
  // declared last and so are destroyed before the log.
  QuestManagerMatch3Scene& tally = Scene().AddChild("Tally").Add<QuestManagerMatch3Scene>();
  DataBalanceManager log;
  SummaryQuestsPanel panels;
};

// The tally is left untouched, so the bar's start and end are both the stored 2 of 8. Two seconds
// give a bar that wrongly moved the time to show it.
TEST_F(SummaryQuestsPanelTest, ABarTheLevelDidNotMoveStaysWhereItStood) {
  Player().GetQuestData().solo = {.progressCount = 2,
                                  .questStatus = QuestStatus::Active,
                                  .quest = WinLevels(QuestCategory::Solo, 8, ChestType::Chest1)};
  Fill();
  panels.LoadProgressBarFirstLoc(QuestCategory::Solo, tally);
  RunFor(2);
  const auto& solo = panels.PanelOf(QuestCategory::Solo);
  EXPECT_FLOAT_EQ(solo.progressBarFill->fillAmount, 2.0f / 8);
  EXPECT_EQ(solo.textProgress->GetText(), "2/8");
}

// A counter below zero, where the level counted more than the quest holds, reads as none rather
// than as a negative count.
TEST_F(SummaryQuestsPanelTest, ACounterBelowZeroShowsNone) {
  Player().GetQuestData().hero = {.progressCount = 1,
                                  .questStatus = QuestStatus::Active,
                                  .quest = WinLevels(QuestCategory::Hero, 6, ChestType::Chest2)};
  // The level counted 3 but the quest holds only 1, so the bar starts from 1 - 3 = -2.
  tally.hero.progressCount = 3;
  Fill();
  const auto& hero = panels.PanelOf(QuestCategory::Hero);
  EXPECT_EQ(hero.textProgress->GetText(), "0/6");
  panels.LoadProgressBarFirstLoc(QuestCategory::Hero, tally);
  // Stops just after the bar has begun to move, while the counter is still negative. This shows
  // that the text is clamped and the counter itself is not.
  RunFor(SummaryQuestsPanel::kBarDelay + 0.1f);
  EXPECT_LT(hero.animInteger, 0);
  EXPECT_EQ(hero.textProgress->GetText(), "0/6");
  // By now the counter has passed zero and reached the stored count, so the true number shows.
  RunFor(2);
  EXPECT_EQ(hero.textProgress->GetText(), "1/6");
}

class SummaryQuests : public LevelTest {
 protected:
  LevelSummary& Summary() const { return *Level().success.summary; }
  const SummaryQuestsPanel::Panel& PanelOf(QuestCategory category) const {
    return Summary().Quests().PanelOf(category);
  }
  /// Which of the active, done and empty views the panel shows.
  static int ViewOf(const SummaryQuestsPanel::Panel& panel) {
    // The index is the view's place among the panel's children: 0 active, 1 done, 2 empty. If
    // several were on, the first would be reported.
    for (int i = 0; i < 3; ++i) {
      if (panel.children[i]->IsActiveSelf()) return i;
    }
    // No view is on, which equals none of the indexes the tests expect.
    return -1;
  }
  // A panel without a small chest animator gives an empty text, so a comparison fails with a
  // message instead of following a null pointer.
  static std::string ChestState(const SummaryQuestsPanel::Panel& panel) {
    return panel.smallChestAnimator ? std::string(panel.smallChestAnimator->CurrentState()) : "";
  }

  /// Wins a one-move level, and waits for the tap after the bars, noting each text that a bar
  /// shows on its way.
  void WinTheLevel(std::vector<std::string> (&texts)[3]) {
    // Level 45 lies past the clan quests' unlock at 31.
    Player().SetPlayerLevel(45, false);
    LevelData board = BoardPicture({"..1.."});
    board.movesCount = 3;
    Play(std::move(board));
    DoubleTap(2);
    // Zones are numbered from 1, so the loop includes kRatCount itself.
    for (int zone = 1; zone <= kRatCount; ++zone)
      Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
    // The condition also does the recording: each time it is polled it looks at the three texts,
    // and only then tells whether the wait is over.
    WaitUntil(
        [&] {
          // The summary may not exist yet during the first polls, so it is tested before any panel
          // is read.
          if (Level().success.summary && Summary().GetNode().IsActiveInHierarchy()) {
            for (int i = 0; i < 3; ++i) {
              // Quest categories start at 1, so solo, hero and clan land in texts[0], texts[1] and
              // texts[2].
              const std::string& text =
                  PanelOf(static_cast<QuestCategory>(i + 1)).textProgress->GetText();
              // Only a change is noted. A text that stands for many polls is kept once, which lets
              // the tests compare the whole sequence.
              if (!text.empty() && (texts[i].empty() || texts[i].back() != text))
                texts[i].push_back(text);
            }
          }
          return Level().success.summary && Summary().AwaitsTap();
        },
        40);
  }

  // The summary can hold several chest screens, of which the active one is wanted. Null means that
  // none is open yet, so callers wait for it first.
  NewChestAnimController* ChestScreen() const {
    for (auto* screen : Summary().GetNode().GetAllInChildren<NewChestAnimController>()) {
      if (screen->GetNode().IsActiveSelf()) return screen;
    }
    return nullptr;
  }
};

// One summary with a quest moved on, a quest completed and a quest done on an earlier day.
TEST_F(SummaryQuests, EachPanelShowsItsQuestAsTheLevelLeftIt) {
  session.Running();
  PlayerQuestData& stored = Player().GetQuestData();
  stored.solo = {.progressCount = 1,
                 .questStatus = QuestStatus::Active,
                 .quest = WinLevels(QuestCategory::Solo, 5, ChestType::Chest1)};
  // One win short of its amount, and tied to the cat the player has selected, so that this very
  // win completes it.
  stored.hero = {.progressCount = 1,
                 .questStatus = QuestStatus::Active,
                 .quest = WinLevels(QuestCategory::Hero, 2, ChestType::Chest2,
                                    Player().GetSelectedCat().catType)};
  stored.clan = {.progressCount = 4,
                 .questStatus = QuestStatus::Done,
                 .quest = WinLevels(QuestCategory::Clan, 4, ChestType::Chest3)};
  // More than 24 hours back, so the countdown on the done panel has nothing left to show.
  Player().SetLastQuestTime(LocalNow() - (26h + 5min));

  std::vector<std::string> texts[3];
  WinTheLevel(texts);

  const auto& solo = PanelOf(QuestCategory::Solo);
  EXPECT_EQ(ViewOf(solo), 0);
  EXPECT_EQ(texts[0], (std::vector<std::string>{"1/5", "2/5"})) << "from before to after";
  // One stored and one won makes 2 of 5, a fill of 0.4.
  EXPECT_FLOAT_EQ(solo.progressBarFill->fillAmount, 2.0f / 5);
  EXPECT_EQ(ChestState(solo), "ProgressChest1NoAction");
  EXPECT_FALSE(solo.objChestGlow->IsActiveSelf());
  EXPECT_FALSE(solo.fillParticle->IsActiveSelf());

  const auto& hero = PanelOf(QuestCategory::Hero);
  EXPECT_EQ(ViewOf(hero), 0) << "completed now, so it shows its bar";
  // The full count is shown first and then gives way to the word.
  EXPECT_EQ(texts[1], (std::vector<std::string>{"1/2", "2/2", "Completed"}));
  EXPECT_FLOAT_EQ(hero.progressBarFill->fillAmount, 1);
  EXPECT_EQ(ChestState(hero), "ProgressChest2Shake");
  EXPECT_TRUE(hero.objChestGlow->IsActiveSelf());
  EXPECT_TRUE(hero.fillParticle->IsActiveSelf());

  const auto& clan = PanelOf(QuestCategory::Clan);
  EXPECT_EQ(ViewOf(clan), 1);
  EXPECT_TRUE(texts[2].empty()) << "no bar runs for a quest done earlier";
  // Renewal is overdue: the countdown has run out, and no time below zero is shown.
  EXPECT_THAT(clan.doneText->GetText(), testing::EndsWith("0h 0m"));
}

TEST_F(SummaryQuests, AnEmptySlotSaysWhereItsKindUnlocks) {
  session.Running();
  PlayerQuestData& stored = Player().GetQuestData();
  stored.solo = {.progressCount = 0,
                 .questStatus = QuestStatus::Active,
                 .quest = WinLevels(QuestCategory::Solo, 3, ChestType::Chest1)};
  std::vector<std::string> texts[3];
  WinTheLevel(texts);
  EXPECT_EQ(ViewOf(PanelOf(QuestCategory::Solo)), 0);
  EXPECT_EQ(ViewOf(PanelOf(QuestCategory::Hero)), 2);
  EXPECT_EQ(ViewOf(PanelOf(QuestCategory::Clan)), 2);
  EXPECT_EQ(PanelOf(QuestCategory::Clan).emptyText->GetText(), "Clan quests unlock at level 31");
  // An empty slot keeps its panel on screen, since the unlock text is shown inside it.
  EXPECT_TRUE(PanelOf(QuestCategory::Hero).root->IsActiveSelf());
}

// The chest of a quest that the level completed is logged once, with its grant, and so before the
// record of the level that the summary writes as it leaves.
TEST_F(SummaryQuests, ACompletedQuestsChestIsLoggedOnceBeforeTheLevelsPlayRecord) {
  session.Running();
  PlayerQuestData& stored = Player().GetQuestData();
  stored.solo = {.progressCount = 0,
                 .questStatus = QuestStatus::Active,
                 .quest = WinLevels(QuestCategory::Solo, 1, ChestType::Chest1)};
  std::vector<std::string> texts[3];
  WinTheLevel(texts);
  // Without a completed quest no chest would open and the waits below would only time out, so the
  // test stops here.
  ASSERT_TRUE(Level().questManager->solo.isDone);

  session.Tap(TheScreen().Size() / 2.f);
  // The chest screen appears some time after the tap and takes its own tap later still, so both
  // are waited for.
  WaitUntil([this] { return ChestScreen() && ChestScreen()->CanTapToOpen(); }, 10);
  NewChestAnimController& screen = *ChestScreen();
  EXPECT_EQ(screen.rewardType, ChestRewardType::Quest);
  screen.TapToOpenClicked();
  WaitUntil([&] { return screen.CanTapToContinue(); }, 60);
  screen.TapToContinueClicked();
  WaitUntil([this] { return Summary().canPassToMainMenu; }, 10);
  Tick(2);

  const std::string log = Prefs().GetString(DataBalanceManager::kLogTypeHistory);
  EXPECT_EQ(CountOf(log, R"("cmdName":"open_chest")"), 1) << log;
  // This has to be an assertion: with no play record, find would return npos and the order check
  // below would pass for nothing.
  ASSERT_EQ(CountOf(log, R"("cmdName":"play_game")"), 1) << log;
  // Entries are appended to one text, so the smaller position is the earlier record.
  EXPECT_LT(log.find(R"("cmdName":"open_chest")"), log.find(R"("cmdName":"play_game")")) << log;
  // The play record carries the quests' ids, what the level counted and where each stood before.
  EXPECT_THAT(log, testing::HasSubstr(R"("quest_id":[11])")) << log;
  // The level counted one win, and the amount below is the 0 that was stored before it.
  EXPECT_THAT(log, testing::HasSubstr(R"("quest_progress":[1])")) << log;
  EXPECT_THAT(log, testing::HasSubstr(R"("quest_current_amount":[0])")) << log;
}

}  // namespace
}  // namespace mv::BasicMatch3
