/*
 * Turns a design's lines into the level data that the game loads. BuildLevel runs a LevelBuilder,
 * which first lays out the zones, then reads the settings, then goes through boards and features
 * in order. A feature's cell names refer to the board read last, so it has to follow its own
 * board. Spawners, drop chances and attack tiles depend on lines from the whole design and are
 * filled in at the end, just before validation. Errors pass upwards as exceptions and gain the
 * line and the level's name on the way.
 */
#include "board/records/level_validation.h"
#include "levelgen/cell.h"
#include "levelgen/design.h"

namespace mv::levelgen {
namespace {

using namespace BasicMatch3;

/// Far enough apart that no zone shows beside another.
constexpr int kZoneStep = kWindowSize + 2;

// clang-format off
const Words kRatNames{"", "burglar", "glutton", "spiv", "brat", "cheese", "red_cheese", "pirate",
                      "water", "leaf", "resin", "ivy", "double_ivy", "guard", "knight", "stone"};
// In these lists a name's position is its enum value, so the order must follow the enum.
const Words kLevelTypes{"normal", "hard", "super_hard"};
const Words kActions{"", "swap", "double_tap", "continue", "booster"};
const Words kMoments{"", "default", "before_hero", "before_rat", "after_hero", "after_rat"};
// The empty name in the middle holds place 13, so that "rat4" lands on 14.
const Words kHighlights{"", "hammer", "cross_hammer", "heavy_hammer", "paw", "moves", "boosters",
                        "hero", "platform", "hero_and_platform", "rat1", "rat2", "rat3", "", "rat4",
                        "generators", "nests", "portals"};
// clang-format on

template <class Enum>
Enum Named(const Words& names, const std::string& name) {
  // "spiv" in kRatNames gives 3. The empty entries cannot be chosen from a design, as SplitWords
  // yields no empty words.
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::runtime_error(fmt::format("\"{}\" is not known", name));
  return static_cast<Enum>(found - names.begin());
}

float Share(const std::string& percent) { return std::stoi(percent) / 100.0f; }

/// `extras` keep their shares, and the colours split the rest by their weights, in whole percent.
ChanceTable Chances(const Words& colors, ChanceTable extras = {}) {
  int percentLeft = 100, weightLeft = 0;
  // Rounding is needed because a share such as 0.06f times 100 may fall just short of 6.
  for (const DropChanceData& extra : extras) percentLeft -= std::lround(extra.ratio * 100);
  for (const std::string& color : colors) weightLeft += Cell(color).Number(color[0]);
  ChanceTable table;
  for (const std::string& color : colors) {
    const int weight = Cell(color).Number(color[0]);
    // Dividing what is left, not the whole, makes the last colour take the remainder, so the sum
    // is exact. With 6 percent for fireflies, four equal colours share 94 as 23, 23, 24 and 24.
    // Weights 2, 1 and 1 without extras give 50, 25 and 25.
    const int percent = percentLeft * weight / weightLeft;
    table.push_back({Cell(color).Drop(), percent / 100.0f});
    percentLeft -= percent;
    weightLeft -= weight;
  }
  // The last entry of a table also gets what rounding leaves over, so that should be a colour.
  table.insert(table.begin(), extras.begin(), extras.end());
  return table;
}

class LevelBuilder {
 public:
  explicit LevelBuilder(const Design& design) : design_(design) {}

  LevelData Build() {
    // The layout sets the column count, the tiles and the corners that later steps index with. The
    // settings come next because a "generator" line already needs the colours.
    LayOutZones();
    ReadSettings();
    for (std::size_t i = 0; i < design_.lines.size(); ++i) {
      const Words& line = design_.lines[i];
      try {
        line[0] == "board" ? ReadBoard(i) : ReadFeature(line);
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("\"{}\": {}", fmt::join(line, " "), error.what()));
      }
      // Skips the picture's 8 rows, which ReadBoard has taken; otherwise they would be read as
      // features and refused.
      if (line[0] == "board") i += kWindowSize;
    }
    // Has to wait for the loop, since "falls" lines may stand anywhere in the design. AddSpawners
    // likewise needs the portals and baskets of the whole level.
    level_.spawnerChances = Chances(colors_, falling_);
    for (const int corner : corners_) AddSpawners(corner);
    for (RatData& rat : level_.rats) {
      // Cells marked x on any board go to each rat with a cooldown; the others keep an empty list.
      if (rat.coolDown > 0) rat.attackTiles = attackTiles_;
    }
    ValidateForPlay(level_);
    return level_;
  }

