// The story page: which chapter is current, the chapter cards' looks, the chapter chest that the
// menu opens once at a chapter's first level, and the drags that leave the list for the pages.

#include <gmock/gmock.h>

#include <numbers>
#include <ranges>

#include "board/records/level_data.h"
#include "board/records/level_loader.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/scene_names.h"
#include "foundation/stored_record.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/story/main_menu_story_page.h"
#include "menu_pages/story/main_menu_story_page_one_story.h"
#include "menu_pages/story/nested_child_scroll_rect_story_page.h"
#include "platform/platform.h"
#include "rewards/chest_reward_ex.h"
#include "rewards/classic_chest/chest_reward_anim.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/game_fixture.h"
#include "support/no_timed_events.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using Kind = InputEvent::Kind;

// Checks the story page from its plain rules up to the whole menu. The functions that pick the
// current chapter and judge drags are tried on tables of cases with no scene loaded. The other
// tests use the StoryPage fixture: Enter loads the main menu at a chosen level and returns the
// page, and Leave goes to an empty level scene between visits. Preferences, player data, input and
// the time scale are shared state, so the loops that change them put them right before their next
// case.
TEST(StoryChapters, TheCurrentChapterIsTheLastThatTheLevelHasReached) {
  const std::vector<MainMenuStoryPageOneStorySO> chapters{{.chapterNumber = 1, .minLevel = 1},
                                                          {.chapterNumber = 2, .minLevel = 21},
                                                          {.chapterNumber = 3, .minLevel = 81}};
  const struct {
    int level;
    // The expected chapter number, or 0 when the level lies below the first minLevel, as level 0
    // does. A chapter begins exactly on its minLevel: 20 still gives 1 and 21 gives 2. Levels far
    // past the last minLevel stay in the last chapter.
    int chapter;
  } cases[] = {{0, 0}, {1, 1}, {20, 1}, {21, 2}, {80, 2}, {81, 3}, {960, 3}, {2000, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(CurrentChapter(chapters, c.level), c.chapter) << "level " << c.level;
  }
}

TEST(StoryPageDrags, OnlyARightwardDragWithinThirtyDegreesOfLevelGoesToThePages) {
  const struct {
    float degrees;  // from level, upwards positive
    bool toPages;
  } cases[] = {{0, true},    {20, true},   {-20, true},  {29, true},   {-29, true},
               {31, false},  {-31, false}, {40, false},  {-40, false}, {90, false},
               {180, false}, {160, false}, {-160, false}};
  for (const auto& c : cases) {
    const float radians = c.degrees * std::numbers::pi_v<float> / 180;
    // A movement of length 100 at the given angle. At 160 degrees it is only 20 degrees off level,
    // but its x is about -94, so it is leftward and stays with the list.
    const Vec2 movement = 100.f * Vec2{std::cos(radians), std::sin(radians)};
    EXPECT_EQ(IsParentDrag(movement, {}), c.toPages) << c.degrees << " degrees";
  }
}

TEST(StoryPageDrags, ADragHandedToThePagesEndsOnTheNeighbourItWasMovingTowards) {
  const struct {
    int page;
    float lastDx;
    // The page to settle on. A movement to the right lowers the index, so page 4 with dx 5 ends on
    // 3, and a dx of 0 stays where it is. Empty means that no page is named, as for page 0 moving
    // right, which has no neighbour on that side.
    std::optional<int> ends;
  } cases[] = {
      {4, 5, 3},  {4, 0, 4}, {4, -5, 4}, {1, 5, 0},  {1, 0, 1},   {1, -5, 2},
      {0, 5, {}}, {0, 0, 0}, {0, -5, 1}, {2, 5, {}}, {3, -5, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PageAfterParentDrag(c.page, c.lastDx), c.ends)
        << "page " << c.page << ", dx " << c.lastDx;
  }
}

// Runs the real main menu with an empty level scene to leave it for. The accessors look their
// nodes up in the loaded menu at each call, so they need the menu to be loaded and stay right when
// it is loaded again.
class StoryPage : public GameTest {
 protected:
  StoryPage() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  }

  // The level, the gifts and the timed events are settled before the scene is loaded, so that the
  // menu starts with them in place. The 0.6 seconds let it begin its opening sequence. The page
  // returned belongs to this load, so take a new one after the next Enter.
  static MainMenuStoryPage& Enter(int level) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.SetPlayerLevel(level, false);
    // The boosters unlocked so far brought their gifts on earlier visits.
    for (auto section : {player.GetInGameBoosterItems(), player.GetPreGameBoosterItems()}) {
      for (BoosterItemData* item : section) item->canGiveFree = false;
    }
    NoTimedEvents();
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(0.6f);
    return Page();
  }
  static void Leave() {
    TheWorld().LoadScene(scenes::kLevel);
    Tick(2);
  }
  // A missing page throws, which the test framework reports as a failure with this message, where
  // a null dereference would end the whole run.
  static MainMenuStoryPage& Page() {
    Node* node = TheWorld().FindScene(scenes::kMainMenu)->Find(MainMenuStoryPage::kNodeName);
    if (!node) throw std::runtime_error("there is no story page");
    return node->Require<MainMenuStoryPage>();
  }
  static PageHost& Pages() {
    return TheWorld().FindScene(scenes::kMainMenu)->Find("MenuSlider")->Require<PageHost>();
  }
  // Its canInitHeroSelectionPanel flag tells the tests whether the menu's queue is held up: it is
  // false while a chapter chest is due and true once the queue may go on.
  static MainMenuAnimationController& Queue() {
    return TheWorld()
        .FindScene(scenes::kMainMenu)
        ->Find("MainMenuAnimationController")
        ->Require<MainMenuAnimationController>();
  }
  // Chapters count from 1 and the list from 0, so Card(3) is stories[2].
  static MainMenuStoryPageOneStory& Card(int chapter) { return *Page().stories.at(chapter - 1); }
  // True only when each image is grey at the full amount of 1. This is not the opposite of
  // NoneGrey: a card halfway through turning to colour satisfies neither, so tests of a settled
  // look must pick the right one.
  static bool AllGrey(const MainMenuStoryPageOneStory& card) {
    return std::ranges::all_of(card.imgsParent->GetAllInChildren<Image>(), [](const Image* image) {
      return image->material->kind == Material::Kind::Grey && image->material->amount == 1;
    });
  }
  static bool NoneGrey(const MainMenuStoryPageOneStory& card) {
    return std::ranges::none_of(card.imgsParent->GetAllInChildren<Image>(), [](const Image* image) {
      return image->material->kind == Material::Kind::Grey;
    });
  }

  /// Then, before letting go, a last small movement `back`.
  void Drag(Vec2 from, Vec2 by, Vec2 back = {}) {
    TheEngine().input.Push({Kind::PointerDown, from, {}});
    Tick();
    // Ten moves, one to a frame, so that the drag has a direction and a speed on its way: a drag
    // of 300 goes 30 a frame.
    for (int i = 1; i <= 10; ++i) {
      TheEngine().input.Push({Kind::PointerMove, from + by * (static_cast<float>(i) / 10), {}});
      Tick();
    }
    // A separate frame for the turn back makes it the last movement before the release, which is
    // what decides where a drag handed to the pages ends.
    if (back != Vec2{}) {
      TheEngine().input.Push({Kind::PointerMove, from + by + back, {}});
      Tick();
    }
    // Let go where the last move ended, so that the release adds no movement of its own.
    TheEngine().input.Push({Kind::PointerUp, from + by + back, {}});
    Tick();
  }
};

