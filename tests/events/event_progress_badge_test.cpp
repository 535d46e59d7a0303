/*
 * Checks the event badges that show what a level added to an event's progress. The fill formulas
 * are tested alone as static functions; the other tests put a badge on a canvas, give it the event
 * before and after the level, start the animation and let game time run. What the badge shows is
 * read at chosen moments, because its text, bar and picture change at different times. The same
 * fest setup call serves the summary, where the badge plays the gain, and the popup, where it
 * stands still.
 */
#include "events/victory_feast/event_progress_badge.h"

#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "events/hidden_treasure/hidden_treasure_badge.h"
#include "foundation/player/player_data_manager.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

// The level is an index into the caps, so level 0 counts to 50, level 1 to 150 and level 2 to 300.
MVGameEvent Fest(int level, int progress) {
  return {.eventType = MVEventType::VictoryOrFireworkFest,
          .currentProgress = progress,
          .progressCaps = {50, 150, 300},
          .currentLevel = level};
}

// Zero stays exactly 0, but 1/250 is raised from 0.004 to 0.1 so that some bar shows. Near the top
// the start fill is held at 0.93, even for 150/150. The tweened fill is held there for 240/250,
// which is 0.96, but follows the true ratio at 248/250 and reaches 1 at the cap.
TEST(EventProgressBadge, TheBarNeverLooksEmptyOrFullWhileItIsNeither) {
  const struct {
    int progress, cap;
    float start, tweened;
  } cases[] = {{0, 50, 0, 0},
               {1, 250, 0.1f, 0.1f},
               {12, 50, 0.24f, 0.24f},
               {240, 250, 0.93f, 0.93f},
               {248, 250, 0.93f, 0.992f},
               {150, 150, 0.93f, 1}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(EventProgressBadge::StartFill(c.progress, c.cap), c.start) << c.progress;
    EXPECT_FLOAT_EQ(EventProgressBadge::TweenedFill(c.progress, c.cap), c.tweened) << c.progress;
  }
}

class EventProgressBadgeShown : public GameTest {
 protected:
  // Each call adds another canvas, so every case in a loop gets a badge of its own.
  Node& Canvas() { return AddCanvas(Scene(), "Canvas").GetNode(); }
};

// The summary's badge plays the level's gain: "+n" flies into the bar, the counter steps up to
// the new count, the bar fills, and the stage's picture ends at the stage the level reached.
TEST_F(EventProgressBadgeShown, TheGainEndsAtTheStageTheLevelReached) {
  const struct {
    const char* name;
    // In the won case, after already has level 2 while its progress is the 150 of the stage just
    // won. Count and bar still use that stage's cap, giving 150/150 and a full bar instead of
    // 150/300.
    MVGameEvent before, after;
    const char* gain;
    const char* count;
    float fill;
    // In these cases level L shows picture 2L when just reached and 2L + 1 once under way: 0 to 1
    // at the first gain, 3 to 4 on winning level 1's stage, and 5 throughout level 2.
    int stageBefore, stageAfter;
    bool levelsUp;
  } cases[] = {
      {"a stage begins", Fest(0, 0), Fest(0, 12), "+12", "12/50", 0.24f, 0, 1, false},
      {"a stage is won", Fest(1, 140), Fest(2, 150), "+10", "150/150", 1, 3, 4, true},
      {"a stage goes on", Fest(2, 100), Fest(2, 130), "+30", "130/300", 130.f / 300, 5, 5, false},
  };
  for (const auto& c : cases) {
    VictoryFeastBadgePrefab& badge = VictoryFeastBadgePrefab::Create(Canvas(), {});
    badge.InitVictoryFeastBadge(c.before, c.after, /*_forPopup=*/false);
    EXPECT_EQ(badge.ShownStage(), c.stageBefore) << c.name;
    EXPECT_FALSE(badge.levelEnterButton->IsActiveSelf()) << c.name;
    badge.StartAnimation();
    // One tick is enough for the gain text; the other values need the longer run below.
    Tick();
    EXPECT_EQ(badge.textCollected->GetText(), c.gain) << c.name;
    RunFor(EventProgressBadge::kStageCompletePictureSeconds + 0.2f);
    EXPECT_EQ(badge.textBar->GetText(), c.count) << c.name;
    EXPECT_FLOAT_EQ(badge.imgBarFill->fillAmount, c.fill) << c.name;
    EXPECT_EQ(badge.ShownStage(), c.stageAfter) << c.name;
    EXPECT_EQ(badge.animator->IsEnabled(), c.levelsUp) << c.name;
  }
}

