// The celebration of a won level: over a dark backdrop the hero pops up, sparks fly from the title
// into the first of three stars, and then the board is shown again while the moves that were left
// fill the other two. It also credits the win, once.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace mv {
class Image;
class ParticleSystem;
class Skeleton;
}  // namespace mv

namespace mv::BasicMatch3 {

class QuestManagerMatch3Scene;

class LevelSuccessStory : public Component {
 public:
  static constexpr int kStarCount = 3;
  /// The sparks that fill the first star.
  static constexpr int kSparkCount = 6;
  /// A fill past this is a full star.
  static constexpr float kFullStar = 0.99f;
  /// How long a star takes to show what it has been given.
  static constexpr float kFillSeconds = 0.1f;

  /// Switched off, over the whole of `canvas`.
  static LevelSuccessStory& Create(Node& canvas);

  /// Brings on the selected hero, credits the win and plays the intro. `capacitiesOfStars` are the
  /// little stars that fill each star; the first is filled by the sparks.
  void Show(std::array<int, kStarCount> capacitiesOfStars);

  void IncreaseCollectedStarByIndex(int index) { ++collectedStars_.at(index); }
  int GetCollectedCountByIndex(int index) const { return collectedStars_.at(index); }
  int GetCapacityByIndex(int index) const { return capacitiesOfStars_.at(index); }
  /// Shows `collected` little stars in that star. A star never empties.
  void FillStar(int index, int collected);
  /// Where the little stars of that star fly to, in the world.
  Vec2 StarPosition(int index) const;
  /// Settles the last two stars, tops them up on the first ten levels, and hides them. Returns the
  /// seconds until the summary may follow.
  float HideStars(int levelNumber);
  /// 1 to 3.
  int GetFilledStarCount() const;
  float StarFill(int index) const;
  float StarScale(int index) const;
  /// The skip button is gone for good.
  void DisableSkip();

  // Set by the level's controller before `Show`.
  Ref<QuestManagerMatch3Scene> questManagerRef;
  Delegate<> OnStar0Filled;
  Delegate<> ShowWellDone;
  Delegate<> SkipLevelSuccess;
  /// In the tick in which the win is credited.
  Delegate<> OnWinCredited;
  /// The world height that the stars keep below: the foot of the HUD's top bar, which stays up
  /// until the moves that were left have counted down.
  std::optional<float> starCeiling;

  /// The dynamic capacity asked for three stars whatever the moves left.
  bool fillWith3Stars = false;
  /// The win has been credited.
  bool isCredited = false;

  void OnCreate() override;

 private:
  struct Star {
    Ref<Node> body;
    Ref<Image> fill;
    Ref<ParticleSystem> burst;
  };

  void OnAssetLoaded();
  void CreditTheWin();
  void CheckDynamicStar();
  void ResetUI();
  void PlaceStarRow();
  float StarRowReach() const;
  void PlayIntroAnimation();
  void FlySparks();
  void OnSparkArrived(int spark);
  void PopStar(int index, Callback then = {});
  void OnFirstStarDone();
  void SkipLevelSuccessClicked();

  std::array<int, kStarCount> capacitiesOfStars_{};
  std::array<int, kStarCount> collectedStars_{};
  std::array<int, kStarCount> maxCollectedCounts_{};
  std::array<Star, kStarCount> stars_;
  float fillAmountForStar0_ = 0;
  float star0Scale_ = 1;
  int currentStarIndex_ = 0;
  int arrivedSparks_ = 0;
  bool isSkipDisabled_ = false;

  Ref<Image> bg_;
  Ref<Image> imgGlow_;
  Ref<Node> heroPanel_;
  Ref<Skeleton> hero_;
  Ref<Node> levelSuccessText_;
  Ref<Node> starsPanel_;
  Ref<Node> skipButton_;
  Ref<Node> tapToSkip_;
  std::vector<Ref<Node>> starParticles_;
  Ref<Node> viaPoint_, viaPoint2_;
};

}  // namespace mv::BasicMatch3
