// The star bar under the top of the main menu: thirty stars to a bar, with a chest at the ninth,
// the twenty-first (the fifteenth while the player is new) and the thirtieth star, the star count
// "n/30", and the level number on Play.
//
// A won level has credited its stars to the player's record before the menu opens. At the star
// step of the menu's queue the bar writes everything down first: the stars are taken as shown, a
// chest whose threshold the total reached is drawn and granted, stars past thirty move on to the
// next bar, and the backend hears of it. Only then does it play what is stored: the stars fly in
// one by one, the bar grows a step at each landing, and the chest's screen opens after the last.
// A game killed halfway through therefore finds the reward credited once, and nothing to replay.
//
//   StarsToProgressBar& bar = StarsToProgressBar::Build(progressBar, flights, playTab, levelLabel);
//   bar.mmacRef = queue;
//   queue.starsToProgressBar = bar;
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "foundation/records/quest.h"
#include "rewards/model/chest_rewards.h"

namespace mv {

class Animator;
class MainMenuAnimationController;
class NewChestAnimController;
class RectTransform;
class Text;
class Trail;

class StarsToProgressBar : public Component {
 public:
  static constexpr int kBarStars = 30;

  /// The chest that a gain of `earned` stars, credited to a total of `total`, opens: the one whose
  /// threshold lies in (total - earned, total], for gains of one to three stars. None otherwise.
  static ChestType ChestToOpen(int total, int earned, bool earlyMode);
  /// The fill's width for `stars` stars: a cap at the start, and a step a star.
  static float FillWidth(int stars);

  /// The bar and its chests on `bar`; the flying stars on `flights`, which covers the screen;
  /// the level-up flash on `playButton`, whose number is `levelNumber`.
  static StarsToProgressBar& Build(Node& bar, Node& flights, Node& playButton, Text& levelNumber);

  /// The star step after a won level: writes the gain down, then flies it in. The queue moves on
  /// once the last star has landed, or once the chest that it opened has closed; with no stars to
  /// fly, at once.
  void InitReward();
  /// The star step with nothing to fly: draws the bar. The caller moves the queue on.
  void Init();
  /// After the third chest: the next bar, holding the stars that went past thirty.
  void ResetBar();
  /// One "open_chest" entry of the transaction log, for the cards of `dataList` that a chest gave.
  /// The other chests write theirs with the model's `CreateOpenChestLog`, which this one calls.
  void CreateOpenChestLog(int chestLevel, int questType, int chestType, const CardRows& dataList);
  /// The level-up flash of Play, which then shows the new level.
  void PlayButtonAnimation();

  void OnCreate() override;

  // The parts of the bar.
  /// The start poses of the stars: `startPoses[n - 1][i]` is star i + 1's in a fly-in of n stars.
  std::array<std::array<Ref<Node>, 3>, 3> startPoses;
  /// The flying stars, and each one's parts: three that go at launch, and its trail's holder,
  /// which comes.
  std::array<Ref<Node>, 3> stars;
  std::array<std::array<Ref<Node>, 4>, 3> starDisableObjects;
  /// The bar's star: the end of every flight, punched at each landing.
  Ref<Node> targetStar;
  /// The first two points of every flight.
  Ref<Node> pathRef, scaleRef;
  Ref<RectTransform> yellowBar;
  Ref<Node> yellowBarGlow;
  std::array<Ref<Node>, 3> chests;
  Ref<Node> levelUp1, levelUp2;
  Ref<Text> levelNumber;
  Ref<Text> textStarCount;
  /// Swallows every tap while the stars fly.
  Ref<Node> clickBlocker;

  // What the bar works with, set by the menu.
  Ref<MainMenuAnimationController> mmacRef;
  /// Where a chest's screen is built.
  Ref<Node> chestScreenParent;
  /// The menu's lessons, which step aside while a chest screen is over the menu: they are drawn
  /// above the menu's darkening, and the screen does not cover them.
  Ref<Node> lessons;
  /// The star chests' draw, loaded once a visit.
  Ref<ChestRewards> crRef;
  /// The screen of the chest that this visit opened, if any.
  Ref<NewChestAnimController> chestAnim;

  // Tuning.
  float _delayBetweenStarSpawn = 0.4f;
  float _delayBetweenMoveStart = 0.2f;
  std::array<float, 3> moveDur{1, 1, 1};
  float _toScale = 0.3f;
  float fadeAmount = 0.8f;
  float _rotate = -216;
  Ease _rotateEase = Ease::InQuad;
  Ease pathEase = Ease::InQuad;

  // What the bar shows and has done, for the menu and its tests.
  bool tutorial = false;
  int totalStarCount = 0;
  bool lastStar = false;
  int _starCountOver30 = 0;
  /// Stars that have reached the bar in this fly-in.
  int Landed() const { return landed_; }
  /// The fly-in has come to its end (it happens once).
  bool HasFinished() const { return finished_; }
  float FillWidthShown() const;

 private:
  /// The lessons were put aside for the chest screen.
  bool lessonsAside_ = false;
  struct Launch;

  bool ComputeEarlyMode() const;
  float ChestThreshold(ChestType chest) const;
  void LayChests();
  void LoadStar(int before);
  void ChestAnims(int total, int earned);
  void WriteStarCount(int count);
  void WriteLevel(int level);
  void ReportStars(int earned) const;
  void DrawChest(ChestType chest);
  void InstantiateChestAnim(ChestType chest);
  void InitStars(int earned);
  void ShowStar(int star, const Node& pose);
  void LaunchStar(int star, bool rotateEased, bool last);
  void StarReachedToTarget();
  void FlightEnded(int star, bool last);
  void BarMoved();
  void FinishFlyIn();
  void Block();
  void Unblock();

  std::array<Ref<Animator>, 3> chestAnimators_;
  std::array<Ref<Trail>, 3> trails_;
  ChestRewards draw_;
  ChestType shakingChest_ = ChestType::None;
  Vec2 targetScale_{1};
  float glowHome_ = 0;
  /// Where the landings take the fill and its glow; tweens towards them may still be running.
  float barWidth_ = 0;
  float glowX_ = 0;
  int flying_ = 0;
  int landed_ = 0;
  bool finished_ = false;
};

}  // namespace mv
