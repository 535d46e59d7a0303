// The pile of gems over a defeated rat: as many layers as the gems call for, in the colour of the
// treasure's chest, and their count after a plus sign.

#include "events/hidden_treasure/hidden_treasure_platform_gem_anim.h"

#include <gmock/gmock.h>

#include "engine/render/picture.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

// Creates one gem pile per case, lets game time run and reads the pile's child nodes to see which
// layer pictures have appeared. The checks follow the pile through three moments, so the order of
// the runs matters: nothing at 0.4 s, layers and count at 1.1 s, the count gone at 4.6 s.
class HiddenTreasurePlatform : public GameTest {};

TEST_F(HiddenTreasurePlatform, TheGemsPileInLayersOfTheChestsColour) {
  const struct {
    int gems, level;
    // In these cases 3 gems make one layer, 4 and 6 make two, 7 and 10 make three, and level 0, 1
    // or 2 picks green, red or purple.
    std::vector<std::string> pictures;
  } cases[] = {
      {3, 0, {"events/gems_green_bottom"}},
      {4, 1, {"events/gems_red_bottom", "events/gems_red_middle"}},
      {6, 2, {"events/gems_purple_bottom", "events/gems_purple_middle"}},
      {7, 0, {"events/gems_green_bottom", "events/gems_green_middle", "events/gems_green_top"}},
      {10, 2, {"events/gems_purple_bottom", "events/gems_purple_middle", "events/gems_purple_top"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gems << " gems at level " << c.level);
    auto& pile = HiddenTreasurePlatformGemAnim::Create(Scene());
    pile.Init(c.gems, c.level);
    RunFor(0.4f);
    EXPECT_EQ(pile.GetNode().Find("bottom"), nullptr) << "the gems come after half a second";
    RunFor(0.7f);
    std::vector<std::string> shown;
    for (const char* layer : {"bottom", "middle", "top"}) {
      if (const Node* gems = pile.GetNode().Find(layer)) {
        shown.push_back(gems->Require<Image>().picture->name);
      }
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(c.pictures));
    const Node* count = pile.GetNode().Find("Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Require<Text>().PlainText(), "+" + std::to_string(c.gems));
    RunFor(3.5f);
    EXPECT_FALSE(count->IsActiveSelf()) << "the count fades away, the pile stays";
    EXPECT_TRUE(pile.GetNode().IsActiveSelf());
    // The pile outlives its count, so it is removed here before the next case adds another to the
    // same scene.
    pile.GetNode().Destroy();
  }
}

}  // namespace
}  // namespace mv
