#include "engine/anim/skeleton.h"
#include "engine/render/bitmap.h"
#include "engine/scene/screen.h"
#include "popup_fixture.h"

namespace mv::BasicMatch3 {
namespace {

/// The first row from the top on which the two pictures differ.
int FirstDifferentRow(const Bitmap& one, const Bitmap& other) {
  for (int y = 0; y < one.Height(); ++y) {
    for (int x = 0; x < one.Width(); ++x) {
      const Pixel a = one.At(x, y), b = other.At(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) return y;
    }
  }
  return one.Height();
}

class SadHero : public PopupTest {
 protected:
  /// The highest the hero reaches on the screen while it mopes: where the picture changes when
  /// it is hidden.
  float TopOfHero() {
    Node& cat = playtest::VisibleNode("Cat");
    const Skeleton& figure = cat.Require<Skeleton>();
    const float step = figure.ClipLength(figure.CurrentClip()) / 8;
    float top = 0;
    for (int moment = 0; moment < 8; ++moment, session.Wait(step)) {
      const Bitmap shown = session.Screenshot();
      cat.SetActive(false);
      const Bitmap hidden = session.Screenshot();
      cat.SetActive(true);
      const float fromTop = static_cast<float>(FirstDifferentRow(shown, hidden)) / shown.Height();
      top = std::max(top, TheScreen().Size().y * (1 - fromTop));
    }
    return top;
  }
  static float BottomOfHealthBars() {
    return playtest::ScreenRectOf(playtest::VisibleNode("HealthBar/Frame")).min.y;
  }
};

TEST_F(SadHero, EachFillsTheRoomUnderTheRatsHealthOnBothPopups) {
  // How far below the health bars a hero may end and still fill the room.
  constexpr float kRoomLeft = 24;
  for (int cat = 1; cat <= kCatCount; ++cat) {
    for (const bool quitting : {false, true}) {
      PlayWithGems(0);
      Player().SetSelectedCatEditor(CatType{cat}, 1);
      if (quitting) {
        Choose("Settings");
        Choose("Leave");
      } else {
        RunOutOfMoves();
      }
      const float top = TopOfHero(), bars = BottomOfHealthBars();
      const std::string where =
          fmt::format("cat {} {}", cat, quitting ? "quitting" : "out of moves");
      EXPECT_LT(top, bars) << where;
      EXPECT_GT(top, bars - kRoomLeft) << where;
    }
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
