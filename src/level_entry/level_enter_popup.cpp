/*
 * Runs the popup that offers a level, from the main menu or for another try: it slides the booster
 * and hero panels in and out, swaps in the buy panel, starts the level and grants the free booster
 * of a rewarded video. An init method binds the buttons, and enabling the node plays the opening.
 * Hiding slides the panels out first and deactivates the node once they have left. Clicks are
 * blocked while panels move, and a later callback lifts the block. Small marks such as `isShown_`,
 * `closeButtonClicked_` and `backdrop_` keep a repeated call from running a step twice.
 */
#include "level_entry/level_enter_popup.h"

#include "backend/admost_manager.h"
#include "backend/analytics/brontel_event_manager.h"
#include "board/records/level_loader.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/general_helper.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/click_block.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/booster_pictures.h"
#include "foundation/widgets/buttons.h"
#include "level_entry/buy_pre_game_booster_popup.h"
#include "level_entry/hero_selection_panel.h"
#include "level_entry/level_enter_event.h"
#include "level_entry/level_enter_kitty_badge.h"
#include "level_entry/pre_game_booster_button.h"
#include "level_entry/pre_game_booster_controller.h"
#include "level_entry/pre_game_booster_keys.h"
#include "platform/platform.h"
#include "rewards/model/chest_rewards.h"

