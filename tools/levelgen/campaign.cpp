/*
 * Makes the level files and two tables from designs, tuning and levels made in the editor. All
 * sources are read on construction. For a level's file the editor's version comes first, then a
 * hand-made design, then a generated one of the variant its tuning names. Tune measures designs in
 * a pool, records each success and then writes; Write and Check both go through Files, so a check
 * compares with exactly what would be written.
 */
#include "levelgen/campaign.h"

#include <fstream>
#include <sstream>

#include "board/records/level_loader.h"
#include "board/records/level_writer.h"
#include "engine/content/json.h"
#include "foundation/records/campaign_tables.h"
#include "playtest/process_pool.h"

namespace mv::levelgen {
namespace {

namespace fs = std::filesystem;

// How many variants of a generated level TuneOne tries before it gives up.
constexpr int kMostVariants = 12;
constexpr const char* kTuningFile = "campaign/tuning.json";

std::string Read(const fs::path& path) {
  const std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return (std::ostringstream() << file.rdbuf()).str();
}

void Save(const fs::path& path, const std::string& text) {
  // The flush makes a failed write, such as on a full disk, show here; left to the destructor it
  // would pass unnoticed. Folders are not created, so the one in `path` must exist.
  if (!(std::ofstream(path) << text << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

std::map<std::string, Design> ReadHandMade(const fs::path& folder) {
  std::map<std::string, Design> designs;
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    for (const Design& design : ReadDesigns(Read(file))) {
      if (!designs.emplace(design.name, design).second) {
        throw std::runtime_error(fmt::format("level {} is designed twice", design.name));
      }
    }
  }
  return designs;
}

/// The levels made in the editor, by their names: "level7.json" is level 7, "level34a.json" its
/// second version.
std::map<std::string, LevelData> ReadEdited(const fs::path& folder) {
  std::map<std::string, LevelData> levels;
  // This folder may be missing, which means that no level was made in the editor.
  if (!fs::exists(folder)) return levels;
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    const std::string stem = file.path().stem().string();
    const std::string name = stem.starts_with("level") ? stem.substr(5) : "";
    // atoi stops at the first character that is no digit and gives 0 if there is none before it.
    // Comparing with the number written out again then refuses "07" and "7b" but takes "7" and
    // "7a". Any other file in the folder stops the reading.
    const int number = std::atoi(name.c_str());
    const bool isNamed = file.path().extension() == ".json" && number >= 1 &&
                         number <= kLevelCount &&
                         (name == std::to_string(number) || name == std::to_string(number) + "a");
    if (!isNamed) {
      throw std::runtime_error(fmt::format("{} is not named level<N>.json, from 1 to {}",
                                           file.path().string(), kLevelCount));
    }
    levels.emplace(name, BasicMatch3::ReadLevelFromFile(file.path()));
  }
  return levels;
}

// Finds the first level that teaches each subject. The map goes by text, where "10" comes before
// "9", so the first one met need not be the lowest and the minimum is taken.
std::map<std::string, int> Lessons(const std::map<std::string, Design>& designs) {
  std::map<std::string, int> lessons;
  for (const auto& [name, design] : designs) {
    for (const std::string& subject : design.Setting("teaches")) {
      int& level = lessons.try_emplace(subject, design.Number()).first->second;
      level = std::min(level, design.Number());
    }
  }
  return lessons;
}

}  // namespace

// Members are set up in the order of their declaration, which must keep source_ first and
// handMade_ before generator_, since each is used to make what follows.
Campaign::Campaign(fs::path source)
    : source_(std::move(source)),
      handMade_(ReadHandMade(source_ / "campaign/designs")),
      generator_(ReadPieces(Read(source_ / "campaign/pieces.txt")), Lessons(handMade_)),
      tuning_(FromJson<std::map<std::string, Tuning>>(Read(source_ / kTuningFile))),
      edited_(ReadEdited(source_ / "campaign/edited")) {}

// A hand-made design has no variants, so `variant` matters only to the generator.
Design Campaign::DesignOf(const std::string& name, int variant) const {
  const auto found = handMade_.find(name);
  return found != handMade_.end() ? found->second : generator_.Generate(std::stoi(name), variant);
}

Tuning Campaign::TuningOf(const std::string& name) const {
  return tuning_.contains(name) ? tuning_.at(name) : Tuning{};
}

// Both ends are included. A second version is listed, right after its level, only if it has a
// hand-made design.
std::vector<Design> Campaign::Designs(int first, int last) const {
  std::vector<Design> designs;
  for (int level = first; level <= last; ++level) {
    const std::string name = std::to_string(level);
    designs.push_back(DesignOf(name, TuningOf(name).variant));
    if (handMade_.contains(name + "a")) designs.push_back(handMade_.at(name + "a"));
  }
  return designs;
}

LevelData Campaign::LevelOf(const Design& design) const {
  LevelData level = BuildLevel(design);
  if (tuning_.contains(design.name)) tuning_.at(design.name).ApplyTo(level);
  return level;
}

// The share of runs that should win, which tuning aims at. The order of the tests matters:
// difficulty goes before the gentle early levels, so a hard level 30 aims at 0.5 and not 0.92, and
// teaching goes before the breather. A plain level halfway through the campaign aims at 0.62.
float Campaign::WinShareOf(const Design& design) const {
  const int level = design.Number();
  const float progress = 1.0f * level / kLevelCount;
  const LevelType type = BuildLevel(design).levelType;
  if (type == LevelType::SuperHard) return Lerp(0.22f, 0.18f, progress);
  if (type == LevelType::Hard) return level <= 40 ? 0.5f : Lerp(0.41f, 0.32f, progress);
  if (level <= 10) return 0.995f;
  if (level <= 40) return 0.92f;
  if (design.Has("teaches")) return 0.8f;
  // A normal level that follows a harder one is made easier.
  const bool isBreather = Generator::TypeOf(level - 1) != LevelType::Normal;
  return isBreather ? 0.76f : Lerp(0.69f, 0.55f, progress);
}

Tuning Campaign::TuneOne(Content& content, const std::string& name, int firstVariant,
                         int runs) const {
  // A hand-made design gets one try, and its tuning is returned even with a doubt, which stays in
  // the result. For a generated level the first variant without a doubt wins, and running out of
  // variants throws.
  const int tries = handMade_.contains(name) ? 1 : kMostVariants;
  Tuning tuning;
  for (int variant = firstVariant; variant < firstVariant + tries; ++variant) {
    const Design design = DesignOf(name, variant);
    const float winShare = WinShareOf(design);
    // A share near either end takes more runs to pin down.
    const bool isExtreme = winShare < 0.25f || winShare > 0.9f;
    tuning = Measure(content, design, winShare, isExtreme ? 2 * runs : runs);
    tuning.variant = variant;
    if (tuning.doubt.empty()) return tuning;
  }
  if (tries > 1) throw std::runtime_error("no variant plays well; the last is " + tuning.doubt);
  return tuning;
}

void Campaign::Tune(int first, int last, int runs, int jobs, bool redraw) {
  Content content(Content::DefaultFolder());
  playtest::ProcessPool pool(jobs);
  int failures = 0;
  for (const Design& design : Designs(first, last)) {
    const std::string name = design.name;
    if (edited_.contains(name)) {
      fmt::print("level {}: made in the editor, kept as it is\n", name);
      continue;
    }
    // `redraw` counts as 1 and so starts past the recorded variant: 4 is tried again without it,
    // while with it the search begins at 5.
    const int variant = handMade_.contains(name) ? 0 : TuningOf(name).variant + redraw;
    pool.Start([&] { return ToJson(TuneOne(content, name, variant, runs)); },
               [&, name](const playtest::ProcessPool::Outcome& outcome) {
                 fmt::print("level {}: {}\n", name, outcome.text);
                 std::fflush(stdout);
                 failures += !outcome.succeeded;
                 // A level that failed keeps the tuning it had, if any.
                 if (!outcome.succeeded) return;
                 tuning_[name] = FromJson<Tuning>(outcome.text);
                 // Saved after each level, so that a run broken off keeps what it has measured.
                 SaveTuning();
               });
  }
  pool.Finish();
  // This must wait for Finish, since the files depend on the new tuning. They are written even if
  // some levels failed, and only then is the failure thrown.
  Write(first, last);
  if (failures > 0) throw std::runtime_error(fmt::format("{} levels went wrong", failures));
}

void Campaign::SaveTuning() const {
  std::vector<std::pair<int, std::string>> lines;
  for (const auto& [name, tuning] : tuning_) {
    // stoi ignores the "a" of a second version, so "34" and "34a" share a number and the text
    // decides: the quote after 34 sorts before the letter. Sorting by name alone would put 10
    // before 2.
    lines.emplace_back(std::stoi(name), fmt::format("\"{}\":{}", name, ToJson(tuning)));
  }
  std::ranges::sort(lines);
  std::string text;
  for (const auto& [level, line] : lines) text += (text.empty() ? "" : ",\n") + line;
  Save(source_ / kTuningFile, "{\n" + text + "\n}\n");
}

void Campaign::Write(int first, int last) const {
  for (const auto& [path, text] : Files(first, last)) Save(source_ / path, text);
}

// Changes nothing, and returns how many files differ; a missing file counts as one.
int Campaign::Check(int first, int last) const {
  int differences = 0;
  for (const auto& [path, text] : Files(first, last)) {
    const fs::path file = source_ / path;
    if (fs::exists(file) && Read(file) == text) continue;
    fmt::print("{} is not what its design makes\n", path);
    ++differences;
  }
  return differences;
}

std::vector<std::pair<std::string, std::string>> Campaign::Files(int first, int last) const {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Design& design : Designs(first, last)) {
    const auto edited = edited_.find(design.name);
    files.emplace_back(
        fmt::format("levels/level{}.json", design.name),
        BasicMatch3::LevelText(edited != edited_.end() ? edited->second : LevelOf(design)));
  }