// Play is refused while the front hero is locked, and a group's heroes come with its chapter.
TEST_F(StoryPage, NoShippedLevelAsksForAHeroGroupBeforeItsChapter) {
  const Content& content = TestContent();
  const auto& chapters = Table<StoryChapterTable>("StoryChapters").chapters;
  ASSERT_GE(chapters.size(), 5u);
  // The list counts from 0, so these are the first levels of chapters 2 and 5. The size check
  // above keeps index 4 within the list.
  const int elders = chapters[1].minLevel, outlanders = chapters[4].minLevel;
  for (int level = 1; level < outlanders; ++level) {
    const std::optional<std::string> json =
        content.TryRead("levels/level" + std::to_string(level) + ".json");
    ASSERT_TRUE(json) << "level " << level;
    const BasicMatch3::LevelData data = BasicMatch3::ParseLevel(*json);
    // A level names a group in two places, and either could ask for a hero too early, so the
    // higher one counts.
    const int group = std::max(data.catGroup, data.catMainMenuData.catGroup);
    // Before chapter 2 only the first group may be asked for, and from there up to chapter 5 the
    // second as well. Levels from chapter 5 on are not looked at.
    EXPECT_LE(group, level < elders ? 1 : 2) << "level " << level;
  }
}

TEST_F(StoryPage, EveryShippedChapterHasItsTextsAndPicturesAndTheLastReachesTheLastLevel) {
  MainMenuStoryPage& page = Enter(30);
  ASSERT_GE(page.storySOs.size(), 10u);
  EXPECT_EQ(page.storySOs.front().minLevel, 1);
  EXPECT_EQ(page.storySOs.back().maxLevel, 960);
  for (std::size_t i = 0; i < page.storySOs.size(); ++i) {
    const MainMenuStoryPageOneStorySO& chapter = page.storySOs[i];
    EXPECT_EQ(chapter.chapterNumber, static_cast<int>(i) + 1);
    if (i > 0) {
      // Chapters join without gap or overlap. Chapter 3 covers levels 41-60, so chapter 2 has to
      // end at 40.
      EXPECT_EQ(chapter.minLevel, page.storySOs[i - 1].maxLevel + 1) << chapter.title;
    }
    for (const std::string& key : {chapter.title, chapter.storyText}) {
      EXPECT_TRUE(LocalizationManager::Instance().HasString(key)) << key;
    }
    for (const std::string& picture : {chapter.thumbnail, chapter.backgroundStringKey}) {
      EXPECT_NE(FindPicture(picture), nullptr) << picture;
    }
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// A story is read at one size, and a card's title shrinks to fit its line, though not so far
// that it reads smaller than its neighbours' by much.
TEST_F(StoryPage, EveryStoryFitsItsPanelAndEveryTitleItsCardInEveryLanguage) {
  constexpr float kSmallestTitleScale = 0.7f;
  MainMenuStoryPage& page = Enter(30);
  Text& story = *page.storyText;
  const Vec2 box = RectOf(story).Size();
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    for (const MainMenuStoryPageOneStorySO& chapter : page.storySOs) {
      // The page's one story text is bound to each chapter in turn without opening a reading. Its
      // height is measured wrapped at the panel's width, with no allowance for shrinking.
      BindText(story, chapter.storyText);
      EXPECT_LE(story.PreferredHeight(box.x), box.y) << language.code << " " << chapter.storyText;
      Text& title = *Card(chapter.chapterNumber).textTitle;
      BindText(title, chapter.title);
      EXPECT_LE(title.PreferredSize().x * kSmallestTitleScale, RectOf(title).Size().x)
          << language.code << " " << title.PlainText();
    }
  }
}

TEST_F(StoryPage, ReachedChaptersCanBeReadAndTheOnesAheadAreGreyAndChained) {
  MainMenuStoryPage& page = Enter(30);
  // This is a chapter number, not a position in the list: level 30 lies in chapter 2, whose record
  // is storySOs[1]. Using it as an index would pick the next chapter.
  EXPECT_EQ(page.currentStoryIndex, 2);
  EXPECT_EQ(page.backGroundImage->picture, FindPicture(page.storySOs[1].backgroundStringKey));
  for (int chapter : {1, 2}) {
    const MainMenuStoryPageOneStory& card = Card(chapter);
    EXPECT_FALSE(card.IsGrey()) << chapter;
    EXPECT_TRUE(NoneGrey(card)) << chapter;
    EXPECT_TRUE(card.readObj->IsActiveSelf()) << chapter;
    EXPECT_FALSE(card.imgChainedChest->GetNode().IsActiveSelf()) << chapter;
    EXPECT_EQ(card.textTitle->PlainText(), Localized(card.Chapter().title)) << chapter;
  }
  // Chapter 3 begins at level 41, so at level 30 it is the first one ahead.
  const MainMenuStoryPageOneStory& ahead = Card(3);
  EXPECT_TRUE(ahead.IsGrey());
  EXPECT_TRUE(AllGrey(ahead));
  EXPECT_FALSE(ahead.readObj->IsActiveSelf());
  EXPECT_FALSE(ahead.buttonX->interactable);
  EXPECT_TRUE(ahead.imgChainedChest->GetNode().IsActiveSelf());
  // A chapter ahead shows its number in place of its title, so the name isn't given away before it
  // is reached.
  EXPECT_EQ(ahead.textTitle->PlainText(), "Chapter 3");
  EXPECT_EQ(ahead.textBottomLevels->PlainText(), "Levels 41-60");
  EXPECT_EQ(Card(10).textBottomLevels->PlainText(), "Levels 651-960");
}

TEST_F(StoryPage, ReadingAChapterCoversTheMenuWithItsPictureUntilItIsClosed) {
  MainMenuStoryPage& page = Enter(30);
  // An ordinary reading is nothing to warn of.
  std::vector<std::string> warnings;
  const LogListener warned([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Warning) warnings.emplace_back(line);
  });
  // The menu still shows the play page here, so this request has to be dropped. The same call
  // after Show opens the reading.
  page.ShowStoryClicked(1);
  RunFor(0.1f);
  EXPECT_FALSE(page.IsReading()) << "the story page is not the one in sight";
  Pages().Show(MainMenuStoryPage::kStoryPage);
  page.ShowStoryClicked(1);
  RunFor(1);
  EXPECT_TRUE(page.IsReading());
  // Checked after a full second, when the mask has finished growing.
  EXPECT_EQ(page.mask->Require<RectTransform>().SizeDelta(), Vec2(4000, 4000));
  EXPECT_EQ(page.currentImageObj->picture, FindPicture(page.storySOs[0].backgroundStringKey));
  EXPECT_EQ(page.storyText->PlainText(), Localized(page.storySOs[0].storyText));
  EXPECT_TRUE(page.closeButton->GetNode().IsActiveInHierarchy());
  EXPECT_FALSE(Pages().GetNode().Require<ScrollView>().IsRunning()) << "the pages swipe under it";
  EXPECT_TRUE(TheWorld()
                  .FindScene(scenes::kMainMenu)
                  ->Find("HideHud")
                  ->Require<MainMenuHideHud>()
                  .IsHidden());
  EXPECT_THAT(warnings, testing::IsEmpty());

  page.CloseStoryClicked();
  // A tenth of a second is well before the closing ends, so this proves that the bars do not wait
  // for the picture. The later 0.9 seconds bring the closing to one second in all.
  RunFor(0.1f);
  EXPECT_FALSE(TheWorld()
                   .FindScene(scenes::kMainMenu)
                   ->Find("HideHud")
                   ->Require<MainMenuHideHud>()
                   .IsHidden())
      << "the bars come back as the picture closes";
  RunFor(0.9f);
  EXPECT_FALSE(page.IsReading());
  EXPECT_FALSE(page.mask->IsActiveSelf());
  // The reference has to be empty again, not just hidden, as the next reading sets its own
  // picture.
  EXPECT_FALSE(page.currentImageObj);
  EXPECT_TRUE(Pages().GetNode().Require<ScrollView>().IsRunning());
  EXPECT_FALSE(TheWorld()
                   .FindScene(scenes::kMainMenu)
                   ->Find("HideHud")
                   ->Require<MainMenuHideHud>()
                   .IsHidden());
}

