#include "shell/main_menu/top_hud/top_hud_lives.h"

#include <fmt/format.h>

#include <chrono>

#include "backend/admost_manager.h"
#include "backend/analytics/brontel_event_manager.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/screens/popup_host.h"
#include "foundation/time/date_time.h"
#include "foundation/widgets/kit.h"
#include "platform/platform.h"
#include "shell/main_menu/friends/friend_gift_panel.h"
#include "shell/main_menu/top_hud/menu_page_link.h"

namespace mv {
namespace {

// The counter: a heart that holds the count, on the end of a plate that holds the time.
constexpr Place kCounter{Anchor::Left, {24, 0}, {370, 136}, {0, 0.5f}};
constexpr Place kCounterPlate{Anchor::Left, {62, -2}, {300, 92}, {0, 0.5f}};
constexpr Place kCounterHeart{Anchor::Left, {0, 0}, {136, 126}, {0, 0.5f}};
constexpr Place kCounterNumber{Anchor::Center, {0, 4}, {96, 80}};
constexpr Place kCounterSign{Anchor::Center, {0, 2}, {100, 56}};
constexpr Place kCounterTime{Anchor::Left, {150, 0}, {200, 76}, {0, 0.5f}};
constexpr float kCounterNumberSize = 66;
constexpr float kCounterTimeSize = 50;

// The popup. Without buttons it is shorter.
constexpr float kPopupWidth = 960;
constexpr float kPopupHeight = 1140;
constexpr float kPopupHeightWithoutButtons = 900;
constexpr Place kBigHeart{Anchor::Top, {0, -40}, {330, 304}, {0.5f, 1}};
constexpr Place kBigNumber{Anchor::Center, {0, 10}, {200, 170}};
constexpr Place kBigSign{Anchor::Center, {0, 6}, {220, 124}};
constexpr float kBigNumberSize = 150;
constexpr Place kExplanation{Anchor::Top, {0, -372}, {760, 110}, {0.5f, 1}};
constexpr float kExplanationSize = 54;
constexpr Place kPopupTime{Anchor::Top, {0, -488}, {640, 130}, {0.5f, 1}};
constexpr float kPopupTimeSize = 100;
constexpr Place kFillNow{Anchor::Bottom, {0, 96}, {440, 170}};
constexpr Place kVideo{Anchor::Bottom, {0, 96}, {440, 170}};
constexpr float kTwoButtonsApart = 230;

// The standard motion, over a backdrop that takes taps from the call, and back down to a third
// of the artwork's own size whatever the screen. The back key presses its close button.
constexpr PopupStyle kStyle{.backdropDelay = 0.1f,
                            .backdropTapIsBack = true,
                            .backAsksPopupFirst = false,
                            .shrinksTo = 0.3f,
                            .clickBlocker = false,
                            .groupOpacity = false};
constexpr PopupType kType = PopupType::LifePopup;
constexpr float kVideoHideDelay = 0.01f;
constexpr float kVideoReturnSeconds = 0.3f;

struct VariantText {
  const char* explanation;
  bool keepsTime;
};

VariantText TextOf(TopHudLives::Variant variant) {
  switch (variant) {
    case TopHudLives::Variant::Full:
      return {"Main_Menu_Life_Popup_Your_Lives_Full", false};
    case TopHudLives::Variant::Unlimited:
      return {"Main_Menu_Life_Popup_Unlimited_Lives", true};
    case TopHudLives::Variant::None:
    case TopHudLives::Variant::Some:
      break;
  }
  return {"Main_Menu_Life_Popup_Time_To_Next_Life", true};
}

TopHudLives::Variant VariantOf(int lives) {
  if (lives < 0) return TopHudLives::Variant::Unlimited;
  if (lives == 0) return TopHudLives::Variant::None;
  if (lives >= LivesManager::Instance().GetMaxLife()) return TopHudLives::Variant::Full;
  return TopHudLives::Variant::Some;
}

void Show(NodeArg target, bool shown) { target.node.SetActive(shown); }

}  // namespace

TopHudLives& TopHudLives::Create(Node& bar, PopupHost& popups) {
  Node& node = AddRect(bar, "Lives", kCounter).GetNode();
  TopHudLives& lives = node.Add<TopHudLives>();
  lives.popups_ = popups;
  lives.BuildCounter();
  // The popup follows at once: it never counts down to a life that has come.
  LivesManager::Instance().lifeCountChanged.Add(lives, [&lives](int) {
    lives.UpdateLifeCounter();
    lives.UpdateLifePopup();
  });
  return lives;
}

void TopHudLives::BuildCounter() {
  MVButton& counter = AddButton<MVButton>(*this, "LivesButton", "", Place::Stretch());
  counter.onClick.Add(*this, [this] { ShowLivesPopup(0); });
  AddImage(counter, "Plate", "menu_hud/counter", kCounterPlate);
  Image& heart = AddImage(counter, "Heart", "menu_hud/heart", kCounterHeart);
  textLifeNumber =
      AddLabel(heart, "LifeNumber", "", kCounterNumber, kCounterNumberSize, TextStyles::kOnRed);
  imgInfitite = AddImage(heart, "Unlimited", "menu_hud/infinity", kCounterSign);
  imgInfitite->GetNode().SetActive(false);
  textLifeTimer = AddLabel(counter, "LifeTimer", "", kCounterTime, kCounterTimeSize);
  textLifeFull = AddLabel(counter, "LifeFull", "", kCounterTime, kCounterTimeSize);
  textLifeTimer->GetNode().SetActive(false);
  textLifeNumber->SetText(std::to_string(LivesManager::Instance().GetLifeCount()));
}

void RegisterLivesPopup(PopupHost& host, std::function<TopHudLives&()> counter) {
  host.Register(
      kType,
      [counter = std::move(counter)](Node& layer) -> Node& { return counter().BuildPopup(layer); },
      kStyle);
}

Node& TopHudLives::BuildPopup(Node& layer) {
  RectTransform& container = AddStretch(layer, "LivesPopup");
  popupCont = container.GetNode();
  popupGroup_ = container.GetNode().Add<CanvasGroup>();
  const PopupFrame frame =
      AddPopupFrame(container, "Popup", {kPopupWidth, kPopupHeight}, "Main_Menu_Life_Popup_Title");
  livesPopup = frame.root;
  // The popup and the friends' panel under it stand in the middle of the screen together, so that
  // on a wide screen the panel is not cut at the bottom.
  RectOf(frame.root).SetAnchoredPosition({0, FriendGiftPanel::kHangsBelow / 2});
  frame.close.onClick.Add(*this, [this] { HideLivesPopup(); });

  heart_ = AddImage(frame.body, "BigHeart", "menu_hud/heart", kBigHeart);
  brokenHeart_ = AddImage(frame.body, "BrokenHeart", "popups/broken_heart", kBigHeart);
  popupRemainingLives =
      AddLabel(*heart_, "RemainingLives", "", kBigNumber, kBigNumberSize, TextStyles::kOnRed);
  PopupImgInfitite = AddImage(*heart_, "Unlimited", "menu_hud/infinity", kBigSign);

  popupRemainingTimeTopExplanation = AddParagraph(frame.body, "Explanation", "", kExplanation,
                                                  kExplanationSize, TextStyles::kOnCream);
  popupRemainingTime =
      AddLabel(frame.body, "RemainingTime", "", kPopupTime, kPopupTimeSize, TextStyles::kCounter);
  popupRemainingHours =
      AddLabel(frame.body, "RemainingHours", "", kPopupTime, kPopupTimeSize, TextStyles::kCounter);

  popupButtonFillNow = AddStyledButton(frame.body, "FillNow", ButtonColor::Green, "", kFillNow,
                                       {.picture = "ui/gem", .side = ButtonStyle::RightIcon});
  BindText(popupButtonFillNow->GetNode().Find("Label")->Require<Text>(),
           "Main_Menu_Life_Popup_Refill", TextReplacement::Amount(kRefillPrice));
  popupButtonFillNow->onClick.Add(*this, [this] { PopupFillNowClicked(); });
  popupButtonVideo =
      AddStyledButton(frame.body, "Video", ButtonColor::Blue, "Main_Menu_Life_Popup_Free_Life",
                      kVideo, {.picture = "menu_hud/video", .side = ButtonStyle::LeftIcon});
  popupButtonVideo->onClick.Add(*this, [this] { VideoButtonClicked(); });
  // Beside their icons the two buttons leave their words half the width: a long one takes a
  // second line rather than shrinking past reading.
  for (MVButton* button : {popupButtonFillNow.Get(), popupButtonVideo.Get()}) {
    button->GetNode().Find("Label")->Require<Text>().format.Edit().wordWrap = true;
  }

  giftPanel_ = FriendGiftPanel::Build(
      frame.root, container.GetNode(), [this] { HideLivesPopup(); },
      [this]() -> Image* {
        // Only while the popup is up: as it hides, the backdrop leaves by the host's own fade.
        Node* backdrop = IsPopupShown() ? popups_->Backdrop() : nullptr;
        return backdrop ? backdrop->Get<Image>() : nullptr;
      });
  return container.GetNode();
}

// The counter.

void TopHudLives::Update() {
  if (Time().Seconds() < nextTime) return;
  UpdateLifeCounter();
  UpdateLifePopup();
  nextTime += static_cast<float>(interval);
}

std::string TopHudLives::UpdateLifeCounter() {
  LivesManager& livesManager = LivesManager::Instance();
  const double minutes = std::max(livesManager.RemaningTimeToNextLife(), 0.0);
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::duration<double, std::ratio<60>>(minutes));
  const auto hours = std::chrono::floor<std::chrono::hours>(left);
  const auto wholeMinutes = std::chrono::floor<std::chrono::minutes>(left - hours);
  const auto seconds = left - hours - wholeMinutes;
  hasHours = hours.count() >= 1;
  timer_ = hasHours ? fmt::format("{}{} {}{}", hours.count(), Localized("Hours_Short"),
                                  wholeMinutes.count(), Localized("Minutes_Short"))
                    : fmt::format("<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>{:02}",
                                  wholeMinutes.count(), seconds.count());

