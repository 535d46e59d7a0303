/*
 * Assembles the HUD and passes most calls on to the top bar, the bottom bar, the rats' platform or
 * the popups. What it runs itself is the pause between hero attacks, the sliding of the bars, the
 * view for aiming a booster and the tally of damage to rats. The slides share rest positions
 * recorded before the first of them. The booster view changes the sorting of three canvases and
 * the parent of one button, and LeaveBoosterView puts both back.
 */
#include "hud/hud_controller.h"

#include "backend/analytics/brontel_event_manager.h"
#include "battle/zone_position_manager.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/tile_view.h"
#include "engine/scene/screen.h"
#include "engine/ui/builders.h"
#include "foundation/records/booster.h"
#include "foundation/screens/popup_host.h"
#include "hud/boosters/hud_bottom_bar.h"
#include "hud/hud_layout.h"
#include "hud/hud_platform_bar.h"
#include "hud/level_background.h"
#include "hud/popups/hud_popup_controller.h"
#include "hud/top_bar/hud_gauge_panel.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "hud/top_bar/hud_moves_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "hud/tutorial/tutorial_controller.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

using namespace HudLayout;

constexpr Color kBoardHiderColor = Color::Hex(0x1d1440);
/// How far the cover reaches past each edge of the screen.
constexpr float kBoardHiderReach = 200;
constexpr float kMaskBorderSize = kBoardSize + 96;
// Must match the order in which OnCreate adds the children: the border is 0, the cover 1 and the
// platform 2.
constexpr int kPlatformSiblingIndex = 2;
constexpr Color kWoodUnderPopup{0.44f, 0.44f, 0.44f, 1};

constexpr float kFullGauge = 0.99f;
constexpr float kAttackBreatherSeconds = 2;

constexpr float kHideSeconds = 0.3f;
constexpr float kShowDelay = 0.1f;
constexpr float kShowSeconds = 0.4f;

// While a booster is aimed the HUD sinks below the board, and its bars below the shade.
constexpr Sorting kAimingBarSorting{Layer::Default, 1};
constexpr Sorting kAimingHudSorting{Layer::Default, 2};
constexpr Color kShadeColor{0, 0, 0, 0.66f};
constexpr Color kShadedBorderColor{0.33f, 0.33f, 0.33f, 0.33f};
constexpr float kShadeInSeconds = 0.3f;
constexpr float kShadeOutSeconds = 0.05f;

TweenHandle Slide(const Object& owner, const Component& bar, float toY, float seconds) {
  return RectOf(bar).TweenAnchoredY(owner, toY, seconds).Ease(Ease::InSine);
}

}  // namespace

HudController& BuildHud(Node& canvas, GameSceneController& gsc) {
  auto& hud = AddStretch(canvas, "Hud").GetNode().Add<HudController>(gsc);
  hud.GetNode().Add<ZonePositionManager>().hud = hud;
  return hud;
}

void HudController::OnCreate() {
  canvas_ = GetNode().Add<Canvas>(kHudSorting);
  maskBorder = AddImage(*this, "MaskBorder", "hud/mask_border",
                        {Anchor::Bottom, kBoardCenter, Vec2(kMaskBorderSize)});
  // Larger than the screen, since it is lifted with the board.
  boardHider = AddFill(*this, "BoardHider", kBoardHiderColor, Place::Stretch(-kBoardHiderReach))
                   .GetNode()
                   .Add<CanvasGroup>(0.f);
  platformBar = AddRect(*this, "Platform", {Anchor::Bottom, {0, kPlatformY}})
                    .GetNode()
                    .Add<HudPlatformBar>(gsc);

  topBar = HudTopBar::Build(GetNode(), gsc);
  // Each bar has a canvas of its own, so that its sorting can change apart from the rest of the
  // HUD.
  topBarCanvas_ = topBar->GetNode().Add<Canvas>(kTopBarSorting);
  bottomBar = AddRect(*this, "BottomBar", {Anchor::Bottom}).GetNode().Add<HudBottomBar>(gsc);
  bottomBarCanvas_ = bottomBar->GetNode().Add<Canvas>(kBottomBarSorting);

  boosterActivatedBg_ = AddFill(*this, "BoosterShade", kClear);
  // Taps must pass through the shade to reach the board while a booster is aimed.
  boosterActivatedBg_->blocksTaps = false;
  tempContainerForBoosterButtons_ = AddRect(*this, "AimedBooster", {Anchor::Bottom}).GetNode();
  popupController = AddStretch(*this, "Popups").GetNode().Add<HudPopupController>(gsc);
  DisableClick = AddBlocker(*this, "DisableClick").GetNode();

  for (Node* hidden : {&maskBorder->GetNode(), &boardHider->GetNode(),
                       &boosterActivatedBg_->GetNode(), DisableClick.Get()}) {
    hidden->SetActive(false);
  }
  topBar->settingsButton->onClick.Add(*this, [this] { popupController->ShowSettingsPopup(); });
}

