/*
 * Drives the baker as a separate program and checks the textures and picture tables it leaves
 * behind. Each test writes small SVG files into a temporary folder, bakes them, loads the result
 * as fresh game content, and then looks pictures up by name and samples their texels. An empty
 * string from the bake means success, and lookups make sense only after one. Several tests write
 * and bake a second time in the same folder, to see how the baker treats what is already there.
 */
#include <fstream>

#include "engine/render/atlas.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the real baker on a small content folder, and reads the result as the game does.
class PictureBakerTest : public testing::Test {
 protected:
  // Wraps `inside` in a root element of 60 by 120 and adds `attributes` to that element. Both
  // texts are arguments and not part of the format string, so a "{{tint}}" in them reaches the
  // baker with its double braces. The stream is a temporary, which closes the file before the
  // function returns.
  void Write(std::string_view file, std::string_view inside, std::string_view attributes = "") {
    const fs::path path = folder.path / "source/art" / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="120" {}>{}</svg>)",
        attributes, inside);
  }

  /// What the baker complained of, if it failed.
  std::string Bake() {
    // The engine is built from the content, and the emplace below destroys the old content, so the
    // engine has to go first. After a failed bake it stays empty.
    engine.reset();
    // The baker is looked for beside the running test program, whatever the working directory is.
    const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("mistvale-bake");
    const std::string command = fmt::format("cd '{}' && '{}' source baked pictures 2>log",
                                            folder.path.string(), baker.string());
    if (std::system(command.c_str()) != 0) return "failed: " + Content(folder.path).Read("log");
    engine.emplace(content.emplace(folder.path / "baked"), /*seed=*/1);
    return {};
  }

  // Needs a successful bake and an existing name, since both the content and the found picture are
  // dereferenced unchecked.
  Pixel Middle(std::string_view name) {
    const Bitmap texels = LoadTexture(*content, *FindPicture(name)->texture);
    return texels.At(texels.Width() / 2, texels.Height() / 2);
  }

  // Members are destroyed in reverse order, so the engine goes before the content it was built
  // from, and both go before the folder.
  ErrorWatch errors;
  TempFolder folder;
  std::optional<Content> content;
  std::optional<Engine> engine;
};

TEST_F(PictureBakerTest, TablesIncludesAndConditionsMakeAFamily) {
  // The whole list of names is compared below, so this also shows that a file with a leading
  // underscore makes no picture of its own.
  Write("_shared.svg", R"(<rect id="pane" width="60" height="120" fill="{{paint}}"/>)");
  // Two tables of two rows cross into four pictures. The blue row sets no tint and so takes the
  // table's own #00f. In `data-if` a comma separates alternatives, while a space joins conditions
  // that must both hold: red_2 passes the first and fails the second, so it stays red; blue_2
  // passes both and turns green.
  Write("walls/ice.svg", R"(
    <variants tint="#00f"><variant name="red" tint="#f00"/><variant name="blue"/></variants>
    <variants key="layers"><variant name="1"/><variant name="2"/></variants>
    <include href="_shared.svg#pane" paint="{{tint}}"/>
    <rect data-if="layers=2,3 tint!=#f00" width="60" height="120" fill="#0f0"/>)",
        R"(data-pivot="0.25 0" data-slice="1 2 3 4" data-resolution="0.5")");
  ASSERT_EQ(Bake(), "");
  ASSERT_THAT(PictureNames(), ElementsAre("walls/ice/blue_1", "walls/ice/blue_2", "walls/ice/red_1",
                                          "walls/ice/red_2"));
  EXPECT_EQ(Middle("walls/ice/red_2"), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(Middle("walls/ice/blue_1"), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(Middle("walls/ice/blue_2"), (Pixel{0, 255, 0, 255}));

  const Picture& picture = *FindPicture("walls/ice/red_1");
  EXPECT_EQ(picture.size, Vec2(60, 120));
  // At resolution 0.5 the 60 by 120 units become 40 by 80 texels, while the picture's own size
  // stays in units.
  EXPECT_EQ(picture.texture->size, Vec2(40, 80));
  EXPECT_EQ(picture.pivot, Vec2(0.25f, 0));
  // The four slice numbers run left, bottom, right, top.
  EXPECT_EQ(picture.borderLeftBottom, Vec2(1, 2));
  EXPECT_EQ(picture.borderRightTop, Vec2(3, 4));
}

TEST_F(PictureBakerTest, AnIncludeCanTakeOneVariantAndSealItsFrameAndIds) {
  // Both families name their fill "paint"; each copy must keep its own.
  Write("gems.svg", R"svg(
    <variants><variant name="red" tint="#f00"/><variant name="blue" tint="#00f"/></variants>
    <linearGradient id="paint"><stop stop-color="{{tint}}"/></linearGradient>
    <rect data-if="name=red" width="60" height="60" fill="url(#paint)"/>
    <rect data-if="name!=red" y="60" width="60" height="60" fill="url(#paint)"/>)svg");
  // The view box of 30 by 60 is stretched over the 60 by 120 frame, so this rectangle covers all
  // of it.
  Write("plate.svg", R"svg(
    <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
    <rect width="30" height="60" fill="url(#paint)"/>)svg",
        R"(viewBox="0 0 30 60")");
  Write("pair.svg", R"svg(
    <variants><variant name="one"/></variants>
    <include href="plate.svg" as="plate"/>
    <include href="gems.svg" variant="blue" as="gem"/>)svg");
  ASSERT_EQ(Bake(), "");
  EXPECT_THAT(PictureNames(), ElementsAre("gems/blue", "gems/red", "pair/one", "plate"))
      << "no row leaks out";
  const Bitmap pair = LoadTexture(*content, *FindPicture("pair/one")->texture);
  // This is the point (45, 30) in units. Unscaled, the plate would end at x = 30 and miss it.
  EXPECT_EQ(pair.At(pair.Width() * 3 / 4, pair.Height() / 4), (Pixel{0, 255, 0, 255}))
      << "the plate, in its own view box";
  // At y = 90, where the blue gem lies over the plate. Had the two gradients called "paint" been
  // mixed up, one of these samples would show the other's colour.
  EXPECT_EQ(pair.At(pair.Width() / 2, pair.Height() * 3 / 4), (Pixel{0, 0, 255, 255}))
      << "the blue gem, below";

  Write("pair.svg", R"(<include href="gems.svg" variant="green"/>)");
  EXPECT_THAT(Bake(), AllOf(HasSubstr("art/pair.svg"), HasSubstr("\"green\"")));
}

