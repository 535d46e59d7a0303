// The hero part of the level-enter popup: the three cats of the level's group on a carousel of
// three places, a raised one in front and one on either side. The cat in front is the player's
// hero; a cat not yet earned sits, and one the player knows nothing of is a black shape named
// "?". The level's recommended cat wears a badge.
//
//   HeroSelectionPanel& panel = *popup.heroSelectionPanelRef;
//   panel.Initialize(level.catMainMenuData, level.catGroup, level.catRecommended, false);
//   panel.RotateLeftClick();  // the right cat comes to the front, and is selected
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace mv {

namespace BasicMatch3 {
struct CatMainMenuData;
}

class ChestDrawer;
class ChestRewardM3Scene;
class ChestRewards;
class Image;
class LevelEnterPopup;
class Skeleton;
class Text;
enum class CatType;

/// The recommended cat's badge on one place, with the banner that names it once in a while.
class HeroSelectionRecommendedBadge : public Component {
 public:
  /// Shows the badge, without its banner.
  void Init();
  /// The banner comes out and goes back, and the badge swells and settles. Ignored while it plays.
  void PlayAnimation();
  /// Puts the banner away at once. The steps of an animation under way still run out, so the next
  /// one can only begin once the last of them has.
  void StopAnim();

  bool IsAnimating() const { return isAnimating; }

  Ref<Image> imgBadge;
  Ref<Image> imgRuler;
  Ref<Text> textRecomm;
  /// How the banner unrolls.
  Curve ease;
  bool isAnimating = false;
};

class HeroSelectionPanel : public Component {
 public:
  /// Where the places stand, in the carousel's own pixels.
  static constexpr Vec2 kLeftPlace{-340, -134};
  static constexpr Vec2 kRightPlace{340, -134};
  static constexpr Vec2 kFrontPlace{0, -204};
  static constexpr float kSideScale = 0.5f;
  /// The length of one turn, and of the quick flick that opens on the group's first cat.
  static constexpr float kTurnSeconds = 0.3f;
  static constexpr float kFlickSeconds = 0.05f;

  /// Builds the carousel inside `parent`, which is the popup's hero panel.
  static HeroSelectionPanel& Build(Node& parent, LevelEnterPopup& popup);

  /// Fills the carousel with the cats of group `catGroupIndex` (1 to 3; any other shows the
  /// first) and turns it to `recommeCatIndex`, a `CatType` value, or to the group's first cat when
  /// the player has the recommended one at level 0 or it is not of the group. `catMainMenuData`
  /// is not read. Without `chapterCompleted` the group's first cat is always shown earned. The
  /// carousel starts afresh, however it stood.
  void Initialize(const BasicMatch3::CatMainMenuData& catMainMenuData, int catGroupIndex,
                  int recommeCatIndex, bool chapterCompleted);
  /// The right cat comes to the front.
  void RotateLeftClick();
  /// The left cat comes to the front.
  void RotateRightClick();
  /// What a turn does to `activePanel`, without moving anything.
  void ChangeActivePanel(bool right);
  /// The name and ability of the cat in front, a moment into a turn, and the front-cat check.
  void ChangeTexts();
  /// Reads the names and abilities in the present language.
  void InitTexts();
  /// Selects the cat in front, shows or hides its sticker bar, plays or stops the badge, and has
  /// the popup check the hero.
  void GetFrontPanel();
  /// The player's selected hero, which is the cat in front once the panel has been initialised.
  CatType FrontHero() const;
  /// The cat of group `catGroupNum` that stands in front now.
  CatType FrontCat() const;
  /// Once `Initialize` has run.
  bool IsInitialized() const { return catGroupNum >= 1 && catGroupNum <= 3; }

  HeroSelectionPanel();
  ~HeroSelectionPanel() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  // The parts, which the builder binds.

  /// The place objects: each is a stand with its cat as the first child.
  std::array<Ref<Node>, 3> panels;
  std::array<Ref<HeroSelectionRecommendedBadge>, 3> badges;
  Ref<HeroSelectionRecommendedBadge> activeBadge;
  /// The sticker bar of a cat that has stickers but is not earned yet.
  Ref<Node> progressBar;
  Ref<Image> progressFill;
  Ref<Text> progressText;
  Ref<Node> disableClickObj;
  Ref<Text> CatNameTextMesh, CatDescTextMesh;
  /// The chests' catalogue, which says what a card needs: the menu's, which the menu gives, or
  /// the level's, which the panel keeps.
  Ref<ChestRewards> crRef;
  Ref<ChestRewardM3Scene> crRefM3;

  bool canPlayBadgeAnim = false;
  float animSpeed = kTurnSeconds;
  float smallestScaleDown = 0.37f;
  float frontStandScale = 1;
  /// Which cat of the group is in front: 0 the first, 1 the second, 2 the third.
  int activePanel = 0;
  CatType recommCatType{};
  int recommendedCatIndex = 0;
  int indexCat = 0;
  int indexInGroup = 0;
  int catGroupNum = 0;
  std::array<std::string, 9> catNames, catDescs;

 private:
  /// Where each place object is headed.
  std::array<Vec2, 3> posPanels_{kLeftPlace, kRightPlace, kFrontPlace};
  /// The cats shown as black shapes named "?", by type - 1.
  std::array<bool, 9> unknown_{};

  void Rotate(bool right);
  void ShowCat(int place, CatType cat, bool chapterCompleted);
  void ShowProgressBar(int count, int cap);
  void HideProgressBar();
  const ChestDrawer& Catalogue();

  Ref<LevelEnterPopup> popup_;
  std::unique_ptr<ChestRewardM3Scene> levelCatalogue_;
  /// The sticker bar's coming or going.
  TweenHandle barMotion_;
};

/// Turns the carousel by a sideways swipe across it, for players past level 2.
class MainMenuCatSwipe : public Component {
 public:
  /// A swipe steeper than this, up or down, is no turn.
  static constexpr float kThreshold = 0.5f;
  /// Swipes turn the carousel from this player level on.
  static constexpr int kFirstLevel = 3;

  void OnStart() override;
  void Update() override;

  Ref<HeroSelectionPanel> hspRef;
  Vec2 firstPressPos{}, secondPressPos{}, currentSwipe{};
  float thresHold = kThreshold;
  int playerLevel = 0;

 private:
  bool pressInside_ = false;
};

}  // namespace mv
