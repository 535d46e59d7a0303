#include "events/victory_feast/victory_feast_popup.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/buttons.h"
#include "support/game_fixture.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

const std::vector<int> kFeastCaps{50, 150, 300};
const std::vector<int> kFestivalCaps{50, 50, 50};

class VictoryFeastPopupShown : public GameTest {
 protected:
  /// The fest running at that stage, with that long left.
  void RunFest(int level, int progress, const std::vector<int>& caps,
               std::chrono::seconds left = 30h) {
    PlayerDataManager::Instance().currentEvent = {
        {.eventType = MVEventType::VictoryOrFireworkFest,
         .endTime = MVTimeManager::Instance().GetServerTime() + left,
         .currentProgress = progress,
         .progressCaps = caps,
         .currentLevel = level}};
  }
  VictoryFeastPopup& Build(int kind) {
    Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
    VictoryFeastPopup& popup = VictoryFeastPopup::Build(canvas, kind);
    popup.GetNode().SetActive(true);
    return popup;
  }
  /// The popup of that kind, built and filled, with the fest at that stage and no progress.
  VictoryFeastPopup& Opened(int kind, int level) {
    RunFest(level, 0, kind == VictoryFeastPopup::kVictoryFeast ? kFeastCaps : kFestivalCaps);
    VictoryFeastPopup& popup = Build(kind);
    popup.Init();
    return popup;
  }
  /// That popup at the fest's first stage, its info pages opened on the story.
  VictoryFeastPopup& OnItsInfoPages(int kind) {
    VictoryFeastPopup& popup = Opened(kind, 0);
    popup.InfoButPressed();
    RunFor(1);
    return popup;
  }
};

// Each bar stands for a chest: those before the fest's stage are won, its own fills, the later
// ones wait empty; the feast's caps are 50, 150 and 300, the festival's 50 each.
TEST_F(VictoryFeastPopupShown, TheBarsFollowTheStageAndTheKindsCaps) {
  const struct {
    int kind, level, progress;
    std::array<const char*, 3> counts;
    std::array<float, 3> fills;
  } cases[] = {
      {0, 0, 0, {"0/50", "0/150", "0/300"}, {0, 0, 0}},
      {0, 2, 120, {"", "", "120/300"}, {1, 1, 0.4f}},
      {1, 0, 0, {"0/50", "0/50", "0/50"}, {0, 0, 0}},
      {1, 1, 1, {"", "1/50", "0/50"}, {1, 0.1f, 0}},
  };
  for (const auto& c : cases) {
    RunFest(c.level, c.progress, c.kind == 0 ? kFeastCaps : kFestivalCaps);
    VictoryFeastPopup& popup = Build(c.kind);
    popup.Init();
    for (int bar = 0; bar < 3; ++bar) {
      const VictoryFeastPopupChestBar& shown = *popup.bars.at(bar);
      EXPECT_EQ(shown.textBar->GetText(), c.counts.at(bar)) << c.kind << c.level << " bar " << bar;
      EXPECT_FLOAT_EQ(shown.barFill->fillAmount, c.fills.at(bar)) << c.kind << " bar " << bar;
      EXPECT_EQ(shown.IsCompleted(), bar < c.level);
      EXPECT_EQ(shown.barFillBlue->GetNode().IsActiveSelf(), bar < c.level);
    }
  }
}

TEST_F(VictoryFeastPopupShown, TheFeastsPictureShowsTheStageFillingOrLastWon) {
  const struct {
    int level, progress;
    bool shown;
    const char* picture;
  } cases[] = {{0, 0, false, ""},
               {0, 3, true, "events/feast/stage1"},
               {1, 0, true, "events/feast/stage2"},
               {2, 120, true, "events/feast/stage5"}};
  for (const auto& c : cases) {
    RunFest(c.level, c.progress, kFeastCaps);
    VictoryFeastPopup& popup = Build(VictoryFeastPopup::kVictoryFeast);
    popup.Init();
    EXPECT_EQ(popup.imgFeed->GetNode().IsActiveSelf(), c.shown) << c.level << "/" << c.progress;
    if (c.shown) {
      EXPECT_EQ(popup.imgFeed->picture->name, c.picture);
    }
  }
}

// An open popup whose fest ends meanwhile stops at nothing left rather than counting below it.
TEST_F(VictoryFeastPopupShown, ItsClockCountsDownAndStopsAtNothingLeft) {
  RunFest(0, 10, kFeastCaps, 23h + 59min + 58s);
  VictoryFeastPopup& popup = Build(VictoryFeastPopup::kVictoryFeast);
  popup.Init();
  EXPECT_FALSE(popup.IsShowingDays());
  Tick();
  EXPECT_THAT(popup.timer->GetText(), testing::EndsWith("23<mspace=.2em>:<mspace=.5em>59"
                                                        "<mspace=.2em>:<mspace=.5em>58"));
  Clock().Advance(24 * 3600);
  Tick();
  EXPECT_EQ(popup.timer->GetText(),
            "<mspace=.5em>00<mspace=.2em>:<mspace=.5em>00<mspace=.2em>:<mspace=.5em>00");
}

