/*
 * Builds a level's design as lines of words from its number, a variant, the lesson table and the
 * pieces. Generate makes a Draft, whose Finish writes the settings and then draws each board again
 * and again until one fits. One random stream serves the whole draft, so a random call added,
 * removed or moved changes the choices after it, also in levels generated before. Colours come
 * before the gauge and the boards, since both read them.
 */
#include "levelgen/generator.h"

#include "levelgen/elements.h"

namespace mv::levelgen {
namespace {

// Counted on the bare sketch, before any element takes room; the next limit is for the finished
// one.
constexpr int kFewestCells = 48;
constexpr int kFewestOpenCells = 36;
/// For this many levels after its lesson an element is used more often, and gently.
constexpr int kPracticeLevels = 25;
constexpr int kZonedLevelEvery = 15;

/// The first level at which the player is sure to have each cat, by `CatType`.
constexpr int kHeroFrom[] = {0, 1, 7, 451, 21, 61, 601, 81, 301, 751};
/// What the gauge holds with three to six colours: fewer colours make more power-ups.
constexpr int kGaugeByColors[] = {0, 0, 0, 200, 140, 90, 70};

const Words kPlainRats = SplitWords("burglar glutton spiv brat pirate");
const Words kSpecialRats =
    SplitWords("cheese red_cheese water leaf resin ivy double_ivy guard knight stone");

}  // namespace

class Generator::Draft {
 public:
  // The factor 1000 keeps the seeds of neighbouring levels apart for variants 0 to 999. Level 5
  // with variant 1000 would get the seed of level 6 with variant 0.
  Draft(const Generator& generator, int level, int variant)
      : generator_(generator),
        level_(level),
        random_(Random(level * 1000 + variant).Next()),
        design_{.name = std::to_string(level), .isGenerated = true} {}

  Design Finish() {
    // Levels 7, 22, 37 and so on get 2 or 3 zones once zones are known. They are normal levels,
    // since places 7 and 22 of the rhythm in TypeOf are both a '.'.
    const int zones = level_ % kZonedLevelEvery == 7 && IsKnown("zones") ? random_.Range(2, 4) : 1;
    Add(fmt::format("type {}", std::array{"normal", "hard", "super_hard"}[int(TypeOf(level_))]));
    Add(fmt::format("moves {}", random_.Range(19, 27) + 3 * (zones - 1)));
    ChooseColors();
    ChooseHero();
    ChooseRats();

    // One direction serves the whole level, so its zones lie in a line and cannot overlap.
    const std::string way = std::array{"right", "up", "down"}[random_.Range(0, 3)];
    std::vector<const Element*> cast;
    for (int zone = 0; zone < zones; ++zone) {
      // A zone that holds nothing to clear would otherwise be left before it is played.
      Add(zones == 1 ? "board" : fmt::format("board {} after 5", zone == 0 ? "first" : way));
      const std::vector<Words> lines = DrawBoard(cast, zones > 1).Lines();
      design_.lines.insert(design_.lines.end(), lines.begin(), lines.end());
    }
    return design_;
  }

 private:
  void Add(const std::string& line) { design_.lines.push_back(SplitWords(line)); }

  /// Levels since its lesson; below 1 if that is still to come.
  int AgeOf(std::string_view name) const {
    const auto found = generator_.taughtAt_.find(std::string(name));
    // An unlisted name and the lesson's own level both give 0, so a thing is first used one level
    // after its lesson.
    return found == generator_.taughtAt_.end() ? 0 : level_ - found->second;
  }
  bool IsKnown(std::string_view name) const { return AgeOf(name) > 0; }
  int WeightOf(std::string_view name) const {
    // Taught at level 40, a thing has weight 3 from 41 to 65 and 1 from 66 on.
    return !IsKnown(name) ? 0 : AgeOf(name) <= kPracticeLevels ? 3 : 1;
  }

  void ChooseColors() {
    colors_ = SplitWords("R Y P B T G");
    random_.Shuffle(colors_);
    // A set with both B and T is drawn anew, size included. Five colours hold both more often than
    // four do, so about 60 levels in 100 end up with four, not 45.
    colors_.resize(random_.Value() < 0.45f ? 4 : 5);
    // Blue and turquoise are the closest pair, so a board that can do without both does.
    if (std::ranges::count(colors_, "B") && std::ranges::count(colors_, "T")) return ChooseColors();
    Add(fmt::format("colors {}", fmt::join(colors_, " ")));
  }