 private:
  void LayOutZones() {
    std::vector<std::pair<int, int>> places;
    int column = 0, row = 0, lowest = 0, highest = 0;
    for (const Words& line : design_.lines) {
      if (line[0] != "board") continue;
      if (!places.empty()) {
        // Gives -1 for down, 0 for right and 1 for up. The first board's word is not looked up, so
        // "first" may stand there.
        const int way = Named<int>({"down", "right", "up"}, line.at(1)) - 1;
        (way == 0 ? column : row) += kZoneStep * (way == 0 ? 1 : way);
      }
      places.emplace_back(column, row);
      lowest = std::min(lowest, row);
      highest = std::max(highest, row);
    }
    // Zones never move left, so the last column is also the furthest. Two boards side by side give
    // 18 columns and corners 0 and 10.
    level_.columnCount = column + kWindowSize;
    level_.rowCount = highest - lowest + kWindowSize;
    // Rows are shifted so that the lowest zone starts at 0. If the second board lies below the
    // first, the first has corner 10 * 8 = 80 and the second 0.
    for (const auto& [x, y] : places) corners_.push_back((y - lowest) * level_.columnCount + x);
    for (int i = 0; i < level_.rowCount * level_.columnCount; ++i) {
      level_.tiles.push_back({.index = i});
    }
    // The added cells are made from the default token "#", so the gaps between zones count as
    // closed.
    cells_.resize(level_.tiles.size());
  }

  Words SettingOr(std::string_view keyword, const std::string& fallback) const {
    // The fallback is for a missing keyword only. A keyword without a value gives no words, and
    // at(0) then throws where one value is needed.
    return design_.Has(keyword) ? design_.Setting(keyword) : SplitWords(fallback);
  }
  int NumberOr(std::string_view keyword, int fallback) const {
    return design_.Has(keyword) ? std::stoi(design_.Setting(keyword).at(0)) : fallback;
  }

  void ReadSettings() {
    level_.levelType = Named<LevelType>(kLevelTypes, SettingOr("type", "normal").at(0));
    colors_ = SettingOr("colors", "R Y P B G");
    // These tables hold the colours alone; what "falls" lines add goes only into spawnerChances.
    level_.randomDropChances = level_.randomSameDropChances = Chances(colors_);
    level_.movesCount = NumberOr("moves", 22);
    level_.delayCountPregameBoosters = NumberOr("boosters-after", 0);

    level_.catRecommended = NumberOr("hero", 1);
    // Heroes 1 to 3 are group 1, 4 to 6 group 2, and so on.
    level_.catGroup = (level_.catRecommended + 2) / 3;
    level_.gaugeCapacity = NumberOr("gauge", 90);
    level_.catGaugeCapacities.assign(3, level_.gaugeCapacity);
    level_.catMainMenuData = {level_.catGroup, level_.catRecommended, level_.catGaugeCapacities};

    const Words health = SettingOr("health", "10");
    for (const std::string& rat : SettingOr("rats", "burglar glutton spiv brat")) {
      // "cheese:4:2" is a cheese rat with coolDown 4 and startCoolDown 2. A part left out counts
      // as 0.
      const Words parts = SplitWords(rat, ':');
      const int index = std::ssize(level_.rats);
      // Health values repeat if there are fewer than rats: "health 10 20" gives four rats 10, 20,
      // 10 and 20, and a single number serves for all. Zones count from 1.
      level_.rats.push_back({.ratType = Named<RatType>(kRatNames, parts.at(0)),
                             .zone = index + 1,
                             .health = std::stoi(health.at(index % health.size())),
                             .startCoolDown = parts.size() > 2 ? std::stoi(parts[2]) : 0,
                             .coolDown = parts.size() > 1 ? std::stoi(parts[1]) : 0});
    }
  }

