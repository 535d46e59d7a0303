/*
 * Checks the acorn streak from its clock text up to the whole path from the level-enter popup to
 * the tree and back. Tests put events into the player's data first, because badges, stickers and
 * popups are built from what runs at that moment. The smaller fixture offers a canvas with a popup
 * layer, on which single prefabs are built and read. The larger one adds the popup's spawn and
 * real pointer and key events, so taps and the back key take the same way as the player's.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "events/acorn_streak/acorn_badge_prefab.h"
#include "events/acorn_streak/acorn_play_button_sticker.h"
#include "events/acorn_streak/acorn_tree_prefab.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/buttons.h"
#include "level_entry/level_enter_event.h"
#include "level_entry/level_enter_popup.h"
#include "level_entry/level_enter_popup_spawn.h"
#include "support/game_fixture.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using Kind = InputEvent::Kind;
using std::chrono::days, std::chrono::hours, std::chrono::minutes, std::chrono::seconds;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

/// The week's events as the timetable would have started them: each kind with its progress and
/// level, ending `left` from the server's now.
void RunEvents(std::initializer_list<MVGameEvent> events, TimeSpan left = days{2}) {
  const DateTime now = MVTimeManager::Instance().GetServerTime();
  // Each call replaces the week's events instead of adding to them, so a test can run it once for
  // every case.
  Player().currentEvent.clear();
  for (MVGameEvent event : events) {
    // The loop works on a copy, since the elements of an initializer list are const.
    event.startTime = now;
    event.endTime = now + left;
    Player().currentEvent.push_back(event);
  }
}
void RunStreak(int streak, TimeSpan left = days{2}) {
  RunEvents({{.eventType = MVEventType::Streak, .currentProgress = streak, .progressCaps = {0}}},
            left);
}

TEST(AcornBadgeClock, ReadsHoursMinutesAndSecondsAndStopsAtNothing) {
  // Fractions of a second are cut off, so 59.9 seconds read 59 and never round up to a new minute.
  // Time below zero reads as zeros.
  const struct {
    TimeSpan left;
    const char* text;
  } cases[] = {
      {hours{5} + minutes{7} + seconds{9}, "05:07:09"},
      {hours{23} + minutes{59} + seconds{59} + std::chrono::milliseconds{900}, "23:59:59"},
      {seconds{0}, "00:00:00"},
      {-seconds{1}, "00:00:00"},
      {-(hours{3} + minutes{2}), "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(AcornBadgePrefab::ClockText(c.left), c.text) << c.text;
}

class AcornStreakScreens : public GameTest {
 protected:
  // The order of these members matters: each is built from the one before it, and the host is
  // given the layer as soon as it is made.
  Node& scene = TheWorld().CreateScene("Menu");
  Node& canvas = AddCanvas(scene, "Canvas").GetNode();
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = [this]() -> PopupHost& {
    PopupHost& made = PopupHost::Of(layer);
    made.SetLayer(layer);
    return made;
  }();
};

TEST_F(AcornStreakScreens, TheBadgeReadsDaysUntilItsLastDayAndThenCountsDown) {
  // Whole days are cut down, so 1 day and 20 hours read as 1 day. Six days read as 2 days as well,
  // and below one day the clock takes over.
  const struct {
    TimeSpan left;
    const char* text;
  } cases[] = {
      {days{2} + hours{3}, "2 days"},
      {days{6}, "2 days"},
      {days{1} + hours{20}, "1 day"},
      {hours{5} + minutes{7} + seconds{9}, "05:07:09"},
  };
  for (const auto& c : cases) {
    // The event has to run before the badge is made, because the badge reads its remaining time
    // from it.
    RunStreak(1, c.left);
    AcornBadgePrefab& badge = AcornBadgePrefab::Create(canvas);
    badge.Init(1);
    Tick();
    EXPECT_EQ(badge.timer->GetText(), c.text);
    EXPECT_EQ(badge.GetNode().LocalScale().x, 0) << "its owner grows it in";
    // The pictures are indexed by the streak itself, so a streak of 1 shows the second entry.
    EXPECT_TRUE(badge.streak[1]->IsActiveSelf());
    EXPECT_FALSE(badge.streak[0]->IsActiveSelf());
    badge.GetNode().Destroy();
  }
}

TEST_F(AcornStreakScreens, TheBadgesClockCountsDownEveryTickAndHoldsAtNothingPastTheEnd) {
  // The half second to spare keeps the clock at 1 although a tick passes before it is read.
  RunStreak(2, std::chrono::milliseconds{1500});
  AcornBadgePrefab& badge = AcornBadgePrefab::Create(canvas);
  badge.Init(2);
  Tick();
  EXPECT_EQ(badge.timer->GetText(), "00:00:01");
  Clock().Advance(1);
  Tick();
  // Half a second is left here, which already reads as nothing.
  EXPECT_EQ(badge.timer->GetText(), "00:00:00");
  Clock().Advance(3600);
  Tick();
  EXPECT_EQ(badge.timer->GetText(), "00:00:00") << "no negative time once the streak has ended";
}

TEST_F(AcornStreakScreens, TheTreeShowsOnlyTheStageOfItsStreak) {
  AcornTreePrefab& tree = AcornTreePrefab::Build(layer);
  tree.GetNode().SetActive(true);
  // The 4 and the -1 match no stage, so they must hide what the stage before them showed and must
  // not be used as an index.
  for (const int streak : {0, 1, 2, 3, 4, -1}) {
    tree.Init(streak);
    for (int stage = 0; stage < std::ssize(tree.levelObjects); ++stage) {
      // With an empty stage the loop below would check nothing and still pass.
      ASSERT_FALSE(tree.levelObjects[stage].empty());
      for (const Ref<Node>& part : tree.levelObjects[stage]) {
        EXPECT_EQ(part->IsActiveSelf(), stage == streak)
            << "streak " << streak << ", " << part->name << " of stage " << stage;
      }
    }
  }
  tree.Init(2);
  EXPECT_EQ(tree.streak3Text->GetText(), "Streak 3");
  // The stage's picture, and a check on each sign that the streak has reached.
  std::vector<std::string> shown;
  for (const Ref<Node>& part : tree.levelObjects[2]) shown.push_back(part->name);
  EXPECT_EQ(shown, (std::vector<std::string>{"Tree2", "Check2", "Check2"}));
}

TEST_F(AcornStreakScreens, TheInfoPagesMeasureTheirDistanceOnceAndBringTheTreeBack) {
  AcornTreePrefab& tree = AcornTreePrefab::Build(layer);
  tree.GetNode().SetActive(true);
  tree.Init(1);
  tree.InfoButtonClicked();
  // Time for the pages to slide in, so that the distance is read from a finished opening.
  RunFor(1);
  EXPECT_TRUE(tree.infoPopup->IsActiveSelf());
  EXPECT_FALSE(tree.levelObjects[1].front()->IsActiveSelf()) << "the tree goes behind the pages";
  const float distance = tree.InfoPagesDistance();
  EXPECT_GT(distance, 0);

  tree.InfoNextClicked();
  RunFor(1);
  EXPECT_NEAR(tree.infoSecondPage->Position().x, 0, 1e-3f);
  // The pages move together: the second comes to the middle as the first leaves by the same
  // distance to the left.
  EXPECT_NEAR(tree.infoFirstPage->Position().x, -distance, 1e-3f);
  // Closed from the second page, so closing has to put both pages back as well as hide them.
  tree.InfoClose();
  RunFor(1.5f);
  EXPECT_FALSE(tree.infoPopup->IsActiveSelf());
  EXPECT_FALSE(tree.imgFade->GetNode().IsActiveSelf());
  EXPECT_TRUE(tree.levelObjects[1].front()->IsActiveSelf());
  EXPECT_NEAR(tree.infoSecondPage->Position().x, distance, 1e-3f) << "back where it waits";

  tree.InfoButtonClicked();
  RunFor(1);
  // Compared exactly, since a stored number is expected and not a new measurement that merely
  // comes close.
  EXPECT_EQ(tree.InfoPagesDistance(), distance) << "measured on the first opening only";
  EXPECT_TRUE(tree.infoFirstPage->IsActiveSelf());
  EXPECT_FALSE(tree.infoSecondPage->IsActiveSelf());
}

TEST_F(AcornStreakScreens, TheStickerShowsTheStreaksAcornsOnceItHasBegun) {
  // The first case has a streak but no event, which shows that the event decides and not the
  // number. With the event running, a streak of 0 still shows nothing.
  const struct {
    bool runs;
    int streak;
    const char* picture;
  } cases[] = {
      {false, 2, nullptr},
      {true, 0, nullptr},
      {true, 1, "events/acorn/sticker_1"},
      {true, 2, "events/acorn/sticker_2"},
      {true, 3, "events/acorn/sticker_3"},
  };
  for (const auto& c : cases) {
    if (c.runs) {
      RunStreak(c.streak);
    } else {
      Player().currentEvent.clear();
    }
    Node& play = AddRect(canvas, "Play", {.size = {300, 200}}).GetNode();
    AcornPlayButtonSticker& sticker = AcornPlayButtonSticker::Create(play);
    Tick();
    EXPECT_FALSE(sticker.acornImg->GetNode().IsActiveSelf()) << "it decides a moment later";
    // The extra 0.05 seconds are three ticks, enough to land safely after the decision.
    RunFor(AcornPlayButtonSticker::kDecideAfter + 0.05f);
    Image& acorns = *sticker.acornImg;
    // Stops the test on a mismatch, before the picture's name is read from an image that may have
    // none.
    ASSERT_EQ(acorns.GetNode().IsActiveSelf(), c.picture != nullptr) << c.streak;
    if (c.picture) {
      EXPECT_EQ(acorns.picture->name, c.picture);
    }
    // The sticker hangs under this node, so each case starts with a new one.
    play.Destroy();
  }
}

/// The level-enter popup of the menu, with the events of the week running.
class AcornStreakOnTheLevelEnterPopup : public AcornStreakScreens {
 protected:
  // Events must be set before this call, as the strip is filled when the popup is made. The 1.5
  // seconds let the popup and its badges finish growing, so that scales and positions can be read.
  LevelEnterPopup& Open() {
    Player().SetPlayerLevel(40, false);
    LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
    popup.Show();
    RunFor(1.5f);
    return popup;
  }
  void Tap(const Node& target) {
    // A failure here leaves only this helper, so the tap is not sent but the calling test goes on.
    ASSERT_TRUE(target.IsActiveInHierarchy()) << target.name;
    // The point is taken once, so the release lands where the press did even if the target changes
    // size in between.
    const Vec2 at = ScreenRect(const_cast<Node&>(target)).Center();
    // Press and release get a tick each. The events go through the engine's input, so a node lying
    // above the target would catch them.
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
      TheEngine().input.Push({kind, at, {}});
      Tick();
    }
  }
  void PressBack() {
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
      TheEngine().input.Push({.kind = kind, .key = "Escape"});
      Tick();
    }
  }
  // Gives null until a tree has been built, and finds a closed tree too, which the tests rely on
  // after closing it.
  AcornTreePrefab* Tree() const { return layer.GetInChildren<AcornTreePrefab>(); }

  // Built after the base fixture's members, so the canvas and the popup host already exist.
  LevelEnterPopupSpawn& spawn = LevelEnterPopupSpawn::Create(canvas, LevelEnterPopup::kMainMenu);
};

TEST_F(AcornStreakOnTheLevelEnterPopup, TheFlagFitsTheBadgesAndTheContentMakesRoomForIt) {
  const struct {
    const char* name;
    std::vector<MVGameEvent> running;
    // Also the number of badges: the flag for one badge is the first container. The found treasure
    // has level 3 with three caps, so nothing is left to find and it gets no badge.
    int flag;  // 0 for none
  } cases[] = {
      {"nothing runs", {}, 0},
      {"the kitty bank has no place on the flag", {{.eventType = MVEventType::KittyBank}}, 0},
      {"the streak", {{.eventType = MVEventType::Streak}}, 1},
      {"the streak and the treasure",
       {{.eventType = MVEventType::Streak},
        {.eventType = MVEventType::HiddenTreasure, .progressCaps = {50, 150, 250}}},
       2},
      {"a treasure found is not counted",
       {{.eventType = MVEventType::Streak},
        {.eventType = MVEventType::HiddenTreasure,
         .progressCaps = {50, 150, 250},
         .currentLevel = 3}},
       1},
  };
  for (const auto& c : cases) {
    // Set directly, without times, because only the kinds and levels matter here.
    Player().currentEvent = c.running;
    LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
    LevelEnterEvent& strip = *popup.leeRef;
    // Read without showing the popup: the strip and the room for it are settled as the popup is
    // made.
    const float contentY = popup.levelEnterContainer->LocalPosition().y;
    EXPECT_EQ(strip.IsEventActive(), c.flag > 0) << c.name;
    EXPECT_EQ(contentY, c.flag > 0 ? LevelEnterEvent::kFlagRoom : 0) << c.name;
    for (int flag = 1; flag <= LevelEnterEvent::kMostBadges; ++flag) {
      // At most one flag may be on, and with no badges none of them.
      EXPECT_EQ(strip.flagContainers[flag - 1]->IsActiveSelf(), flag == c.flag) << c.name;
    }
    popup.GetNode().Destroy();
    // The spawn holds its own reference to the popup, so it is cleared together with the popup
    // before the next case asks for a new one.
    spawn.levelEnterPopupRef = nullptr;
    Tick();
  }
}

TEST_F(AcornStreakOnTheLevelEnterPopup, TheStripGrowsInWithThePopupAndShrinksAsItCloses) {
  RunStreak(2);
  LevelEnterPopup& popup = Open();
  const LevelEnterEvent& strip = *popup.leeRef;
  // Has to hold before the first badge is read, as front on an empty list is undefined.
  ASSERT_EQ(strip.Badges().size(), 1u);
  const Node& badge = *strip.Badges().front().node;
  // A badge grows to the scale set for its kind, while the flag grows to 1.
  EXPECT_FLOAT_EQ(badge.LocalScale().x, LevelEnterEvent::BadgeScale(MVEventType::Streak));
  EXPECT_FLOAT_EQ(strip.CurrentFlag()->LocalScale().x, 1);
  EXPECT_EQ(badge.Require<AcornBadgePrefab>().streak[2]->IsActiveSelf(), true);

  popup.Hide(false);
  RunFor(0.5f);
  // The badge is hidden by its scale and stays in place, so the same node is followed through
  // closing and showing again.
  EXPECT_EQ(badge.LocalScale().x, 0);
  EXPECT_EQ(strip.CurrentFlag()->LocalScale().x, 0);
  popup.Show();
  RunFor(1);
  EXPECT_FLOAT_EQ(badge.LocalScale().x, LevelEnterEvent::BadgeScale(MVEventType::Streak));
}

// The fest's and the treasure's badges are wide: the row shrinks as a whole to keep them apart and
// on the flag.
TEST_F(AcornStreakOnTheLevelEnterPopup, SeveralBadgesStandApartAlongTheFlag) {
  RunEvents({{.eventType = MVEventType::Streak, .currentProgress = 1, .progressCaps = {0}},
             {.eventType = MVEventType::VictoryOrFireworkFest,
              .currentProgress = 60,
              .progressCaps = {50, 150, 300},
              .currentLevel = 1},
             {.eventType = MVEventType::HiddenTreasure,
              .currentProgress = 20,
              .progressCaps = {50, 150, 250}}});
  LevelEnterPopup& popup = Open();
  const LevelEnterEvent& strip = *popup.leeRef;
  ASSERT_EQ(strip.Badges().size(), 3u);
  // Taken after the popup has opened. While the flag still grows, its rectangle would be too small
  // to compare with.
  const Rect flag = ScreenRect(*strip.CurrentFlag());
  std::vector<Rect> badges;
  for (const BuiltLevelEnterBadge& badge : strip.Badges())
    badges.push_back(ScreenRect(*badge.node));
  for (std::size_t i = 0; i < badges.size(); ++i) {
    EXPECT_GE(badges[i].min.x, flag.min.x) << i;
    EXPECT_LE(badges[i].max.x, flag.max.x) << i;
    // The first badge has no neighbour on its left, and the unsigned index would wrap around at 0
    // - 1.
    if (i > 0) {
      EXPECT_LE(badges[i - 1].max.x, badges[i].min.x) << i << " overlaps the one before";
    }
  }
  EXPECT_GE(flag.min.x, ScreenRect(popup.GetNode()).min.x) << "the flag stays on the screen";
  EXPECT_LE(flag.max.x, ScreenRect(popup.GetNode()).max.x);
}

/// Around every picture a badge draws, some of which reach past the badge's own rectangle.
Rect DrawnRect(Node& badge) {
  // Starts from the badge's own rectangle, so a badge without visible pictures still gives a
  // sensible result.
  Rect drawn = ScreenRect(badge);
  for (Image* image : badge.GetAllInChildren<Image>()) {
    // Hidden pictures draw nothing, and counting them would make badges seem to overlap.
    if (!image->GetNode().IsActiveInHierarchy()) continue;
    const Rect part = ScreenRect(image->GetNode());
    drawn = {{std::min(drawn.min.x, part.min.x), std::min(drawn.min.y, part.min.y)},
             {std::max(drawn.max.x, part.max.x), std::max(drawn.max.y, part.max.y)}};
  }
  return drawn;
}

// The fest's chest hangs past the right of its badge: what each badge draws keeps clear of the
// next one's, and within the flag.
TEST_F(AcornStreakOnTheLevelEnterPopup, WhatTheBadgesDrawStaysApartAlongTheFlag) {
  const MVGameEvent fest{.eventType = MVEventType::VictoryOrFireworkFest,
                         .currentProgress = 10,
                         .progressCaps = {50, 150, 300}};
  const MVGameEvent streak{.eventType = MVEventType::Streak, .progressCaps = {0}};
  const MVGameEvent rescue{.eventType = MVEventType::RescueMission, .progressCaps = {2, 5, 9}};
  const MVGameEvent treasure{.eventType = MVEventType::HiddenTreasure,
                             .progressCaps = {50, 150, 250}};
  const struct {
    const char* name;
    // The arrays behind these lists live as long as the table does, because it is initialised in
    // place. A copy of such a list would not carry its events along.
    std::initializer_list<MVGameEvent> running;
  } cases[] = {
      {"the fest and the rescue", {fest, rescue}},
      {"the streak, the fest and the rescue", {streak, fest, rescue}},
      {"all four", {streak, fest, rescue, treasure}},
  };
  for (const auto& c : cases) {
    RunEvents(c.running);
    LevelEnterPopup& popup = Open();
    const LevelEnterEvent& strip = *popup.leeRef;
    // Each event here must get its own badge. If one went missing, the rest would stand apart too
    // easily.
    ASSERT_EQ(strip.Badges().size(), c.running.size()) << c.name;
    const Rect flag = ScreenRect(*strip.CurrentFlag());
    std::vector<Rect> drawn;
    for (const BuiltLevelEnterBadge& badge : strip.Badges())
      drawn.push_back(DrawnRect(*badge.node));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_GE(drawn[i].min.x, flag.min.x) << c.name << ", badge " << i;
      EXPECT_LE(drawn[i].max.x, flag.max.x) << c.name << ", badge " << i;
      if (i > 0) {
        // Compares what is drawn and not the badges' rectangles, so a picture hanging over the
        // edge counts.
        EXPECT_LE(drawn[i - 1].max.x, drawn[i].min.x) << c.name << ", badge " << i;
      }
    }
    popup.GetNode().Destroy();
    spawn.levelEnterPopupRef = nullptr;
    Tick();
  }
}

TEST_F(AcornStreakOnTheLevelEnterPopup, TheBadgeOpensTheTreeWhichHandsBackToThePopup) {
  RunStreak(3);
  LevelEnterPopup& popup = Open();
  // Fetched once and used for all three openings, which works only because the popup and its
  // badges stay alive under the tree.
  const Node& badge = *popup.leeRef->Badges().front().node;
  for (int opening = 0; opening < 2; ++opening) {
    Tap(*badge.Find("AcornButton"));
    // Long enough for the cover to come, the tree to appear beneath it and the cover to lift
    // again.
    RunFor(0.6f);
    AcornTreePrefab* tree = Tree();
    // The tree is built by the first tap, so the pointer has to be checked before it is used.
    ASSERT_TRUE(tree && tree->GetNode().IsActiveSelf()) << opening;
    EXPECT_TRUE(tree->levelObjects[3].front()->IsActiveInHierarchy());
    EXPECT_FALSE(spawn.imgTransition->GetNode().IsActiveSelf()) << "the cover has lifted";
    EXPECT_EQ(layer.GetAllInChildren<AcornTreePrefab>().size(), 1u) << "built once, then reused";

    // The cross the first time, Play the second: both lead back.
    Tap(opening == 0 ? tree->closeButton->GetNode() : tree->playButton->GetNode());
    RunFor(0.6f);
    EXPECT_FALSE(tree->GetNode().IsActiveSelf());
    EXPECT_TRUE(popup.IsShown()) << "the level-enter popup waited under the tree";
    EXPECT_TRUE(popup.GetNode().IsActiveSelf());
  }

  // The back key closes the tree, and only the tree.
  Tap(*badge.Find("AcornButton"));
  RunFor(1);
  PressBack();
  RunFor(0.6f);
  EXPECT_FALSE(Tree()->GetNode().IsActiveSelf());
  EXPECT_TRUE(popup.IsShown());
  // One press of the key must take only the topmost popup, so the host still counts the
  // level-enter popup as open.
  EXPECT_TRUE(host.HasOpenPopups());
}

TEST_F(AcornStreakOnTheLevelEnterPopup, ASecondCallWhileTheCoverComesBuildsNoSecondTree) {
  RunStreak(1);
  Open();
  spawn.AcornDelegateMethod();
  // Three ticks on, the cover is still on its way and the tree may not exist yet, so the second
  // call cannot rely on finding one.
  RunFor(0.05f);
  spawn.AcornDelegateMethod();
  RunFor(0.6f);
  EXPECT_EQ(layer.GetAllInChildren<AcornTreePrefab>().size(), 1u);
  // The second call must not leave the cover lying over the tree either.
  EXPECT_FALSE(spawn.imgTransition->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace mv
