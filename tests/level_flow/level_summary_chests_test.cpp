#include <nlohmann/json.hpp>

#include "battle/health_manager.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "events/model/rescue_mission_event.h"
#include "events/model/timed_events.h"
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
#include "support/holdings.h"
#include "support/level_fixture.h"
#include "support/recorded_saves.h"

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
  /// Starts a level of three moves at the player's level 45 whose firework at tile 2 wins it.
  void StartLevel() {
    Player().SetPlayerLevel(45, false);
    LevelData board = BoardPicture({"..1.."});
    board.movesCount = 3;
    Play(std::move(board));
  }
  void WinLevel() {
    DoubleTap(2);
    for (int zone = 1; zone <= kRatCount; ++zone)
      Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
    WaitUntil([this] { return Summary().AwaitsTap(); }, 40);
  }
  /// The feast one fish short of its first chest, and a merge in the level that brings it.
  void EarnTheFeastsFirstChest() {
    TimedEvents::Instance().victoryFeast.feastOrFireworkKind = 0;
    Player().currentEvent = {{.eventType = MVEventType::VictoryOrFireworkFest,
                              .currentProgress = 49,
                              .progressCaps = {50, 150, 300}}};
    Match3SceneGameEventController& events = *Level().gameEventController;
    events.InitVictoryFeastOrFirework();
    events.CheckVictoryFeastGameEventForMerge(DropType::SingleFirework, {0, 0});
  }
  /// The rescue mission one won level short of its first checkpoint, as the menu's schedule
  /// starts it.
  static void RunRescueMissionAtItsFirstCheckpoint() {
    Player().currentEvent = {
        {.eventType = MVEventType::RescueMission, .currentProgress = 1, .progressCaps = {2, 5, 9}}};
    Player().SaveRescueMissionEvent();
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
  StartLevel();
  EarnTheFeastsFirstChest();
  WinLevel();
  ASSERT_TRUE(Level().questManager->solo.isDone);
  EXPECT_EQ(ChestScreen(), nullptr) << "no chest before the tap";
  ASSERT_TRUE(Level().gameEventController->canGiveChestReward);
  ASSERT_EQ(Level().gameEventController->chestLevel, 1);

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

// The level's event chest is drawn and granted in the commit that stores the stage that won it. A
// game killed on the summary before the tap finds it given once as it starts again; a tap through
// the summary only shows the chest, so that it is given once there too.
TEST_F(SummaryChests, AnEventChestIsGivenOnceWhetherTheGameIsKilledOnTheSummaryOrTappedThrough) {
  const auto stored = [](const PreferenceValues& save, std::string_view key) {
    const auto value = save.find(key);
    return value == save.end() ? nlohmann::json{}
                               : nlohmann::json::parse(std::get<std::string>(value->second));
  };
  const auto events = [&stored](const PreferenceValues& save) {
    const nlohmann::json record = stored(save, MVGameEventLocalDatas::kPreferenceKey);
    return record.is_object() ? record : nlohmann::json::object();
  };
  const struct {
    const char* name;
    std::function<void()> beforeTheLevel, inTheLevel;
    /// The stage that gives the chest, in a save.
    std::function<bool(const PreferenceValues&)> isWon;
  } cases[] = {
      {"the feast's first chest", [] {}, [this] { EarnTheFeastsFirstChest(); },
       [&events](const PreferenceValues& save) {
         return events(save).value("victoryFeastLevel", 0) == 1;
       }},
      {"the rescue mission's first checkpoint",
       [] {
         // The last level was won.
         Prefs().SetInt(RescueMissionEvent::kRescueCountKey, 1);
         RunRescueMissionAtItsFirstCheckpoint();
       },
       [] { RunRescueMissionAtItsFirstCheckpoint(); },
       [&events](const PreferenceValues& save) {
         return events(save).value("rescueMissionProgress", 0) == 2;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PreferenceValues> saves;
    session.Quit();
    session.platform.preferences = Preferences(std::make_unique<RecordedSaves>(saves));
    session.Running();
    c.beforeTheLevel();
    StartLevel();
    c.inTheLevel();
    const std::string before = Holdings();
    const std::size_t firstOfTheWin = saves.size();
    const nlohmann::json cardsBefore =
        stored(saves.back(), PlayerDataManager::kPreferenceKey)["cards"];
    WinLevel();
    ASSERT_TRUE(Level().gameEventController->canGiveChestReward);
    const std::string onTheSummary = Holdings();
    EXPECT_NE(onTheSummary, before) << "the chest is given as the summary shows its stage";
    // Killed here: what the last commit stored is all that the next start finds.
    const PreferenceValues killedHere = saves.back();
    // Killed after any commit of the win, the game holds the stage and its chest, or neither.
    for (std::size_t i = firstOfTheWin; i < saves.size(); ++i) {
      const bool isGiven =
          stored(saves[i], PlayerDataManager::kPreferenceKey)["cards"] != cardsBefore;
      EXPECT_EQ(c.isWon(saves[i]), isGiven) << "save " << i;
    }

    session.Tap(TheScreen().Size() / 2.f);
    OpenAndClose(ChestRewardType::VictoryFeast);
    const std::string tappedThrough = Holdings();
    EXPECT_EQ(tappedThrough, onTheSummary) << "the chest screen gives nothing more";

    std::vector<PreferenceValues> later;
    session.Quit();
    session.platform.preferences = Preferences(std::make_unique<RecordedSaves>(later, killedHere));
    session.Running();
    ASSERT_TRUE(session.WaitUntil([] { return TheWorld().ActiveScene() != nullptr; }, 5));
    EXPECT_EQ(Holdings(), tappedThrough) << "started again after the kill";
  }
  session.Quit();
  session.platform.preferences = Preferences();
}

// The win is credited as the stars start to fill, seconds before the summary shows. A save that
// holds the level won holds the stage that its win reached, and that stage's chest: a game killed
// while the stars fill keeps both.
TEST_F(SummaryChests, ASaveThatHoldsTheWinHoldsTheStageItReachedAndItsChest) {
  const auto stored = [](const PreferenceValues& save, std::string_view key) {
    const auto value = save.find(key);
    return value == save.end() ? nlohmann::json::object()
                               : nlohmann::json::parse(std::get<std::string>(value->second));
  };
  const struct {
    const char* name;
    std::function<void()> beforeTheLevel, inTheLevel;
    const char* stageKey;
    int stage;
  } cases[] = {
      {"the feast's first chest", [] {}, [this] { EarnTheFeastsFirstChest(); }, "victoryFeastLevel",
       1},
      {"the rescue mission's first checkpoint",
       [] {
         Prefs().SetInt(RescueMissionEvent::kRescueCountKey, 1);
         RunRescueMissionAtItsFirstCheckpoint();
       },
       [] { RunRescueMissionAtItsFirstCheckpoint(); }, "rescueMissionProgress", 2},
      {"the treasure's first chest", [] {},
       [this] {
         Player().currentEvent = {{.eventType = MVEventType::HiddenTreasure,
                                   .currentProgress = 49,
                                   .progressCaps = {50, 150, 300}}};
         Match3SceneGameEventController& events = *Level().gameEventController;
         events.InitHiddenTreasure();
         events.ProgressHiddenTreasure(RatType::Type1, {0, 0}, 1);
       },
       "hiddenTreasureLevel", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PreferenceValues> saves;
    session.Quit();
    session.platform.preferences = Preferences(std::make_unique<RecordedSaves>(saves));
    session.Running();
    c.beforeTheLevel();
    StartLevel();
    c.inTheLevel();
    const std::size_t firstOfTheWin = saves.size();
    const nlohmann::json cardsBefore =
        stored(saves.back(), PlayerDataManager::kPreferenceKey)["cards"];
    WinLevel();
    int credited = 0;
    for (std::size_t i = firstOfTheWin; i < saves.size(); ++i) {
      const nlohmann::json player = stored(saves[i], PlayerDataManager::kPreferenceKey);
      if (player.value("playerLevel", 0) != 46) continue;
      ++credited;
      EXPECT_EQ(stored(saves[i], MVGameEventLocalDatas::kPreferenceKey).value(c.stageKey, 0),
                c.stage)
          << "save " << i;
      EXPECT_NE(player["cards"], cardsBefore) << "save " << i;
    }
    EXPECT_GT(credited, 0) << "the level is won";
  }
  session.Quit();
  session.platform.preferences = Preferences();
}

}  // namespace
}  // namespace mv::BasicMatch3
