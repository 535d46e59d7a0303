// The tower's earned strip: the stickers of a pick, the items they complete at the moments the
// other screens rely on, the row's scroll, and the run's value.

#include <map>

#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/player/player_data_manager.h"
#include "support/game_fixture.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/fortune_tower_rewards_controller.h"

namespace mv {
namespace {

// Drives a real rewards strip with time moved by hand, 60 ticks to the second. MakeStrip sets what
// the player holds and builds the strip; a test then credits slots with Earn or slides the row,
// and reads counts, captions and positions, often after letting ticks pass. One sum runs through
// the earning tests: held plus won, divided by the slot's cap, gives the items, and the remainder
// stays in the bar.
class EarnedStrip : public GameTest {
 protected:
  // Held counts go into the player's data before Init, since the tests expect a caption such as
  // 7/10 as soon as this returns, with no tick in between. A type left out of the map keeps the
  // count it already has.
  FortuneTowerRewardsController& MakeStrip(std::map<CardType, int> held = {}) {
    for (const auto& [card, count] : held) PlayerDataManager::Instance().SetCardCount(card, count);
    FortuneTowerRewardsController& made = FortuneTowerRewardsController::Build(layer);
    made.Init();
    return made;
  }

  /// What the slot's caption shows at each tick, each change once.
  static std::vector<std::string> CaptionsFor(FortuneTowerEarnedCard& slot, float seconds) {
    // The list opens with the caption as it stands before the first tick, which is why Earn(3) on
    // 7 held gives a list that begins with 7/10. Two changes inside one tick would show as one.
    std::vector<std::string> seen{slot.textBarCount->PlainText()};
    for (int tick = 0; tick < static_cast<int>(seconds * 60); ++tick) {
      Tick();
      if (slot.textBarCount->PlainText() != seen.back())
        seen.push_back(slot.textBarCount->PlainText());
    }
    return seen;
  }