// The reading is a page of the book on every screen shape: the story in a framed window over the
// chapter's place, its title on a ribbon across the frame's top, the chapter's card picture
// standing on the ribbon, all within the screen; the finish fades in with the words.
TEST_F(StoryPage, TheReadingIsAFramedPageWithItsTitleOnARibbonUnderTheChaptersPicture) {
  // The parts hang under different parents, so they are compared in world space, where a larger y
  // is higher up.
  const auto world = [](NodeArg node) { return RectOf(node.node).WorldRect(); };
  // Touching edges count as inside.
  const auto holds = [](const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
  };
  // Window shapes of 9:16, 3:4 and 3:7, from broad to very tall. Each is set before Enter, so that
  // the menu is laid out for it.
  for (const Vec2& window : {Vec2{1080, 1920}, Vec2{1440, 1920}, Vec2{1080, 2520}}) {
    TheScreen().FitToWindow(window);
    MainMenuStoryPage& page = Enter(30);
    Pages().Show(MainMenuStoryPage::kStoryPage);
    RunFor(1);
    page.ShowStoryClicked(2);
    // Caught on purpose partway through the fade, where alpha is neither 0 nor 1. The next half
    // second takes it to the end, 1.05 seconds after the tap.
    RunFor(0.55f);
    const float midway = page.storyFinish->alpha;
    EXPECT_GT(midway, 0.05f) << window.y << ": on its way in, with the words";
    EXPECT_LT(midway, 0.95f) << window.y;
    RunFor(0.5f);
    ASSERT_TRUE(page.IsReading());
    EXPECT_FLOAT_EQ(page.storyFinish->alpha, 1) << window.y;
    EXPECT_NEAR(page.storyTextImage->color->a, 0.6666667f, 1e-4f) << window.y;
    EXPECT_EQ(page.storyIllustration->picture, FindPicture(page.storySOs[1].thumbnail));
    EXPECT_EQ(page.storyTitle->PlainText(), Localized(page.storySOs[1].title));

    const Rect screen = world(page.GetNode());
    const Rect panel = world(*page.storyTextImage);
    const Rect frame = world(*page.storyTextImage->GetNode().Find("Frame"));
    // The title's parent is the ribbon itself. The text's own rectangle would say nothing about
    // where the ribbon lies, and the same goes for the picture and its holder below.
    const Rect ribbon = world(*page.storyTitle->GetNode().Parent());
    const Rect picture = world(*page.storyIllustration->GetNode().Parent());
    const Rect words = world(*page.storyText);
    EXPECT_TRUE(holds(frame, panel)) << window.y << ": the frame goes round the panel";
    EXPECT_TRUE(holds(screen, frame)) << window.y;
    EXPECT_TRUE(holds(screen, picture)) << window.y;
    // Together with the next check this makes the ribbon straddle the panel's top edge: its lower
    // edge is beneath it and its upper edge above.
    EXPECT_LT(ribbon.min.y, panel.max.y) << window.y << ": across the frame's top";
    EXPECT_GT(ribbon.max.y, panel.max.y) << window.y;
    EXPECT_GT(picture.min.y, ribbon.min.y) << window.y << ": the picture stands on the ribbon";
    EXPECT_LE(words.max.y, ribbon.min.y) << window.y << ": the words under the ribbon";
    EXPECT_TRUE(holds(panel, words)) << window.y;
    page.CloseStoryClicked();
    RunFor(1);
  }
}