  const int lives = livesManager.GetLifeCount();
  textLifeNumber->SetText(std::to_string(lives));
  const bool unlimited = lives < 0;
  Show(*textLifeNumber, !unlimited);
  Show(*imgInfitite, unlimited);
  if (lives >= livesManager.GetMaxLife()) {
    textLifeFull->SetText(Localized("Main_Menu_Life_Popup_Full"));
    Show(*textLifeFull, true);
    Show(*textLifeTimer, false);
  } else {
    // An hour or more needs the wider text.
    (hasHours ? textLifeFull : textLifeTimer)->SetText(timer_);
    Show(*textLifeFull, hasHours);
    Show(*textLifeTimer, !hasHours);
  }

  if (!livesAreFull && popupRemainingTime) {
    popupRemainingTime->SetText(timer_);
    popupRemainingHours->SetText(timer_);
    Show(*popupRemainingTime, !hasHours);
    Show(*popupRemainingHours, hasHours);
  }
  return timer_;
}

void TopHudLives::UpdateLifePopup() {
  if (IsPopupShown()) ApplyVariant(VariantOf(LivesManager::Instance().GetLifeCount()));
}

// The popup.

bool TopHudLives::CanShowZeroLifePopup() {
  LivesManager& lives = LivesManager::Instance();
  const bool firstTime = lives.GetFirstTime();
  lives.SetFirstTime(false);
  lives.Save();
  return lives.GetLifeCount() == 0 && !firstTime;
}