  void ReadBoard(std::size_t at) {
    // Corners were stored in the order of the board lines, so the next one belongs to this board.
    // It must be set before Tile("h8") below, which counts from it.
    corner_ = corners_[zonesRead_++];
    if (corners_.size() > 1) {
      // "board right after 5" stores 5; a line whose last word does not begin with a digit stores
      // -1.
      const std::string& last = design_.lines[at].back();
      level_.multiboard.push_back(
          {corner_, Tile("h8"), std::isdigit(last[0]) ? std::stoi(last) : -1});
    }
    for (int row = 0; row < kWindowSize; ++row) {
      // Row 0 is the bottom of the board and so the last line of the picture: it is read from at +
      // 8, and the top row from at + 1. If rows are missing at the end of the design, at() throws.
      const Words& tokens = design_.lines.at(at + kWindowSize - row);
      if (tokens.size() != kWindowSize) throw std::runtime_error("a board is 8 rows of 8 cells");
      for (int column = 0; column < kWindowSize; ++column) {
        const int tile = corner_ + row * level_.columnCount + column;
        cells_[tile] = Cell(tokens[column]);
        cells_[tile].AddTo(level_, tile);
        AddBody(tile);
        if (cells_[tile].Has('x')) attackTiles_.push_back(tile);
      }
    }
  }

  /// Rows are read from the bottom up and from the left, so a body is marked from its anchor.
  void AddBody(int tile) {
    const Cell& cell = cells_[tile];
    const auto cover = [&](ObstacleType type, int height) {
      for (int i = 0; i < 2 * height; ++i) {
        // A body is 2 wide and its anchor is the top left cell. With 8 columns, height 2 and
        // anchor 10 the tiles are 10, 11, 2 and 3.
        const int covered = tile + i % 2 - i / 2 * level_.columnCount;
        level_.obstacles.push_back(ObstacleData{covered, type});
        // Remembered because a basket can go away, so IsClosedForGood must not count the "+" cells
        // under it as closed.
        if (type == ObstacleType::OrangeBasket) clearable_.push_back(covered);
      }
    };
    if (cell.Has('t')) {
      cover(ObstacleType::CoconutTree, 2);
      level_.coconutTrees.push_back(tile);
    } else if (cell.Has('o')) {
      cover(ObstacleType::OrangeBasket, 2);
      const int caps = cell.Has('C') ? cell.Number('C') : 0;
      // "o8C1" becomes a basket with 2 and 8; without a C the first number is 1.
      level_.orangeBaskets.push_back(OrangeBasketData{tile, 1 + caps, cell.Number('o')});
    } else if (cell.Has('a')) {
      cover(ObstacleType::Orangutan, 3);
      level_.orangutans.push_back(Orangutan(tile));
    }
  }

  OrangutanData Orangutan(int tile) const {
    const Words throws = SettingOr("throws", "! - |");
    OrangutanData data{cells_[tile].Color(), cells_[tile].Number('a'), tile, int(throws.size())};
    // Walks through the power-up types, which must follow one another in DropType. The three lists
    // get an entry for each type, so they stay parallel: "! *" gives ratio 1 to the two types
    // named and 0 to the rest, and a repeated mark counts twice.
    for (DropType type = DropType::SingleFirework; IsPowerUp(type);
         type = DropType{int(type) + 1}) {
      const auto isType = [type](const std::string& t) { return Cell(t).Drop().dropType == type; };
      data.powerUpTypes.push_back(type);
      data.powerUpChanceRatios.push_back(std::ranges::count_if(throws, isType));
      data.constantPowerUps.push_back(0);
    }
    return data;
  }

