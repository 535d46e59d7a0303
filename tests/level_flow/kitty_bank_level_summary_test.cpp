// The kitty bank's screen on the summary of a won level: the bar fills from the bank's old gems to
// its new ones ten a flight, passed milestones burst with their offer, and the tap that hands back
// to the summary comes only once the last gem is on its way.

#include "level_flow/summary/kitty_bank_level_summary.h"

#include "battle/health_manager.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/level_summary.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "play/game_scene_controller.h"
#include "play/success_sequence.h"
#include "support/board_picture.h"
#include "support/game_fixture.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

// Opens the bank's screen alone in a scene, without a level or a summary, so the gems before and
// after are whatever a test passes in.
class KittyBankSummaryScreen : public GameTest {
 protected:
  /// What the screen shows once every gem has flown and the tap has come.
  struct End {
    // Width of the fill image as Fill reads it, not a fraction; a full bank of 2000 gems is 720
    // wide.
    float fill;
    std::string count;  // empty: the full label stands in for it
    // Whether each milestone's mark still stands. A reached milestone loses its mark, so a bank
    // ending at 1300 gives false, true, true.
    std::array<bool, 3> marks;
    std::string offer;  // empty: no offer announced
  };

  // Takes the old gems and the gain, not the new total. Each call adds another screen to the
  // scene, so the looping tests destroy theirs before opening the next.
  KittyBankLevelSummary& Open(int start, int gained) {
    KittyBankLevelSummary& screen = KittyBankLevelSummary::Create(Scene());
    screen.Init(start, gained);
    return screen;
  }
  static float Fill(const KittyBankLevelSummary& screen) { return screen.fillImg->SizeDelta().x; }
};

TEST_F(KittyBankSummaryScreen, TheBarFillsFromTheOldGemsToTheNew) {
  // The width is not proportional to the gems over the whole bar: going from 50 to 150 gems adds
  // 50, from 100 to 150, while going from 1300 to 1400 adds 73.33, from 356.67 to 430.
  const struct {
    int start, gained;
    End end;
  } cases[] = {
      {0, 50, {100, "50", {true, true, true}, ""}},
      {50, 100, {150, "150", {true, true, true}, ""}},
      {600, 100, {KittyBankEvent::SummaryBarWidth(700), "700", {true, true, true}, ""}},
      {1200, 100, {356.67f, "1300", {false, true, true}, Localized("newOfferAvailable")}},
      {1300, 100, {430, "1400", {false, true, true}, Localized("newOfferAvailable")}},
      {1400,
       150,
       {KittyBankEvent::SummaryBarWidth(1550),
        "1550",
        {false, false, true},
        Localized("newDiscountAvailable")}},
      {1900, 100, {720, "", {false, false, false}, Localized("newDiscountAvailable")}},
  };
  for (const auto& c : cases) {
    KittyBankLevelSummary& screen = Open(c.start, c.gained);
    // Read before the first flight sets off at 1.25 s, so the count must still be the old one.
    RunFor(0.1f);
    EXPECT_EQ(screen.fillText->PlainText(), std::to_string(c.start)) << c.start;
    // Long enough for the largest gain here: 150 gems are 15 flights, the last starts at 1.25 + 14
    // * 0.2 = 4.05 s and the tap comes at 5.55 s.
    RunFor(8);
    EXPECT_NEAR(Fill(screen), c.end.fill, 0.01f) << c.start;
    // A full bank swaps the count for the full label, so the count is compared only in the other
    // cases.
    EXPECT_EQ(screen.fullText->GetNode().IsActiveSelf(), c.end.count.empty()) << c.start;
    if (!c.end.count.empty()) {
      EXPECT_EQ(screen.fillText->PlainText(), c.end.count) << c.start;
    }
    const std::array marks{screen.milestone1, screen.milestone2, screen.milestone3};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(marks[i]->IsActiveSelf(), c.end.marks[i]) << c.start;
    // The ribbon that is switched on and off sits two levels above its text, so moving the text in
    // the hierarchy breaks this lookup.
    Node& offer = *screen.textNewOffer->GetNode().Parent()->Parent();
    EXPECT_EQ(offer.IsActiveSelf(), !c.end.offer.empty()) << c.start;
    if (!c.end.offer.empty()) {
      EXPECT_EQ(screen.textNewOffer->PlainText(), c.end.offer);
    }
    EXPECT_TRUE(screen.levelSummarySkipButton->IsActiveSelf()) << c.start;
    screen.GetNode().Destroy();
    // Lets the destroyed screen go before the next one opens.
    RunFor(0.1f);
  }
  EXPECT_THAT(errors.Take(), ::testing::IsEmpty());
}

