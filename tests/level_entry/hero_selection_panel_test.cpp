/*
 * Checks the hero carousel of the level entry popup, which shows a group of three cats on three
 * places. Open builds a popup, hands the panel its group and recommended cat, and lets the opening
 * finish; the tests then tap or swipe through input events. After a turn, the cat in front, the
 * player's selected cat and the grey play button have to agree. Levels and stickers come from the
 * shared PlayerDataManager, so they are set before the panel is filled.
 */
#include "level_entry/hero_selection_panel.h"

#include "board/records/level_data.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "level_entry/level_enter_popup.h"
#include "level_entry/level_enter_popup_spawn.h"
#include "rewards/model/chest_rewards.h"
#include "support/game_fixture.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using Kind = InputEvent::Kind;
using enum CatType;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

// Level 0 is a cat not yet earned. Stickers can be there at level 0 too, and then the cat is named
// and shows its progress.
void SetCat(CatType cat, int level, int stickers) {
  Player().SetCardLevel(CardOf(cat), level);
  Player().SetCardCount(CardOf(cat), stickers);
}

/// What the carousel shows on one place.
struct Shown {
  bool stands = false;
  // The seated picture is showing and is tinted almost black.
  bool black = false;
  std::string seatedPicture;
};

/// The popup as the main menu has it, with its carousel filled by the level's heroes.
class HeroSelectionPanelTest : public GameTest {
 protected:
  HeroSelectionPanelTest() {
    host.SetLayer(layer);
    LocalizationManager::Instance().ChangeLanguage("en");
    Player().SetPlayerLevel(40, false);
    // Cats are numbered from 1. They start out earned and without stickers, so a test changes just
    // the ones it is about.
    for (int cat = 1; cat <= kCatCount; ++cat) SetCat(CatType{cat}, 1, 0);
  }

  /// A new popup, shown, with the heroes of `group` and `recommended` for its level.
  HeroSelectionPanel& Open(int group, CatType recommended, bool chapterCompleted = false) {
    // An earlier popup has to go before a new one is made: it is destroyed, the spawner's
    // reference is cleared and a tick passes. This lets a test call Open in a loop.
    if (spawn.levelEnterPopupRef) {
      spawn.levelEnterPopupRef->GetNode().Destroy();
      spawn.levelEnterPopupRef = nullptr;
      Tick();
    }
    LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
    HeroSelectionPanel& panel = *popup.heroSelectionPanelRef;
    panel.Initialize({}, group, static_cast<int>(recommended), chapterCompleted);
    popup.Show();
    // Long enough for the popup to open and for the carousel to come to rest with its cat in
    // front. FrontPlace throws if it finds none there.
    RunFor(1.5f);
    return panel;
  }
  LevelEnterPopup& Popup() { return *spawn.levelEnterPopupRef; }

  /// The place object that stands in front now, and the cat its index gives it.
  static Node& FrontPlace(HeroSelectionPanel& panel) {
    // The places move while `panels` keeps its order, so the front one is found by where it
    // stands, to within half a unit.
    for (const Ref<Node>& place : panel.panels) {
      if (glm::distance(place->LocalPosition(), HeroSelectionPanel::kFrontPlace) < 0.5f) {
        return *place;
      }
    }
    throw std::logic_error("no place stands in front");
  }
  static CatType CatOnPlace(const HeroSelectionPanel& panel, const Node& place) {
    for (int index = 0; index < 3; ++index) {
      // The places hold the group backwards: place 2 has cat indexCat + 1 and place 0 has indexCat
      // + 3. With indexCat 3, places 2, 1 and 0 hold cats 4, 5 and 6.
      if (panel.panels.at(index).Get() == &place) return CatType{panel.indexCat + 3 - index};
    }
    return None;
  }
  static CatType CatInFront(HeroSelectionPanel& panel) {
    return CatOnPlace(panel, FrontPlace(panel));
  }
  static Shown ShownOn(Node& place) {
    Node& cat = place.Child(0);
    // An earned cat shows its standing "Figure"; the others show the "Seated" picture, black for
    // an unknown cat. The name is left empty when no picture is set.
    const Image& seated = cat.Find("Seated")->Require<Image>();
    return {.stands = cat.Find("Figure")->IsActiveSelf(),
            .black = seated.GetNode().IsActiveSelf() && seated.color->r < 0.2f,
            .seatedPicture = seated.picture ? std::string(seated.picture->name) : ""};
  }
  static std::string Name(const HeroSelectionPanel& panel) {
    return panel.CatNameTextMesh->PlainText();
  }
  static std::string Ability(const HeroSelectionPanel& panel) {
    return panel.CatDescTextMesh->PlainText();
  }
  bool IsPlayGrey() { return Popup().playGray->IsActiveInHierarchy(); }

