// The screen between the player and a level: the level's number, the pre-game boosters, the hero,
// the running events, the free-booster video and Play. It does not start the level: Play, once
// its checks pass, runs `OnPlayHandler`, which the opener supplies, and closing runs
// `OnLevelEnterHide`.
//
//   LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
//   popup.OnPlayHandler.Set(*this, [this] { PlayDelegateMethod(); });
//   popup.OnLevelEnterHide.Set(*this, [this] { OnLevelEnterHide(); });
//   popup.Show();
//
// It plays its own motion over the scene's one backdrop: the booster panel slides in from the
// left and the hero panel from the right while the backdrop darkens, and both slide back out as
// it closes. It may be shown and closed any number of times.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "foundation/records/booster.h"

namespace mv {

namespace BasicMatch3 {
struct LevelData;
}

class BuyPreGameBoosterPopup;
class CanvasGroup;
class HeroSelectionPanel;
class LevelEnterEvent;
class LevelEnterPopupSpawn;
class PreGameBoosterButton;
class PreGameBoosterController;
class Text;

class LevelEnterPopup : public Component {
 public:
  /// Values of `levelEnterPopupType`.
  static constexpr int kMainMenu = 1;
  static constexpr int kLevelScene = 2;
  /// The opener opens its lives popup this long after `OnNoLives`, once this one has gone.
  static constexpr float kLivesPopupDelay = 0.24f;
  /// Play hands over to the opener this long after the tap, once its press has been seen.
  static constexpr float kPlayDelay = 0.3f;
  /// The close button's picture while it lies over the booster panel's sign, which is what the
  /// player sees; only the buy panel, which shrinks the booster panel away, shows it.
  static constexpr float kCloseButtonUnseenAlpha = 1.f / 255;
  /// Its size there.
  static constexpr float kCloseButtonUnseenScale = 2;

  /// Builds it, switched off, as the last child of `layer`. `disableClick` is the click blocker
  /// that it shares with its panels.
  static LevelEnterPopup& Build(Node& layer, int type, Node& disableClick);

  int levelEnterPopupType = kMainMenu;

  /// Play passed its checks: the opener starts the level.
  Delegate<> OnPlayHandler;
  /// The popup closed without Play.
  Delegate<> OnLevelEnterHide;
  /// The player has no life left. The popup closes, and the main menu opens its lives popup.
  Delegate<> OnNoLives;
  /// The opening has ended: the main menu's booster lesson may begin.
  Delegate<> OnOpened;
  /// The event badges' taps.
  Delegate<> OnAcornClicked, OnVictoryFeastClicked;

  /// Binds the buttons for the main menu.
  void InitMainMenu();
  /// The title names the player's level as it is now.
  void ShowLevelNumber();
  /// Loads the record of the level to be tried again, then binds the buttons.
  void InitMatch3();

  /// Shows it, unless it is shown already.
  void Show();
  /// Closes it; with the buy panel open, only that. With `forBoosterPopup`, another popup takes
  /// the screen and brings this one back itself, so `OnLevelEnterHide` is not run. A second
  /// request while it closes is ignored.
  void Hide(bool forBoosterPopup);
  /// Closes it whatever it is doing.
  void HideForce();
  /// Slides the panels away over the backdrop, for an event's popup that comes back to it.
  void HideLevelEnterForEventBadges();
  /// From `Show` until a close begins.
  bool IsShown() const { return isShown_; }
  /// What it shows and what is laid over it must leave in sight: the two panels, the title's
  /// ribbon above them, and the event strip's flag when it has one.
  std::vector<Ref<Node>> VisibleParts() const;

  void ShowBuyBoosterPanel(BoosterType type);
  void HideBuyBoosterPanel();
  bool IsBuyPanelOpen() const;

  /// Greys Play while the hero in front is locked.
  void CheckIsHeroActive();
  void Play();

  void OnFreeBoosterWatchClicked();
  void OnFreeBoosterVideoSucceeded();
  void OnFreeBoosterSkipped();
  /// The free booster that a video gives, from a draw in [0, 1): 40 % two single fireworks, 40 %
  /// a full gauge, 20 % extra moves.
  static BoosterType FreeBoosterOfDraw(float draw);

  void AcornClicked();
  void VictoryFeastClicked();

  void OnEnable() override;
  void OnDisable() override;

  /// Where the close button rests, saved once the panels have arrived.
  Vec2 closeButtonPos{};

  // The parts, which the builder binds.

  Ref<CanvasGroup> group;
  Ref<Node> levelEnterContainer, boosterPanel, heroSelectionPanel;
  Ref<LevelEnterEvent> leeRef;
  Ref<PreGameBoosterController> preGameBoosterController;
  Ref<BuyPreGameBoosterPopup> buyBoosterPopup;
  Ref<Node> buyBoosterPopupObj;
  Ref<CanvasGroup> boosterInfoText;
  Ref<Text> boosterInfoLabel;
  std::array<Ref<PreGameBoosterButton>, 3> preGameBoosterButtons;
  Ref<HeroSelectionPanel> heroSelectionPanelRef;
  Ref<Text> textLevelNoSign;
  /// Over the title of the retry: the lost level has cost a life.
  Ref<Node> lifeLostNotice;
  Ref<Node> closeButton;
  Ref<Node> playGreen, play2Green, playGray, play2Gray, videoButton;
  Ref<CanvasGroup> textHeroSelectionHeroCardStatus;
  Ref<Text> heroCardStatusLabel;
  /// Each Play variant's badge of the free booster that waits for the level, with its icons:
  /// full gauge, extra moves, two single fireworks.
  std::array<Ref<Node>, 2> badges;
  std::array<std::array<Ref<Node>, 3>, 2> badgeIcons;
  /// The badges' picture for each free booster.
  std::string_view fullEnergyBadgeSprite, extraMovesBadgeSprite, twoSingleBadgeSprite;
  Ref<Node> disableClickObj;
  Ref<LevelEnterPopupSpawn> levelEnterPopupSpawn;
  /// What the main menu's lesson points at.
  Ref<Node> sittingHero, playButtonArrowLoc, playButtonBriefLoc;

  float boosterPanelScaleDownDur = 0.3f;
  float boosterPanelDelay = 0.5f;

 private:
  void Init();
  /// Fills the hero panel with the heroes of the level to be tried again.
  void InitHeroPanel(const BasicMatch3::LevelData& level);
  void BindButtons(bool closesAfterPress);
  void PlayShow();
  /// On a harder level the kitty bank's badge stands by the title's left end: the plate of the
  /// life lost then begins past it, its right end staying where it was.
  void KeepLifeLostClearOfKittyBadge();
  void SlidePanelsOut(Callback arrived);
  void OpenBackdrop();
  void CloseBackdrop();
  void BlockClicks(bool isBlocked);
  void ShowHeroHint();
  void SetButtonState();
  void SetBadgeState();
  std::string_view BadgeSprite(BoosterType type) const;
  void PlayBadge(Node& badge);
  void RestoreAfterVideo();

  bool isShown_ = false;
  bool closeButtonClicked_ = false;
  bool canOpenGameScene_ = true;
  int catLevel_ = 1;
  int catCardCount_ = 0;
  int backdrop_ = 0;
  /// The packs' entrance, which waits a moment after the booster panel begins to shrink.
  TweenHandle packsComing_;
};

}  // namespace mv
