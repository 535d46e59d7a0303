/*
 * Checks filled images by their geometry: a painter sums the quads that an image draws, and the
 * total area and centre are compared with values worked out by hand.
 */
#include "support/ui_fixture.h"

namespace mv {
namespace {

/// Adds up the area that an image covers, and where its middle is.
struct AreaPainter : Painter {
  void Quad(const Texture&, std::span<const Vertex, 4> corners, const Material&) override {
    // Splits the quad into triangles 0-1-2 and 0-2-3. Areas are signed, so corners in the opposite
    // winding would subtract.
    for (int i : {1, 2}) {
      const Vec2 a = corners[0].position, b = corners[i].position, c = corners[i + 1].position;
      const float triangle = Affine{b - a, c - a}.Determinant() / 2;
      area += triangle;
      moment += triangle * (a + b + c) / 3.f;
    }
  }
  float area = 0;
  Vec2 moment{0, 0};
};

using Images = UiTest;

TEST_F(Images, AFillCoversItsShareFromItsSide) {
  const struct {
    FillMethod method;
    float amount;
    Vec2 middle;
  } cases[] = {
      {FillMethod::LeftToRight, 0.25f, {-45, 0}},        {FillMethod::TopToBottom, 0.5f, {0, 30}},
      {FillMethod::Clockwise, 0.125f, {20, 40}},         {FillMethod::Clockwise, 1, {0, 0}},
      {FillMethod::CounterClockwise, 0.75f, {-10, -10}},
  };
  Image& image = AddImage(canvas, "Bar", {}, {.size = {120, 120}});
  for (const auto& c : cases) {
    image.SetFill(c.method, c.amount);
    AreaPainter painter;
    image.Draw(painter);
    EXPECT_NEAR(painter.area, 120 * 120 * c.amount, 0.1f);
    // Dividing by the area gives the centre; an amount of 0 would divide by zero. An eighth
    // clockwise is the triangle (0, 0), (0, 60), (60, 60), centred on (20, 40).
    EXPECT_THAT(painter.moment / painter.area, IsAbout(c.middle));
  }
}

}  // namespace
}  // namespace mv