  void ChooseHero() {
    std::vector<int> heroes;
    for (int hero = 1; hero < std::ssize(kHeroFrom); ++hero) {
      // At level 30 the bag holds hero 1 once and heroes 2 and 4 four times each, so hero 1 has
      // one chance in 9.
      const int age = level_ - kHeroFrom[hero];
      if (age >= 0) heroes.insert(heroes.end(), age <= kPracticeLevels ? 4 : 1, hero);
    }
    Add(fmt::format("hero {}", random_.Pick(heroes)));
    Add(fmt::format("gauge {}", kGaugeByColors[colors_.size()]));
  }

  void ChooseRats() {
    Words rats = kPlainRats;
    random_.Shuffle(rats);
    rats.resize(BasicMatch3::kRatCount);
    Words specials;
    for (const std::string& rat : kSpecialRats) {
      specials.insert(specials.end(), WeightOf(rat + "_rat"), rat);
    }
    const float chance = TypeOf(level_) == LevelType::Normal ? 0.4f : 0.7f;
    // The first failed roll ends the loop, so a chance of 0.4 gives two specials in 16 cases of
    // 100. The number after the colon is 3 to 5 in the first slot and 4 to 6 in the second.
    for (int slot = 0; slot < 2 && !specials.empty() && random_.Value() < chance; ++slot) {
      rats[slot] = fmt::format("{}:{}", random_.Pick(specials), random_.Range(3, 6) + slot);
    }
    // Without this second shuffle the specials would stand in front.
    random_.Shuffle(rats);
    Add(fmt::format("rats {}", fmt::join(rats, " ")));
  }

  /// One to lead, and one to three more. The zones of a level share their cast.
  std::vector<const Element*> ChooseCast(bool isZoned) {
    std::vector<const Element*> bag, cast;
    for (const Element& element : Elements()) {
      if (isZoned && element.needsSingleBoard) continue;
      bag.insert(bag.end(), WeightOf(element.name), &element);
    }
    random_.Shuffle(bag);
    // The bag holds an element as many times as its weight. The first one that can lead moves to
    // the front, where DrawBoard expects the lead, and the loop below skips repeated copies.
    const auto lead = std::ranges::find_if(bag, &Element::canLead);
    if (lead == bag.end()) throw std::runtime_error(fmt::format("level {} needs a design", level_));
    std::iter_swap(bag.begin(), lead);
    const float roll = random_.Value();
    const std::size_t size = roll < 0.5f ? 2 : roll < 0.95f || level_ < 100 ? 3 : 4;
    for (const Element* element : bag) {
      if (cast.size() < size && !std::ranges::count(cast, element)) cast.push_back(element);
    }
    return cast;
  }

  Sketch DrawBoard(std::vector<const Element*>& cast, bool isZoned) {
    constexpr int kTriesPerCast = 60;
    for (int attempt = 1;; ++attempt) {
      // After 60 tries a new cast replaces the shared one for this zone and those that follow;
      // zones already drawn keep theirs.
      if (cast.empty() || attempt % kTriesPerCast == 0) cast = ChooseCast(isZoned);
      Sketch sketch(generator_.pieces_, random_);
      const auto draw = [&](const Element* element) {
        const int age = AgeOf(element->name);
        // Beyond age 150 the comparison counts as 1, so strength is 1 or 2 instead of 0 to 2.
        const int strength = age <= kPracticeLevels ? 0 : random_.Range(age > 150, 3);
        Brush brush{sketch, random_, colors_, element == cast.front(), strength};
        return element->draw(brush);
      };
      // The order matters: all_of draws while it tests, lead first, and stops at the first element
      // without room. Only then are the open cells counted again.
      if (sketch.OpenCellCount() >= kFewestCells && std::ranges::all_of(cast, draw) &&
          sketch.OpenCellCount() >= kFewestOpenCells) {
        return sketch;
      }
    }
  }

  const Generator& generator_;
  const int level_;
  Random random_;
  Design design_;
  Words colors_;
};

Design Generator::Generate(int level, int variant) const {
  return Draft(*this, level, variant).Finish();
}

LevelType Generator::TypeOf(int level) {
  constexpr std::string_view kRhythm = "S...H.....H....S...H...H...H..";
  // Level 34 falls on place 4, an H, and multiples of 15 on an S.
  const char beat = kRhythm[level % kRhythm.size()];
  return beat == 'S' ? LevelType::SuperHard : beat == 'H' ? LevelType::Hard : LevelType::Normal;
}

}  // namespace mv::levelgen