bool TopHudLives::IsPopupShown() const { return popups_ && popups_->IsShown(kType); }

void TopHudLives::ShowLivesPopup(float /*delay*/) {
  if (IsPopupShown()) return;
  PopupHost& host = *popups_;
  if (!host.Popup(kType)) return;
  UpdateLifeCounter();

  const int lives = LivesManager::Instance().GetLifeCount();
  popupRemainingTime->SetText(timer_);
  popupRemainingHours->SetText(timer_);
  BrontelEventManager::Instance().NavigationTabEvent("7");
  if (lives != 0) SelectPage(MenuPages::kPlay);

  const Variant variant = VariantOf(lives);
  Show(*popupButtonVideo, variant == Variant::None && IsVideoLifeOffered());
  ApplyVariant(variant);
  if (giftPanel_) giftPanel_->ShowMainPanel();

  popupGroup_->alpha = 1;
  popupCont->SetAsLastSibling();
  // However it closes, the start-up queue goes on.
  host.Show(kType, *this, [this](const PopupResult&) { popups_->DecideNextAnim(); });
}

void TopHudLives::ApplyVariant(Variant variant) {
  variant_ = variant;
  const int lives = LivesManager::Instance().GetLifeCount();
  popupRemainingLives->SetText(std::to_string(lives));
  Show(*popupRemainingLives, variant != Variant::Unlimited);
  Show(*PopupImgInfitite, variant == Variant::Unlimited);
  const VariantText text = TextOf(variant);
  livesAreFull = variant == Variant::Full;
  popupRemainingTimeTopExplanation->SetText(Localized(text.explanation));
  if (!text.keepsTime) {
    popupRemainingTime->SetText("");
    popupRemainingHours->SetText("");
  }
  const bool none = variant == Variant::None;
  Show(*popupButtonFillNow, none);
  if (!none) Show(*popupButtonVideo, false);
  Show(*heart_, !none);
  Show(*brokenHeart_, none);

  // One button stands in the middle; two share the width.
  const bool both = none && popupButtonVideo->GetNode().IsActiveSelf();
  RectOf(*popupButtonFillNow)
      .SetAnchoredPosition({both ? -kTwoButtonsApart : 0, kFillNow.position.y});
  RectOf(*popupButtonVideo).SetAnchoredPosition({both ? kTwoButtonsApart : 0, kVideo.position.y});
  RectOf(*livesPopup).SetSize({kPopupWidth, none ? kPopupHeight : kPopupHeightWithoutButtons});
}

