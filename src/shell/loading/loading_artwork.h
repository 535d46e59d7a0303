// The pictures of the loading screen: six sets of a sky, its mist, and something in the middle.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mv {

class Image;

inline constexpr int kLoadingArtworkSets = 6;

/// One set. It fits its images each time it is shown.
class LoadingScreenPanel : public Component {
 public:
  /// Switched off.
  static LoadingScreenPanel& Create(Node& parent, int set);

  void OnEnable() override;

  Ref<Image> gradient, smoke, element;
};

/// Shows one of its panels each time it is shown itself.
class LoadingScreenSelectRandomPanel : public Component {
 public:
  static constexpr int kRandom = -1;

  /// With a panel for every set, under a parent that is switched off.
  static LoadingScreenSelectRandomPanel& Create(Node& parent);

  /// Holds for the next showing only.
  void SelectIndex(int index) { randomIndex_ = index; }
  /// The panel that the next showing takes: `kRandom` for any. A showing keeps its panel here for
  /// a moment, and then lets the next one choose again.
  int RandomIndex() const { return randomIndex_; }
  /// `kRandom` before the first showing.
  int ShownIndex() const { return shownIndex_; }

  void OnEnable() override;

  std::vector<Ref<Node>> panels;

 private:
  int randomIndex_ = kRandom;
  int shownIndex_ = kRandom;
};

/// Gives three images one set, drawn when it starts.
class RandomLoadingScreenImages : public Component {
 public:
  void OnStart() override;

  Ref<Image> imgGradient, imgSmoke, imgElement;
};

}  // namespace mv
