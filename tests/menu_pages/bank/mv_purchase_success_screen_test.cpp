/*
 * Runs the reward screen on its own, in front of a bare bank whose close action only counts. A
 * test creates a screen, starts it with Init for a product, lets time pass and reads back what the
 * player would see and hear: name, badges, picture, glow, fireworks and music. The skip button
 * turning active marks the end of the timeline; from then on a tap makes the screen hand back
 * through the bank, which raises the counter. Whatever a test changes on the screen or listens to
 * is set between creation and Init, because Init starts the clock.
 */
#include "menu_pages/bank/mv_purchase_success_screen.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_manager.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "events/kitty_bank/kitty_bank_whole_image.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "menu_pages/bank/mv_bank.h"
#include "menu_pages/bank/mv_purchase_success_screen_bundles.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using P = MVPurchaseProducts;
using Kind = MVPurchaseSuccessScreen::ImgLootTypes;

class PurchaseSuccessScreenTest : public UiTest {
 protected:
  PurchaseSuccessScreenTest() {
    bank.OnBankClosed.Set(bank, [this] { ++handedBack; });
  }

  // For tests that need nothing set up before Init; the others call Create and then Init
  // themselves.
  MVPurchaseSuccessScreen& Open(P product) {
    MVPurchaseSuccessScreen& screen = Create();
    screen.Init(product, bank);
    return screen;
  }
  MVPurchaseSuccessScreen& Create() {
    MVPurchaseSuccessScreen& screen = MVPurchaseSuccessScreen::Create(canvas.GetNode());
    Tick();
    return screen;
  }

  /// Seconds from now until the prompt and its tap come up.
  static float SecondsUntilPrompt(const MVPurchaseSuccessScreen& screen) {
    const float start = Time().Seconds();
    while (!screen.skipButton->GetNode().IsActiveSelf()) {
      // Gives up after 20 s, so a prompt that never comes ends as -1 and fails the comparison
      // instead of hanging the run.
      if (Time().Seconds() - start > 20) return -1;
      Tick();
    }
    return Time().Seconds() - start;
  }

  // Lists the badges of the active blocks in child order as node name and count, such as "Gems
  // x150", so the expected lists depend on the order of the nodes. Only the block is asked whether
  // it is active, not the single badge.
  static std::vector<std::string> VisibleBadgeTexts(const MVPurchaseSuccessScreen& screen) {
    std::vector<std::string> texts;
    const Node& contents = *screen.GetNode().Find("Contents");
    for (int i = 0; i < contents.ChildCount(); ++i) {
      const Node& block = contents.Child(i);
      if (!block.IsActiveSelf()) continue;
      for (int j = 0; j < block.ChildCount(); ++j) {
        const Node& badge = block.Child(j);
        texts.push_back(badge.name + " " + badge.Find("Count")->Require<Text>().PlainText());
      }
    }
    return texts;
  }

  MVBank& bank = scene.AddChild("Bank").Add<MVBank>();
  int handedBack = 0;
};

TEST_F(PurchaseSuccessScreenTest, ThePromptWaitsForEveryBadgeAndForTheKittyBankToBreak) {
  struct Case {
    const char* name;
    P product;
    /// A badge of the block taken away first, to have a block of that many.
    bool oneBadgeLess;
    float promptAfter;
  };
  // The time is 0.8 + 0.9 s plus 0.6 s for each badge: 3 badges give 3.5 s, 7 give 5.9 s and 8
  // give 6.5 s. A kitty offer has one badge and 2.5 s more for the bank to break, 4.8 s in all.
  const Case cases[] = {
      {"3 badges: gems, hammer, disco", P::AdventurerPack2, false, 0.8f + 0.9f + 3 * 0.6f},
      {"7 badges", P::BundlePack4, true, 0.8f + 0.9f + 7 * 0.6f},
      {"8 badges: gems and seven boosters", P::BundlePack6, false, 0.8f + 0.9f + 8 * 0.6f},
      {"a kitty offer's one badge", P::KittyOffer2, false, 0.8f + 0.9f + 0.6f + 2.5f},
  };
  for (const Case& c : cases) {
    MVPurchaseSuccessScreen& screen = Create();
    if (c.oneBadgeLess) {
      // The tick lets the removal take effect before Init, so that the badge is not counted in the
      // timing.
      screen.bundlePack7Booster->GetNode().Child(0).Destroy();
      Tick();
    }
    screen.Init(c.product, bank);
    // The tolerance is one and a half frames at 60 a second, since the prompt can only be noticed
    // on a tick.
    EXPECT_NEAR(SecondsUntilPrompt(screen), c.promptAfter, 1.5f / 60) << c.name;
    screen.GetNode().Destroy();
    Tick();
  }
}

