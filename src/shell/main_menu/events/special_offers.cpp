// The adventurer pack and cat day: when each starts, shows its popup and ends.

#include <algorithm>
#include <charconv>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/purchases/purchases.h"
#include "engine/text/text.h"
#include "foundation/connection_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/time/mv_time_manager.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "platform/platform.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/events/offer_mascot.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv {
namespace {

using namespace std::chrono;
using MVPopup::PopupType;

constexpr float kOpenRearmSeconds = 0.3f;
constexpr float kSoapCloseRearmSeconds = 0.6f;
constexpr float kCatDayCloseRearmSeconds = 0.3f;
constexpr float kQueueOnAfter = 0.05f;
constexpr float kShopNamesBackAfter = 0.1f;

/// The stored end of the adventurer pack: the UTC instant in ticks of 100 ns since 0001-01-01,
/// with the top bit marking a time that reads back on the device's local clock.
constexpr std::int64_t kLocalKindBit = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

TimeSpan UtcOffset() { return seconds(ThePlatform().clock->UtcOffsetSeconds()); }

std::string StoredEnd(DateTime local) {
  const Ticks ticks = duration_cast<Ticks>(local - UtcOffset() - kMinDateTime);
  return std::to_string(ticks.count() | kLocalKindBit);
}

std::optional<DateTime> ReadStoredEnd(const std::string& text) {
  std::int64_t stored = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
  if (error != std::errc{} || end != text.data() + text.size()) return {};
  return kMinDateTime + duration_cast<TimeSpan>(Ticks(stored & kTicksMask)) + UtcOffset();
}

int PlayerLevel() { return PlayerDataManager::Instance().GetPlayerLevel(false); }

bool IsFirstReturnFromLevel() { return TheSceneHandOver().comesFromGameSceneFirstTime == 1; }

bool IsLoggedIn() { return MVPlayfabAPI::Instance().IsClientLoggedIn(); }

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetShopOpener(std::string_view name, std::string_view scene) {
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.menuShopOpenedBy = name;
  analytics.shopButtonName = name;
  analytics.shopScene = scene;
}

std::string DaysText(int wholeDays, bool singular) {
  return Localized(singular ? "amountDay" : "amountDays", wholeDays);
}

/// The offer popup that sells `product`, if one of these does.
std::optional<PopupType> PopupSelling(MVPurchaseProducts product) {
  switch (product) {
    case MVPurchaseProducts::AdventurerPack1:
    case MVPurchaseProducts::AdventurerPack2:
    case MVPurchaseProducts::AdventurerPack3:
      return PopupType::SpecialOfferAdventurerPackPopup;
    case MVPurchaseProducts::CatDayOffer:
      return PopupType::CatDayPopup;
    default:
      return std::nullopt;
  }
}

/// A purchase of that popup's waits for the server, perhaps from a visit or a run before.
bool IsOnItsWay(PopupType popup) {
  return std::ranges::any_of(
      Purchases::Instance().WaitingForServer(),
      [popup](MVPurchaseProducts each) { return PopupSelling(each) == popup; });
}

/// The popup's offer has been bought, perhaps through a grant that landed while it stood open.
bool HasEnded(PopupType popup) {
  if (popup == PopupType::CatDayPopup) {
    return Prefs().GetInt(MainMenuEventController::kCatDayBoughtKey) != 0;
  }
  return MainMenuEventController::IsOfferShowedBeforePlayfab(MainMenuEventController::kSoapParam) ==
         "1";
}

}  // namespace

std::string MainMenuEventController::IsOfferShowedBeforePlayfab(int offerIndex) {
  const auto& params = PlayfabProfile::Instance().stringParams.customString;
  if (offerIndex < 0 || static_cast<std::size_t>(offerIndex) >= params.size()) return "1";
  return params[static_cast<std::size_t>(offerIndex)].p;
}

// The adventurer pack.

bool MainMenuEventController::CanShowSpecialOfferPopup() const {
  return PlayerLevel() >= kSoapFromLevel && IsOfferShowedBeforePlayfab(kSoapParam) == "0" &&
         IsFirstReturnFromLevel();
}

