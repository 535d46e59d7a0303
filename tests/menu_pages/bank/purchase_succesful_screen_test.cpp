// The bank popup's reward screen: which product a store id shows, when its prompt comes, and its
// tap, which the event bus carries once.

#include "menu_pages/bank/purchase_succesful_screen.h"

#include "engine/audio/sound_manager.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/notification_center.h"
#include "server/api/product_table.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

// Turns a product's short name into the full id that the store uses. The name must be in the
// product table, since the lookup's result is dereferenced unchecked.
std::string Id(std::string_view suffix) { return api::StoreIdOf(*api::ProductNamed(suffix)); }

// Fixture that opens the reward screen directly on a canvas, with no popup, store or server behind
// it. Times in these tests count from Init, which Open calls at once.
class RewardScreen : public GameTest {
 protected:
  PurchaseSuccesfulScreen& Open(std::string_view suffix) {
    PurchaseSuccesfulScreen& screen = PurchaseSuccesfulScreen::Create(canvas);
    screen.Init(Id(suffix), false);
    return screen;
  }

  Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
};

// The id is a real product's, but it fits none of the patterns that ProductIndex knows. The screen
// then falls back to index 0, and picture place, name and bundle data must all follow that same
// index.
TEST_F(RewardScreen, AStoreIdOfNoPatternShowsBundlePackOne) {
  LocalizationManager::Instance().SetLanguage("en");
  PurchaseSuccesfulScreen& screen = Open("blackfriday");
  Tick();
  EXPECT_EQ(screen.productIndex, 0);
  EXPECT_EQ(screen.imgLoot->GetNode().LocalPosition(), Vec2(0, 260));
  EXPECT_EQ(screen.textBundleName->GetText(), Localized("Shop_Pack1"));
  ASSERT_TRUE(screen.thisBundle.has_value());
  EXPECT_EQ(screen.thisBundle->bundleID, ShippedShopBundles().shopBundles[0].bundleID);
}

TEST_F(RewardScreen, StoreIdsFindTheirProducts) {
  // The number at the end of a name is an offset within its family: bundle packs start at 0, gem
  // packs at 6, and the kitties at 105. So gempack6 gives 6 + 5 = 11 and kitty3 gives 105 + 2 =
  // 107. The single cat day offer has the fixed index 104.
  const struct {
    const char* product;
    int index;
  } cases[] = {
      {"bundlepack1", 0},  {"bundlepack6", 5},
      {"gempack1", 6},     {"gempack6", 11},
      {"kitty1", 105},     {"kitty2", 106},
      {"kitty3", 107},     {"adventurerpack2", 102},
      {"halloween1", 108}, {"internationalcatdayoffer", 104},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PurchaseSuccesfulScreen::ProductIndex(Id(c.product)), c.index) << c.product;
  }
}

TEST_F(RewardScreen, ANonLatinLanguageShowsEveryNameInEnglish) {
  // The language is set before any screen opens, so each name is chosen under it. One product of
  // each family is tried, because the families take their names from different places in the index
  // range.
  LocalizationManager::Instance().SetLanguage("ru");
  const struct {
    const char* product;
    std::string_view english;
  } cases[] = {
      {"bundlepack2", "Starter Pack"},
      {"gempack4", "Pack of Gems"},
      {"kitty3", "Kitty Bank"},
      {"adventurerpack1", "Adventurer's Packs"},
      {"internationalcatdayoffer", "Cat Day Pack"},
      {"halloween1", "Halloween Pack"},
  };
  for (const auto& c : cases) {
    PurchaseSuccesfulScreen& screen = Open(c.product);
    EXPECT_EQ(screen.textBundleName->GetText(), c.english) << c.product;
    // Each screen is destroyed before the next opens, so that they do not pile up on the shared
    // canvas.
    screen.GetNode().Destroy();
  }
}

// The longest name, the cat day's greeting before its pack, fits on two lines in every language.
TEST_F(RewardScreen, TheCatDayNameFitsInEveryLanguage) {
  for (const char* language : {"en", "tr", "de", "fr", "pt", "es", "it", "ru", "jp", "kr", "ch"}) {
    LocalizationManager::Instance().ChangeLanguage(language);
    PurchaseSuccesfulScreen& screen = Open("internationalcatdayoffer");
    Tick();
    const Text& name = *screen.textBundleName;
    EXPECT_TRUE(name.Layout().fits) << language << ": " << name.PlainText();
    screen.GetNode().Destroy();
  }
}

