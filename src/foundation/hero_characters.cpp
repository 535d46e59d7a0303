/*
 * Both public functions search one table of nine heroes, so a hero's character and clip style come
 * from the same row.
 */
#include "foundation/hero_characters.h"

#include <algorithm>
#include <array>

#include "foundation/records/card.h"

namespace mv {
namespace {

struct Hero {
  CatType cat;
  std::string_view character;
  bool hasFrameStyle;
};

constexpr std::array kHeroes{
    Hero{CatType::EuropeanShortHair, "cats/european_shorthair", true},
    Hero{CatType::ScottishFold, "cats/scottish_fold", true},
    Hero{CatType::Siamese, "cats/siamese", false},
    Hero{CatType::Sphynx, "cats/sphynx", true},
    Hero{CatType::ExoticShorthair, "cats/exotic_shorthair", true},
    Hero{CatType::GrumpyCat, "cats/grumpy", false},
    Hero{CatType::NorwegianForest, "cats/norwegian_forest", false},
    Hero{CatType::AsianLeopardCat, "cats/asian_leopard", false},
    Hero{CatType::VanCat, "cats/van", false},
};

const Hero& HeroOf(CatType cat) {
  const auto found = std::ranges::find(kHeroes, cat, &Hero::cat);
  // The end iterator must not be dereferenced, hence the test.
  return found == kHeroes.end() ? kHeroes.front() : *found;
}

}  // namespace

std::string_view HeroCharacter(CatType cat) { return HeroOf(cat).character; }

bool HasFrameStyle(CatType cat) { return HeroOf(cat).hasFrameStyle; }

}  // namespace mv