void MainMenuEventController::CheckSpecialOfferAdventurerPackPopup() {
  // Checked again: the queue was filled a moment ago, and a purchase or the end may have come.
  if (!CanShowSpecialOfferPopup()) {
    MainMenuAnimationController::DecideNextAnim();
    return;
  }
  const bool neverOffered = !Prefs().HasKey(kSoapPopupShownKey);
  ShowSpecialOfferAdventurerPackPopup(false);
  if (neverOffered) InitiateSpecialOfferAdventurerPack();
}

void MainMenuEventController::InitiateSpecialOfferAdventurerPack() {
  BrontelEventManager::Instance().AdventurerPackStarted();
  Show(buttonSymbolSOAP, true);
  expiryTimeSOAP = LocalNow() + kSoapLength;
  Prefs().SetString(kSoapEndKey, StoredEnd(expiryTimeSOAP));
  Prefs().SetInt(kSoapButtonKey, 1);
  const auto left = duration_cast<seconds>(expiryTimeSOAP - LocalNow());
  const int wholeDays = static_cast<int>(left / days(1));
  ShowSoapTime(wholeDays < 1, wholeDays, false);
}

void MainMenuEventController::CheckSOAPButtonShow() {
  if (IsOfferShowedBeforePlayfab(kSoapParam) != "0") {
    DisableSOAP();
    return;
  }
  if (!Prefs().HasKey(kSoapButtonKey)) return;
  const std::optional<DateTime> end = ReadStoredEnd(Prefs().GetString(kSoapEndKey));
  if (Prefs().GetInt(kSoapButtonKey) != 1 || !end) {
    DisableSOAP();
    return;
  }
  expiryTimeSOAP = *end;
  Show(buttonSymbolSOAP, true);
  const auto left = duration_cast<seconds>(expiryTimeSOAP - LocalNow());
  const int wholeDays = static_cast<int>(left / days(1));
  ShowSoapTime(wholeDays < 1, wholeDays, wholeDays == 1);
}

void MainMenuEventController::ShowSoapTime(bool countdown, int wholeDays, bool singular) {
  soapCountdown_ = countdown;
  soapDays_ = wholeDays;
  soapSingular_ = singular;
  canSoapCountDown = countdown;
  ShowSoapTimes();
}

void MainMenuEventController::ShowSoapTimes() {
  const std::string daysText = soapCountdown_ ? "" : DaysText(soapDays_, soapSingular_);
  for (const Ref<Text>& text : {textSOAPDays, textSOAPDays2}) {
    if (!text) continue;
    text->SetText(daysText);
    text->GetNode().SetActive(!soapCountdown_);
  }
  for (const Ref<Text>& counter : {textSOAPCounter, textSOAPCounter2}) {
    if (counter) counter->GetNode().SetActive(soapCountdown_);
  }
  // The countdown writes its first time at once, rather than a second late.
  if (soapCountdown_ && canSoapCountDown) RefreshCountdowns();
}

void MainMenuEventController::DisableSOAP() {
  if (IsOfferShowedBeforePlayfab(kSoapParam) == "1") return;
  BrontelEventManager::Instance().AdventurerPackEnded();
  canSoapCountDown = false;
  Show(buttonSymbolSOAP, false);
  Prefs().SetInt(kSoapPopupShownKey, 1);
  Prefs().SetInt(kSoapButtonKey, 0);
  PlayfabProfile::Instance().SaveCustomParams(kSoapParam, "1");
}

void MainMenuEventController::EnableSOAPForCheat() {
  BrontelEventManager::Instance().AdventurerPackStarted();
  Show(buttonSymbolSOAP, true);
  expiryTimeSOAP = LocalNow() + kSoapCheatLength;
  Prefs().SetString(kSoapEndKey, StoredEnd(expiryTimeSOAP));
  Prefs().SetInt(kSoapButtonKey, 1);
  Prefs().SetInt(kSoapPopupShownKey, 0);
  PlayfabProfile::Instance().SaveCustomParams(kSoapParam, "0");
  // Five minutes: the button counts them down at once, and the offer ends with them.
  ShowSoapTime(/*countdown=*/true, 0, false);
}

void MainMenuEventController::ShowSpecialOfferAdventurerPackPopup(bool isButton) {
  if (!canPlayerMakeAction) return;
  if (isButton) BrontelEventManager::Instance().AdventurerPackIconClicked();
  OpenOfferPopup(PopupType::SpecialOfferAdventurerPackPopup);
  SetShopOpener("adventurerPackPopup", "adventurerPack");
  BrontelEventManager::Instance().AdventurerPackPopupOpened();
  Prefs().SetInt(kSoapPopupShownKey, 1);
  Show(soapNoConnButton, !IsLoggedIn());
  SpawnCatAndBubble("adventurerPackCatBubble");
}

