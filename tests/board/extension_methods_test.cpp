#include "board/extension_methods.h"

#include <gtest/gtest.h>

namespace mv::BasicMatch3::ExtensionMethods {
namespace {

TEST(ExplosionForce, FadesWithDistanceAndSparesABodyAtItsCentre) {
  for (const auto& [x, speed] : {std::pair{0.5f, 10.f}, {-0.75f, -5.f}, {2.f, 0.f}, {0.f, 0.f}}) {
    Body body{.position = {x, 0}};
    AddExplosionForce(body, 10, {0, 0}, 0, ForceMode::Impulse);
    EXPECT_EQ(body.velocity, Vec2(speed, 0)) << x;
  }
}

}  // namespace
}  // namespace mv::BasicMatch3::ExtensionMethods