void TopHudLives::HideLivesPopup() { popups_->Hide(kType); }

// Its buttons.

bool TopHudLives::IsVideoLifeOffered() const {
  if (!AdmostManager::Instance().IsRewardedReady()) return false;
  // The quests' daily renewal clears the flag.
  return Prefs().GetInt(kVideoWatchedKey) != 1;
}

void TopHudLives::VideoButtonClicked() {
  if (!IsPopupShown()) return;
  After(kVideoHideDelay, [this] {
    popupGroup_->alpha = 0;
    AdmostManager::Instance().ShowRewardedVideo(
        *this, [this] { OnVideoWatched(); }, [this] { OnVideoSkipped(); });
  });
}

void TopHudLives::OnVideoWatched() {
  popupGroup_->Fade(*this, 1, kVideoReturnSeconds);
  Prefs().SetInt(kVideoWatchedKey, 1);
  Transact({.source = TransactionSource::Video, .goods = {.lives = 1}});
  BrontelEventManager::Instance().LifeEvent_LoseLevel_RefillLives_RewardedAds(1, "lives_Rewarded");
  Show(*popupButtonVideo, false);
  UpdateLifePopup();
}

void TopHudLives::OnVideoSkipped() {
  popupGroup_->Fade(*this, 1, kVideoReturnSeconds);
  Show(*popupButtonVideo, variant_ == Variant::None && IsVideoLifeOffered());
  ApplyVariant(variant_);
}

void TopHudLives::PopupFillNowClicked() {
  if (!IsPopupShown()) return;
  const Transaction refill{.source = TransactionSource::LifeRefill,
                           .price = kRefillPrice,
                           .goods = {.lives = kRefillLives}};
  if (Transact(refill) == TransactionResult::TooFewGems) {
    SelectPage(MenuPages::kShop);
    BrontelEventManager& analytics = BrontelEventManager::Instance();
    analytics.menuShopOpenedBy = "livesRefillButton";
    analytics.EventShopOpened(true);
  }
  HideLivesPopup();
}

void TopHudLives::SelectPage(int page) { SelectMenuPage(hssRef, GetNode(), page); }

}  // namespace mv
