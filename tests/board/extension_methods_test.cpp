/*
 * Checks that a shuffle favours no order and that an explosion pushes a body outwards with a
 * strength that fades to nothing.
 */
#include "board/extension_methods.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace mv::BasicMatch3::ExtensionMethods {
namespace {

// Six orders share 6000 runs, so each should come up about 1000 times; the fixed seed keeps the
// counts repeatable.
TEST(ListShuffle, GivesEveryOrderAsOften) {
  SeedRandom(5);
  std::map<std::vector<int>, int> seen;
  for (int run = 0; run < 6000; ++run) {
    std::vector list{1, 2, 3};
    Shuffle(list);
    ++seen[list];
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 120);
}

TEST(ExplosionForce, FadesWithDistanceAndSparesABodyAtItsCentre) {
  // The speeds fit 20 * (1 - distance): 10 at 0.5 and 5 at 0.75. At 2 that would be -20, but no
  // inward pull is expected, and at 0 there is no direction to push in.
  for (const auto& [x, speed] : {std::pair{0.5f, 10.f}, {-0.75f, -5.f}, {2.f, 0.f}, {0.f, 0.f}}) {
    Body body{.position = {x, 0}};
    AddExplosionForce(body, 10, {0, 0}, 0, ForceMode::Impulse);
    EXPECT_EQ(body.velocity, Vec2(speed, 0)) << x;
  }
}

}  // namespace
}  // namespace mv::BasicMatch3::ExtensionMethods
