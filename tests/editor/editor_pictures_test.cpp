/*
 * Holds the picture names quoted in the editor's header against the baked content, in both
 * directions. The names come out of the header's own text through a pattern, so the folder of the
 * sources must be readable when the tests run. A second test checks the tables that give a tool
 * its icon and a drop its picture.
 */
#include "editor/editor_pictures.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/render/picture.h"
#include "support/build_paths.h"
#include "support/engine_fixture.h"

namespace mv::editor {
namespace {

using EditorPictures = EngineTest;

/// Every quoted picture name in the header, read from its text, so that a name added there is
/// held against the content without a list to keep beside it.
std::set<std::string> NamesInHeader() {
  std::ifstream file(SourceFolder() + "/editor/editor_pictures.h");
  std::stringstream text;
  text << file.rdbuf();
  const std::string source = text.str();
  // A name needs a slash and may hold only lowercase letters, digits and underscores, so an
  // include path, which has a dot, is not taken for a picture.
  const std::regex quoted(R"re("([a-z_0-9]+/[a-z_0-9/]+)")re");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), quoted);
       it != std::sregex_iterator(); ++it) {
    names.insert((*it)[1]);
  }
  return names;
}

TEST_F(EditorPictures, EveryNameIsBakedAndEveryEditorPictureIsNamed) {
  const std::set<std::string> named = NamesInHeader();
  // Without this floor, a header that did not open would give an empty set and the loop below
  // would check nothing.
  ASSERT_GT(named.size(), 200u);
  for (const std::string& name : named) EXPECT_TRUE(HasPicture(name)) << name;

  std::vector<std::string> baked = PictureNames("editor/");
  std::erase_if(baked, [&](const std::string& name) { return named.contains(name); });
  EXPECT_THAT(baked, testing::IsEmpty()) << "pictures that the editor never names";
}

TEST_F(EditorPictures, EveryToolWithAButtonHasAnIconOfItsOwnAndEveryPlainDropAPicture) {
  EXPECT_TRUE(kToolIcons[0].empty()) << "none has no button";
  const std::set<std::string_view> icons(kToolIcons.begin() + 1, kToolIcons.end());
  // The set drops repeats, so each repeated icon makes it one smaller than the table.
  EXPECT_EQ(icons.size(), kToolIcons.size() - 1) << "two tools share an icon";

  using BasicMatch3::DropType;
  for (int n = 1; n <= static_cast<int>(DropType::DiscoBall); ++n) {
    EXPECT_TRUE(HasPicture(DropPicture(static_cast<DropType>(n)))) << n;
  }
  EXPECT_EQ(DropPicture(DropType::OwlEgg), kOwlEgg);
  EXPECT_TRUE(DropPicture(DropType::DiscoFlower).empty()) << "its picture follows its level";
}

}  // namespace
}  // namespace mv::editor