void MainMenuEventController::CloseSpecialOfferAdventurerPackPopup(bool showMainMenu) {
  if (showMainMenu && !canPlayerMakeAction) return;
  const bool closed = CloseOfferPopup(PopupType::SpecialOfferAdventurerPackPopup, showMainMenu,
                                      kSoapCloseRearmSeconds);
  if (closed && showMainMenu) {
    After(kQueueOnAfter + kShopNamesBackAfter,
          [] { BrontelEventManager::Instance().AdventurerPackPopupClosed(); });
  }
}

void MainMenuEventController::NoInternetConnectionSoap() {
  if (_isFlyingAdsTextAnimating) return;
  BrontelEventManager::Instance().AdventurerPackNoInternet();
  if (IsLoggedIn() || !ConnectionManager::Instance().HasNetwork()) {
    Show(soapNoConnButton, false);
  } else {
    MVPlayfabAPI::Instance().JustLogin(true);
  }
  if (noInternetConnText) FlyNote(*noInternetConnText);
}

// Cat day.

bool MainMenuEventController::CanShowCatDayPopup() {
  bool bought = false;
  if (!Prefs().HasKey(kCatDayBoughtKey)) {
    Prefs().SetInt(kCatDayBoughtKey, 0);
    BrontelEventManager::Instance().CatDayPackStarted();
  } else {
    bought = Prefs().GetInt(kCatDayBoughtKey) != 0;
  }
  const PlayfabProfile& profile = PlayfabProfile::Instance();
  endTimeCatDay = profile.catDayOfferEnd;
  // Past its end the offer is over, whatever the switch says.
  const bool running = PlayerLevel() > kCatDayAbove && !bought && profile.isCatOfferActive == 1 &&
                       MVTimeManager::Instance().GetServerTime() < endTimeCatDay;
  Show(catDaySymbol, running);
  if (!running) {
    canCatTimeCountDown = false;
    return false;
  }
  InitCatDayTimer();
  const bool fromLogin = mmscRef && mmscRef->CameFromLoginScene();
  return fromLogin || IsFirstReturnFromLevel();
}

void MainMenuEventController::InitCatDayTimer() {
  const auto left =
      duration_cast<seconds>(endTimeCatDay - MVTimeManager::Instance().GetServerTime());
  const int wholeDays = static_cast<int>(left / days(1));
  canCatTimeCountDown = wholeDays < 1;
  if (!catDayRemainingText) return;
  if (canCatTimeCountDown) {
    RefreshCountdowns();
  } else {
    catDayRemainingText->SetText(DaysText(wholeDays, false));
  }
}

void MainMenuEventController::ShowCatDayPopup(bool isButton) {
  if (isButton && !canPlayerMakeAction) return;
  if (isButton) BrontelEventManager::Instance().CatDayPackIconClicked();
  OpenOfferPopup(PopupType::CatDayPopup);
  SetShopOpener("catDayPackPopup", "catDayPack");
  BrontelEventManager::Instance().CatDayPackPopupOpened();
  SpawnCatAndBubble("catDayPackCatBubble");
}

void MainMenuEventController::CloseCatDayPopup(bool showMainMenu) {
  // Only the tap lock guards it: its own cross plays the press that other buttons' taps wait for.
  if (showMainMenu && !canPlayerMakeAction) return;
  const bool closed =
      CloseOfferPopup(PopupType::CatDayPopup, showMainMenu, kCatDayCloseRearmSeconds);
  if (closed && showMainMenu) {
    After(kQueueOnAfter + kShopNamesBackAfter,
          [] { BrontelEventManager::Instance().CatDayPackPopupClosed(); });
  }
}

void MainMenuEventController::DisableCatDay() {
  BrontelEventManager::Instance().CatDayPackEnded();
  canCatTimeCountDown = false;
  Show(catDaySymbol, false);
  Prefs().SetInt(kCatDayBoughtKey, 1);
}

// Both popups.