  void Tap(std::string_view name) {
    Node* found = layer.Find(name);
    // Hidden buttons do not count, as a finger could not reach them. A failed ASSERT leaves this
    // helper without tapping, but the test goes on.
    ASSERT_TRUE(found && found->IsActiveInHierarchy()) << name;
    Swipe(ScreenRect(*found).Center(), {});
  }
  /// From `from`, by `by` screen pixels, as a finger does it.
  void Swipe(Vec2 from, Vec2 by) {
    // Each event gets a tick of its own, so the drag is seen growing: a swipe of -200 passes -50,
    // -100 and -150 on its way. Tap sends the same events with no distance. The 0.6 s at the end
    // let a turn finish before the caller looks.
    TheEngine().input.Push({Kind::PointerDown, from, {}});
    Tick();
    for (int step = 1; step <= 4; ++step) {
      TheEngine().input.Push({Kind::PointerMove, from + by * (step / 4.f), {}});
      Tick();
    }
    TheEngine().input.Push({Kind::PointerUp, from + by, {}});
    Tick();
    RunFor(0.6f);
  }
  Vec2 CarouselMiddle(HeroSelectionPanel& panel) {
    return ScreenRect(*panel.GetNode().Find("Swipe")).Center();
  }

  // These are built in the order declared, each from one above it, and before the constructor body
  // uses `host` and `layer`. Moving one up would hand it a reference that is not set yet.
  Node& scene = TheWorld().CreateScene("Menu");
  Node& canvas = AddCanvas(scene, "Canvas").GetNode();
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = PopupHost::Of(layer);
  LevelEnterPopupSpawn& spawn = LevelEnterPopupSpawn::Create(canvas, LevelEnterPopup::kMainMenu);
};

TEST_F(HeroSelectionPanelTest, OpensOnTheRecommendedCatOrOnItsGroupsFirstWhenThatOneIsAtLevelZero) {
  const struct {
    const char* name;
    int group;
    CatType recommended;
    int recommendedLevel;
    CatType front;
    int badgePlace;
  } cases[] = {
      {"the second of its group", 1, ScottishFold, 1, ScottishFold, 1},
      {"the third", 1, Siamese, 2, Siamese, 0},
      {"the first, which flicks away and back", 2, Sphynx, 1, Sphynx, 2},
      {"one at level 0", 3, AsianLeopardCat, 0, NorwegianForest, 2},
      {"the third at level 0", 2, GrumpyCat, 0, Sphynx, 2},
  };
  for (const auto& c : cases) {
    // A recommended cat at level 0 is passed over for the first of its group, and the badge moves
    // with the choice. That first cat sits on place 2, hence badge 2 in the last two cases.
    SetCat(c.recommended, c.recommendedLevel, 0);
    HeroSelectionPanel& panel = Open(c.group, c.recommended);
    EXPECT_EQ(Player().GetSelectedCat().catType, c.front) << c.name;
    EXPECT_EQ(CatInFront(panel), c.front) << c.name << ": the selected cat is the one in front";
    EXPECT_EQ(panel.recommCatType, c.front) << c.name;
    EXPECT_EQ(panel.activeBadge.Get(), panel.badges.at(c.badgePlace).Get()) << c.name;
    EXPECT_TRUE(panel.activeBadge->GetNode().IsActiveInHierarchy()) << c.name;
    // Size and turning time must be back at their normal values after the opening, since later
    // turns start from them.
    EXPECT_EQ(FrontPlace(panel).LocalScale().x, panel.frontStandScale) << c.name;
    EXPECT_EQ(panel.animSpeed, HeroSelectionPanel::kTurnSeconds) << c.name;
    // Puts the record back, so that the next case starts with earned cats.
    SetCat(c.recommended, 1, 0);
  }
}

