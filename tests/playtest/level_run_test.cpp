#include "playtest/level/level_run.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace mv::playtest {
namespace {

// The level recommends the sphynx, whom the fresh save owns.
TEST(LevelRun, TheChosenHeroPlaysInPlaceOfTheOneTheLevelRecommends) {
  ErrorWatch errors;
  const auto hashWith = [](CatType hero) {
    return PlayLevel(TestContent(), {.level = 22, .hero = hero}).hash;
  };
  EXPECT_NE(hashWith(CatType::Sphynx), hashWith(CatType::GrumpyCat));
}

}  // namespace
}  // namespace mv::playtest
