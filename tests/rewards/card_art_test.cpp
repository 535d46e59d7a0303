#include "rewards/card_art.h"

#include "engine/render/picture.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

using CardArt = EngineTest;

TEST_F(CardArt, EveryCardHasItsFacesAndFramesAndNothingElseIsDrawnForCards) {
  std::set<std::string> named;
  for (int number = 1; number <= static_cast<int>(CardType::BoosterDouble); ++number) {
    const auto card = static_cast<CardType>(number);
    for (const HeroPose pose :
         {HeroPose::Locked, HeroPose::Open, HeroPose::Standing, HeroPose::Seated}) {
      named.insert(CardFace(card, pose));
    }
    named.insert(CardFrame(card, false));
    named.insert(CardFrame(card, true));
  }
  for (const std::string& name : named) EXPECT_TRUE(HasPicture(name)) << name;

  // A picture of its own for every card but the heroes' frames, which three heroes share.
  EXPECT_EQ(named.size(), 9 * 4 + 13 + 9);
  std::vector<std::string> baked = PictureNames("cards/");
  std::erase_if(baked, [&](const std::string& name) { return named.contains(name); });
  EXPECT_THAT(baked, testing::IsEmpty()) << "pictures that no card draws";
}

}  // namespace
}  // namespace mv
