#include "rewards/chest_reward_ex.h"

#include "engine/ui/builders.h"
#include "foundation/player/player_data_manager.h"
#include "rewards/classic_chest/chest_reward_anim.h"
#include "rewards/classic_chest/classic_chest_fixture.h"
#include "rewards/model/chest_rewards.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

class ChapterChestOpenerTest : public GameTest {
 protected:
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

TEST_F(ChapterChestOpenerTest, TheChestStartsItsHeroesOverAndWaitsAtTheStoryPagesPoints) {
  for (const CardType hero :
       {CardType::CatSphynx, CardType::CatExoticShorthair, CardType::CatSiamese}) {
    Player().SetCardLevel(hero, 1);
    Player().SetCardCount(hero, 3);
  }
  ChestRewardEx& opener = Opener();
  const std::array<Vec2, 3> points{Vec2{1, 4}, Vec2{2, 3}, Vec2{0.5f, -1}};
  opener.InitChapterChest(points, 2);

  for (const CardType hero : {CardType::CatSphynx, CardType::CatExoticShorthair}) {
    EXPECT_EQ(Player().GetCardLevel(hero), 0);
    EXPECT_EQ(Player().GetCardCount(hero), 0);
  }
  EXPECT_EQ(Player().GetCardLevel(CardType::CatSiamese), 1) << "not a hero of chapter 2";

  ChestRewardAnim& screen = *opener.refChestRewardAnim;
  EXPECT_TRUE(screen.GetNode().IsActiveSelf());
  EXPECT_TRUE(screen.isChapterChest);
  EXPECT_EQ(screen.chestType, ChestType::Chapter);
  EXPECT_EQ(screen.stage, &stage);
  EXPECT_EQ(screen.refChest1Ref2->Position(), points[1]);
  EXPECT_EQ(screen.refChest2Ref1->Position(), points[2]);
  EXPECT_EQ(screen.chestAnimChapter->Parent()->Position(), points[0]) << "chained where it waits";
}

TEST(ChapterChests, FixedHeroesByChapter) {
  const auto heroes = [](int chapter) {
    std::vector<std::pair<CardType, int>> list;
    for (const ChapterHeroStickers& hero : ChapterFixedHeroes(chapter))
      list.emplace_back(hero.card, hero.stickers);
    return list;
  };
  using List = std::vector<std::pair<CardType, int>>;
  EXPECT_EQ(heroes(2), (List{{CardType::CatSphynx, 10}, {CardType::CatExoticShorthair, 5}}));
  EXPECT_EQ(heroes(5), (List{{CardType::CatNorwegianForest, 10}}));
  EXPECT_EQ(heroes(7), (List{{CardType::CatAsianLeopardCat, 5}}));
  EXPECT_EQ(heroes(8), (List{{CardType::CatSiamese, 5}}));
  EXPECT_EQ(heroes(9), (List{{CardType::CatGrumpyCat, 5}}));
  EXPECT_EQ(heroes(10), (List{{CardType::CatVanCat, 5}}));
  EXPECT_TRUE(heroes(3).empty());
  EXPECT_TRUE(heroes(1).empty());
}

}  // namespace
}  // namespace mv