  void ReadFeature(const Words& line) {
    // Words that are settings, not features. They are listed only so that the last branch accepts
    // them; their values are read in ReadSettings or Orangutan, if this builder uses them.
    static const Words kSettings =
        SplitWords("teaches type colors moves boosters-after hero gauge health rats throws fixed");
    const std::string& keyword = line[0];
    if (keyword == "snow") {
      level_.snows.push_back(SnowData{Tile(line.at(1)), Tile(line.at(2)), Cell(line.at(3)).Color(),
                                      std::stoi(line.at(4))});
      ClearDropsUnder(*level_.snows.back());
    } else if (keyword == "pack") {
      AddPack(line.at(1), line.at(2),
              Named<SealedPackType>({"", "energy", "fireworks"}, line.at(3)));
    } else if (keyword == "portal") {
      level_.portals.push_back({Tile(line.at(1)), Tile(line.at(2))});
    } else if (keyword == "generator") {
      // "generator c8 ! 18" makes the drop '!' in 18 percent of cases at c8.
      AddGenerator(Tile(line.at(1)), {Cell(line.at(2)).Drop(), Share(line.at(3))});
    } else if (keyword == "feed") {
      // The cell's drops are kept in the order written.
      SpawnerPatternData pattern{.index = Tile(line.at(1))};
      for (const std::string& drop : std::span(line).subspan(2)) {
        pattern.dropDatas.push_back(Cell(drop).Drop());
      }
      level_.spawnerPatterns.push_back(pattern);
    } else if (keyword == "falls") {
      const DropData drop = Cell(line.at(1)).Drop();
      // The share is only collected here; Build turns the collected shares into one table after
      // the last line.
      falling_.push_back({drop, Share(line.at(2))});
      level_.dropLimits.push_back({drop, std::stoi(line.at(3)), std::stoi(line.at(4))});
    } else if (keyword == "step") {
      level_.tutorialSteps.push_back(TutorialStep(line));
      // A pre-game booster must not land on the cells that a step still needs.
      level_.delayCountPregameBoosters += !level_.tutorialSteps.back().actionTiles.empty();
    } else {
      // Called for its exception alone, so that a misspelt keyword stops the build.
      Named<int>(kSettings, keyword);
    }
  }

  void ClearDropsUnder(const SnowData& snow) {
    const int columns = level_.columnCount;
    // Runs through whole stretches of rows, hence the column test. For snow from c1 to f2 on 8
    // columns it visits tiles 2 to 13 and leaves out 6 to 9. The first corner must be the bottom
    // left one.
    for (int tile = snow.startTileIndex; tile <= snow.endTileIndex; ++tile) {
      const bool isUnder = tile % columns >= snow.startTileIndex % columns &&
                           tile % columns <= snow.endTileIndex % columns;
      DropData& drop = level_.tiles[tile].dropData;
      // Special drops stay under the snow; only ordinary ones are cleared.
      if (isUnder && !IsSpecialDrop(drop.dropType)) drop = {};
    }
  }

  void AddPack(const std::string& bottomLeft, const std::string& topRight, SealedPackType type) {
    const int width = topRight[0] - bottomLeft[0] + 1, height = topRight[1] - bottomLeft[1] + 1;
    // A square pack counts as vertical.
    const auto direction =
        width > height ? SealedPackDirection::Horizontal : SealedPackDirection::Vertical;
    // A pack is stored by its top left tile. For "pack a1 d2" the width is 4 and d2 is tile 11 on
    // a single board, so 11 - 4 + 1 gives 8, which is a2.
    level_.sealedPacks.push_back(
        SealedPackData{Tile(topRight) - width + 1, width, height, direction, type});
  }

  void AddGenerator(int tile, const DropChanceData& makes) {
    // AddSpawners runs later but only ever sets isSpawner, so this choice survives it.
    level_.tiles[tile].isSpawner = level_.tiles[tile].isGenerator = true;
    level_.tiles[tile].generatorDropType = makes.dropData.dropType;
    // The colours share what the generator's own drop leaves: 18 percent leaves 82, split among
    // four equal colours as 20, 20, 21 and 21.
    level_.specificSpawnerChances.push_back({tile, Chances(colors_, {makes})});
  }

  TutorialStepData TutorialStep(const Words& line) const {
    TutorialStepData step{.actionType = Named<TutorialActionType>(kActions, line.at(1)),
                          .showAfter = TutorialShowAfterType::Default};
    for (const std::string& word : std::span(line).subspan(2)) {
      const Words pair = SplitWords(word, '=');
      // A word without '=' is a cell, which the player acts on and which is also highlighted. Use
      // "show=" for a cell that is only highlighted.
      if (pair.size() == 1) {
        step.actionTiles.push_back(Tile(word));
        step.highlightedTiles.push_back(Tile(word));
        continue;
      }
      // The cases follow the order of this list, and "show" is the default. A key that is not in
      // the list throws before the switch chooses.
      switch (Named<int>({"text", "y", "hand", "when", "show"}, pair[0])) {
        case 0:
          step.briefText = pair[1];
          break;
        case 1:
          step.briefPositionY = std::stof(pair[1]);
          break;
        case 2:
          step.handRotation = std::stof(pair[1]);
          break;
        case 3:
          step.showAfter = Named<TutorialShowAfterType>(kMoments, pair[1]);
          break;
        default:
          for (const std::string& shown : SplitWords(pair[1], ',')) Highlight(step, shown);
      }
    }
    return step;
  }

