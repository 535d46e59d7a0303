// The whole campaign: the designs drawn by hand, the generator for the rest, and their tuning.
#pragma once

#include <filesystem>
#include <map>

#include "levelgen/generator.h"
#include "levelgen/tuning.h"

namespace mv::levelgen {

inline constexpr int kLevelCount = 960;

class Campaign {
 public:
  /// `source` is the content folder of the repository.
  explicit Campaign(std::filesystem::path source);

  /// The designs of the levels from `first` to `last`, second versions included.
  std::vector<Design> Designs(int first, int last) const;

  /// Measures those levels and stores their tuning. A generated level that plays badly is replaced
  /// by the generator's next try; `redraw` begins with that.
  void Tune(int first, int last, int runs, int jobs, bool redraw);

  /// Writes those levels' files, and the tables that describe the campaign.
  void Write(int first, int last) const;

  /// The number of those files, and tables, that differ from what `Write` would make.
  int Check(int first, int last) const;

 private:
  Design DesignOf(const std::string& name, int variant) const;
  Tuning TuningOf(const std::string& name) const;
  LevelData LevelOf(const Design& design) const;
  float WinShareOf(const Design& design) const;
  Tuning TuneOne(Content& content, const std::string& name, int firstVariant, int runs) const;
  void SaveTuning() const;
  /// Each file's path in the content folder, and its text.
  std::vector<std::pair<std::string, std::string>> Files(int first, int last) const;

  std::filesystem::path source_;
  std::map<std::string, Design> handMade_;
  Generator generator_;
  std::map<std::string, Tuning> tuning_;
  /// Levels made in the editor (campaign/edited/level<N>.json), which stand in for their designs
  /// and are not tuned.
  std::map<std::string, LevelData> edited_;
};

}  // namespace mv::levelgen
