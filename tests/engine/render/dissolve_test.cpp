#include "engine/render/dissolve.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

constexpr DissolveRamp kRamp{
    .edgeColors = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}}, .fullPower = 4};

// The three floats land on the engine's amount and edge: the amount as it is, `_Lerp` walking the
// edge's colour along the ramp, and the power setting how strongly the edge burns.
TEST(DissolveMaterial, TheShadersFloatsMapOntoTheAmountAndTheEdge) {
  const struct {
    const char* name;
    DissolveFloats floats;
    Color edge;
  } cases[] = {
      {"the ramp's start", {0.3f, 0, 4}, {1, 0, 0, 1}},
      {"half way to the second colour", {0.3f, 0.5f, 4}, {0.5f, 0.5f, 0, 1}},
      {"the second colour", {0.3f, 1, 4}, {0, 1, 0, 1}},
      {"half way to the third", {0.3f, 1.5f, 4}, {0, 0.5f, 0.5f, 1}},
      {"past the end holds the third", {0.3f, 2.7f, 4}, {0, 0, 1, 1}},
      {"half the power, half the strength", {0.3f, 0, 2}, {1, 0, 0, 0.5f}},
      {"more than the full power burns no stronger", {0.3f, 0, 9}, {1, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    const Material material = DissolveMaterial(c.floats, kRamp);
    EXPECT_EQ(material.kind, Material::Kind::Dissolve) << c.name;
    EXPECT_FLOAT_EQ(material.amount, c.floats.dissolveAmount) << c.name;
    EXPECT_NEAR(material.color.r, c.edge.r, 1e-5f) << c.name;
    EXPECT_NEAR(material.color.g, c.edge.g, 1e-5f) << c.name;
    EXPECT_NEAR(material.color.b, c.edge.b, 1e-5f) << c.name;
    EXPECT_NEAR(material.color.a, c.edge.a, 1e-5f) << c.name;
  }
}

}  // namespace
}  // namespace mv
