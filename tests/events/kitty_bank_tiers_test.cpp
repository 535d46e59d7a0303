// What the kitty bank offers at each gem count: the popup's bar and tiers, the summary's bar, and
// the menu symbol's range.

#include <gtest/gtest.h>

#include "events/model/kitty_bank_event.h"

namespace mv {
namespace {

// Feeds gem counts to the kitty bank's pure functions and compares the results with tables that
// sit on and just beside the limits. The popup's bar runs in straight stretches between fixed
// points rather than in one line: from 1200 to 1250 gems it grows from 241 to 320, or 1.58 a gem,
// so 1249 gives 318.42. The summary's bar shares those stretches up to 1950 gems and parts from
// the popup's after that.
TEST(KittyBankTiers, EachMilestoneOpensItsOfferDiscountAndProduct) {
  const struct {
    int gems;
    float width;
    bool fillShown;
    std::string_view offer, discount, product;
    int passed;
    bool full;
  } cases[] = {
      {0, 100, false, "-", "", "", 0, false},
      {600, 170.5f, true, "-", "", "", 0, false},
      {1200, 241, true, "-", "", "", 0, false},
      {1249, 318.42f, true, "-", "", "", 0, false},
      {1250, 320, true, "1250", "20%", "kitty1", 1, false},
      {1400, 430, true, "1250", "20%", "kitty1", 1, false},
      {1449, 506.44f, true, "1250", "20%", "kitty1", 1, false},
      {1450, 508, true, "1450", "30%", "kitty2", 2, false},
      {1950, 615, true, "1450", "30%", "kitty2", 2, false},
      {1975, 671.5f, true, "1450", "30%", "kitty2", 2, false},
      {2000, 728, true, "2000", "50%", "kitty3", 3, true},
      {2300, 728, true, "2000", "50%", "kitty3", 3, true},
      // A bank that has been bought reads along the first stretch, and sells nothing.
      {-1, 99.8825f, true, "-", "", "", 0, false},
  };
  for (const auto& c : cases) {
    const KittyBankTier tier = KittyBankEvent::TierOf(c.gems);
    EXPECT_NEAR(tier.fillWidth, c.width, 0.01f) << c.gems;
    EXPECT_EQ(tier.fillShown, c.fillShown) << c.gems;
    EXPECT_EQ(tier.offer, c.offer) << c.gems;
    EXPECT_EQ(tier.discount, c.discount) << c.gems;
    EXPECT_EQ(tier.product, c.product) << c.gems;
    EXPECT_EQ(tier.milestonesPassed, c.passed) << c.gems;
    EXPECT_EQ(tier.full, c.full) << c.gems;
  }
}

// From 1950 to 2000 gems this bar goes from 615 to 720, or 2.1 a gem, so 1975 gives 667.5. The
// popup's bar covers the same gems at 2.26 each and reaches 671.5. Beyond 2000 both stay at their
// end.
TEST(KittyBankTiers, TheSummaryBarEndsAt720WhereThePopupsEndsAt728) {
  const struct {
    int gems;
    float width;
  } cases[] = {
      {0, 100},    {1200, 241},    {1250, 320},    {1300, 356.67f}, {1450, 508},
      {1950, 615}, {1975, 667.5f}, {1999, 717.9f}, {2000, 720},     {2500, 720},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(KittyBankEvent::SummaryBarWidth(c.gems), c.width, 0.01f) << c.gems;
  }
  EXPECT_FLOAT_EQ(KittyBankEvent::TierOf(1999).fillWidth, 725.74f);
}

// Both bounds are inside the range: 0 and 2100 show the symbol, -1 and 2101 do not.
TEST(KittyBankTiers, TheMenuSymbolShowsFromNothingTo2100Gems) {
  const struct {
    int gems;
    bool shown;
  } cases[] = {{-1, false}, {0, true}, {1250, true}, {2100, true}, {2101, false}};
  for (const auto& c : cases) EXPECT_EQ(KittyBankEvent::ShowsSymbol(c.gems), c.shown) << c.gems;
}

}  // namespace
}  // namespace mv