  void Highlight(TutorialStepData& step, const std::string& shown) const {
    // Two characters mean a cell, so a name in kHighlights has to be longer than that.
    if (shown.size() == 2) return step.highlightedTiles.push_back(Tile(shown));
    step.highlightedObjects.push_back(Named<TutorialHighlightedObjectType>(kHighlights, shown));
  }

  /// New drops enter at the top of each column, and wherever nothing can slide in from above.
  void AddSpawners(int corner) {
    // One spare place at each end lets the edge columns look at three neighbours without a test.
    // Column c is stored at c + 1, so the cells up left, above and up right of it are at c, c + 1
    // and c + 2.
    std::array<bool, kWindowSize + 2> fedAbove{};
    std::array<bool, kWindowSize> isOpenToSky;
    isOpenToSky.fill(true);
    // Goes from the top down, as each row needs to know which cells of the row above are open.
    // Nothing feeds the top row, so its open cells become spawners unless a portal ends there.
    for (int row = kWindowSize - 1; row >= 0; --row) {
      std::array<bool, kWindowSize + 2> fed{};
      for (int column = 0; column < kWindowSize; ++column) {
        const int tile = corner + row * level_.columnCount + column;
        // A closed cell feeds nothing below it and leaves the column open to the sky, so the first
        // open cell under it still gets a spawner.
        if (IsClosedForGood(tile)) continue;
        const bool slidesIn = fedAbove[column] || fedAbove[column + 1] || fedAbove[column + 2];
        const bool isPortalExit = std::ranges::count(level_.portals, tile, &PortalData::outIndex);
        // Below a single hole drops slide in from the sides, but below three closed cells in a row
        // the middle one needs a spawner. A portal's exit gets its drops through the portal, yet
        // it feeds the row below like any open cell.
        if ((isOpenToSky[column] || !slidesIn) && !isPortalExit)
          level_.tiles[tile].isSpawner = true;
        isOpenToSky[column] = false;
        fed[column + 1] = true;
      }
      fedAbove = fed;
    }
  }

  bool IsClosedForGood(int tile) const {
    // Ice, cages and leaves are left out although their tiles are empty, so the cells under them
    // are treated as open from the start.
    return cells_[tile].HasAny("#+tan") && !std::ranges::count(clearable_, tile);
  }

  /// "a1" is the bottom left of the board that was drawn last.
  int Tile(const std::string& name) const {
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') {
      throw std::runtime_error(fmt::format("\"{}\" is no cell from a1 to h8", name));
    }
    // On a second board with corner 10 and 18 columns, "c2" is 10 + 18 + 2 = 30.
    return corner_ + (name[1] - '1') * level_.columnCount + name[0] - 'a';
  }

  const Design& design_;
  LevelData level_;
  Words colors_;
  // Shares from the "falls" lines, gathered until the whole design is read.
  ChanceTable falling_;
  // One for each tile of the level, under the same index.
  std::vector<Cell> cells_;
  // The bottom left tile of each zone, in the order of the board lines.
  std::vector<int> corners_;
  std::vector<int> clearable_;
  std::vector<int> attackTiles_;
  int zonesRead_ = 0;
  // The corner of the board that is being read or was read last, from which Tile counts.
  int corner_ = 0;
};

}  // namespace

// The builder keeps only a reference to the design, which is fine as it lives no longer than this
// call. A failure in a line reads: level 7: "the line": the reason.
LevelData BuildLevel(const Design& design) {
  try {
    return LevelBuilder(design).Build();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("level {}: {}", design.name, error.what()));
  }
}

}  // namespace mv::levelgen
