/*
 * Compares the shipped shop rows with the server's products by position, then checks how a pack's
 * boosters are laid out as badges. Both halves build booster kinds by counting up from
 * BoosterHammerLevel1, so they depend on the order of that enum.
 */
#include "foundation/records/shop_bundle_table.h"

#include <gmock/gmock.h>

#include "server/api/product_table.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using ShopBundlesTest = GameTest;

// The shop's rows show what the server pays out: the shipped table must agree with the products.
TEST_F(ShopBundlesTest, TheShippedTableShowsWhatEachPackGives) {
  const auto& rows = ShippedShopBundles().shopBundles;
  ASSERT_EQ(rows.size(), 12u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const ShopSingleBundle& row = rows[i];
    const api::Product& product = api::kProducts[i];
    EXPECT_EQ(row.gemCount, product.gems);
    // Rows 0 to 5 are bundles with boosters, and rows 6 to 11 are gem packs, told apart by their
    // id alone.
    EXPECT_EQ(row.bundleID >= kFirstGemPackBundleID, i >= 6);
    if (i < 6) {
      EXPECT_EQ(row.bundleID < 3, i < 2);
      ASSERT_EQ(row.boosters.size(), product.boosters.size());
      for (std::size_t k = 0; k < row.boosters.size(); ++k) {
        // A product holds bare counts, so the position k alone says which kind is meant.
        EXPECT_EQ(row.boosters[k].type,
                  static_cast<CardType>(int(CardType::BoosterHammerLevel1) + k));
        EXPECT_EQ(row.boosters[k].count, product.boosters[k]);
      }
    } else {
      EXPECT_TRUE(row.boosters.empty());
    }
  }
}

std::vector<CardData> Boosters(std::vector<int> counts) {
  std::vector<CardData> boosters;
  for (std::size_t k = 0; k < counts.size(); ++k)
    boosters.push_back({counts[k], static_cast<CardType>(int(CardType::BoosterHammerLevel1) + k)});
  return boosters;
}

TEST(BadgeLayoutTest, KindsDecideTheLinesMarginsAndFirstSlot) {
  struct Row {
    std::vector<int> counts;
    bool twoLines;
    std::optional<float> firstMargin, thirdMargin;
    int firstSlot;
    std::size_t badges;
  } rows[] = {
      {{0, 0, 0, 0, 0, 0, 0}, false, {}, {}, 0, 0}, {{1, 0, 0, 1, 1, 0, 0}, false, 120, {}, 0, 3},
      {{1, 1, 0, 1, 1, 0, 0}, false, 80, {}, 0, 4}, {{1, 1, 1, 1, 1, 0, 0}, true, 80, {}, 4, 5},
      {{2, 2, 2, 2, 2, 2, 2}, true, 80, 100, 4, 7},
  };
  // The number of kinds with a count decides, not how many of each: three kinds give margin 120,
  // four give 80 on one line, and a fifth brings the second line and moves the first slot to 4.
  for (const Row& row : rows) {
    const BadgeLayout layout = LayOutBadges(Boosters(row.counts));
    EXPECT_EQ(layout.twoLines, row.twoLines);
    EXPECT_EQ(layout.firstLineMargin, row.firstMargin);
    EXPECT_EQ(layout.thirdLineMargin, row.thirdMargin);
    EXPECT_EQ(layout.firstSlot, row.firstSlot);
    EXPECT_EQ(layout.badges.size(), row.badges);
  }
  // Badges keep the table's order and skip the kinds without a count.
  const BadgeLayout pack1 = LayOutBadges(Boosters({1, 0, 0, 3, 1, 0, 0}));
  ASSERT_EQ(pack1.badges.size(), 3u);
  // The second badge comes from the fourth count, because the two zeros before it leave no gap.
  EXPECT_EQ(pack1.badges[1].type, CardType::BoosterPaw);
  EXPECT_EQ(pack1.badges[1].count, 3);
}

}  // namespace
}  // namespace mv