void HudController::Initialize(HudData& data) {
  // The button belongs to the top bar, and the popups are given a reference to it.
  popupController->settingButton = topBar->settingsButton;
  SetMovesCount(data.movesCount, false);
  SetGaugeCapacity(data.gaugeCapacity);
  platformBar->CreateRats(data.rats);
}

std::vector<Ref<Node>> HudController::SafeAreaNodes() const {
  return {boardHider->GetNode(), bottomBar->GetNode(), maskBorder->GetNode(),
          platformBar->GetNode(), tempContainerForBoosterButtons_};
}

void HudController::ShowLevelOnCover(Color tint) {
  // Made only now, so that a level that is won or still played has not a node more.
  Node& cover = boardHider->GetNode();
  Node& valley = AddValleyPictures(cover, kBoardHiderReach);
  // The cover's lower edge lies 200 below the screen's, so the frame is raised by 200 to stand
  // where the real border does.
  Image& frame =
      AddImage(cover, "BoardFrame", "hud/mask_border",
               {Anchor::Bottom, kBoardCenter + Vec2{0, kBoardHiderReach}, Vec2(kMaskBorderSize)});
  frame.color = tint;
  // The tint goes to each picture in turn, as the frame got its own above. A further call would
  // add a second set of pictures.
  for (Image* picture : valley.GetAllInChildren<Image>()) picture->color = tint;
}

bool HudController::IsAnyPopupActive() const { return popupController->isAnyPopupActive; }

// Moves.

void HudController::SetMovesCount(int movesCount, bool animate) {
  topBar->SetMovesCount(movesCount, animate);
}

void HudController::StartRemainingMovesCountAnimation(int remainingMovesCount, int current) {
  topBar->movesPanel->StartRemainingMovesCountAnimation(remainingMovesCount, current);
}

// The gauge and the hero.

void HudController::SetGaugeCapacity(int gaugeCapacity) {
  topBar->gaugePanel->SetGaugeCapacity(gaugeCapacity);
}

void HudController::FillGauge(int gaugeFactor, Vec2 pos, int index) {
  topBar->FillGauge(gaugeFactor, pos, index);
}

void HudController::FillGaugeForPregame(int gaugeFactor) {
  topBar->FillGaugeForPregame(gaugeFactor);
}

float HudController::GetGaugeValue() const { return topBar->gaugePanel->GetGaugeValue(); }

void HudController::ResetGauge(bool sendEvent) {
  topBar->ResetGauge();
  if (!sendEvent) return;
  // The event goes out before the manager's gauge value is cleared.
  BrontelEventManager::Instance().EventGaugeFill();
  BrontelEventManager::Instance().gaugeValue = 0;
}

// A gauge at 0.995 counts as full, so it need not reach exactly 1.
bool HudController::CanHeroAttack() const { return canAttack_ && GetGaugeValue() > kFullGauge; }

void HudController::Attack() {
  // Tests and clears in one step, so a second call within the two seconds does nothing. The gauge
  // is not looked at here; that is the part of CanHeroAttack.
  if (!std::exchange(canAttack_, false)) return;
  gsc.locks.HoldFor(kAttackHoldSeconds, "cat attack");
  topBar->heroPanel->Attack();
  After(kAttackBreatherSeconds, [this] { canAttack_ = true; });
}