// Both news of a passed milestone fit their ribbon on one line in every language.
TEST_F(KittyBankSummaryScreen, TheOffersNewsFitsItsRibbonInEveryLanguage) {
  for (const char* language : {"en", "tr", "de", "fr", "pt", "es", "it", "ru", "jp", "kr", "ch"}) {
    LocalizationManager::Instance().ChangeLanguage(language);
    // The two starts bring up the two different news: 1200 + 150 = 1350 passes the first milestone
    // and announces an offer, 1400 + 150 = 1550 passes the second and announces a discount.
    for (const int start : {1200, 1400}) {
      KittyBankLevelSummary& screen = Open(start, 150);
      RunFor(8);
      const Text& news = *screen.textNewOffer;
      ASSERT_TRUE(news.GetNode().IsActiveInHierarchy()) << language << " " << start;
      EXPECT_TRUE(news.Layout().fits) << language << ": " << news.PlainText();
      EXPECT_EQ(news.Layout().lineCount, 1) << language << ": " << news.PlainText();
      screen.GetNode().Destroy();
      RunFor(0.1f);
    }
  }
}

// As the bar grows, the count rides in the middle of the fill, clear of the marks ahead; under each
// mark its gems stand on a tag apart from the others, gold once the bank has reached it.
TEST_F(KittyBankSummaryScreen, ItsCountRidesTheFillAndItsMarksGemsStandOnTagsApart) {
  const auto world = [](const Node& node) { return RectOf(node).WorldRect(); };
  const std::array milestones = KittyBankEvent::kMilestones;
  // The banks end at 50, 700, 1500 and 2000, which covers bars with no milestone reached, some
  // reached and all reached.
  const struct { int start, gained; } cases[] = {{0, 50}, {600, 100}, {1200, 300}, {1900, 100}};
  for (const auto& c : cases) {
    KittyBankLevelSummary& screen = Open(c.start, c.gained);
    Node& bar = screen.transformBar->GetNode();
    // Samples the screen every tenth of a second, so the layout must hold all the way through the
    // growth and not just at its end. Ten seconds outlast the longest case: 300 gems are 30
    // flights, the last at 7.05 s, with the tap at 8.55 s.
    for (float t = 0; t < 10; t += 0.1f) {
      RunFor(0.1f);
      const Text& count = *screen.fillText;
      // The count is hidden once the full label takes over, and there is then nothing to place.
      if (!count.GetNode().IsActiveInHierarchy()) continue;
      const Rect fill = world(screen.fillImg->GetNode());
      const Rect bounds = count.Layout().bounds;
      // Measured from the laid-out text and not from its node's rectangle, which may be wider than
      // the digits.
      const float left = count.GetNode().LocalToWorld(bounds.min).x;
      const float right = count.GetNode().LocalToWorld(bounds.max).x;
      const std::string at = std::to_string(c.start) + " at " + count.PlainText();
      // A fill that is hidden or narrower than 100 is not held to this, as the count need not fit
      // inside it.
      if (screen.fillImg->GetNode().IsActiveInHierarchy() && screen.fillImg->SizeDelta().x >= 100) {
        EXPECT_GE(left, fill.min.x) << at << ": on the fill";
        EXPECT_LE(right, fill.max.x) << at << ": on the fill";
        // The middle may be off by a twentieth of the fill's width, so by 10 on a fill 200 wide.
        EXPECT_NEAR((left + right) / 2, fill.Center().x, 0.05f * fill.Size().x) << at;
      }
      for (const Ref<Node>& mark : {screen.milestone1, screen.milestone2, screen.milestone3}) {
        // A mark that has burst no longer stands in the way.
        if (!mark->IsActiveInHierarchy()) continue;
        const Rect star = world(*mark);
        EXPECT_TRUE(right < star.min.x || left > star.max.x) << at << " " << mark->name;
      }
    }
    ASSERT_TRUE(screen.levelSummarySkipButton->IsActiveSelf()) << c.start;

    const Rect groove = world(*bar.Find("Groove"));
    std::vector<Rect> tags;
    for (std::size_t i = 0; i < milestones.size(); ++i) {
      const std::string name = "Milestone" + std::to_string(i + 1) + "Place";
      Node* place = bar.Find(name);
      ASSERT_NE(place, nullptr) << name;
      Node* tag = place->Find("Tag");
      ASSERT_NE(tag, nullptr) << name << ": its gems stand on a tag";
      const Text& gems = tag->Find("Gems")->Require<Text>();
      const Rect box = world(*tag);
      const std::string what = std::to_string(c.start) + " " + name;
      EXPECT_NEAR(box.Center().x, world(*place).Center().x, 0.01f) << what;
      // Y grows upwards, so a centre below the groove's lower edge is under the bar.
      EXPECT_LT(box.Center().y, groove.min.y) << what << ": under the bar";
      EXPECT_EQ(gems.PlainText(), std::to_string(milestones[i])) << what;
      EXPECT_TRUE(gems.Layout().fits) << what;
      // Equal sizes show that the text was not shrunk to make it fit.
      EXPECT_FLOAT_EQ(gems.Layout().fontSize, gems.format->fontSize) << what << ": at full size";
      // The places run from left to right, so comparing each tag with the one before is enough to
      // keep them all apart.
      if (!tags.empty()) {
        EXPECT_GT(box.min.x, tags.back().max.x) << what << ": apart from the one before";
      }
      tags.push_back(box);
      // Landing exactly on a milestone counts as reaching it: 1900 + 100 = 2000 turns the third
      // tag gold and takes its mark down.
      const bool reached = c.start + c.gained >= milestones[i];
      const char* picture = reached ? "events/kitty_bank/milestone_tag_reached"
                                    : "events/kitty_bank/milestone_tag_ahead";
      EXPECT_EQ(tag->Require<Image>().picture, FindPicture(picture)) << what;
      EXPECT_EQ(place->Find("Milestone" + std::to_string(i + 1))->IsActiveSelf(), !reached) << what;
    }
    screen.GetNode().Destroy();
    RunFor(0.1f);
  }
  EXPECT_THAT(errors.Take(), ::testing::IsEmpty());
}

