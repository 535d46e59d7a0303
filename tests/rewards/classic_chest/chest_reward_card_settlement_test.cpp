/*
 * These tests cover the summary's three rows, heroes, boosters and lives or gems from index 0 to
 * 2. InitM3 moves and pads the rows by the kinds of card present, and FillPosition then hands out
 * the slots of a row one after another. No chest is played; the layout is built straight on the
 * canvas.
 */
#include "rewards/classic_chest/chest_reward_card_settlement.h"

#include "engine/ui/layout.h"
#include "rewards/classic_chest/classic_chest_fixture.h"

namespace mv {
namespace {

constexpr CardRewardType H = CardRewardType::Hero, B = CardRewardType::Booster,
                         L = CardRewardType::LivesGem;

// The same cat is used for each kind, since only the kind decides the row.
CardRows Cards(std::initializer_list<CardRewardType> kinds) {
  CardRows rows;
  for (const CardRewardType kind : kinds)
    rows.push_back(CardRowOf(CardType::CatScottishFold, kind, 10, 0, 2));
  return rows;
}

class SettlementTest : public UiTest {
 protected:
  ChestRewardCardSettlement& Lay(std::initializer_list<CardRewardType> kinds) {
    drawer->noDupes = Cards(kinds);
    ChestRewardCardSettlement& settlement = ChestRewardCardSettlement::Build(canvas.GetNode());
    // Read before InitM3, which may move the rows, so a test can tell a row that stayed from one
    // that moved.
    built[0] = settlement.rows[0]->GetNode().LocalPosition();
    built[1] = settlement.rows[1]->GetNode().LocalPosition();
    built[2] = settlement.rows[2]->GetNode().LocalPosition();
    settlement.InitM3(*drawer);
    return settlement;
  }
  std::unique_ptr<ChestRewardM3Scene> drawer = std::make_unique<ChestRewardM3Scene>();
  std::array<Vec2, 3> built;
};

TEST_F(SettlementTest, RowsTakeTheirPlacesByTheKindsThatAreThere) {
  struct Case {
    const char* name;
    std::initializer_list<CardRewardType> kinds;
    /// Row y, or nan where the row keeps its place; the padding of each row on each side.
    std::array<float, 3> y;
    std::array<float, 3> padding;
  };
  // NaN cannot clash with a real coordinate, but it does not equal even itself, so it has to be
  // tested with isnan.
  constexpr float kept = std::numeric_limits<float>::quiet_NaN();
  // Each side's padding is 400 less 100 for each card in the row: an empty row has 400, two lives
  // 200, four heroes 0. This keeps the cards centred.
  const Case cases[] = {
      {"one hero", {H}, {kept, kept, kept}, {300, 400, 400}},
      {"a hero and two lives", {L, H, L}, {90, kept, 390}, {300, 400, 200}},
      {"a hero and a booster", {H, B}, {390, 90, kept}, {300, 300, 400}},
      {"boosters and lives", {B, L, B}, {kept, 90, 390}, {400, 200, 300}},
      {"only boosters", {B, B, B}, {kept, 1000, kept}, {400, 100, 400}},
      {"four heroes", {H, H, H, H}, {kept, kept, kept}, {0, 400, 400}},
      {"one of each", {H, B, L}, {kept, kept, kept}, {300, 300, 300}},
  };
  for (const Case& c : cases) {
    ChestRewardCardSettlement& settlement = Lay(c.kinds);
    for (int row = 0; row < 3; ++row) {
      const Vec2 at = settlement.rows[row]->GetNode().LocalPosition();
      // 1000 is a marker in the table for the hero row's built height, where boosters go when they
      // are alone.
      const float y = c.y[row] == 1000 ? built[0].y : c.y[row];
      EXPECT_EQ(at.y, std::isnan(y) ? built[row].y : y) << c.name << ", row " << row;
      EXPECT_EQ(settlement.rows[row]->padding.left, c.padding[row]) << c.name << ", row " << row;
      EXPECT_EQ(settlement.rows[row]->padding.right, c.padding[row]) << c.name << ", row " << row;
    }
    settlement.GetNode().Destroy();
    Tick();
  }
}

TEST_F(SettlementTest, CardsTakeTheSlotsOfTheirRowInTurnAndAFifthIsRefused) {
  ChestRewardCardSettlement& settlement = Lay({B, B, B, B, B});
  // Five cards were given but the count stops at four, the number of slots in a row.
  EXPECT_EQ(settlement.countBoosterCards, 4);
  ChestCardsData booster;
  booster.cardRewardType = B;
  std::vector<Vec2> slots;
  for (int i = 0; i < 4; ++i) slots.push_back(settlement.FillPosition(booster));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(slots[i], settlement.rowElements[1][i]->Position()) << "slot " << i;
  for (int i = 1; i < 4; ++i) EXPECT_GT(slots[i].x, slots[i - 1].x);
  EXPECT_NEAR((slots[0].x + slots[3].x) / 2, settlement.rows[1]->GetNode().Position().x, 0.5f)
      << "centred";
  // A refusal is reported as (0, 0), so callers must check for that value before sending a card
  // there.
  EXPECT_EQ(settlement.FillPosition(booster), Vec2(0, 0)) << "no fifth slot";

  ChestCardsData hero;
  hero.cardRewardType = H;
  // Each row keeps its own turn: a full booster row does not affect the heroes.
  EXPECT_EQ(settlement.FillPosition(hero), settlement.rowElements[0][0]->Position());
}

TEST_F(SettlementTest, TheBonusCardGoesOneRowSpacingAboveTheBoosterRowAndTakesNoSlot) {
  ChestRewardCardSettlement& settlement = Lay({H, B, L});
  settlement.isBonusDGCard = true;
  ChestCardsData hero;
  hero.cardRewardType = H;
  const float yB = settlement.rowElements[1][0]->Position().y;
  const float yL = settlement.rowElements[2][0]->Position().y;
  // One spacing is yB - yL, so one row above the boosters is yB + (yB - yL). With yB at 300 and yL
  // at 0 that gives 600.
  EXPECT_EQ(settlement.FillPosition(hero), Vec2(0, 2 * yB - yL));
  // The hero slot must stay free for the next ordinary hero.
  EXPECT_FALSE(settlement.rowFull[0][0]);
}

}  // namespace
}  // namespace mv