TEST_F(HeroSelectionPanelTest, ACatIsShownByItsLevelAndStickersAndOnlyAnEarnedOnePlays) {
  ChestRewardM3Scene catalogue;
  catalogue.Init();
  // The cap is read from the reward catalogue, so the expected bar text follows the data.
  const int cap = catalogue.GetCardsData(static_cast<int>(CardOf(ExoticShorthair))).level1Cap;
  const struct {
    const char* name;
    int level, stickers;
    bool stands, black;
    std::string shownName;
    bool hasAbility;
    std::string bar;
  } cases[] = {
      {"unknown", 0, 0, false, true, "?", false, ""},
      {"with stickers", 0, 3, false, false, "Exotic Shorthair", false, fmt::format("3/{}", cap)},
      {"earned", 2, 3, true, false, "Exotic Shorthair", true, ""},
  };
  for (const auto& c : cases) {
    SetCat(ExoticShorthair, c.level, c.stickers);
    // Opens on the neighbour and turns once. Recommending the cat itself would not bring it to the
    // front at level 0, because the group's first would be taken.
    HeroSelectionPanel& panel = Open(2, Sphynx);
    Tap("RightArrow");
    ASSERT_EQ(CatInFront(panel), ExoticShorthair) << c.name;
    const Shown shown = ShownOn(FrontPlace(panel));
    EXPECT_EQ(shown.stands, c.stands) << c.name;
    EXPECT_EQ(shown.black, c.black) << c.name;
    if (!c.stands) {
      EXPECT_EQ(shown.seatedPicture, "cards/hero_5_seated") << c.name;
    }
    EXPECT_EQ(Name(panel), c.shownName) << c.name;
    EXPECT_EQ(!Ability(panel).empty(), c.hasAbility) << c.name;
    EXPECT_EQ(panel.progressBar->IsActiveSelf(), !c.bar.empty()) << c.name;
    if (!c.bar.empty()) {
      EXPECT_EQ(panel.progressText->PlainText(), c.bar) << c.name;
    }
    // Being in front is enough to be selected, even at level 0. The grey play button is what marks
    // a cat that has not been earned.
    EXPECT_EQ(IsPlayGrey(), c.level == 0) << c.name;
    EXPECT_EQ(Player().GetSelectedCat().catType, ExoticShorthair) << c.name;
  }
}

TEST_F(HeroSelectionPanelTest, TheFirstCatOfAGroupAlwaysStandsButPlaysOnlyOnceEarned) {
  for (const CatType first : {EuropeanShortHair, Sphynx, NorwegianForest}) {
    SetCat(first, 0, 0);
    // Groups have three cats each, so cat 4 gives 1 + 3 / 3 = group 2 and cat 7 gives group 3.
    HeroSelectionPanel& panel = Open(1 + (static_cast<int>(first) - 1) / 3, first);
    ASSERT_EQ(CatInFront(panel), first);
    EXPECT_TRUE(ShownOn(FrontPlace(panel)).stands) << ToString(first);
    EXPECT_NE(Name(panel), "?") << ToString(first);
    EXPECT_TRUE(IsPlayGrey()) << ToString(first);
    SetCat(first, 1, 0);
  }
}

TEST_F(HeroSelectionPanelTest, ArrowsAndSwipesTurnItAndSelectTheCatInFront) {
  // One cat of the group is not earned, so the grey button and the standing figure must change as
  // it comes to the front and leaves again.
  SetCat(Siamese, 0, 0);
  HeroSelectionPanel& panel = Open(1, EuropeanShortHair);
  const Vec2 middle = CarouselMiddle(panel);
  // The turns build on each other, each starting where the last one stopped, and they wrap round:
  // left from the first cat leads to the third.
  const struct {
    const char* turn;
    std::function<void()> act;
    CatType front;
  } turns[] = {
      {"the right arrow", [&] { Tap("RightArrow"); }, ScottishFold},
      {"the left arrow", [&] { Tap("LeftArrow"); }, EuropeanShortHair},
      {"the left arrow again", [&] { Tap("LeftArrow"); }, Siamese},
      {"a swipe to the left",
       [&] {
         // A swipe to the left brings the next cat, as the right arrow does. Its 40 pixels of
         // height against 200 of width are still flat enough; 120 against 200, in the test below,
         // are not.
         Swipe(middle, {-200, 40});
       },
       EuropeanShortHair},
      {"a swipe to the right",
       [&] {
         Swipe(middle, {200, -40});
       },
       Siamese},
  };
  for (const auto& t : turns) {
    t.act();
    EXPECT_EQ(CatInFront(panel), t.front) << t.turn;
    EXPECT_EQ(Player().GetSelectedCat().catType, t.front) << t.turn;
    EXPECT_EQ(IsPlayGrey(), t.front == Siamese) << t.turn;
    EXPECT_TRUE(ShownOn(FrontPlace(panel)).stands == (t.front != Siamese)) << t.turn;
  }
}