void HudController::PauseHero() { topBar->heroPanel->SetTimeScale(0); }
void HudController::PlayHero() { topBar->heroPanel->SetTimeScale(1); }

// Sliding the bars.

void HudController::RememberRestPositions() {
  // Only the first call records. Every slide calls this before it moves a bar; a later reading
  // could catch a bar halfway or off the screen, and the bars would then return to the wrong
  // place.
  if (!std::exchange(shouldSetHudDefaultPosition_, false)) return;
  topBarRestY_ = RectOf(*topBar).AnchoredPosition().y;
  bottomBarRestY_ = RectOf(*bottomBar).AnchoredPosition().y;
  bottomBarRestPosition_ = bottomBar->GetNode().Position();
  topBar->DefaultMoveCountPosition = topBar->movesPanel->Counter().Position();
}

Vec2 HudController::BottomBarRestPosition() const {
  // Gives the bar's place at rest even while the bar is hidden: the live position before the first
  // slide, the recorded one afterwards.
  return shouldSetHudDefaultPosition_ ? bottomBar->GetNode().Position() : bottomBarRestPosition_;
}

void HudController::HideHud() {
  RememberRestPositions();
  PauseHero();
  // The slide before may still be running, and two tweens would pull the same bar to different
  // heights.
  topBarSlide_.Kill();
  // Measured from the rest position and not from where the bar is now, so hiding it twice does not
  // send it further.
  topBarSlide_ = Slide(*this, *topBar, topBarRestY_ + TheScreen().Size().y, kHideSeconds);
  HideBottomHud();
}

// Also serves alone, and then the top bar stays and the hero keeps moving.
void HudController::HideBottomHud() {
  RememberRestPositions();
  bottomBarSlide_.Kill();
  bottomBarSlide_ = Slide(*this, *bottomBar, bottomBarRestY_ - TheScreen().Size().y, kHideSeconds);
}

void HudController::ShowHud() {
  ShowTopBar();
  ShowBottomBar();
}

void HudController::ShowTopBar() {
  RememberRestPositions();
  topBarSlide_.Kill();
  topBarSlide_ = Slide(*this, *topBar, topBarRestY_, kShowSeconds).Delay(kShowDelay);
  // The hero stands still until the bar is back in place.
  topBarSlide_.OnComplete([this] { PlayHero(); });
}

void HudController::ShowBottomBar() {
  RememberRestPositions();
  bottomBarSlide_.Kill();
  bottomBarSlide_ = Slide(*this, *bottomBar, bottomBarRestY_, kShowSeconds).Delay(kShowDelay);
}

// Boosters.

void HudController::ActivateBoosterView(HudBoosterButton& button, BoosterType type) {
  // Recorded before the tutorial is asked, so both hold the booster in either case. During a
  // tutorial there is no shade and the button stays in the bar.
  activeBoosterType = type;
  activeBoosterButton = button;
  if (gsc.tutorialController->IsTutorialActive()) return gsc.tutorialController->ShowNextArrow();

  bottomBarCanvas_->sorting = topBarCanvas_->sorting = kAimingBarSorting;
  canvas_->sorting = kAimingHudSorting;
  // A closing fade that is still running would end in LeaveBoosterView and take this new view
  // down.
  KillTweensOf(*boosterActivatedBg_);
  // A fade cut short leaves some colour behind, so the shade starts again from clear.
  boosterActivatedBg_->color = kClear;
  boosterActivatedBg_->GetNode().SetActive(true);
  Tween(*boosterActivatedBg_).Color(kShadeColor, kShadeInSeconds);
  Tween(*maskBorder).Color(kShadedBorderColor, kShadeInSeconds);
  // Takes the button out of the bar's canvas, which now lies below the shade, into a holder in the
  // HUD's own canvas, added after the shade.
  button.GetNode().SetParent(*tempContainerForBoosterButtons_);
}