TEST_F(RewardScreen, TheKittyPromptComesLaterThanTheOthers) {
  const struct {
    const char* product;
    float promptAt;
  } cases[] = {
      {"kitty1", 6.4f},   {"bundlepack1", 2.8f},     {"bundlepack5", 2.8f},
      {"gempack3", 2.8f}, {"adventurerpack3", 2.8f},
  };
  // The prompt is pinned to a window of 0.2 seconds around its time: the kitty's is still hidden
  // at 6.3 and shown at 6.5, the others' hidden at 2.7 and shown at 2.9.
  for (const auto& c : cases) {
    PurchaseSuccesfulScreen& screen = Open(c.product);
    RunFor(c.promptAt - 0.1f);
    EXPECT_FALSE(screen.tapButton->IsActiveSelf()) << c.product;
    RunFor(0.2f);
    EXPECT_TRUE(screen.tapButton->IsActiveSelf()) << c.product;
    screen.GetNode().Destroy();
  }
}

// The kitty bank breaks under the same fireworks as every other product.
TEST_F(RewardScreen, TheFireworksGoOffHalfASecondAfterTheBadgesForEveryProduct) {
  for (const char* product : {"kitty1", "bundlepack1", "gempack3"}) {
    PurchaseSuccesfulScreen& screen = Open(product);
    // The fireworks' common parent is what gets switched on, somewhere between 1.2 and 1.4 seconds
    // after Init. The first location is checked as well, since an active parent with inactive
    // children would show nothing.
    const Node& fireworks = *screen.fireworkLocs.front()->Parent();
    RunFor(1.2f);
    EXPECT_FALSE(fireworks.IsActiveSelf()) << product;
    RunFor(0.2f);
    EXPECT_TRUE(fireworks.IsActiveSelf()) << product;
    EXPECT_TRUE(screen.fireworkLocs.front()->IsActiveSelf()) << product;
    screen.GetNode().Destroy();
  }
}

// The kitty has no block of its own for the amount: its gems appear in the gem pack's block,
// filled with the offer's 1450 and not a gem pack's number.
TEST_F(RewardScreen, TheKittyShowsTheGemsOfItsOffer) {
  PurchaseSuccesfulScreen& screen = Open("kitty2");
  RunFor(4);
  EXPECT_EQ(screen.gemTexts[2]->GetText(), "x1450");
  EXPECT_TRUE(
      screen.blocks[static_cast<int>(PurchaseSuccesfulScreen::Block::GemPack)]->IsActiveSelf());
}

TEST_F(RewardScreen, ASecondTapPostsNothing) {
  Node& listener = Scene().AddChild("Listener");
  int heard = 0;
  NotificationCenter::Instance().AddObserver(listener, NotificationType::PurchaseSuccessTapped,
                                             [&heard](const Notification& n) {
                                               EXPECT_FALSE(n.Data<bool>());
                                               ++heard;
                                             });
  PurchaseSuccesfulScreen& screen = Open("bundlepack3");
  // Three seconds are past the prompt at 2.8, so the first tap is a valid one. The second follows
  // in the same frame, before anything could have closed the screen, and only the screen's own
  // guard can stop it.
  RunFor(3);
  screen.ButtonTapped();
  screen.ButtonTapped();
  RunFor(0.5f);
  EXPECT_EQ(heard, 1);
}

TEST_F(RewardScreen, TheMusicDucksAndComesBackToTheVolumeOfTheScreenBelow) {
  // Two starting volumes are used because a screen that returned to a fixed level would pass with
  // one of them and fail with the other.
  for (const float below : {0.75f, 0.2f}) {  // a level's, the menu's
    // The fade of zero length and the tick after it settle the music at this volume before the
    // screen opens, as this is the value it must come back to.
    Sounds().FadePlaylistsTo(below, 0);
    Tick();
    PurchaseSuccesfulScreen& screen = Open("gempack2");
    RunFor(0.5f);
    EXPECT_NEAR(Sounds().PlaylistVolume(), 0.05f, 1e-4f) << below;
    // Together with the half second before, this makes 3.0 seconds, past the prompt at 2.8, so the
    // tap is accepted and the music may rise again.
    RunFor(2.5f);
    screen.ButtonTapped();
    RunFor(0.5f);
    EXPECT_NEAR(Sounds().PlaylistVolume(), below, 1e-4f) << below;
    screen.GetNode().Destroy();
  }
}

}  // namespace
}  // namespace mv
