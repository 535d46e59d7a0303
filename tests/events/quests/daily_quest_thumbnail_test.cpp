/*
 * Checks how a quest's hero, type and element turn into the main and the child picture of its
 * thumbnail. PicturesOf gives the two names without a scene, and the first two tests hold them
 * against a table and against the baked pictures. The others create a thumbnail on the fixture's
 * canvas, where Init stores the quest and draws it, and look at the names drawn or the rectangles
 * on screen.
 */
#include "events/quests/daily_quest_thumbnail.h"

#include <gmock/gmock.h>

#include "engine/render/picture.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using enum QuestType;
using E = QuestElements;

TEST(QuestPictures, AQuestShowsItsHeroOrWhatItCountsAndTheHerosDeed) {
  struct Case {
    const char* name;
    CatType cat;
    QuestType type;
    E element;
    std::string_view main, child;
  };
  // A hero takes the main picture and moves what is counted to the child; without a hero the
  // counted thing is the main one and the child stays empty. An empty name means no picture:
  // GrayMouse under a hero gives no child, and MakeCombos without a hero gives neither.
  const Case cases[] = {
      {"win with a hero", CatType::Siamese, WinLevels, E::None, "quests/cat_siamese",
       "quests/play"},
      {"collect a colour", CatType::ScottishFold, CollectDrops, E::Turquoise,
       "quests/cat_scottish_fold", "drops/turquoise"},
      {"blast doubles with a hero", CatType::GrumpyCat, BlastPowerups, E::DoubleFireworks,
       "quests/cat_grumpy", "power_ups/double_horizontal"},
      {"blast disco balls in a clan", CatType::AsianLeopardCat, BlastPowerups, E::DiscoBall,
       "quests/cat_asian_leopard", "power_ups/disco_ball"},
      {"the van cat is itself", CatType::VanCat, WinLevels, E::None, "quests/cat_van",
       "quests/play"},
      {"a hero with nothing to badge", CatType::Sphynx, DefeatRats, E::GrayMouse,
       "quests/cat_sphynx", ""},
      {"a colour that is none", CatType::Sphynx, CollectDrops, E::Bird, "quests/cat_sphynx", ""},
      {"a rat by its kind", CatType::None, DefeatRats, E::WaterMouse, "quests/rat_water", ""},
      {"a solo win", CatType::None, WinLevels, E::None, "quests/play", ""},
      {"moles", CatType::None, WhacAMole, E::Mole, "mole/mole", ""},
      {"a type that no level counts", CatType::None, MakeCombos, E::DiscoDisco, "", ""},
  };
  for (const Case& c : cases) {
    const QuestPictures pictures = PicturesOf(c.cat, c.type, c.element);
    EXPECT_EQ(pictures.main, c.main) << c.name;
    EXPECT_EQ(pictures.child, c.child) << c.name;
  }
}

class DailyQuestThumbnailTest : public UiTest {};

TEST_F(DailyQuestThumbnailTest, EveryPictureThatAQuestCanAskForIsBaked) {
  // The sweep also takes combinations that the table above leaves out. Its bounds are written out,
  // so a kind numbered beyond 9, WhacAMole or StoneMouse is visited only once its bound is raised.
  for (int cat = 0; cat <= 9; ++cat) {
    for (int type = 0; type <= static_cast<int>(WhacAMole); ++type) {
      for (int element = 0; element <= static_cast<int>(E::StoneMouse); ++element) {
        const QuestPictures pictures = PicturesOf(
            static_cast<CatType>(cat), static_cast<QuestType>(type), static_cast<E>(element));
        for (std::string_view picture : {pictures.main, pictures.child}) {
          if (!picture.empty()) {
            EXPECT_TRUE(HasPicture(picture)) << picture;
          }
        }
      }
    }
  }
}

// A thumbnail that the quest page fills again keeps nothing of the quest it showed before.
TEST_F(DailyQuestThumbnailTest, AThumbnailDrawnAgainShowsOnlyTheNewQuest) {
  DailyQuestThumbnail& thumbnail = DailyQuestThumbnail::Create(canvas.GetNode(), {});
  thumbnail.Init(CatType::EuropeanShortHair, CollectDrops, E::Red);
  EXPECT_EQ(thumbnail.ChildPicture(), "drops/red");

  thumbnail.Init(CatType::Siamese, BlastPowerups, E::TripleFireworks);
  EXPECT_EQ(thumbnail.MainPicture(), "quests/cat_siamese");
  EXPECT_EQ(thumbnail.ChildPicture(), "power_ups/triple");

  // With no hero and nothing to badge, this quest must clear the child left by the triple
  // fireworks.
  thumbnail.Init(CatType::None, SaveOwls, E::None);
  EXPECT_EQ(thumbnail.MainPicture(), "owl_egg/egg");
  EXPECT_EQ(thumbnail.ChildPicture(), "");

  // A quest without any picture must take even the owl egg off the main one.
  thumbnail.Init(CatType::None, MergePowerups, E::SingleDouble);
  EXPECT_EQ(thumbnail.MainPicture(), "");
}

TEST_F(DailyQuestThumbnailTest, APressAnywhereDrawsItAgainFromWhatItStored) {
  DailyQuestThumbnail& thumbnail =
      DailyQuestThumbnail::Create(canvas.GetNode(), {.position = {300, 0}});
  thumbnail.Init(CatType::None, Coconuts, E::None);
  // Writing the field draws nothing by itself: the coconut still stands after a tick, and the
  // press picks up the new type.
  thumbnail.questType = ClearLeaves;
  Tick();
  EXPECT_EQ(thumbnail.MainPicture(), "coconut_tree/coconut");

  Press({40, 40});
  EXPECT_EQ(thumbnail.MainPicture(), "leaves/heap");
  Release();
}

TEST_F(DailyQuestThumbnailTest, ALargePictureIsFittedInsideTheFrame) {
  DailyQuestThumbnail& thumbnail = DailyQuestThumbnail::Create(canvas.GetNode(), {});
  thumbnail.Init(CatType::None, OpenSealedPacks, E::None);
  Tick();
  const Rect frame = ScreenRect(thumbnail.GetNode());
  const Rect main = ScreenRect(*thumbnail.GetNode().Find("Main"));
  // Strictly smaller on both axes, so a picture that just fills the frame fails too.
  EXPECT_LT(main.Size().x, frame.Size().x);
  EXPECT_LT(main.Size().y, frame.Size().y);
}

}  // namespace
}  // namespace mv