// A tab tapped as the reading opens leaves the story page: the reading closes with it and the
// bars come back, so that the page the tab opens can be used; a card tapped as the page glides
// away opens nothing.
TEST_F(StoryPage, LeavingThePageWhileAChapterOpensClosesTheReading) {
  MainMenuStoryPage& page = Enter(30);
  Pages().Select(MainMenuStoryPage::kStoryPage);
  RunFor(1);
  page.ShowStoryClicked(1);
  // Long enough for the reading to have started, too short for it to be fully open.
  RunFor(0.1f);
  Pages().Select(MainMenuStoryPage::kPlayPage);
  RunFor(0.1f);
  // The second tap comes 0.1 seconds into the glide, while the story page is still partly in
  // sight.
  page.ShowStoryClicked(2);
  // Longer than a reading takes to open, so a reading that had slipped through would be open by
  // now and fail the checks.
  RunFor(1.5f);
  EXPECT_FALSE(page.IsReading());
  EXPECT_FALSE(page.mask->IsActiveSelf());
  EXPECT_FALSE(page.storyTextImage->GetNode().IsActiveSelf()) << "the text outlived its reading";
  EXPECT_FALSE(page.closeButton->GetNode().IsActiveSelf());
  EXPECT_FALSE(TheWorld()
                   .FindScene(scenes::kMainMenu)
                   ->Find("HideHud")
                   ->Require<MainMenuHideHud>()
                   .IsHidden());
  EXPECT_TRUE(Pages().GetNode().Require<ScrollView>().IsRunning());
}