TEST_F(PictureBakerTest, APartIsCroppedAloneAroundItsJoint) {
  Write("cat.svg", R"(
    <rect width="60" height="120" fill="#00f"/>
    <g data-part="head" data-joint="15 48">
      <rect x="15" y="30" width="18" height="18" fill="#f00"/>
      <rect data-part="eye" data-joint="24 39" x="18" y="33" width="12" height="12" fill="#0f0"/>
      <rect data-part="lid" data-joint="24 39" x="18" y="33" width="12" height="12" display="none"/>
    </g>)");
  ASSERT_EQ(Bake(), "");
  // The middle of the head is (24, 39), which the eye covers in the drawing. Red here means that
  // the nested part was left out.
  EXPECT_EQ(Middle("cat/head"), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(Middle("cat/eye"), (Pixel{0, 255, 0, 255}));
  // The lid is hidden in the drawing, yet is baked as a part. It names no fill, and SVG then
  // paints black.
  EXPECT_EQ(Middle("cat/lid"), (Pixel{0, 0, 0, 255}));
  const Picture& head = *FindPicture("cat/head");
  // The ink is 18 units wide, and a margin of 3 on either side makes 24. The joint (15, 48) is the
  // ink's bottom left corner, hence 3 units in from both edges.
  EXPECT_EQ(head.size, Vec2(24));
  EXPECT_EQ(head.pivot * head.size, Vec2(3)) << "the ink's bottom left corner, inside the margin";
}

TEST_F(PictureBakerTest, APictureThatBorrowsACharacterKeepsItWhole) {
  Write(
      "_cat.svg",
      R"(<g data-part="head" data-joint="30 60"><rect width="60" height="120" fill="#f00"/></g>)");
  Write("cat.svg", R"(<include href="_cat.svg"/>)");
  // With the parts turned off there is no "card/head" in the list, and the head is still painted
  // into the card itself.
  Write("card.svg", R"(<include href="_cat.svg"/>)", R"(data-parts="none")");
  ASSERT_EQ(Bake(), "");
  EXPECT_THAT(PictureNames(), ElementsAre("card", "cat", "cat/head"));
  EXPECT_EQ(Middle("card"), (Pixel{255, 0, 0, 255}));
}

TEST_F(PictureBakerTest, OnlyWhatChangedIsBakedAgain) {
  Write("_paint.svg", R"(<rect width="60" height="120" fill="#f00"/>)");
  Write("user.svg", R"(<include href="_paint.svg"/>)");
  Write("bystander.svg", "");
  Write("doomed.svg", "");
  ASSERT_EQ(Bake(), "");
  const fs::path bystander = folder.path / "baked/pictures/bystander.texels";
  const auto bakedAt = fs::last_write_time(bystander);

  // Only the included file changes. The file that includes it is not touched, yet must be baked
  // again.
  Write("_paint.svg", R"(<rect width="60" height="120" fill="#0f0"/>)");
  fs::remove(folder.path / "source/art/doomed.svg");
  ASSERT_EQ(Bake(), "");
  EXPECT_THAT(PictureNames(), ElementsAre("bystander", "user"));
  EXPECT_EQ(Middle("user"), (Pixel{0, 255, 0, 255}));
  // An equal write time shows that the second bake did not write this file again.
  EXPECT_TRUE(fs::last_write_time(bystander) == bakedAt);
}

TEST_F(PictureBakerTest, AFaultNamesItsFileAndItsCause) {
  const struct {
    const char *inside, *attributes, *cause;
  } cases[] = {
      {"\n<g>", "", "line 2"},
      {R"(<g fill="{{fur}}"/>)", "", "\"fur\""},
      {R"(<include href="_lost.svg"/>)", "", "_lost.svg"},
      {R"(<include href="faulty.svg"/>)", "", "includes itself"},
      {R"(<variants><variant name="a"/><variant name="a"/></variants>)", "", "both make"},
      {R"(<g data-part="head"/>)", "", "data-joint"},
      {"", R"(data-slice="40 0 40 0")", "data-slice"},
      {"", R"(data-resolution="100")", "too large"},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same file, so no earlier fault is left to answer for a later one.
    Write("faulty.svg", c.inside, c.attributes);
    EXPECT_THAT(Bake(), AllOf(HasSubstr("art/faulty.svg"), HasSubstr(c.cause)));
  }
}

}  // namespace
}  // namespace mv