TEST_F(VictoryFeastPopupShown, AWholeDayOrMoreLeftShowsTheDays) {
  const struct {
    std::chrono::seconds left;
    const char* text;
  } cases[] = {{25h, "1 day"}, {49h, "2 days"}};
  for (const auto& c : cases) {
    RunFest(0, 0, kFeastCaps, c.left);
    VictoryFeastPopup& popup = Build(VictoryFeastPopup::kVictoryFeast);
    popup.Init();
    EXPECT_TRUE(popup.IsShowingDays());
    EXPECT_TRUE(popup.timerDays->GetNode().IsActiveSelf());
    EXPECT_FALSE(popup.timer->GetNode().IsActiveSelf());
    EXPECT_EQ(popup.timerDays->GetText(), c.text);
  }
}

TEST_F(VictoryFeastPopupShown, TheEndWindowChecksTheChestsWonAndCrossesTheRest) {
  RunFest(3, 0, kFeastCaps);
  for (const int won : {1, 3}) {
    VictoryFeastPopup& popup = Build(VictoryFeastPopup::kVictoryFeast);
    popup.InitEndWindow(won);
    EXPECT_FALSE(popup.victoryFeastNormalWindow->IsActiveSelf());
    EXPECT_TRUE(popup.victoryFeastEndWindow->IsActiveSelf());
    for (int chest = 0; chest < 3; ++chest) {
      EXPECT_EQ(popup.endWindowsChecks.at(chest)->picture->name,
                chest < won ? "ui/check" : "ui/cross")
          << won << " won, chest " << chest;
    }
    EXPECT_EQ(popup.textHeaderVictoryFeast->GetText(), "Well Done!");
    bool okay = false;
    popup.onEndWindowOkay.Set(popup, [&okay] { okay = true; });
    popup.greenButton->onClick.Emit();
    EXPECT_TRUE(okay);
  }
}

// The line under the title shares the top of the window with the info button: in both kinds it
// stands beside the button, not under it, and fits its box.
TEST_F(VictoryFeastPopupShown, TheDescriptionKeepsClearOfTheInfoButton) {
  for (const int kind : {VictoryFeastPopup::kVictoryFeast, VictoryFeastPopup::kFireworkFestival}) {
    VictoryFeastPopup& popup = Opened(kind, 0);
    RunFor(0.1f);
    const Text& description = *popup.textHelpExotic;
    EXPECT_TRUE(description.Layout().fits) << kind;
    EXPECT_TRUE(ScreenRect(description).Intersection(ScreenRect(*popup.infoButton)).IsEmpty())
        << kind;
  }
}

// The stage picture sits under the description with room to spare, so that the crowned dish of
// a won stage stands clear of its last line.
TEST_F(VictoryFeastPopupShown, ThePictureKeepsClearOfTheDescription) {
  for (const int kind : {VictoryFeastPopup::kVictoryFeast, VictoryFeastPopup::kFireworkFestival}) {
    VictoryFeastPopup& popup = Opened(kind, 1);
    RunFor(0.1f);
    Node& picture = *popup.victoryFeastNormalWindow->Find("Picture");
    const Rect above = ScreenRect(*popup.textHelpExotic);
    const Rect shown = ScreenRect(picture);
    const float gap = std::max(shown.min.y - above.max.y, above.min.y - shown.max.y);
    EXPECT_GE(gap, 12) << kind;
  }
}

// Before the fest begins, its picture is the fest's own scene rather than an empty glow: the
// feast's laid table, the festival's night sky with rockets waiting on the rack wherever no box
// stands yet. The stage pictures go over it.
TEST_F(VictoryFeastPopupShown, UnderTheStagePicturesTheFestsSceneWaits) {
  const struct {
    int level, progress;
    std::array<bool, 3> waiting;
  } cases[] = {{0, 0, {true, true, true}},   {0, 4, {false, true, true}},
               {1, 0, {false, true, true}},  {1, 9, {false, false, true}},
               {2, 0, {false, false, true}}, {2, 9, {false, false, false}}};
  for (const auto& c : cases) {
    RunFest(c.level, c.progress, kFeastCaps);
    VictoryFeastPopup& feast = Build(VictoryFeastPopup::kVictoryFeast);
    feast.Init();
    const Node& table = *feast.imgFeed->GetNode().Parent()->Find("Table");
    EXPECT_TRUE(table.IsActiveInHierarchy());
    EXPECT_LT(table.SiblingIndex(), feast.imgFeed->GetNode().SiblingIndex());

    RunFest(c.level, c.progress, kFestivalCaps);
    VictoryFeastPopup& festival = Build(VictoryFeastPopup::kFireworkFestival);
    festival.Init();
    const Node& sky = *festival.fireworks.at(0)->Parent()->Find("Sky");
    EXPECT_TRUE(sky.IsActiveInHierarchy());
    for (int stage = 0; stage < 3; ++stage) {
      EXPECT_EQ(festival.waitingRockets.at(stage)->IsActiveSelf(), c.waiting.at(stage))
          << c.level << "/" << c.progress << " stage " << stage + 1;
      EXPECT_LT(festival.waitingRockets.at(stage)->SiblingIndex(),
                festival.fireworks.at(0)->SiblingIndex());
    }
  }
}