// The close button closes on the real clock, the back key on the game's, which a slowed game
// slows; either way once, and the back key no longer asks to quit the game meanwhile.
TEST_F(StoryPage, TheBackKeyClosesTheReadingOnTheGamesClockAndTheButtonOnTheRealOne) {
  // Press and release fall in separate frames, so that two calls make two distinct presses.
  const auto pressBack = [] {
    TheEngine().input.Push({.kind = InputEvent::Kind::KeyDown, .key = std::string(kBackKey)});
    Tick();
    TheEngine().input.Push({.kind = InputEvent::Kind::KeyUp, .key = std::string(kBackKey)});
    Tick();
  };
  // A popup that isn't in the scene counts as not asked for.
  const auto quitAsked = [] {
    const Node* quit = TheWorld().FindScene(scenes::kMainMenu)->Find("QuitPopup");
    return quit && quit->IsActiveInHierarchy();
  };
  for (const bool byBackKey : {false, true}) {
    MainMenuStoryPage& page = Enter(30);
    Pages().Show(MainMenuStoryPage::kStoryPage);
    page.ShowStoryClicked(1);
    RunFor(1);
    ASSERT_TRUE(page.IsReading());
    // At a quarter of the speed, one second of RunFor gives the game's clock only 0.25 seconds,
    // which sets the two ways of closing apart.
    TheEngine().time.scale = 0.25f;
    if (byBackKey) {
      pressBack();
      pressBack();  // a second press while it closes closes nothing twice
    } else {
      page.CloseStoryClicked();
    }
    RunFor(1);
    // After one real second the button's closing is done and the back key's is not, so the
    // expected value is byBackKey itself.
    EXPECT_EQ(page.IsReading(), byBackKey) << (byBackKey ? "back key" : "button");
    // This makes 3.5 real seconds in all, or about 0.875 on the game's clock, enough for the
    // slowed closing to end.
    RunFor(2.5f);
    EXPECT_FALSE(page.IsReading()) << (byBackKey ? "back key" : "button");
    EXPECT_FALSE(page.currentImageObj);
    EXPECT_FALSE(quitAsked()) << "the back key closed the story and asked nothing more";
    // The normal speed has to return before the quit popup is asked for, and before the next round
    // loads its menu.
    TheEngine().time.scale = 1;
    pressBack();
    RunFor(1);
    EXPECT_TRUE(quitAsked()) << "with the story closed the back key asks to quit";
    Leave();
  }
}