  TutorialLevelList lessons;
  Words rows;
  // The tables cover the whole campaign even when `first` and `last` pick a few levels, or writing
  // those few would drop the rows of the others.
  for (int level = 1; level <= kLevelCount; ++level) {
    const std::string name = std::to_string(level);
    const auto edited = edited_.find(name);
    const bool isEdited = edited != edited_.end();
    // A level made in the editor answers for itself: steps in a hand-made design of the same name
    // do not count.
    if (isEdited ? !edited->second.tutorialSteps.empty()
                 : handMade_.contains(name) && handMade_.at(name).Has("step")) {
      lessons.levelList.push_back(level);
    }
    if (level < 2 || (!isEdited && !tuning_.contains(name))) continue;
    // One number serves as both capacities here, so it is their mean; a strong run asks for more.
    const std::array<int, 2> stars =
        isEdited ? std::array{edited->second.star2Capacity, edited->second.star3Capacity}
                 : tuning_.at(name).stars;
    // Both divisions round up: capacities of 10 and 15 give an average of 13, and four thirds of
    // that, 17.3, become 18.
    const int average = (stars[0] + stars[1] + 1) / 2;
    rows.push_back(ToJson(StarOptimizationData{level, average, (average * 4 + 2) / 3}));
  }
  files.emplace_back("tables/TutorialLevelList.json", ToJson(lessons) + "\n");
  files.emplace_back(
      "tables/StarOptimization.json",
      fmt::format("{{\"starOptimizationDatas\":[\n{}\n]}}\n", fmt::join(rows, ",\n")));
  return files;
}

}  // namespace mv::levelgen