void MainMenuEventController::OpenOfferPopup(PopupType type) {
  canPlayerMakeAction = false;
  After(kOpenRearmSeconds, [this] { canPlayerMakeAction = true; });
  mmhhRef->Hide(false);
  // The back key is the close button.
  const auto close = [this, type] {
    if (type == PopupType::CatDayPopup) {
      CloseCatDayPopup(true);
    } else {
      CloseSpecialOfferAdventurerPackPopup(true);
    }
  };
  mmpcRef->host->Show(type, *this, {}, {.onBack = close});
  ShowSoapTimes();
}

bool MainMenuEventController::CloseOfferPopup(PopupType type, bool showMainMenu,
                                              float rearmSeconds) {
  // A purchase whose popup has gone meanwhile has nothing to close, and the buttons stand home.
  if (!mmpcRef->host->IsShown(type)) return false;
  canPlayerMakeAction = false;
  After(rearmSeconds, [this] { canPlayerMakeAction = true; });
  After(kQueueOnAfter, [this, showMainMenu] {
    if (!showMainMenu) {
      // A purchase closed it: the reward screen moves the queue on as it hands back.
      mmhhRef->EventButtonsMove();
      return;
    }
    MainMenuAnimationController::DecideNextAnim();
    mmhhRef->Show();
    After(kShopNamesBackAfter, [] { SetShopOpener("menuShopButton", "shopTab"); });
  });
  mmpcRef->host->Hide(type);
  HideCatAndBubble();
  return true;
}

// The mascot.

void MainMenuEventController::SpawnCatAndBubble(std::string_view bubbleKey) {
  if (!catAndBubble) catAndBubble = OfferMascot::Create(*mmpcRef->host->Layer());
  catAndBubble->Spawn(Localized(bubbleKey));
}

void MainMenuEventController::HideCatAndBubble() {
  if (catAndBubble) catAndBubble->Hide();
}

// Buying.

void MainMenuEventController::BuyOffer(MVPurchaseProducts product) {
  const api::Product* row = api::ProductOf(product);
  const std::optional<PopupType> popup = PopupSelling(product);
  if (!row || !popup || !mmpcRef) return;
  // A one-time offer sells once: its popup takes no second purchase while the first is on its way,
  // nor once it has been paid, as by a grant that lands under the open popup.
  if (buying_.contains(*popup) || IsOnItsWay(*popup) || HasEnded(*popup)) return;
  buying_.insert(*popup);
  const Ref<Node> canvas(*GetNode().Parent());
  auto spinner = std::make_shared<Ref<LoadingPopup>>();
  const auto dropSpinner = [spinner] {
    if (*spinner) (*spinner)->KillObj();
  };
  // That the pack comes once the server answers; it goes as the pack comes, so that the player's
  // next tap is the reward screen's.
  auto notice = std::make_shared<Ref<ShopNoConnectionPopup>>();
  Purchases::Instance().Buy(
      *row, api::MinutesTable::kBank, *this,
      {.waitingForServer =
           [this, spinner, notice, canvas] {
             LoadingPopup& shown = LoadingPopup::Show(*canvas);
             shown.SetBGDarkness(0.4f, false);
             *spinner = shown;
             // The goods come whenever the server answers; the player is told so, and the menu is
             // theirs again meanwhile.
             After(kBackendTimeoutSeconds, [spinner, notice, canvas] {
               if (!*spinner) return;
               (*spinner)->KillObj();
               *notice = ShopNoConnectionPopup::Create(*canvas);
               (*notice)->SetText(Localized("offerPurchasePending"));
             });
           },
       .granted =
           [this, product, popup = *popup, dropSpinner, notice](const api::PurchaseGrant&) {
             buying_.erase(popup);
             dropSpinner();
             if (*notice) (*notice)->HideSettingsPopup();
             mmpcRef->ShowPurchaseSuccessPopup(product);
           },
       .failed =
           [this, popup = *popup, dropSpinner, notice, canvas](PurchaseFailure why) {
             buying_.erase(popup);
             dropSpinner();
             // The pack will not come after all: only the refusal's notice tells of it.
             if (*notice) (*notice)->HideSettingsPopup();
             if (why == PurchaseFailure::Cancelled) return;
             ShopNoConnectionPopup& refusal = ShopNoConnectionPopup::Create(*canvas);
             refusal.SetSign(Localized("offerPurchaseFailedSign"));
             refusal.SetText(Localized("offerPurchaseFailed"));
           }});
}

}  // namespace mv