TEST_F(PurchaseSuccessScreenTest, GlowSoundAndFireworksComeOnTheirTimeline) {
  struct Heard {
    std::string name;
    float at, volume;
  };
  std::vector<Heard> heard;
  MVPurchaseSuccessScreen& screen = Create();
  const float start = Time().Seconds();
  // Listens before Init so that no sound is missed. No time runs between taking start and Init, so
  // the times count from Init.
  Sounds().played.Add(screen, [&](std::string_view name, float volume) {
    heard.push_back({std::string(name), Time().Seconds() - start, volume});
  });
  auto fireworks = [&] {
    int count = 0;
    for (int i = 0; i < screen.GetNode().ChildCount(); ++i)
      count += screen.GetNode().Child(i).name == "Firework";
    return count;
  };
  screen.Init(P::BundlePack2, bank);

  RunFor(0.65f);
  EXPECT_FALSE(screen.bundleGlow->IsActiveSelf());
  RunFor(0.1f);
  EXPECT_TRUE(screen.bundleGlow->IsActiveSelf());
  // The waits are written as differences, so the first number is the time since Init: 2.5 s here,
  // just after the last firework starts at 2.4 s and before the first one goes.
  RunFor(2.5f - 0.75f);
  EXPECT_EQ(fireworks(), 5) << "the last one starts at 1.2 + 4 x 0.3 s, the first goes at 3.2 s";
  // Each goes 2 s, and 0.4 s a turn more, after it started: the last at 2.4 + 3.6 s.
  RunFor(5.9f - 2.5f);
  // The five go at 3.2, 3.9, 4.6, 5.3 and 6.0 s, so at 5.9 s only the last is left and at 6.1 s
  // none.
  EXPECT_EQ(fireworks(), 1);
  RunFor(0.2f);
  EXPECT_EQ(fireworks(), 0);

  const float tick = 1.5f / 60;
  // Stops the test here if the count is wrong, because the lines below index all six: one chest
  // sound and five fireworks.
  ASSERT_EQ(heard.size(), 6u);
  EXPECT_EQ(heard[0].name, "ChestCompleted");
  EXPECT_NEAR(heard[0].at, 0.8f, tick);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(heard[i].name, "chestFirework");
    EXPECT_NEAR(heard[i].at, 1.2f + 0.3f * static_cast<float>(i - 1), tick) << i;
    EXPECT_FLOAT_EQ(heard[i].volume, 0.07f);
  }
}

