/*
 * Measures where the sad heroes stand in the two popups that show them, the out-of-moves offer and
 * the quit confirmation. The first test finds each hero's top edge from rendered pictures, by
 * comparing the screen with and without it, and holds it against the health bars. The second
 * builds the plea panel with and without a bottom inset and compares the heights, on tall and
 * plain windows.
 */
#include "foundation/widgets/popup_cat.h"

#include "engine/anim/skeleton.h"
#include "engine/render/bitmap.h"
#include "engine/scene/screen.h"
#include "foundation/widgets/plea_panel.h"
#include "popup_fixture.h"

namespace mv::BasicMatch3 {
namespace {

/// The first row from the top on which the two pictures differ.
int FirstDifferentRow(const Bitmap& one, const Bitmap& other) {
  for (int y = 0; y < one.Height(); ++y) {
    for (int x = 0; x < one.Width(); ++x) {
      const Pixel a = one.At(x, y), b = other.At(x, y);
      // Small colour differences, up to 30 over the three channels together, count as equal.
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) return y;
    }
  }
  // Pictures that match throughout give the height, one past the last row.
  return one.Height();
}

class SadHero : public PopupTest {
 protected:
  /// The highest the hero reaches on the screen while it mopes: where the picture changes when
  /// it is hidden.
  float TopOfHero(Node& cat) {
    const Skeleton& figure = cat.Require<Skeleton>();
    // Eight evenly spaced moments cover the clip once, so a raised ear or paw is not missed.
    const float step = figure.ClipLength(figure.CurrentClip()) / 8;
    float top = 0;
    for (int moment = 0; moment < 8; ++moment, session.Wait(step)) {
      const Bitmap shown = session.Screenshot();
      // No time passes between the two pictures, so the hero is what differs. It is shown again
      // before the clock moves on.
      cat.SetActive(false);
      const Bitmap hidden = session.Screenshot();
      cat.SetActive(true);
      const float fromTop = static_cast<float>(FirstDifferentRow(shown, hidden)) / shown.Height();
      // Rows count down from the top while the screen's y grows upwards: a first difference a
      // quarter of the way down means a top at 0.75 of the height.
      top = std::max(top, TheScreen().Size().y * (1 - fromTop));
    }
    return top;
  }
  static float BottomOfHealthBars() {
    return playtest::ScreenRectOf(playtest::VisibleNode("HealthBar/Frame")).min.y;
  }
};

TEST_F(SadHero, EachStandsUnderTheRatsHealthAtTheScaleOfEitherPopup) {
  struct Scales {
    CatType cat;
    float outOfMoves, quitting;
  };
  constexpr Scales kScales[] = {
      {CatType::EuropeanShortHair, 0.9f, 0.9f},
      {CatType::ScottishFold, 0.45f, 0.45f},
      {CatType::Siamese, 1, 1.3f},
      {CatType::Sphynx, 0.9f, 0.9f},
      {CatType::ExoticShorthair, 1, 1},
      {CatType::GrumpyCat, 1, 1},
      {CatType::NorwegianForest, 1, 1},
      {CatType::AsianLeopardCat, 1, 1.4f},
      {CatType::VanCat, 1, 0.9f},
  };
  // How far below the health bars a hero may end, on the popup that shows it larger, and still
  // fill the room.
  constexpr float kRoomLeft = 24;
  for (const Scales& hero : kScales) {
    // The higher of the two popups' results. Each must stay below the bars, but only the higher
    // has to come within 24 of them.
    float highest = 0;
    for (const bool quitting : {false, true}) {
      PlayWithGems(0);
      Player().SetSelectedCatEditor(hero.cat, 1);
      if (quitting) {
        Choose("Settings");
        Choose("Leave");
      } else {
        RunOutOfMoves();
      }
      const SadHeroPopup popup = quitting ? SadHeroPopup::LevelQuit : SadHeroPopup::OutOfMoves;
      Node& cat = playtest::VisibleNode(SadHeroHolderOf(popup, hero.cat).name);
      const std::string where =
          fmt::format("{} {}", ToString(hero.cat), quitting ? "quitting" : "out of moves");
      EXPECT_FLOAT_EQ(cat.LocalScale().x, quitting ? hero.quitting : hero.outOfMoves) << where;
      const float top = TopOfHero(cat);
      EXPECT_LT(top, BottomOfHealthBars()) << where;
      highest = std::max(highest, top);
    }
    EXPECT_GT(highest, BottomOfHealthBars() - kRoomLeft) << ToString(hero.cat);
  }
}

TEST_F(SadHero, OnATallScreenTheQuitConfirmationRisesAboveTheInsetButTheVanCatStays) {
  const struct {
    const char* name;
    int height;
    SadHeroPopup popup;
    CatType cat;
    float panelRise, catRise;
  } cases[] = {
      {"offer, tall", 1170, SadHeroPopup::OutOfMoves, CatType::VanCat, 60, 60},
      {"offer, plain", 960, SadHeroPopup::OutOfMoves, CatType::Sphynx, 60, 60},
      {"quitting, tall", 1170, SadHeroPopup::LevelQuit, CatType::Sphynx, 60, 60},
      {"quitting, tall, Van", 1170, SadHeroPopup::LevelQuit, CatType::VanCat, 60, 0},
      {"quitting, plain", 960, SadHeroPopup::LevelQuit, CatType::Sphynx, 0, 0},
  };
  Play(BoardPicture({"..R..", "RRbRR"}));
  for (const auto& c : cases) {
    session.SetWindowSize(540, c.height);
    Player().SetSelectedCatEditor(c.cat, 1);
    // In pixels: the panel's and the cat's.
    const auto heightsWith = [&](float inset) {
      // Set before the panel is built, because the positions are read straight away.
      TheScreen().bottomInset = inset;
      PleaPanel& panel = PleaPanel::Build(*Level().canvas, "Plea", "Match3_Out_Of_Moves", c.popup);
      const std::array heights{panel.GetNode().Position().y * kPixelsPerUnit,
                               panel.cat->GetNode().Position().y * kPixelsPerUnit};
      // Removed so that the next measurement starts with a fresh panel.
      panel.GetNode().Destroy();
      return heights;
    };
    const auto plain = heightsWith(0);
    const auto lifted = heightsWith(60);
    // Taking the difference leaves only the effect of the 60 pixel inset, whatever the panel's
    // usual height.
    EXPECT_NEAR(lifted[0] - plain[0], c.panelRise, 0.01f) << c.name;
    // Measured on the screen, not within the panel: a rise of 0 in a panel that rose 60 means the
    // cat was held in place.
    EXPECT_NEAR(lifted[1] - plain[1], c.catRise, 0.01f) << c.name;
  }
  // The screen would otherwise keep the last inset of 60.
  TheScreen().bottomInset = 0;
}

}  // namespace
}  // namespace mv::BasicMatch3