namespace mv {
namespace {

// The opening: the backdrop darkens, and the panels slide in from the sides.
constexpr float kBackdropSeconds = 0.2f;
// Counted from the end of the backdrop's fade, so clicks come back 0.2 + 0.2 = 0.4 s into the
// opening.
constexpr float kBlockAfterBackdrop = 0.2f;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideOutSeconds = 0.25f;
constexpr float kCloseDelay = 0.2f;
constexpr float kCloseButtonFadeSeconds = 0.2f;

// The buy panel takes the booster panel's place.
constexpr float kBoosterPanelShrinkSeconds = 0.2f;
constexpr float kBoosterPanelGrowSeconds = 0.4f;
constexpr float kInfoFadeDelay = 0.4f;
// A share of `boosterPanelDelay`, not a time in seconds: the packs start to come in after 40% of
// that delay.
constexpr float kBuyPanelShare = 0.4f;
constexpr float kEventsBackDelay = 0.5f;
/// Between the plate of the life lost and the kitty bank's badge beside it.
constexpr float kLifeLostKittyGap = 16;

// The locked hero's hint comes in slowly and goes quickly.
constexpr const char* kHintInId = "textHeroSelectionHeroCardStatus";
// These two are tween ids as well as names: `ShowHeroHint` looks them up to tell whether the hint
// is still coming or going.
constexpr const char* kHintOutId = "textHeroSelectionHeroCardStatus2";
constexpr float kHintInSeconds = 2;
constexpr float kHintOutSeconds = 1;

constexpr float kVideoDelay = 0.01f;
/// The hero panel is filled a moment after the level's record has come.
constexpr float kHeroPanelDelay = 0.1f;
constexpr float kVideoFadeSeconds = 0.3f;

// The free booster's badge pops out of the Play button with a twist.
constexpr float kBadgePopDelay = 0.5f;
constexpr float kBadgePopSeconds = 0.2f;
constexpr float kBadgePopScale = 2.2f;
constexpr float kBadgeSettleDelay = 0.7f;
constexpr float kBadgeSettleSeconds = 0.5f;
constexpr float kBadgeTwist = 15;
constexpr float kBadgeUntwistDelay = 0.6f;

// What the buy panel shows for one booster. A type without a row leaves the panel's prices,
// pictures and explanation as they were.
struct BuyPanelLook {
  BoosterType type;
  std::string_view explanationKey;
  Vec2 pictureSize;
};
constexpr std::array kBuyPanelLooks{
    BuyPanelLook{BoosterType::Disco, "Booster_PreGame_Disco_Explanation", {205, 287}},
    BuyPanelLook{BoosterType::Triple, "Booster_PreGame_Triple_Explanation", {200, 200}},
    BuyPanelLook{BoosterType::Double, "Booster_PreGame_Double_Explanation", {220, 220}},
};

/// The free boosters that a video gives, in the order of their badges' icons.
constexpr std::array kVideoBoosters{BoosterType::FullEnergy, BoosterType::ExtraMoves,
                                    BoosterType::TwoSingle};

// The preference that marks a booster earned from a video. Whatever is not named falls to the
// two-single key, so another video booster needs a case of its own, or it would be saved as that
// one.
std::string_view VideoBoosterKey(BoosterType type) {
  switch (type) {
    case BoosterType::FullEnergy:
      return PreGameBoosterKeys::kFullGauge;
    case BoosterType::ExtraMoves:
      return PreGameBoosterKeys::kMoreMovesEnabled;
    default:
      return PreGameBoosterKeys::kTwoSingle;
  }
}

float ScreenWidth() { return TheScreen().Size().x; }

PlayerDataManager& ThePlayer() { return PlayerDataManager::Instance(); }

}  // namespace

// For an even draw from 0 to 1 the shares are 40%, 40% and 20%. The bounds belong to the upper
// band: 0.39 gives `TwoSingle`, 0.4 gives `FullEnergy` and 0.8 gives `ExtraMoves`.
BoosterType LevelEnterPopup::FreeBoosterOfDraw(float draw) {
  if (draw < 0.4f) return BoosterType::TwoSingle;
  if (draw < 0.8f) return BoosterType::FullEnergy;
  return BoosterType::ExtraMoves;
}

// Setting up.

void LevelEnterPopup::InitMainMenu() {
  BindButtons(/*closesAfterPress=*/true);
  Init();
}

// Sets up the popup for another try. The level's record loads in the background, and the buttons
// are bound only when the load is done, since the hero panel, the locked boosters and the level's
// type come from that record.
void LevelEnterPopup::InitMatch3() {
  // With unlimited lives the level took none.
  lifeLostNotice->SetActive(!LivesManager::Instance().IsUnlimitedTimesActive());
  const int level = ThePlayer().GetPlayerLevel(true);
  if (level > GeneralHelper::Instance().maxLevel) return;
  const std::shared_ptr<BasicMatch3::LevelLoad> load = BasicMatch3::LoadLevel(level);
  Run([](LevelEnterPopup& popup, std::shared_ptr<BasicMatch3::LevelLoad> load) -> Routine {
    // No capturing lambda in the await: the compiler would destroy its copy of `load` twice.
    while (!load->isDone) co_await NextTick();
    if (load->level) {
      popup.InitHeroPanel(*load->level);
      ThePlayer().SetLockedPreGameBoosters(load->level->lockedPreGameBoosters);
      ThePlayer().SetLevelType(load->level->levelType);
    } else {
      // The level shows its own problem when Play loads it again.
      LogWarning("The level to try again has no record: {}", load->error);
    }
    // Reached with or without a record, so a failed load still leaves the close and video buttons
    // working and the level's number shown.
    popup.BindButtons(/*closesAfterPress=*/false);
    popup.Init();
  }(*this, load));
}

void LevelEnterPopup::InitHeroPanel(const BasicMatch3::LevelData& level) {
  // A level played in place of the player's brings its own hero, which the panel would replace.
  if (TheSceneHandOver().levelOverride) return;
  HeroSelectionPanel& hero = *heroSelectionPanelRef;
  hero.crRefM3->Init();
  // The parts are copied into the callback: `level` is only a reference into the load's record,
  // which may be released before the delay is over.
  After(kHeroPanelDelay, [this, data = level.catMainMenuData, group = level.catGroup,
                          recommended = level.catRecommended] {
    heroSelectionPanelRef->Initialize(data, group, recommended, /*chapterCompleted=*/false);
  });
}

// Each button is cleared before its handler is added, so binding again cannot stack handlers and
// run one press twice. This also drops handlers that others have put on these two buttons. With
// `closesAfterPress` the popup waits 0.2 s before it hides.
void LevelEnterPopup::BindButtons(bool closesAfterPress) {
  Button& close = closeButton->Require<Button>();
  close.onClick.Clear();
  close.onClick.Add(*this, [this, closesAfterPress] {
    if (closesAfterPress) {
      After(kCloseDelay, [this] { Hide(false); });
    } else {
      Hide(false);
    }
  });
  Button& video = videoButton->Require<Button>();
  video.onClick.Clear();
  video.onClick.Add(*this, [this] { OnFreeBoosterWatchClicked(); });
}

void LevelEnterPopup::Init() {
  for (const Ref<PreGameBoosterButton>& button : preGameBoosterButtons) {
    button->disableClick = disableClickObj;
  }
  Tween(closeButton->Require<Image>()).Fade(kCloseButtonUnseenAlpha, kCloseButtonFadeSeconds);
  ShowLevelNumber();
}

void LevelEnterPopup::ShowLevelNumber() {
  const int level = ThePlayer().GetPlayerLevel(false);
  auto& label = textLevelNoSign->GetNode().GetOrAdd<LocalizationTMPComponent>();
  label.SetKey(
      ThePlayer().isRandomLevelActive ? "Level_Type_Random_Level" : "Level_Type_Level_Name", true,
      {}, std::to_string(level));
}

// Showing and hiding.

void LevelEnterPopup::Show() {
  // Activating the node leads to `OnEnable`, which plays the opening itself, so playing it here as
  // well would start it twice. The next line serves a popup that is still active but already on
  // its way out.
  if (!GetNode().IsActiveSelf()) return GetNode().SetActive(true);
  if (!isShown_) PlayShow();
}

void LevelEnterPopup::OnEnable() {
  LogInfo("<Nav> Level Enter Popup enabled {}",
          levelEnterPopupType == kMainMenu ? "main menu" : "match3");
  // Cleared at every enabling: a mark left over from a close that was cut short would make `Hide`
  // ignore the close button.
  closeButtonClicked_ = false;
  PlayShow();
  preGameBoosterController->RenderState();
}

void LevelEnterPopup::OnDisable() {
  LogInfo("<Nav> Level Enter Popup disabled {}",
          levelEnterPopupType == kMainMenu ? "main menu" : "match3");
  // Covers a node that is switched off from outside. After an ordinary `Hide` the backdrop's id is
  // already 0, and this does nothing.
  CloseBackdrop();
}

void LevelEnterPopup::PlayShow() {
  isShown_ = true;
  preGameBoosterController->StartOnce();
  if (levelEnterPopupType == kMainMenu) {
    GetNode().SetLocalScale(PopupHost::Of(GetNode()).fitScale());
    // Only a popup that leads on from the menu can follow a win.
    ThePlayer().hasWonLastGame = true;
  }
  BlockClicks(true);
  SetButtonState();
  SetBadgeState();
  boosterInfoText->alpha = 0;

  Node& boosters = *boosterPanel;
  Node& hero = *heroSelectionPanel;
  // Stops a slide still running from an earlier hide, which would pull the panels out against the
  // new one.
  for (Node* panel : {&boosters, &hero}) KillTweensOf(*panel);
  // The booster panel starts one screen width to the left and the hero panel one to the right.
  // Both then slide to x = 0 and keep their height.
  boosters.SetLocalPosition({-ScreenWidth(), boosters.LocalPosition().y});
  hero.SetLocalPosition({ScreenWidth(), hero.LocalPosition().y});

  OpenBackdrop();
  After(kBackdropSeconds + kBlockAfterBackdrop, [this] { BlockClicks(false); });
  Tween(boosters).MoveLocalX(0, kSlideInSeconds).Ease(Ease::OutBack);
  // Has to come before the plate is fitted: it runs `CheckKittyBankBadge`, which settles whether
  // the kitty badge is active, and the fitting reads just that.
  leeRef->ScaleUpEvents(0);
  KeepLifeLostClearOfKittyBadge();
  Tween(hero).MoveLocalX(0, kSlideInSeconds).Ease(Ease::OutBack).OnComplete([this] {
    // Saved as soon as the panels are in, since the buy panel may open from then on: it puts the
    // close button back here as it closes.
    closeButtonPos = closeButton->Position();
    HeroSelectionPanel& hero = *heroSelectionPanelRef;
    hero.canPlayBadgeAnim = true;
    if (hero.activeBadge) hero.activeBadge->PlayAnimation();
    OnOpened();
  });
}

// Cuts the left side of the life-lost plate where it would run under the kitty bank's badge. The
// right offset is never changed here, so an earlier cut can be undone by mirroring it: a right
// offset of 300 gives a left one of -300.
void LevelEnterPopup::KeepLifeLostClearOfKittyBadge() {
  if (!lifeLostNotice->IsActiveSelf()) return;
  RectTransform& plate = lifeLostNotice->Require<RectTransform>();
  // Centred on the title again, undoing a cut made for an earlier showing.
  plate.SetOffsets({-plate.OffsetMax().x, plate.OffsetMin().y}, plate.OffsetMax());
  const Node* kitty = leeRef->GetNode().Find(LevelEnterKittyBadge::kNodeName);
  if (!kitty || !kitty->IsActiveSelf()) return;
  // In the content's space, with the booster panel as it stands once it has slid in.
  const Node& content = *boosterPanel->Parent();
  // At this moment the booster panel still stands a screen width to the left. Taking its x off the
  // plate's measured edge gives the place that edge will have at x = 0.
  const float slid = boosterPanel->LocalPosition().x;
  const float kittyRight = content.WorldToLocal(kitty->Require<RectTransform>().WorldRect().max).x;
  const float plateLeft = content.WorldToLocal(plate.WorldRect().min).x - slid;
  // With the badge's right edge at -305 and the plate's left edge at -350, the cut is -305 + 16 +
  // 350 = 61. A result of 0 or less means that the gap is there already.
  const float cut = kittyRight + kLifeLostKittyGap - plateLeft;
  if (cut > 0) plate.SetOffsets(plate.OffsetMin() + Vec2{cut, 0}, plate.OffsetMax());
}

// The panels are listed as they are; the ribbon, found as the parent of the level's label, and the
// flag join only when they exist.
std::vector<Ref<Node>> LevelEnterPopup::VisibleParts() const {
  std::vector<Ref<Node>> parts{boosterPanel, heroSelectionPanel};
  if (Node* ribbon = textLevelNoSign ? textLevelNoSign->GetNode().Parent() : nullptr) {
    parts.emplace_back(*ribbon);
  }
  if (Node* flag = leeRef ? leeRef->CurrentFlag() : nullptr) parts.emplace_back(*flag);
  return parts;
}

void LevelEnterPopup::Hide(bool forBoosterPopup) {
  // Sets the mark and reads its old value in one step, so a second close during the motion is
  // dropped. The mark is cleared when the panels have left, when the buy panel has closed, or at
  // the next enabling.
  if (std::exchange(closeButtonClicked_, true)) return;
  BlockClicks(true);
  // The buy panel clears the mark itself once it has closed, so the next close closes all. The
  // panels go on coming in meanwhile: one stopped short would stay short.
  if (IsBuyPanelOpen()) return HideBuyBoosterPanel();
  for (Node* panel : {boosterPanel.Get(), heroSelectionPanel.Get()}) KillTweensOf(*panel);

  isShown_ = false;
  CloseBackdrop();
  leeRef->ScaleDownEvents();
  SlidePanelsOut([this] {
    GetNode().SetActive(false);
    BlockClicks(false);
    closeButtonClicked_ = false;
  });
  // Called as the slide begins, not when it ends, so the node is still active at this point.
  if (!forBoosterPopup) OnLevelEnterHide();
}

// Goes through even when a close is under way or the buy panel is open, since it looks at neither.
// It leaves `closeButtonClicked_` as it is.
void LevelEnterPopup::HideForce() {
  BlockClicks(true);
  for (Node* panel : {boosterPanel.Get(), heroSelectionPanel.Get()}) KillTweensOf(*panel);
  isShown_ = false;
  CloseBackdrop();
  SlidePanelsOut([this] {
    GetNode().SetActive(false);
    BlockClicks(false);
  });
  OnLevelEnterHide();
}

// Makes room for an event's own popup. Unlike `Hide` it does not call `OnLevelEnterHide`, and it
// neither reads nor sets the close mark. An open buy panel is closed in place of the popup.
void LevelEnterPopup::HideLevelEnterForEventBadges() {
  BlockClicks(true);
  if (IsBuyPanelOpen()) return HideBuyBoosterPanel();
  for (Node* panel : {boosterPanel.Get(), heroSelectionPanel.Get()}) KillTweensOf(*panel);
  isShown_ = false;
  leeRef->ScaleDownEvents();
  // The backdrop stays for the event's popup, which brings this one back.
  SlidePanelsOut([this] {
    GetNode().SetActive(false);
    BlockClicks(false);
  });
}

// Both panels take the same time, so `arrived` hangs on the hero panel's tween alone and runs once
// for the pair. Callers stop the panels' running tweens first, or two moves would compete for one
// position.
void LevelEnterPopup::SlidePanelsOut(Callback arrived) {
  Tween(*boosterPanel).MoveLocalX(-ScreenWidth(), kSlideOutSeconds).Ease(Ease::InSine);
  Tween(*heroSelectionPanel)
      .MoveLocalX(ScreenWidth(), kSlideOutSeconds)
      .Ease(Ease::InSine)
      .OnComplete(std::move(arrived));
}

void LevelEnterPopup::OpenBackdrop() {
  // `backdrop_` is the host's id for the open backdrop, with 0 for none. A second opening would
  // overwrite the id, and the first backdrop could no longer be closed.
  if (backdrop_ != 0) return;
  PopupHost& host = PopupHost::Of(GetNode());
  // The level has covered its board by the time it offers another try.
  backdrop_ = host.Open(
      *this, {.node = GetNode(),
              .onBack = [this] { Hide(false); },
              .alpha = levelEnterPopupType == kMainMenu ? Animations::kFadePanelColor.a : 0,
              .fadeInSeconds = kBackdropSeconds});
}

void LevelEnterPopup::CloseBackdrop() {
  // The id is zeroed before anything else, so a repeated call finds 0 and closes nothing. The host
  // is only looked up, not made, and may be missing.
  const int id = std::exchange(backdrop_, 0);
  PopupHost* host = PopupHost::ExistingOf(GetNode());
  if (id != 0 && host) host->Close(id, {.delay = 0, .seconds = kBackdropSeconds});
}

void LevelEnterPopup::BlockClicks(bool isBlocked) {
  if (!disableClickObj) return;
  // The qualifier is needed: inside the class the plain name finds this method, not the free
  // function. The block is set and lifted under a reason of its own.
  mv::BlockClicks(*disableClickObj, ClickBlockReason::LevelEnterMotion, isBlocked, /*raise=*/true);
}

// The buy panel.

bool LevelEnterPopup::IsBuyPanelOpen() const { return buyBoosterPopupObj->IsActiveSelf(); }

// Puts the buy panel in the booster panel's place: the events and the booster panel shrink, the
// packs are filled for `type`, and they come in a little later. `HideBuyBoosterPanel` runs the way
// back.
void LevelEnterPopup::ShowBuyBoosterPanel(BoosterType type) {
  leeRef->ScaleDownEvents();
  boosterInfoText->Fade(*this, 1, boosterPanelScaleDownDur).Delay(kInfoFadeDelay);
  const auto look = std::ranges::find(kBuyPanelLooks, type, &BuyPanelLook::type);
  if (look != kBuyPanelLooks.end()) {
    BuyPreGameBoosterPopup& panel = *buyBoosterPopup;
    for (int pack = 0; pack < std::ssize(panel.pictures); ++pack) {
      // Prices, pictures and `kPacks` are read by one index, so the prices and the packs must be
      // at least as many as the pictures.
      panel.prices.at(pack)->SetText(std::to_string(BuyPreGameBoosterPopup::kPacks.at(pack).price));
      Image& picture = *panel.pictures.at(pack);
      picture.SetPicture(BoosterPicture(type));
      picture.GetNode().Require<RectTransform>().SetSizeDelta(look->pictureSize);
    }
    BindText(*boosterInfoLabel, look->explanationKey);
  }
  buyBoosterPopupObj->SetActive(true);
  Tween(*boosterPanel).Scale(0, kBoosterPanelShrinkSeconds).Ease(Ease::InBack);
  packsComing_ =
      After(boosterPanelDelay * kBuyPanelShare, [this, type] { buyBoosterPopup->Show(type); });
}

void LevelEnterPopup::HideBuyBoosterPanel() {
  leeRef->ScaleUpEvents(kEventsBackDelay);
  // A close that comes before the packs and the explanation have begun to come in stops them.
  packsComing_.Kill();
  KillTweensOf(*boosterInfoText);
  buyBoosterPopup->Hide();
  boosterInfoText->Fade(*this, 0, boosterPanelScaleDownDur * 0.5f);
  // The close mark and the click block are lifted only when the booster panel has grown back, 0.4
  // s after this delay. Until then a further close is ignored.
  After(boosterPanelDelay, [this] {
    Tween(*boosterPanel).Scale(1, kBoosterPanelGrowSeconds).Ease(Ease::OutBack).OnComplete([this] {
      closeButtonClicked_ = false;
      BlockClicks(false);
    });
    closeButton->SetPosition(closeButtonPos);
  });
}

// The hero and Play.

void LevelEnterPopup::CheckIsHeroActive() {
  // Keeps the front hero's level and card count for `Play` and `ShowHeroHint`, which read the kept
  // values and do not ask again. It has to run whenever another hero comes to the front. Level 0
  // means locked.
  const CatType cat = heroSelectionPanelRef->FrontHero();
  catLevel_ = ThePlayer().GetCatLevel(cat);
  catCardCount_ = ThePlayer().GetCardCount(CardOf(cat));
  const bool isLocked = catLevel_ == 0;
  playGray->SetActive(isLocked);
  play2Gray->SetActive(isLocked);
}

void LevelEnterPopup::Play() {
  if (!canOpenGameScene_) return;
  // Tested before the lives, so a locked hero brings the hint even to a player who has none left.
  if (catLevel_ == 0) return ShowHeroHint();
  if (LivesManager::Instance().GetLifeCount() == 0) {
    Hide(false);
    OnNoLives();
    return;
  }
  // The variant with the video offer holds its Play button among the offer's.
  for (Node* play : {playGreen.Get(), play2Green.Get()}) {
    // Only the variant on screen gives its press feedback, and the loop ends with the first one
    // found.
    if (!play->IsActiveInHierarchy()) continue;
    if (auto* feedback = play->GetInChildren<MVButtonClicked>()) feedback->MVClicked();
    break;
  }
  BlockClicks(true);
  // A second press during `kPlayDelay` now stops at the first line, so the level is not started
  // twice.
  canOpenGameScene_ = false;
  After(kPlayDelay, [this] { OnPlayHandler(); });
}

void LevelEnterPopup::ShowHeroHint() {
  // The hint takes 2 s to come and 1 s to go. A press meanwhile is dropped, since starting over
  // would set its alpha back to 0 in plain sight.
  if (IsTweening(kHintInId) || IsTweening(kHintOutId)) return;
  BindText(*heroCardStatusLabel, catCardCount_ > 0
                                     ? "Level_Enter_Popup_Keep_Opening_Chests_For_Sticker"
                                     : "Level_Enter_Popup_Keep_Opening_Chests");
  CanvasGroup& hint = *textHeroSelectionHeroCardStatus;
  hint.GetNode().SetActive(true);
  hint.alpha = 0;
  hint.Fade(*this, 1, kHintInSeconds).Id(kHintInId).OnComplete([this] {
    textHeroSelectionHeroCardStatus->Fade(*this, 0, kHintOutSeconds)
        .Id(kHintOutId)
        .OnComplete([this] { textHeroSelectionHeroCardStatus->GetNode().SetActive(false); });
  });
}

// The free-booster video.

void LevelEnterPopup::SetButtonState() {
  // Exactly one of the two Play buttons is active: `play2Green` together with the video button
  // while a free booster can be earned, `playGreen` otherwise.
  const bool canEarn = ThePlayer().CanEarnFreeBooster();
  playGreen->SetActive(!canEarn);
  play2Green->SetActive(canEarn);
  videoButton->SetActive(canEarn);
}

void LevelEnterPopup::OnFreeBoosterWatchClicked() {
  if (!AdmostManager::Instance().IsRewardedReady()) return;
  // The content is hidden and clicks are blocked before the video starts. Both outcomes must
  // therefore reach `RestoreAfterVideo`, or the popup would stay unseen and dead to taps.
  group->alpha = 0;
  BlockClicks(true);
  After(kVideoDelay, [this] {
    AdmostManager::Instance().ShowRewardedVideo(
        *this, [this] { OnFreeBoosterVideoSucceeded(); }, [this] { OnFreeBoosterSkipped(); });
  });
}

void LevelEnterPopup::OnFreeBoosterVideoSucceeded() {
  ThePlayer().SetFreeBoosterVideoAvailablity();
  // One draw decides the booster: 0.85, for example, earns `ExtraMoves`. The player's data and the
  // preference must both record the same result.
  const BoosterType earned = FreeBoosterOfDraw(RulesRandom().Value());
  ThePlayer().EarnedBoosterFromVideo(earned);
  Prefs().SetInt(VideoBoosterKey(earned), 1);
  RestoreAfterVideo();
  // The buttons and badges read the player's data, so they are refreshed only after the reward has
  // been recorded there.
  SetButtonState();
  SetBadgeState();
}

void LevelEnterPopup::OnFreeBoosterSkipped() {
  SetButtonState();
  RestoreAfterVideo();
}

void LevelEnterPopup::RestoreAfterVideo() {
  group->Fade(*this, 1, kVideoFadeSeconds).OnComplete([this] { BlockClicks(false); });
}

// Empty for a booster that no video gives; `SetBadgeState` then keeps the picture that the badge
// has.
std::string_view LevelEnterPopup::BadgeSprite(BoosterType type) const {
  switch (type) {
    case BoosterType::FullEnergy:
      return fullEnergyBadgeSprite;
    case BoosterType::ExtraMoves:
      return extraMovesBadgeSprite;
    case BoosterType::TwoSingle:
      return twoSingleBadgeSprite;
    default:
      return {};
  }
}

void LevelEnterPopup::SetBadgeState() {
  const BoosterType waiting = ThePlayer().GetSelectedFreeBoosterType();
  const std::string_view sprite = BadgeSprite(waiting);
  for (int variant = 0; variant < std::ssize(badges); ++variant) {
    Node& badge = *badges.at(variant);
    KillTweensOf(badge);
    badge.SetActive(waiting != BoosterType::None);
    for (int icon = 0; icon < std::ssize(kVideoBoosters); ++icon) {
      // The icons stand in the order of `kVideoBoosters`: with `ExtraMoves` waiting, icon 1 is on
      // and icons 0 and 2 are off. With nothing waiting all three are off.
      badgeIcons.at(variant).at(icon)->SetActive(kVideoBoosters.at(icon) == waiting);
    }
    if (!sprite.empty()) badge.Require<Image>().SetPicture(sprite);
    // Callers set the buttons first, so a badge under a hidden button is passed over here.
    if (badge.IsActiveInHierarchy()) PlayBadge(badge);
  }
}

void LevelEnterPopup::PlayBadge(Node& badge) {
  badge.SetLocalScale(0);
  badge.SetLocalRotation(0);
  // Separate tweens on one node, chained by their delays alone: the pop runs from 0.5 to 0.7 s and
  // the settling from 0.7 to 1.2 s. A change to one time has to be carried into the other.
  Tween(badge).Scale(kBadgePopScale, kBadgePopSeconds).Delay(kBadgePopDelay);
  Tween(badge).Scale(1, kBadgeSettleSeconds).Delay(kBadgeSettleDelay).Ease(Ease::OutBack);
  Tween(badge).RotateLocal(kBadgeTwist, kBadgePopSeconds).Delay(kBadgePopDelay);
  // Starts at 0.6 s, while the twist still has 0.1 s to run, and ends at 1.1 s, just before the
  // scale settles.
  Tween(badge).RotateLocal(0, kBadgeSettleSeconds).Delay(kBadgeUntwistDelay);
}

// The event badges.

void LevelEnterPopup::AcornClicked() {
  // The acorn badge's tap arrives here through the handler that its builder added.
  OnAcornClicked();
  BrontelEventManager::Instance().AcornScreenOpenedEvent();
}

// Serves both fests, since the feast's badge and the firework's share one tap handler.
void LevelEnterPopup::VictoryFeastClicked() { OnVictoryFeastClicked(); }

}  // namespace mv