TEST_F(StoryPage, TheChapterChestComesOnceAnInstallAtAChaptersFirstLevelFromLevelFour) {
  const struct {
    const char* name;
    int level;
    // Left empty, the case uses the shipped chapters.
    std::vector<MainMenuStoryPageOneStorySO> chapters;
    bool alreadyGiven;
    bool chest;
  } cases[] = {
      {"first level of chapter 2", 21, {}, false, true},
      {"chapter 2 again", 21, {}, true, false},
      {"inside chapter 2", 22, {}, false, false},
      {"a chapter at level 3",
       3,
       {{.chapterNumber = 1, .minLevel = 1}, {.chapterNumber = 2, .minLevel = 3}},
       false,
       false},
  };
  for (const auto& c : cases) {
    // Each case starts as a new install would. The chest's key is removed or set before Enter,
    // because the queue asks about the chest while the menu starts.
    PlayerDataManager::Instance().ResetPrefs();
    Prefs().DeleteKey(ChapterChestKey(2));
    if (c.alreadyGiven) Prefs().SetInt(ChapterChestKey(2), 2);
    MainMenuStoryPage& page = Enter(c.level);
    if (!c.chapters.empty()) {
      // The queue asked already, of the shipped chapters; ask again of these.
      page.storySOs = c.chapters;
      // True here means that a chest is due. Level 3 is the first level of this made-up chapter 2,
      // yet none is due below level 4.
      EXPECT_EQ(page.IsChapterCompleted(), c.chest) << c.name;
    }
    EXPECT_EQ(Queue().canInitHeroSelectionPanel, !c.chest)
        << c.name << ": the queue waits for the chest";
    RunFor(1.5f);
    EXPECT_EQ(Pages().Selected(),
              c.chest ? MainMenuStoryPage::kStoryPage : MainMenuStoryPage::kPlayPage)
        << c.name;
    if (c.level == 21) {
      // The key is there in both level 21 cases: written as the chest was given in the first, set
      // beforehand in the second. That record is what stops a second chest.
      EXPECT_TRUE(Prefs().HasKey(ChapterChestKey(2))) << c.name;
    }
    Leave();
  }
}

TEST_F(StoryPage, LeavingTheStoryBringsTheListBackToTheCurrentChapter) {
  MainMenuStoryPage& page = Enter(520);
  // Both rectangles are read anew at each call, since the list and the pages move between checks.
  // The whole height of the card has to lie in the window.
  const auto currentInView = [&page] {
    const Rect window = ScreenRect(page.scrollRect->GetNode());
    const Rect card = ScreenRect(Card(page.currentStoryIndex).GetNode());
    return card.min.y >= window.min.y && card.max.y <= window.max.y;
  };
  ASSERT_EQ(page.currentStoryIndex, 9);
  EXPECT_TRUE(currentInView());
  Pages().Show(MainMenuStoryPage::kStoryPage);
  // Scrolls to an end of the list from which chapter 9's card is out of sight, so that its return
  // can be seen.
  page.scrollRect->SetVerticalPosition(1);
  Tick();
  EXPECT_FALSE(currentInView());
  Pages().Select(3);
  RunFor(1);
  EXPECT_TRUE(currentInView());

  // Straight back to the story, before the list has moved: it moves all the same.
  Pages().Select(MainMenuStoryPage::kStoryPage);
  RunFor(1);
  page.scrollRect->SetVerticalPosition(1);
  Tick();
  Pages().Select(3);
  // Only a tenth of a second on the other page, so the list has not moved yet when the story is
  // chosen again. The checks below show it still out of place after one frame and back after a
  // second: returning does not cancel the move.
  RunFor(0.1f);
  Pages().Select(MainMenuStoryPage::kStoryPage);
  Tick();
  EXPECT_FALSE(currentInView());
  RunFor(1);
  EXPECT_TRUE(currentInView());
}