TEST_F(HeroSelectionPanelTest, ASwipeTurnsNothingWhenSteepOutsideTheCarouselOrTooEarly) {
  const struct {
    const char* name;
    int playerLevel;
    Vec2 start, by;
  } cases[] = {
      {"steeper than the threshold", 40, {}, {-200, 120}},
      {"from outside the carousel", 40, {0, 700}, {-200, 0}},
      {"out of the carousel", 40, {}, {0, 0}},
      {"at level 2", 2, {}, {-200, 0}},
  };
  for (const auto& c : cases) {
    // Set before Open, since the last case needs a player at level 2, where swiping does not work
    // yet.
    Player().SetPlayerLevel(c.playerLevel, false);
    HeroSelectionPanel& panel = Open(1, EuropeanShortHair);
    const Vec2 middle = CarouselMiddle(panel);
    // A zero distance in the table marks the case that is given its own long swipe here.
    Vec2 by = c.by;
    // A swipe that leaves the carousel: far beyond it to the left.
    if (by == Vec2{}) by = {-1200, 0};
    Swipe(middle + c.start, by);
    EXPECT_EQ(CatInFront(panel), EuropeanShortHair) << c.name;
    EXPECT_EQ(Player().GetSelectedCat().catType, EuropeanShortHair) << c.name;
  }
  // The same flat swipe that failed at level 2 must work one level later.
  Player().SetPlayerLevel(3, false);
  HeroSelectionPanel& panel = Open(1, EuropeanShortHair);
  Swipe(CarouselMiddle(panel), {-200, 0});
  EXPECT_EQ(CatInFront(panel), ScottishFold) << "level 3 swipes";
}

TEST_F(HeroSelectionPanelTest, ATurnHoldsTapsOffUntilItEnds) {
  HeroSelectionPanel& panel = Open(1, EuropeanShortHair);
  Tap("RightArrow");
  // The tap's own settling is over; a second turn right away is what the blocker is for.
  panel.RotateLeftClick();
  Tick();
  // A tick into the turn the blocker is up, and 0.05 s after kTurnSeconds it is down again.
  EXPECT_TRUE(Popup().disableClickObj->IsActiveSelf());
  RunFor(HeroSelectionPanel::kTurnSeconds + 0.05f);
  EXPECT_FALSE(Popup().disableClickObj->IsActiveSelf());
  // RotateLeftClick turns the same way as the right arrow: from European Shorthair the tap led to
  // Scottish Fold, and this call leads on to Siamese.
  EXPECT_EQ(CatInFront(panel), Siamese);
}