// The story page shows the fest in full swing above its tale, the tale fitting below it; the
// festival, with a rule fewer than the feast, shows its boxes filling under its two rules.
TEST_F(VictoryFeastPopupShown, TheInfoPagesShowTheFestAboveTheirText) {
  for (const int kind : {VictoryFeastPopup::kVictoryFeast, VictoryFeastPopup::kFireworkFestival}) {
    VictoryFeastPopup& popup = OnItsInfoPages(kind);
    Node* picture = popup.infoFirstPage->Find("Picture");
    ASSERT_TRUE(picture) << kind;
    const Rect still = ScreenRect(*picture);
    const Rect story = ScreenRect(*popup.infoFirstPageStory);
    const Rect title = ScreenRect(*popup.infoStoryHeader);
    EXPECT_TRUE(still.Intersection(story).IsEmpty()) << kind;
    EXPECT_TRUE(still.Intersection(title).IsEmpty()) << kind;
    EXPECT_GT(std::abs(title.Center().y - story.Center().y),
              std::abs(title.Center().y - still.Center().y))
        << kind << ": the picture comes between the title and the tale";
    EXPECT_TRUE(popup.infoFirstPageStory->Layout().fits) << kind;

    popup.infoSecondPage->SetActive(true);
    Node* rulesPicture = popup.infoSecondPage->Find("Picture");
    EXPECT_EQ(rulesPicture != nullptr, kind == VictoryFeastPopup::kFireworkFestival) << kind;
    if (rulesPicture) {
      const Rect rule = ScreenRect(*popup.textRules.at(1));
      EXPECT_TRUE(ScreenRect(*rulesPicture).Intersection(rule).IsEmpty());
    }
  }
}

// The story page leaves by sliding off to the left; on a screen wider than the popup it must be
// cut off at the frame, not show beside it.
TEST_F(VictoryFeastPopupShown, TheInfoPagesSlideWithinTheFrame) {
  VictoryFeastPopup& popup = OnItsInfoPages(VictoryFeastPopup::kVictoryFeast);
  popup.InfoNextClicked();
  RunFor(1);
  const RectClip* clip = nullptr;
  for (Node* node = popup.infoFirstPage->Parent(); node && node != &*popup.infoPopup && !clip;
       node = node->Parent()) {
    clip = node->Get<RectClip>();
  }
  ASSERT_TRUE(clip) << "nothing cuts the pages off at the frame";
  const Rect frame = ScreenRect(*popup.infoPopup);
  const Rect cut = ScreenRect(clip->GetNode());
  EXPECT_EQ(cut.Intersection(frame).Size(), cut.Size());
  EXPECT_TRUE(cut.Intersection(ScreenRect(*popup.infoFirstPage)).IsEmpty());
  EXPECT_EQ(cut.Intersection(ScreenRect(*popup.infoSecondPage)).Size(), cut.Size());
}

// Nothing in the game opens it: the feast's popup without the time left, and the festival's name
// in what it tells the analytics.
TEST_F(VictoryFeastPopupShown, TheSecondFestivalPopupFillsAsTheFeastsWithoutAClock) {
  RunFest(1, 75, kFeastCaps);
  Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
  FireworkFestivalPopup& popup = FireworkFestivalPopup::Build(canvas);
  popup.GetNode().SetActive(true);
  popup.Init();
  EXPECT_EQ(popup.GetNode().name, "FireworkFestivalPopup");
  EXPECT_FALSE(static_cast<bool>(popup.popup->timer));
  EXPECT_EQ(popup.popup->bars.at(1)->textBar->GetText(), "75/150");
  EXPECT_EQ(popup.popup->textHeaderVictoryFeast->GetText(), "Victory Feast");
  popup.InitEndWindows(2);
  EXPECT_EQ(popup.popup->endWindowsChecks.at(2)->picture->name, "ui/cross");
}

TEST_F(VictoryFeastPopupShown, ASecondTapOnTheInfoPagesWithinTheirSlideDoesNothing) {
  VictoryFeastPopup& popup = OnItsInfoPages(VictoryFeastPopup::kVictoryFeast);
  ASSERT_TRUE(popup.infoPopup->IsActiveSelf());
  EXPECT_FALSE(popup.goBG->IsActiveSelf());
  popup.InfoNextClicked();
  popup.InfoClose();
  EXPECT_FALSE(popup.goBG->IsActiveSelf()) << "the close within the slide is refused";
  RunFor(0.5f);
  EXPECT_TRUE(popup.infoSecondPage->IsActiveSelf());
  popup.InfoClose();
  EXPECT_TRUE(popup.goBG->IsActiveSelf());
  RunFor(1);
  EXPECT_FALSE(popup.infoPopup->IsActiveSelf());
}

}  // namespace
}  // namespace mv