TEST_F(PurchaseSuccessScreenTest, EachProductShowsItsBlockNameAndCounts) {
  struct Case {
    P product;
    std::string name;
    std::vector<std::string> badges;
  };
  const Case cases[] = {
      {P::BundlePack1,
       Localized("Shop_Pack1"),
       {"Gems x150", "HammerLevel1 x1", "Paw x1", "Disco x1"}},
      {P::BundlePack5,
       Localized("Shop_Pack5"),
       {"Gems x5300", "HammerLevel1 x6", "HammerLevel2 x6", "HammerLevel3 x6", "Paw x6", "Disco x6",
        "Triple x6", "Double x6"}},
      {P::GemPack3, Localized("Shop_Gem_Pack"), {"Gems x1200"}},
      {P::AdventurerPack1, Localized("shopAdventurerPack"), {"Gems x350", "HammerLevel1 x1"}},
      {P::AdventurerPack3,
       Localized("shopAdventurerPack"),
       {"Gems x1350", "HammerLevel1 x4", "Disco x4", "Triple x4"}},
      {P::HalloweenPack1,
       Localized("halloweenPack"),
       {"Gems x500", "Disco x5", "Triple x5", "Double x5"}},
      {P::KittyOffer3, Localized("kittyBank"), {"Gems x2000"}},
      {P::CatDayOffer,
       Localized("catDayPack"),
       {"Gems x1350", "HammerLevel1 x4", "HammerLevel2 x4", "HammerLevel3 x4", "Paw x4"}},
      {P::BlackFriday,
       Localized("blackFridayPack"),
       {"Gems x5000", "Disco x50", "Triple x50", "Double x50"}},
  };
  for (const Case& c : cases) {
    MVPurchaseSuccessScreen& screen = Open(c.product);
    // One second is enough even for eight badges, whose timeline runs 6.5 s: the name and the
    // product's block are up early, and the helper does not look at whether a badge has appeared
    // yet.
    RunFor(1);
    EXPECT_EQ(screen.textBundleName->PlainText(), c.name) << static_cast<int>(c.product);
    EXPECT_EQ(VisibleBadgeTexts(screen), c.badges) << static_cast<int>(c.product);
    screen.GetNode().Destroy();
    Tick();
  }
}

TEST_F(PurchaseSuccessScreenTest, TheBankHearsTheTapOnceAndTheBackKeyWaitsForIt) {
  int sceneBacks = 0;
  // The scene's action is what a back press reaches when nothing in front holds the key, so this
  // counts the presses that get past the screen.
  PopupHost::Of(scene).SetSceneBackAction(bank, [&] { ++sceneBacks; });
  MVPurchaseSuccessScreen& screen = Open(P::GemPack1);
  for (int press = 0; press < 2; ++press) {
    // The presses fall at 0.6 s and 1.2 s, before even the fixed 1.7 s of the timeline are over.
    // They must neither close the screen nor reach the scene.
    RunFor(0.6f);
    PressKey("Escape");
  }
  EXPECT_EQ(sceneBacks, 0);

  SecondsUntilPrompt(screen);
  Tap(*screen.skipButton);
  // A second tap in the same frame, made by a direct call; the bank must still hear only one.
  screen.ButtonTapped();
  Tick();
  EXPECT_EQ(handedBack, 1);
  EXPECT_FALSE(screen.GetNode().IsActiveSelf());

  RunFor(0.6f);
  PressKey("Escape");
  // With the screen gone, the key belongs to the scene again.
  EXPECT_EQ(sceneBacks, 1);
}

TEST_F(PurchaseSuccessScreenTest, NoTapCountsBeforeThePrompt) {
  MVPurchaseSuccessScreen& screen = Open(P::BundlePack2);
  RunFor(1.5f);
  // Taps by position, as a player would, because the button is still inactive at 1.5 s.
  Tap(ScreenRect(screen.GetNode()).Center());
  EXPECT_EQ(handedBack, 0);
  EXPECT_TRUE(screen.GetNode().IsActiveSelf());
}

TEST_F(PurchaseSuccessScreenTest, TheMusicDucksAndComesBackToWhereItStood) {
  // Starts from 0.75 and not from full volume, so a screen that simply restored full volume would
  // fail.
  Sounds().FadePlaylistsTo(0.75f, 0);
  Tick();
  MVPurchaseSuccessScreen& screen = Open(P::GemPack2);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(Sounds().PlaylistTargetVolume(), 0.05f);
  // The target alone would only show that a fade was asked for; the current volume shows that it
  // has finished within 0.5 s.
  EXPECT_NEAR(Sounds().PlaylistVolume(), 0.05f, 1e-4f);
  SecondsUntilPrompt(screen);
  Tap(*screen.skipButton);
  RunFor(0.5f);
  EXPECT_NEAR(Sounds().PlaylistVolume(), 0.75f, 1e-4f);
}