void HudController::DeactivateBoosterView() {
  if (gsc.tutorialController->IsTutorialActive()) {
    // No shade was raised under a tutorial, so there is nothing to fade and forgetting the booster
    // is enough.
    ForgetBooster();
    return gsc.tutorialController->ShowNextArrow();
  }
  KillTweensOf(*boosterActivatedBg_);
  // The longer tween into the shade would outlast this one.
  KillTweensOf(*maskBorder);
  Tween(*maskBorder).Color(kWhite, kShadeOutSeconds);
  // The sorting and the button's parent are restored only when the shade has faded, 0.05 seconds
  // later. Until then activeBoosterButton must stay set.
  Tween(*boosterActivatedBg_).Color(kClear, kShadeOutSeconds).OnComplete([this] {
    LeaveBoosterView();
  });
}

void HudController::LeaveBoosterView() {
  for (int tile = 0; tile < std::ssize(gsc.GetViewModel().tiles); ++tile) {
    // Tiles that have no view are passed over.
    if (TileView* view = gsc.boardView->GetTileViewByTileIndex(tile)) {
      view->DisableMaskingForGenerators();
    }
  }
  boosterActivatedBg_->GetNode().SetActive(false);
  if (activeBoosterButton && !gsc.tutorialController->IsTutorialActive()) {
    activeBoosterButton->ResetParent();
  }
  canvas_->sorting = kHudSorting;
  bottomBarCanvas_->sorting = kBottomBarSorting;
  topBarCanvas_->sorting = kTopBarSorting;
  // Must come after ResetParent, which needs the button that this clears.
  ForgetBooster();
}

void HudController::ForgetBooster() {
  activeBoosterType = BoosterType::None;
  activeBoosterButton = nullptr;
}

void HudController::DisableBoosterButtons() { bottomBar->DisableBoosterButtons(); }

void HudController::EnableBoosterButtons(int buttonIndex) {
  // -1 enables all the buttons that are unlocked.
  bottomBar->EnableBoosterButtons(buttonIndex);
}

// Rats.

void HudController::DamageRat(int zone, int damageAmount, RatDamageType type) {
  // A hit that the platform turns down adds to neither total.
  if (!platformBar->DamageRat(zone, type)) return;
  // Zones count from 1 and the array from 0, so damage to zone 3 goes to entry 2. at() throws for
  // a zone outside the range.
  ratDamages.at(zone - 1) += damageAmount;
  boardTotalHits += damageAmount;
}

void HudController::KillAllRats() {
  for (int zone = 1; zone <= kRatCount; ++zone) {
    // Goes straight to the platform, so these hits do not enter ratDamages or boardTotalHits.
    platformBar->DamageRat(zone, RatDamageType::SingleFirework);
  }
}

Vec2 HudController::GetPositionByZone(int zone) const {
  return platformBar->GetPositionByZone(zone);
}

void HudController::OnPlayerMoved() { platformBar->OnPlayerMoved(); }
void HudController::PlaySpecialRatAnimation() { platformBar->PlaySpecialRatAnimation(); }
void HudController::PlayOutOfMovesRatAnimation() { platformBar->PlayOutOfMovesRatAnimation(); }
void HudController::PlayIdleRatAnimation() { platformBar->PlayIdleRatAnimation(); }
bool HudController::HasAnyRatWillAttack() const { return platformBar->HasAnyRatWillAttack(); }
bool HudController::HasAnyRatTakenObstacle() const { return platformBar->HasAnyRatTakenObstacle(); }
void HudController::TryRatsAttack(int index) { platformBar->TryRatsAttack(index); }
void HudController::HidePlatform() { platformBar->GetNode().SetActive(false); }

void HudController::AddRatsIntoPopup() {
  // Without a backdrop the platform keeps its parent, but its wood is darkened all the same.
  if (Node* backdrop = popupController->Host().Backdrop())
    platformBar->GetNode().SetParent(*backdrop);
  platformBar->SetWoodColor(kWoodUnderPopup);
}

void HudController::RemoveRatsFromPopup() {
  platformBar->GetNode().SetParent(GetNode());
  // A change of parent does not bring back the old place among the children, so the index is set
  // after it to keep the platform below the bars and the shade.
  platformBar->GetNode().SetSiblingIndex(kPlatformSiblingIndex);
  platformBar->SetWoodColor(kWhite);
}

}  // namespace mv::BasicMatch3