// The chest is made while the menu still shows the play page; the pages slide to the story before
// it is tapped.
TEST_F(StoryPage, TheChapterChestComesDownIntoViewAndStaysThereOpen) {
  MainMenuStoryPage& page = Enter(21);
  RunFor(1.5f);
  ASSERT_EQ(Pages().Selected(), MainMenuStoryPage::kStoryPage);
  ChestRewardAnim& screen = *page.crRef->refChestRewardAnim;
  // Taken after the pages have slid, because the page's world rectangle moves with them.
  const Rect view = RectOf(page.GetNode()).WorldRect();
  const auto inView = [&view](const Node& node) {
    const Rect box = RectOf(node).WorldRect();
    // A box cut by the view's edge comes back smaller than it was, so equality means that it lies
    // wholly inside.
    return box.Intersection(view) == box;
  };
  Node& chest = *screen.chestAnimChapter;
  EXPECT_TRUE(inView(chest)) << "it waits on the chapter's card";
  screen.ButtonTappedM3();
  RunFor(2.7f);
  EXPECT_TRUE(inView(chest)) << "it has come down";
  RunFor(2);
  EXPECT_TRUE(chest.IsActiveInHierarchy());
  EXPECT_TRUE(inView(chest)) << "it stays, open, as its cards come out";
}

// The bars are away, without the menu's dark fade, while the chapter chest plays.
TEST_F(StoryPage, TheBackKeyAsksNothingWhileTheChapterChestPlays) {
  MainMenuStoryPage& page = Enter(21);
  // Nobody taps the chest, so after five seconds its screen is still up, as the next line makes
  // sure.
  RunFor(5);
  ASSERT_TRUE(page.crRef->refChestRewardAnim);
  TheEngine().input.Push({.kind = InputEvent::Kind::KeyDown, .key = std::string(kBackKey)});
  Tick();
  TheEngine().input.Push({.kind = InputEvent::Kind::KeyUp, .key = std::string(kBackKey)});
  RunFor(1);
  const Node* quit = TheWorld().FindScene(scenes::kMainMenu)->Find("QuitPopup");
  EXPECT_FALSE(quit && quit->IsActiveInHierarchy());
}

// The last chapter's card lies at the list's end, and the list goes on past it to bring the card
// under its chest.
TEST_F(StoryPage, TheChapterChestWaitsOnItsChaptersChainedChestEvenAtTheListsEnd) {
  // The first levels of chapter 2 and of the last chapter, so that a chest is due at both.
  for (const int level : {21, 651}) {
    MainMenuStoryPage& page = Enter(level);
    RunFor(1.5f);
    const MainMenuStoryPageOneStory& card = Card(CurrentChapter(page.storySOs, level));
    const Rect chained = RectOf(*card.chestContainer).WorldRect();
    // Recorded while the menu still showed the play page, so only its height compares.
    EXPECT_NEAR(chained.Center().y, page.movePath[0].y, chained.Size().y / 4) << "level " << level;
    Leave();
  }
}