  Node& scene = TheWorld().CreateScene("Test");
  Node& layer = AddStretch(AddCanvas(scene, "Canvas"), "Layer").GetNode();
};

TEST_F(EarnedStrip, APickThatFillsTheBarExactlyLeavesItEmptyAfterOneItem) {
  FortuneTowerRewardsController& strip = MakeStrip({{CardType::Lives30Min, 7}});
  FortuneTowerEarnedCard& slot = *strip.SlotOf(CardType::Lives30Min);
  EXPECT_EQ(slot.textBarCount->PlainText(), "7/10");
  slot.Earn(3);
  EXPECT_EQ(slot.earnedBoosterCount, 0) << "the item counts at 0.6 s, not at the credit";
  EXPECT_THAT(CaptionsFor(slot, 2), testing::ElementsAre("7/10", "8/10", "9/10", "10/10", "0/10"));
  EXPECT_EQ(slot.earnedBoosterCount, 1);
  EXPECT_EQ(slot.initCardCount, 0);
  EXPECT_EQ(slot.imgBarGreen->fillAmount, 0);
  EXPECT_EQ(slot.textEarnedCardCount->PlainText(), "x3");
}

// The counts of a pick move at the steps' own moments: the claim and the next pick read them.
TEST_F(EarnedStrip, ItemsCountOneAtATimeHalfASecondApartAndTheLastSettlesTheBar) {
  // With a cap of 10, held 8 and won 15 make 23: two items, at 0.5 s and 1 s, and 3 left. Held 5
  // and won 3 stay under the cap, so no item is due.
  const struct {
    int held, won;
    std::vector<float> itemAt;  // seconds after the credit
    int left;
  } cases[] = {
      {5, 3, {}, 8},
      {7, 3, {0.6f}, 0},
      {8, 15, {0.5f, 1.0f}, 3},
      {7, 25, {0.5f, 1.0f, 1.5f}, 2},
      {0, 50, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "held " << c.held << ", won " << c.won);
    FortuneTowerRewardsController& strip = MakeStrip({{CardType::Lives1Hour, c.held}});
    FortuneTowerEarnedCard& slot = *strip.SlotOf(CardType::Lives1Hour);
    slot.Earn(c.won);
    std::vector<float> rises;
    int items = 0;
    // Four seconds run well past the latest item expected, at 2.5 s, so a surplus item is caught
    // too. Ticks count from 1 to make tick / 60 the time since the credit.
    for (int tick = 1; tick <= 4 * 60; ++tick) {
      Tick();
      // Two items counted in the same tick would add a single entry, and the size check below
      // would fail.
      if (slot.earnedBoosterCount != items) {
        items = slot.earnedBoosterCount;
        rises.push_back(static_cast<float>(tick) / 60);
        if (items < static_cast<int>(c.itemAt.size())) {
          EXPECT_EQ(slot.initCardCount, c.held) << "the bar settles with the last item";
        }
      }
    }
    ASSERT_EQ(rises.size(), c.itemAt.size());
    for (std::size_t i = 0; i < rises.size(); ++i) EXPECT_NEAR(rises[i], c.itemAt[i], 0.02f);
    EXPECT_EQ(slot.initCardCount, c.left);
    EXPECT_EQ(slot.earnedBoosterCount * slot.levelCap + slot.initCardCount, c.held + c.won);
    EXPECT_EQ(slot.textBarCount->PlainText(), std::to_string(c.left) + "/10");
    EXPECT_EQ(slot.textEarnedBoosterCount->PlainText(), std::to_string(c.itemAt.size()));
    EXPECT_NEAR(slot.imgBarGreen->fillAmount, c.left / 10.0f, 1e-4f);
    strip.GetNode().Destroy();
  }
}

// Gem100 has a cap of 20. The second pick lands at 0.2 s, before the first one's items have
// counted, and the two must add up as one: 50 + 15 = 65, three items and 5 left. The sum relies on
// a player who starts with no Gem100 stickers.
TEST_F(EarnedStrip, APickCreditedBeforeTheLastHasCountedReadsItsCountsWhole) {
  FortuneTowerRewardsController& strip = MakeStrip();
  FortuneTowerEarnedCard& slot = *strip.SlotOf(CardType::Gem100);
  slot.Earn(50);  // two items and 10 over, the last at 1 s
  RunFor(0.2f);
  slot.Earn(15);
  RunFor(2);
  EXPECT_EQ(slot.earnedBoosterCount, 3);
  EXPECT_EQ(slot.initCardCount, 5);
  EXPECT_EQ(slot.earnedCardCount, 65);
  EXPECT_EQ(slot.textBarCount->PlainText(), "5/20");
  EXPECT_NEAR(slot.imgBarGreen->fillAmount, 0.25f, 1e-4f) << "the bar shows what the caption says";
}

TEST_F(EarnedStrip, TheRowScrollsOnlyFromSixSlotsAndNeverPastTheThirdFromEitherEnd) {
  FortuneTowerRewardsController& strip = MakeStrip();
  Node& row = *strip.container;
  const float middle = strip.GetNode().Position().x;
  const auto pick = [&](CardType card) {
    strip.SlideContainerAndFlyCard(card);
    RunFor(1);
  };
  const float rest = row.Position().x;
  for (int type = 10; type < 15; ++type) pick(static_cast<CardType>(type));
  EXPECT_FLOAT_EQ(row.Position().x, rest) << "five slots stand still";

  // Six shown: 10 to 15. The last one is brought in only as far as the third from the end.
  pick(CardType::Gem500);
  const auto xOf = [&](CardType card) { return strip.SlotOf(card)->GetNode().Position().x; };
  EXPECT_NEAR(xOf(CardType::Gem100), middle, 0.01f);
  // With six slots the two limits are neighbours: Lives2Hour, third from the start, and Gem100,
  // third from the end. Picking the first slot therefore stops at Lives2Hour, and picking
  // Lives2Hour next leaves the row where it is.
  pick(CardType::Lives30Min);
  EXPECT_NEAR(xOf(CardType::Lives2Hour), middle, 0.01f) << "the third from the start";
  pick(CardType::Lives2Hour);
  EXPECT_NEAR(xOf(CardType::Lives2Hour), middle, 0.01f);

  pick(CardType::BoosterDisco);  // seven shown
  pick(CardType::Gem100);
  EXPECT_NEAR(xOf(CardType::Gem100), middle, 0.01f) << "a slot in the middle comes to it";
}

// The value is read straight after the credits, with no tick run, so it must not wait for the
// steps that count items.
TEST_F(EarnedStrip, TheRunsValueCountsStickersWonByTheirType) {
  FortuneTowerRewardsController& strip = MakeStrip({{CardType::Gem250, 12}});
  strip.SlotOf(CardType::Gem250)->Earn(25);
  strip.SlotOf(CardType::BoosterPaw)->Earn(10);
  EXPECT_FLOAT_EQ(strip.GetTotalValue(), 336.5f) << "stickers won, not items, not those held";
}

TEST_F(EarnedStrip, EachSlotIsDressedForItsTypeAndHidden) {
  FortuneTowerRewardsController& strip = MakeStrip({{CardType::BoosterPaw, 12}});
  const struct {
    CardType card;
    int cap;
    bool amountShown;
    float pictureY;
  } cases[] = {
      {CardType::Lives2Hour, 10, true, 14},
      {CardType::Gem500, 20, true, 9.3f},
      {CardType::BoosterPaw, 40, false, 14},
      {CardType::BoosterDouble, 30, false, 14},
  };
  for (const auto& c : cases) {
    const FortuneTowerEarnedCard& slot = *strip.SlotOf(c.card);
    EXPECT_EQ(slot.levelCap, c.cap);
    EXPECT_EQ(slot.textLiveGem->GetNode().IsActiveSelf(), c.amountShown);
    EXPECT_FLOAT_EQ(slot.imgCard->GetNode().LocalPosition().y, c.pictureY);
    EXPECT_FALSE(slot.GetNode().IsActiveSelf());
  }
  EXPECT_EQ(strip.SlotOf(CardType::BoosterPaw)->textBarCount->PlainText(), "12/40");
  // None is the rat's type and has no slot, so code that may hold it must test the pointer before
  // using it.
  EXPECT_EQ(strip.SlotOf(CardType::None), nullptr);
}

}  // namespace
}  // namespace mv
