#include <gmock/gmock.h>

#include "engine/render/picture.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

using ShopPictures = EngineTest;

// The reward screens draw a product's picture at a fixed size, so a picture drawn at another
// shape comes out stretched.
TEST_F(ShopPictures, EachProductPictureHasTheShapeItsRewardScreenDrawsItAt) {
  struct Case {
    const char* name;
    float width, height;
  };
  const Case cases[] = {
      {"shop/pack1", 950, 800}, {"shop/pack2", 1000, 841},         {"shop/pack3", 902, 758},
      {"shop/pack4", 902, 758}, {"shop/gem_pack", 715.6f, 715.8f},
  };
  for (const Case& c : cases) {
    const Picture* picture = FindPicture(c.name);
    ASSERT_NE(picture, nullptr) << c.name;
    EXPECT_NEAR(picture->size.x / picture->size.y, c.width / c.height, 0.005f) << c.name;
  }
}

TEST_F(ShopPictures, TheOffersAndTheLargestPacksHavePicturesAndTheRibbonHangsFromItsCorner) {
  for (const char* name :
       {"shop/pack5", "shop/pack6", "shop/adventurer_pack", "shop/cat_day", "shop/seasonal"}) {
    EXPECT_TRUE(HasPicture(name)) << name;
  }
  const Picture* ribbon = FindPicture("shop/ribbon_best");
  ASSERT_NE(ribbon, nullptr);
  EXPECT_EQ(ribbon->pivot.x, 1);
  EXPECT_EQ(ribbon->pivot.y, 1);
}

}  // namespace
}  // namespace mv
