// The level's heads-up display: the top bar, the rats' platform, the booster bar and the popups.
#pragma once

#include <array>
#include <vector>

#include "battle/rat_damage.h"
#include "hud/hud_part.h"

namespace mv {
class Canvas;
class CanvasGroup;
class Image;
enum class BoosterType;
}  // namespace mv

namespace mv::BasicMatch3 {

class HudBoosterButton;
class HudBottomBar;
class HudPlatformBar;
class HudPopupController;
class HudTopBar;
struct HudData;

class HudController : public HudPart {
 public:
  using HudPart::HudPart;

  /// Shows the moves, empties the gauge and makes the rats.
  void Initialize(HudData& data);
  /// What must move up with the board on a device that has a bottom inset.
  std::vector<Ref<Node>> SafeAreaNodes() const;
  bool IsAnyPopupActive() const;

  // Moves.

  void SetMovesCount(int movesCount, bool animate);
  /// Counts down from `current`, a pulse for each of the remaining moves.
  void StartRemainingMovesCountAnimation(int remainingMovesCount, int current);

  // The gauge and the hero.

  void SetGaugeCapacity(int gaugeCapacity);
  /// Flies a flame from `pos`, in the world, into the gauge. `index` numbers those of one burst.
  void FillGauge(int gaugeFactor, Vec2 pos, int index);
  /// At once, with no flame.
  void FillGaugeForPregame(int gaugeFactor);
  /// The share that is filled; it may pass 1 for a moment.
  float GetGaugeValue() const;
  void ResetGauge(bool sendEvent);
  /// The gauge is full, and the hero has had a breather since the last attack.
  bool CanHeroAttack() const;
  /// Holds the turn for `kAttackHoldSeconds`, while the hero winds up.
  void Attack();
  static constexpr float kAttackHoldSeconds = 1;
  void PauseHero();
  void PlayHero();

  // Sliding the bars off the screen and back.

  void HideHud();
  void HideBottomHud();
  void ShowHud();
  void ShowTopBar();
  void ShowBottomBar();
  /// Where the bottom bar stands in the world when it is shown, even while it is away.
  Vec2 BottomBarRestPosition() const;

  // Boosters.

  /// Shades all but the board and that button, while the booster is aimed.
  void ActivateBoosterView(HudBoosterButton& button, BoosterType type);
  void DeactivateBoosterView();
  void DisableBoosterButtons();
  /// Only that one, or all for -1.
  void EnableBoosterButtons(int buttonIndex);

  // Rats.

  /// Shows a hit that has been booked, as its flight lands.
  void DamageRat(int zone, int damageAmount, RatDamageType type);
  /// For developers: every rat shows what has been booked, and none of it is counted.
  void KillAllRats();
  /// The middle of the zone's rat, in the world.
  Vec2 GetPositionByZone(int zone) const;
  void OnPlayerMoved();
  void PlaySpecialRatAnimation();
  void PlayOutOfMovesRatAnimation();
  void PlayIdleRatAnimation();
  bool HasAnyRatWillAttack() const;
  bool HasAnyRatTakenObstacle() const;
  void TryRatsAttack(int index = 0);
  void HidePlatform();
  /// The cover shows the level under it, in `tint`: the valley and the board's frame stay in view,
  /// emptied, behind what follows a lost level. Once a level.
  void ShowLevelOnCover(Color tint);
  /// Keeps the rats in view, over a popup's dark backdrop.
  void AddRatsIntoPopup();
  void RemoveRatsFromPopup();

  /// Builds all its parts.
  void OnCreate() override;

  Ref<HudPlatformBar> platformBar;
  Ref<HudTopBar> topBar;
  Ref<HudBottomBar> bottomBar;
  Ref<HudPopupController> popupController;
  /// Covers the board as the level ends. Like the next two, it starts hidden.
  Ref<CanvasGroup> boardHider;
  /// Swallows all taps.
  Ref<Node> DisableClick;
  /// The frame round the zone in play of a large board.
  Ref<Image> maskBorder;

  /// `None` unless one is being aimed.
  BoosterType activeBoosterType{};
  Ref<HudBoosterButton> activeBoosterButton;

  /// The damage that got past any armour: by zone, on this board, and on each earlier board.
  std::array<int, 4> ratDamages{};
  int boardTotalHits = 0;
  std::vector<int> boardHitList;

 private:
  void RememberRestPositions();
  void LeaveBoosterView();
  void ForgetBooster();

  Ref<Canvas> canvas_, topBarCanvas_, bottomBarCanvas_;
  Ref<Image> boosterActivatedBg_;
  Ref<Node> tempContainerForBoosterButtons_;
  TweenHandle topBarSlide_, bottomBarSlide_;
  float topBarRestY_ = 0;
  float bottomBarRestY_ = 0;
  Vec2 bottomBarRestPosition_{0, 0};
  bool shouldSetHudDefaultPosition_ = true;
  bool canAttack_ = true;
};

/// Adds the whole HUD to the level's root canvas, along with the `ZonePositionManager`.
HudController& BuildHud(Node& canvas, GameSceneController& gsc);

}  // namespace mv::BasicMatch3
