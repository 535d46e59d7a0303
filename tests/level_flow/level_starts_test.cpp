/*
 * Plays the intro that opens a level and checks its timing, sound, callbacks and heights above a
 * bottom inset. A case selects a cat, adds a fresh LevelStarts to the running level's canvas and
 * calls Initialize, so the cat must be chosen before that call. The selected cat and the screen's
 * inset are shared state: they carry over from one intro to the next until set again.
 */
#include "level_flow/level_starts.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/screen.h"
#include "engine/ui/builders.h"
#include "foundation/player/player_data_manager.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

using LevelStartsTest = LevelTest;

TEST_F(LevelStartsTest, TheHeroEntersInItsStyleAndThenHandsOverOnce) {
  const struct {
    CatType cat;
    const char* clip;
    bool glows;
  } cases[] = {
      {CatType::Sphynx, "frame_levelStarts", false},
      {CatType::VanCat, "lets do it", true},
      {CatType::None, "frame_levelStarts", false},
  };
  Play(BoardPicture({"..R..", "RRbRR"}));
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.cat));
    PlayerDataManager::Instance().SetSelectedCatEditor(c.cat, 1);
    // A Ref reads as false once its node is destroyed, which lets the last check see that the
    // intro removed itself.
    const Ref<Node> node = AddStretch(*Level().canvas, "Intro").GetNode();
    auto& intro = node->Add<LevelStarts>();
    int loaded = 0;
    int ended = 0;
    intro.OnCatLoaded.Set(*node, [&] { ++loaded; });
    intro.OnLevelStartsAnimationEnded.Set(*node, [&] { ++ended; });
    // The record of sounds is shared by the cases: without the clear, the previous pass's "Level
    // Start" would fail the check for silence below.
    sounds.clear();

    intro.Initialize();
    // The waits below count from the load, so its own delay cannot blur them.
    WaitUntil([&] { return loaded == 1; }, 0.1f);
    const Skeleton& hero = *node->Find("Figure")->Get<Skeleton>();
    // The hero is still transparent 0.65 s after the load and fully shown at 1.1 s, so the entry
    // and its sound fall between the two.
    session.Wait(0.65f);
    EXPECT_EQ(hero.color->a, 0);
    EXPECT_THAT(sounds, testing::IsEmpty());

    session.Wait(0.45f);
    EXPECT_EQ(hero.color->a, 1);
    EXPECT_EQ(hero.CurrentClip(), c.clip);
    EXPECT_EQ(node->Find("BackGlow")->IsActiveSelf(), c.glows);
    EXPECT_THAT(sounds, testing::ElementsAre("Level Start"));

    // Brackets the hand-over: for a clip of 2 s it comes between 3.25 and 3.4 s after the load.
    session.Wait(hero.ClipLength(c.clip) + 0.15f);
    EXPECT_EQ(ended, 0);
    session.Wait(0.15f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(node->IsActiveSelf());
    session.Wait(1.1f);
    EXPECT_FALSE(node);
  }
}

TEST_F(LevelStartsTest, TheEntryRisesAboveABottomInsetButForTheVanCatAndAFramesBanner) {
  // The glows rise for every hero, the Van cat's too.
  const struct {
    CatType cat;
    float heroRise;
    float glowRise;
    float bannerRise;
  } cases[] = {
      {CatType::Sphynx, 60, 60, 0},
      {CatType::Siamese, 60, 60, 60},
      {CatType::VanCat, 0, 60, 60},
  };
  Play(BoardPicture({"..R..", "RRbRR"}));
  // In pixels: the hero's, the outer glow's and the banner's.
  const auto heightsWith = [&](float inset) {
    // Set before the intro is built. The heights are then read with no time passed, so they are
    // starting places, before any motion.
    TheScreen().bottomInset = inset;
    const Ref<Node> node = AddStretch(*Level().canvas, "Intro").GetNode();
    node->Add<LevelStarts>().Initialize();
    const auto height = [&](const char* name) {
      return node->Find(name)->Position().y * kPixelsPerUnit;
    };
    const std::array heights{height("EnteringHero"), height("BackGlow"), height("LevelStartText")};
    node->Destroy();
    return heights;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.cat));
    PlayerDataManager::Instance().SetSelectedCatEditor(c.cat, 1);
    const auto plain = heightsWith(0);
    const auto lifted = heightsWith(60);
    EXPECT_NEAR(lifted[0] - plain[0], c.heroRise, 0.01f);
    EXPECT_NEAR(lifted[1] - plain[1], c.glowRise, 0.01f);
    EXPECT_NEAR(lifted[2] - plain[2], c.bannerRise, 0.01f);
  }
}

TEST_F(LevelStartsTest, TheGlowsJoinTheHeroAsTheySpread) {
  Play(BoardPicture({"..R..", "RRbRR"}));
  TheScreen().bottomInset = 60;
  for (const CatType cat : {CatType::Siamese, CatType::VanCat}) {
    SCOPED_TRACE(static_cast<int>(cat));
    PlayerDataManager::Instance().SetSelectedCatEditor(cat, 1);
    const Ref<Node> node = AddStretch(*Level().canvas, "Intro").GetNode();
    node->Add<LevelStarts>().Initialize();
    const Node& hero = *node->Find("EnteringHero");
    for (const char* glow : {"BackGlow", "BackGlow2"}) {
      const float below = hero.Position().y - node->Find(glow)->Position().y;
      // The Van cat stays down while its glows rise by the inset of 60, so hero minus glow is -60.
      // The other hero rises with them, which leaves 0.
      EXPECT_NEAR(below * kPixelsPerUnit, cat == CatType::VanCat ? -60 : 0, 0.01f) << glow;
    }
    session.Wait(0.75f);
    for (const char* glow : {"BackGlow", "BackGlow2"}) {
      EXPECT_LT(glm::distance(node->Find(glow)->Position(), hero.Position()), 1e-4f) << glow;
    }
    node->Destroy();
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