// The won stage's picture comes as the chest levels up, with the one sound of the stage's burst.
TEST_F(EventProgressBadgeShown, TheWonStagesPictureComesAsTheChestLevelsUp) {
  std::vector<std::string> sounds;
  // Attached before the badge exists, so sounds from its creation and setup would be caught as
  // well. The name is copied into a string, because a string_view need not outlive the call.
  Sounds().played.Add(Detached(),
                      [&sounds](std::string_view name, float) { sounds.emplace_back(name); });
  VictoryFeastBadgePrefab& badge = VictoryFeastBadgePrefab::Create(Canvas(), {});
  badge.InitVictoryFeastBadge(Fest(1, 140), Fest(2, 150), false);
  badge.StartAnimation();
  // This run and the next bracket the moment of the change, from 0.1 seconds before it to 0.1
  // seconds after. The level-up animation is already playing at the first stop.
  RunFor(EventProgressBadge::kStageCompletePictureSeconds - 0.1f);
  EXPECT_EQ(badge.ShownStage(), 3) << "too soon";
  EXPECT_EQ(badge.animator->CurrentState(), "FeastBadgeChestLevelUpAnim");
  RunFor(0.2f);
  EXPECT_EQ(badge.ShownStage(), 4);
  // Leaves time for a late or repeated sound, which would fail the exact match below.
  RunFor(1);
  EXPECT_THAT(sounds, testing::ElementsAre("ft_cardOpenedGem"));
}

// On the level-enter popup the badge stands still, shows the stored state, and its tap reaches
// the popup's fest action.
TEST_F(EventProgressBadgeShown, TheLevelEnterBadgeShowsTheStateAndOpensTheFest) {
  FireworkFestBadgePrefab& badge = FireworkFestBadgePrefab::Create(Canvas(), {});
  const MVGameEvent running{.eventType = MVEventType::VictoryOrFireworkFest,
                            .currentProgress = 20,
                            .progressCaps = {50, 50, 50},
                            .currentLevel = 1};
  // Passing the same event twice means there is no gain to play, so starting the animation must
  // change nothing, even after two seconds.
  badge.InitVictoryFeastBadge(running, running, /*_forPopup=*/true);
  int opened = 0;
  badge.AddButtonOnclickEvent([&opened] { ++opened; });
  badge.StartAnimation();
  RunFor(2);
  EXPECT_EQ(badge.textBar->GetText(), "20/50");
  EXPECT_FALSE(badge.textCollected->GetNode().IsActiveSelf());
  EXPECT_EQ(badge.ShownStage(), 3);
  EXPECT_TRUE(badge.activeBox->fw1->IsActiveSelf());
  // Ends the test if the button is hidden, since a click sent to it would then prove nothing.
  ASSERT_TRUE(badge.levelEnterButton->IsActiveSelf());
  // Emits the click directly, without pointer input. The action has 0.2 seconds to arrive and must
  // run exactly once.
  badge.levelEnterButton->Require<Button>().onClick.Emit();
  RunFor(0.2f);
  EXPECT_EQ(opened, 1);
}

TEST_F(EventProgressBadgeShown, TheTreasureFillsItsChestWithGemsAndCountsItsOwnCaps) {
  const MVGameEvent before{.eventType = MVEventType::HiddenTreasure,
                           .currentProgress = 0,
                           .progressCaps = {50, 150, 250},
                           .currentLevel = 1};
  // A copy, so only the progress differs: a gain of 9 within the second stage, whose cap is 150.
  MVGameEvent after = before;
  after.currentProgress = 9;
  HiddenTreasureBadge& badge = HiddenTreasureBadge::Create(Canvas(), {});
  badge.InitBadgeForSummary(before, after);
  EXPECT_TRUE(badge.chestGems.at(1)->IsActiveSelf()) << "the first chest won";
  EXPECT_EQ(badge.textBar->GetText(), "0/150");
  badge.StartAnimation();
  // The gems change at the stage-start time, while the counter gets one more second before it is
  // read.
  RunFor(EventProgressBadge::kStageStartPictureSeconds + 0.1f);
  EXPECT_TRUE(badge.chestGems.at(2)->IsActiveSelf()) << "the second begins";
  RunFor(1);
  EXPECT_EQ(badge.textBar->GetText(), "9/150");
}

}  // namespace
}  // namespace mv