TEST_F(HeroSelectionPanelTest, TheChapterFlagShowsTheFirstCatAsItIsAndATurnedCarouselStartsAfresh) {
  SetCat(Sphynx, 0, 0);
  HeroSelectionPanel& panel = Open(2, Sphynx);
  Tap("RightArrow");
  ASSERT_EQ(CatInFront(panel), ExoticShorthair);

  // The same panel is filled again while it stands turned by one place. Front cat, badge and
  // selection must come from the new arguments, not from where the carousel was.
  panel.Initialize({}, 2, static_cast<int>(ExoticShorthair), /*chapterCompleted=*/true);
  RunFor(1);
  EXPECT_EQ(CatInFront(panel), ExoticShorthair);
  EXPECT_FALSE(panel.badges.at(2)->GetNode().IsActiveSelf()) << "the badge moved to the new cat";
  EXPECT_TRUE(panel.badges.at(1)->GetNode().IsActiveSelf());
  EXPECT_EQ(Player().GetSelectedCat().catType, ExoticShorthair)
      << "the hero is the cat seen in front, however the carousel stood";
  EXPECT_EQ(Name(panel), "Exotic Shorthair");

  Tap("LeftArrow");
  ASSERT_EQ(CatInFront(panel), Sphynx);
  const Shown sphynx = ShownOn(FrontPlace(panel));
  // Without the flag the first cat of a group stands even at level 0; here it is black and unnamed
  // like any other unknown cat.
  EXPECT_FALSE(sphynx.stands) << "with the flag the first cat is shown as the record has it";
  EXPECT_TRUE(sphynx.black);
  EXPECT_EQ(Name(panel), "?");
  EXPECT_TRUE(IsPlayGrey());
}

TEST_F(HeroSelectionPanelTest, ARecordThatNamesNoClanShowsTheFirst) {
  // Group 0 and no recommended cat must end up as the first group with its first cat, not as an
  // empty carousel.
  HeroSelectionPanel& panel = Open(0, None);
  EXPECT_EQ(CatInFront(panel), EuropeanShortHair);
  EXPECT_EQ(Player().GetSelectedCat().catType, EuropeanShortHair);
  EXPECT_EQ(Name(panel), "European Shorthair");
}

TEST_F(HeroSelectionPanelTest, ACatNotYetKnownStaysUnnamedInAnotherLanguage) {
  SetCat(Siamese, 0, 0);
  HeroSelectionPanel& panel = Open(1, EuropeanShortHair);
  // The language changes while the panel is open, so a cat's name has to be looked up anew without
  // giving an unknown one away.
  LocalizationManager::Instance().ChangeLanguage("de");
  Tick();
  Tap("LeftArrow");
  ASSERT_EQ(CatInFront(panel), Siamese);
  EXPECT_EQ(Name(panel), "?");
  EXPECT_EQ(Ability(panel), "");
  Tap("RightArrow");
  EXPECT_EQ(Name(panel), "Europäisch Kurzhaar") << "the others follow the language";
}

TEST_F(HeroSelectionPanelTest, TheBadgePlaysOnceThePopupHasOpenedAndStopsWhenItsCatTurnsAway) {
  // Built by hand because Open also shows the popup, and this test needs the time between filling
  // the panel and showing it.
  LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
  HeroSelectionPanel& panel = *popup.heroSelectionPanelRef;
  panel.Initialize({}, 1, static_cast<int>(ScottishFold), false);
  // Two seconds pass with the popup not shown; the badge must not start on time alone.
  RunFor(2);
  HeroSelectionRecommendedBadge& badge = *panel.activeBadge;
  Node& banner = badge.imgRuler->GetNode();
  EXPECT_FALSE(badge.IsAnimating()) << "not before the popup has opened";
  EXPECT_FALSE(banner.IsActiveSelf());

  popup.Show();
  RunFor(0.5f + 0.3f + 0.1f);
  EXPECT_TRUE(badge.IsAnimating());
  EXPECT_TRUE(banner.IsActiveSelf()) << "the banner comes out once the panels have arrived";
  // Tap waits 0.6 s itself, so the turn is over by the next line. The banner is gone by then,
  // while the animation needs more time to run out.
  Tap("LeftArrow");
  EXPECT_FALSE(banner.IsActiveSelf()) << "it goes as its cat turns away";
  EXPECT_TRUE(badge.IsAnimating()) << "the animation's last steps still run";
  RunFor(3);
  EXPECT_FALSE(badge.IsAnimating());

  // The earlier animation has ended, so the badge must start a new one as its cat returns, and 3 s
  // later banner and animation are both over.
  Tap("RightArrow");
  RunFor(0.4f);
  EXPECT_TRUE(badge.IsAnimating()) << "it plays again as its cat comes back";
  EXPECT_TRUE(banner.IsActiveSelf());
  RunFor(3);
  EXPECT_FALSE(badge.IsAnimating());
  EXPECT_FALSE(banner.IsActiveSelf());
}

}  // namespace
}  // namespace mv