TEST_F(PurchaseSuccessScreenTest, ProductsPickTheirPictureKind) {
  struct Case {
    int product;
    Kind kind;
  };
  // Packs 1, 2 and 6 give the kind of the same number and the samples from 7 to 21 give GemPack.
  // The values on either side, 0 and 22, fall back to Pack1.
  const Case cases[] = {{1, Kind::Pack1},    {2, Kind::Pack2},    {6, Kind::Pack6},
                        {7, Kind::GemPack},  {13, Kind::GemPack}, {17, Kind::GemPack},
                        {21, Kind::GemPack}, {0, Kind::Pack1},    {22, Kind::Pack1}};
  for (const Case& c : cases) {
    EXPECT_EQ(MVPurchaseSuccessScreen::GetLootImgTypeFromProduct(static_cast<P>(c.product)), c.kind)
        << c.product;
  }
}

TEST_F(PurchaseSuccessScreenTest, APictureKindLaysOutThePictureAndItsGlow) {
  struct Case {
    int kind;
    std::string picture;
    Vec2 size;
    float glowScale;
    Vec2 glowPlace;
  };
  // In this order, so that each kind without a size of its own, and each value that is no kind,
  // shows that it keeps what the one before left.
  const Case cases[] = {
      {1, "shop/pack1", {950, 800}, 1.6f, {0, 240}},
      {2, "shop/pack2", {1000, 841}, 1.7f, {0, 265}},
      {3, "shop/pack3", {902, 758}, 2, {0, 295}},
      {5, "shop/pack5", {902, 758}, 2.7f, {0, 333}},
      {7, "shop/gem_pack", {715.6f, 715.8f}, 2, {0, 345}},
      {6, "shop/pack6", {715.6f, 715.8f}, 3.2f, {0, 366}},
      {4, "shop/pack4", {902, 758}, 2.6f, {0, 315}},
      {0, "shop/pack4", {902, 758}, 2.6f, {0, 315}},
      {8, "shop/pack4", {902, 758}, 2.6f, {0, 315}},
  };
  // One screen serves all rows, so each row starts from what the last one left: 5 keeps the size
  // set by 3, and 6 the size set by 7. Moving a row changes the sizes to expect.
  MVPurchaseSuccessScreen& screen = Create();
  for (const Case& c : cases) {
    screen.SetImgLootTransform(static_cast<Kind>(c.kind));
    EXPECT_EQ(screen.imgBundle->picture->name, c.picture) << c.kind;
    EXPECT_THAT(screen.imgBundle->GetNode().Require<RectTransform>().Size(), IsAbout(c.size))
        << c.kind;
    EXPECT_FLOAT_EQ(screen.bundleGlow->LocalScale().x, c.glowScale) << c.kind;
    EXPECT_THAT(screen.bundleGlow->LocalPosition(), IsAbout(c.glowPlace)) << c.kind;
  }
}

TEST_F(PurchaseSuccessScreenTest, AKittyOfferShowsTheKittyBankInPlaceOfItsPicture) {
  // With no kittyBankImage set, Init must still work, and the picture stays hidden all the same.
  MVPurchaseSuccessScreen& without = Open(P::KittyOffer1);
  EXPECT_FALSE(without.imgBundle->GetNode().IsActiveSelf());
  without.GetNode().Destroy();

  // Place and scale are far from the expected ones, so the checks below pass only if Init moves
  // the node under the picture's parent and resets both.
  Node& kittyNode = AddRect(canvas, "KittyBank", {.position = {300, -500}}).GetNode();
  kittyNode.SetLocalScale(0.4f);
  auto& kitty = kittyNode.Add<KittyBankWholeImage>();
  MVPurchaseSuccessScreen& screen = Create();
  screen.kittyBankImage = kitty;
  screen.Init(P::KittyOffer1, bank);
  EXPECT_FALSE(screen.imgBundle->GetNode().IsActiveSelf());
  EXPECT_EQ(kittyNode.Parent(), screen.imgBundle->GetNode().Parent());
  EXPECT_EQ(kittyNode.SiblingIndex(), 2);
  EXPECT_THAT(kittyNode.LocalPosition(), IsAbout(Vec2{0, 421}));
  EXPECT_FLOAT_EQ(kittyNode.LocalScale().x, 1);
}

}  // namespace
}  // namespace mv