TEST_F(KittyBankSummaryScreen, OnlyABankStartedBelowAMilestoneBurstsAsItPassesIt) {
  // Both banks end past the first milestone, at 1300 and 1400, but only the one that starts at
  // 1200 crosses it during the fill.
  const struct {
    int start;
    bool bursts;
  } cases[] = {{1200, true}, {1300, false}};
  for (const auto& c : cases) {
    KittyBankLevelSummary& screen = Open(c.start, 100);
    RunFor(8);
    EXPECT_EQ(screen.milestoneParticle1->IsActiveSelf(), c.bursts) << c.start;
    screen.GetNode().Destroy();
    RunFor(0.1f);
  }
}

TEST_F(KittyBankSummaryScreen, TheTapComesOneAndAHalfSecondsAfterTheLastFlightStarts) {
  KittyBankLevelSummary& screen = Open(1200, 100);
  // Ten flights 0.2 s apart, from 1.25 s on: the last starts at 3.05 s.
  RunFor(3.05f + 1.4f);
  // Checked at 4.45 s and again at 4.65 s, on either side of the 4.55 s at which the tap is due.
  EXPECT_FALSE(screen.levelSummarySkipButton->IsActiveSelf());
  RunFor(0.2f);
  EXPECT_TRUE(screen.levelSummarySkipButton->IsActiveSelf());
}

TEST_F(KittyBankSummaryScreen, AFewGemsThatFlyNoFlightStillLetThePlayerGoOn) {
  // Five gems are fewer than the ten of one flight. The tap must not depend on a last flight, and
  // the count must still arrive at the new total.
  KittyBankLevelSummary& screen = Open(1995, 5);
  RunFor(4);
  EXPECT_TRUE(screen.levelSummarySkipButton->IsActiveSelf());
  EXPECT_EQ(screen.fillText->PlainText(), "2000");
}

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

class KittyBankSummaryStep : public LevelTest {
 protected:
  LevelSummary& Summary() const { return *Level().success.summary; }
  // Null until the summary has created the screen, which the test uses to tell that it has not
  // come too early.
  KittyBankLevelSummary* Screen() const {
    return Summary().GetNode().GetInChildren<KittyBankLevelSummary>();
  }
};

// The level's win put gems into the bank: after the summary's tap its screen comes, and its tap
// hands back to the summary, which goes on.
TEST_F(KittyBankSummaryStep, AWinThatFillsTheBankShowsItsScreenAfterTheTapAndGoesOnFromIt) {
  session.Running();
  Player().SetPlayerLevel(45, false);
  LevelData board = BoardPicture({"..1.."});
  board.movesCount = 3;
  Play(std::move(board));
  // The same 1220 gems go into the stored bank and the running event, 30 short of the first cap,
  // before InitKittyBankEvent sets the level's controller up from them.
  Player().SaveKittyBankEvent(1220);
  Player().currentEvent = {MVGameEvent{.eventType = KittyBankEvent::kType,
                                       .currentProgress = 1220,
                                       .progressCaps = {1250, 1450, 2000}}};
  Level().gameEventController->InitKittyBankEvent();
  DoubleTap(2);
  // Defeats the rats of every zone, which wins the level.
  for (int zone = 1; zone <= kRatCount; ++zone)
    Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
  WaitUntil([this] { return Summary().AwaitsTap(); }, 40);
  EXPECT_EQ(Screen(), nullptr) << "no screen before the tap";
  session.Tap(TheScreen().Size() / 2.f);
  WaitUntil([this] { return Screen() && Screen()->levelSummarySkipButton->IsActiveSelf(); }, 10);
  KittyBankLevelSummary& screen = *Screen();
  EXPECT_EQ(screen._startCollectedGem, 1220);
  // The gain is read from the controller rather than written as a number, since it varies with the
  // level's difficulty.
  EXPECT_EQ(screen._lastCollectedGem, 1220 + Level().gameEventController->kittyBankGemDiff);
  EXPECT_FALSE(Summary().kittyBankDone);
  // This second tap belongs to the bank's screen: it hides the screen and marks the step as done,
  // and only then may the summary pass on to the menu.
  session.Tap(TheScreen().Size() / 2.f);
  RunFor(0.2f);
  EXPECT_TRUE(Summary().kittyBankDone);
  EXPECT_FALSE(screen.GetNode().IsActiveSelf());
  EXPECT_TRUE(Summary().canPassToMainMenu);
}

}  // namespace
}  // namespace mv::BasicMatch3