// The chest screen drives the page through its stage; here the test plays the screen's part.
TEST_F(StoryPage, TheChaptersCardTurnsToColourAsItsChestIsOpenedAndTheQueueGoesOnAfter) {
  MainMenuStoryPage& page = Enter(21);
  MainMenuStoryPageOneStory& card = Card(2);
  EXPECT_TRUE(card.IsGrey());
  EXPECT_TRUE(AllGrey(card));
  EXPECT_FALSE(card.readObj->IsActiveSelf());
  RunFor(0.2f);
  // Within 0.2 seconds the other cards have gone and the screen is half darkened, leaving the
  // chapter's own card alone in view.
  EXPECT_FLOAT_EQ(Card(1).group->alpha, 0);
  EXPECT_FLOAT_EQ(card.group->alpha, 1);
  EXPECT_FLOAT_EQ(page.storyFade->color->a, 0.5f);
  // The chest comes down from the card.
  EXPECT_GT(page.movePath[0].y, page.movePath[1].y);
  EXPECT_GT(page.movePath[1].y, page.movePath[2].y);

  std::vector<std::string> played;
  // Listening starts before the chest drops, since the chain breaks during the steps that follow.
  // The names are checked at the end.
  Sounds().played.Add(page, [&played](std::string_view name, float) { played.emplace_back(name); });
  // The calls go through the interface that the chest screen uses, in its order: dropped, fade,
  // reveal, closed.
  ChapterChestStage& stage = page;
  stage.ChestDropped();
  // The card changes between 1.5 and 1.7 seconds after the drop. IsGrey turns false and the title
  // appears first, while the pictures need longer to lose their grey, so NoneGrey is asked only
  // after another 1.2 seconds.
  RunFor(1.5f);
  EXPECT_TRUE(card.IsGrey());
  RunFor(0.2f);
  EXPECT_FALSE(card.IsGrey());
  EXPECT_EQ(card.textTitle->PlainText(), Localized(card.Chapter().title));
  RunFor(1.2f);
  EXPECT_TRUE(NoneGrey(card));

  stage.FadeAllStories();
  RunFor(1);
  // This time the chapter's own card goes too, unlike at the start, where it stayed.
  EXPECT_FLOAT_EQ(card.group->alpha, 0);
  stage.RevealAllStories();
  RunFor(1.1f);
  for (const Ref<MainMenuStoryPageOneStory>& each : page.stories)
    EXPECT_FLOAT_EQ(each->group->alpha, 1);
  EXPECT_TRUE(card.readObj->IsActiveSelf());
  EXPECT_FALSE(page.storyFade->GetNode().IsActiveSelf());

  // Revealing the cards does not release the queue. Only the closing of the chest does, and it
  // also takes the menu back to the play page.
  EXPECT_FALSE(Queue().canInitHeroSelectionPanel);
  stage.ChapterChestClosed();
  RunFor(0.2f);
  EXPECT_EQ(Pages().Selected(), MainMenuStoryPage::kPlayPage);
  EXPECT_TRUE(Queue().canInitHeroSelectionPanel);
  EXPECT_THAT(played, testing::Contains("ChainBreak"));
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(StoryPage, ARightwardDragNearlyLevelLeavesForTheHeroesAndASteeperOneScrollsTheList) {
  Prefs().SetInt(ChapterChestKey(2), 2);
  MainMenuStoryPage& page = Enter(30);
  Pages().Show(MainMenuStoryPage::kStoryPage);
  RunFor(3);  // until the menu takes touches
  // Pointer events are given in screen coordinates, so the starting point is too.
  const Vec2 middle = ScreenRect(page.scrollRect->GetNode()).Center();
  const auto contentY = [&page] { return page.scrollRect->content->GetNode().LocalPosition().y; };

  const float before = contentY();
  Drag(middle, 300.f * Vec2{std::cos(0.7f), std::sin(0.7f)});  // 40 degrees, on down the list
  RunFor(0.5f);
  EXPECT_EQ(Pages().Selected(), MainMenuStoryPage::kStoryPage);
  EXPECT_NE(contentY(), before);

  // Far enough for a swipe, but it ends moving back to the left: the story stays, and so does
  // the list.
  const float scrolled = contentY();
  // About 282 across and 103 down, nearly level, so the drag belongs to the pages and the list
  // must not scroll. The last step of 4 to the left then keeps the page, whatever the distance
  // covered.
  Drag(middle, 300.f * Vec2{std::cos(0.35f), -std::sin(0.35f)}, Vec2{-4, 0});
  RunFor(1);
  EXPECT_EQ(Pages().Selected(), MainMenuStoryPage::kStoryPage);
  EXPECT_NEAR(contentY(), scrolled, 1);

  // The same drag without the turn back: its last movement is still to the right, so it ends on
  // the neighbouring page.
  Drag(middle, 300.f * Vec2{std::cos(0.35f), -std::sin(0.35f)});  // 20 degrees
  RunFor(1);
  EXPECT_EQ(Pages().Selected(), 3);
}

}  // namespace
}  // namespace mv
