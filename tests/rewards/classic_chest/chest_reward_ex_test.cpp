/*
 * Runs ChestRewardEx on a test canvas through a chapter's chest, the daily gift's chest and the
 * level check in Init. The tests let the opener draw into the fixture's drawer, then read the
 * rows, the player's cards or the screen it built. Player data is a singleton, so heroes and
 * levels are set before the opener is called. With Init the screen appears only after a short
 * wait, so time must be run before looking at it.
 */
#include "rewards/chest_reward_ex.h"

#include "backend/transaction_log/data_balance_manager.h"
#include "engine/ui/builders.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"
#include "rewards/classic_chest/chest_reward_anim.h"
#include "rewards/classic_chest/classic_chest_fixture.h"
#include "rewards/model/chest_rewards.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "support/game_fixture.h"
#include "support/recording_chrome.h"

namespace mv {
namespace {

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

class ChapterChestOpenerTest : public GameTest {
 protected:
  // Adds a new canvas and opener on each call, so a test that needs the opener twice keeps the
  // reference. The drawer and stage are wired in before any Init call can use them.
  ChestRewardEx& Opener() {
    Node& canvas = AddCanvas(Scene(), "ChestCanvas").GetNode();
    ChestRewardEx& opener = AddStretch(canvas, "Opener").GetNode().Add<ChestRewardEx>();
    opener.crRef = *drawer;
    opener.stage = &stage;
    return opener;
  }
  std::unique_ptr<ChestRewardM3Scene> drawer = std::make_unique<ChestRewardM3Scene>();
  RecordingStage stage;
};

TEST_F(ChapterChestOpenerTest, TheChestGivesItsHeroesFromNothingLogsItAndWaitsAtThePagesPoints) {
  for (const CardType hero : {CardType::CatSphynx, CardType::CatExoticShorthair}) {
    // Level 1 with 3 stickers is what the reset must wipe; without it the rows would start their
    // count at 3, not 0.
    Player().SetCardLevel(hero, 1);
    Player().SetCardCount(hero, 3);
  }
  ChestRewardEx& opener = Opener();
  const std::array<Vec2, 3> points{Vec2{1, 4}, Vec2{2, 3}, Vec2{0.5f, -1}};
  opener.InitChapterChest(points, 2);

  ASSERT_GE(drawer->noDupes.size(), 2u);
  const ChestCardsData& sphynx = *drawer->noDupes[0];
  const ChestCardsData& exotic = *drawer->noDupes[1];
  EXPECT_EQ(sphynx.card, CardType::CatSphynx);
  EXPECT_EQ(exotic.card, CardType::CatExoticShorthair);
  EXPECT_EQ(sphynx.firstCardCountForAnim, 0) << "counted from the reset";
  EXPECT_EQ(sphynx.firstCardLevelForAnim, 0);
  // A lower bound, since the chapter's roll may add stickers to the fixed ten. A cap under 10
  // stops the count at the cap.
  EXPECT_GE(sphynx.collectedForAnim, std::min(10, sphynx.level1Cap));
  EXPECT_THAT(Prefs().GetString(DataBalanceManager::kLogTypeHistory),
              testing::HasSubstr(R"("cmdName":"open_chest")"));

  ChestRewardAnim& screen = *opener.refChestRewardAnim;
  EXPECT_TRUE(screen.GetNode().IsActiveSelf());
  EXPECT_TRUE(screen.isChapterChest);
  EXPECT_EQ(screen.chestType, ChestType::Chapter);
  EXPECT_EQ(screen.stage, &stage);
  EXPECT_EQ(screen.crRefM3.Get(), drawer.get());
  EXPECT_EQ(screen.refChest1Ref2->Position(), points[1]);
  EXPECT_EQ(screen.refChest2Ref1->Position(), points[2]);
  EXPECT_EQ(screen.chestAnimChapter->Parent()->Position(), points[0]) << "chained where it waits";
}

TEST_F(ChapterChestOpenerTest, AChapterWithoutHeroesOnlyRolls) {
  // Chapter 3 resets no hero, so an unlocked one must keep its level through the call.
  Player().SetCardLevel(CardType::CatSiamese, 1);
  Opener().InitChapterChest({Vec2{0, 0}, Vec2{0, 0}, Vec2{0, 0}}, 3);
  EXPECT_EQ(Player().GetCardLevel(CardType::CatSiamese), 1);
  EXPECT_EQ(drawer->_rewardChestType, ChestRewardM3Scene::RewardChestType::ChapterChest);
}

TEST_F(ChapterChestOpenerTest, TheDailyGiftsChestIsDrawnLoggedAndShownOnTheNewScreen) {
  ChestRewardEx& opener = Opener();
  int finished = 0;
  opener.dailyGiftChestFinished.Set(opener, [&] { ++finished; });
  opener.InitDGChest(ChestType::Chest2);

  EXPECT_FALSE(drawer->noDupes.empty());
  for (const CardRow& row : drawer->noDupes) EXPECT_NE(row->cardRewardType, CardRewardType::Hero);
  EXPECT_THAT(Prefs().GetString(DataBalanceManager::kLogTypeHistory),
              testing::HasSubstr(R"("cmdName":"open_chest")"));
  NewChestAnimController& screen = *opener.refNewChestRewardAnim;
  EXPECT_EQ(screen.rewardType, ChestRewardType::DailyGift);
  EXPECT_EQ(screen.chestType, ChestType::Chest2);
  EXPECT_EQ(screen.chestRewardsDataOther.Get(), drawer.get());
  screen.CloseByRewardType();
  EXPECT_EQ(finished, 1) << "its close hands back to the daily gift";
}

TEST_F(ChapterChestOpenerTest, TheLevelReachedOpensItsChapterChestOnceWithOnlyItsHeroes) {
  ChestRewardEx& opener = Opener();
  const RecordingChrome& chrome = RecordingChrome::On(opener.GetNode());
  Player().SetPlayerLevel(20, false);
  opener.Init();
  // Longer than the 0.3 seconds that suffice at level 21 below, so a missing screen cannot be a
  // mere delay.
  RunFor(0.5f);
  EXPECT_FALSE(opener.refChestRewardAnim) << "not at its level";

  Player().SetPlayerLevel(21, false);
  opener.Init();
  EXPECT_FALSE(opener.refChestRewardAnim) << "it waits a moment";
  RunFor(0.3f);
  ASSERT_TRUE(opener.refChestRewardAnim);
  EXPECT_EQ(opener.refChestRewardAnim->chestType, ChestType::Chest3);
  EXPECT_EQ(chrome.hides, 1);
  EXPECT_EQ(chrome.darkened, 1);
  std::vector<std::pair<CardType, int>> given;
  for (const CardRow& row : drawer->noDupes) given.emplace_back(row->card, row->collectedForAnim);
  using Given = std::vector<std::pair<CardType, int>>;
  // Exact counts show that this path adds no roll: ten and five stickers, nothing else.
  EXPECT_EQ(given, (Given{{CardType::CatSphynx, 10}, {CardType::CatExoticShorthair, 5}}));

  // Comparing the node shows that the third Init built no second screen, though the level still
  // matches.
  Node* first = opener.objChestReward.Get();
  opener.Init();
  RunFor(0.3f);
  EXPECT_EQ(opener.objChestReward.Get(), first) << "once in the opener's life";
}

}  // namespace
}  // namespace mv
