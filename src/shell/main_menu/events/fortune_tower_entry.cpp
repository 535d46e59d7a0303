// The fortune tower's entry from the menu: the check of the server's day, the popup with its video
// and gem entries, its bank and its info pages. An entry closes the popup and loads the tower's
// scene over the menu.

#include <fmt/format.h>

#include <charconv>
#include <chrono>

#include "backend/admost_manager.h"
#include "backend/analytics/brontel_event_manager.h"
#include "backend/client/backend_client.h"
#include "backend/given_up_spends.h"
#include "backend/mv_local_notification.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/tower_times.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "foundation/connection_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/animations.h"
#include "menu_pages/bank/mv_bank.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "platform/platform.h"
#include "shell/main_menu/events/event_countdowns.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "tower/fortune_tower_deck_creator.h"
#include "tower/tower_pictures.h"

namespace mv {
namespace {

using namespace std::chrono;
using MVPopup::PopupType;

// Each backend function is named together with the revision it is called at, and both go into the
// call, so a name and its revision must change as a pair.
constexpr std::string_view kSetAdsTime = "SetFortuneTowerAdsTime";
constexpr int kSetAdsTimeRevision = 64;
constexpr std::string_view kSpendGems = "PlayerSpendsGem";
constexpr int kSpendGemsRevision = 69;

// Given to HandleTap as its rearm time: the next tap counts a second after the one that asked for
// the video.
constexpr float kVideoRearmSeconds = 1;
constexpr float kBackKeyRestSeconds = 1;
constexpr float kEnterAfterCharge = 0.6f;
constexpr float kMusicOutSeconds = 0.03f;
constexpr float kBankOpenDelay = 0.1f;
constexpr float kPutAwayForGemButton = 0.2f;
constexpr float kBankClosedRearm = 0.3f;
constexpr float kBackAfterBank = 0.4f;
constexpr float kInfoPagesSeconds = 0.3f;
constexpr float kInfoResetSeconds = 0.1f;

// An empty reference is passed over, so the popup's optional parts may be missing without a check
// at each caller.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

/// The spend's bare number: 1 when the server charged it.
bool IsCharged(std::string_view result) {
  // The whole text must be one unsigned number equal to 1. "1" passes; "0" fails on its value,
  // "1.0" because parsing stops before the end, and "" or "true" because no number is read.
  // Anything doubtful therefore counts as not charged, and no entry is granted for it.
  unsigned value = 0;
  const auto [end, error] = std::from_chars(result.data(), result.data() + result.size(), value);
  return error == std::errc{} && end == result.data() + result.size() && value == 1;
}

}  // namespace

// Keeps the label up to its first colon and puts the time behind it; a label without a colon is
// kept whole, since substr clamps the length that find returns. The time is cut to whole minutes,
// so 5 h 7 min 30 s gives 307 minutes, then 5 hours and 7 minutes, written as 05 and 07 with the
// localized units.
std::string MainMenuEventController::NextFreeEntryText(std::string_view label,
                                                       seconds untilMidnight) {
  const auto minutes = duration_cast<std::chrono::minutes>(untilMidnight);
  const auto hours = duration_cast<std::chrono::hours>(minutes);
  const std::string_view head = label.substr(0, label.find(':'));
  return fmt::format("{}: {:02}{} {:02}{}", head, hours.count(), Localized("Hours_Short"),
                     (minutes - hours).count(), Localized("Minutes_Short"));
}

// The entry check.

void MainMenuEventController::CheckFortuneTowerEntry() {
  // Runs as the work of an accepted tap on the tower's button. Decks, login and the server's times
  // are checked in that order, and the popup opens only from the last of them. Each way out before
  // that reports the "icon" analytics event, to tell it from a failure inside the popup, which
  // reports "popup".
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  if (gemCount) gemCount->SetText(std::to_string(PlayerDataManager::Instance().GetGemCount()));
  // Without a table that deals every floor the run could not go on: nothing is charged.
  std::string why;
  if (!FortuneTowerDeckCreator::ReadDecks(&why)) {
    LogError("the tower's decks cannot deal: {}", why);
    ShowNotice(tower::kTextConnectionError);
    analytics.CasinoNoConnPopup("icon");
    return;
  }
  // Only a missing login with a network present is handled here: the player gets the notice, a
  // login is started, and a later tap can succeed. With no network the check goes on to the
  // guarded call, whose error and timeout paths tell the player.
  if (!MVPlayfabAPI::Instance().IsClientLoggedIn() &&
      ConnectionManager::Instance().GetNetworkState() != NetworkReachability::NotReachable) {
    ShowNotice(tower::kTextConnectionError);
    analytics.CasinoNoConnPopup("icon");
    MVPlayfabAPI::Instance().JustLogin(true);
    return;
  }
  // Only reports, and shows nothing. It can serve as the timeout handler as it is because
  // CallGuarded puts up its own popup with the failure text; the other two paths call ShowNotice
  // themselves.
  const auto failed = [this] { BrontelEventManager::Instance().CasinoNoConnPopup("icon"); };
  CallGuarded({
      .function = std::string(kGetTowerTimes),
      .revision = kGetTowerTimesRevision,
      .failureText = Localized(tower::kTextConnectionError),
      .onSuccess =
          [this, failed](const std::string& result) {
            PlayfabProfile::Instance().PlayerClaimsFortuneTower();
            // An answer that arrived can still be unreadable. It is treated like a failed call, so
            // the popup never opens on times that were not understood.
            const std::optional<TowerTimes> times = ReadTowerTimes(result);
            if (!times) {
              LogError("the tower's times do not read: {}", result);
              ShowNotice(tower::kTextConnectionError);
              failed();
              return;
            }
            if (textNextFreeEntry) {
              textNextFreeEntry->SetText(NextFreeEntryText(
                  Localized(tower::kTextPopupNextFreeEntry), UntilNextMidnight(LocalNow())));
            }
            // All three must hold: this device has not marked a video entry as used, the server's
            // video day is over, and a video is loaded now. TowerVideoWatched sets the preference
            // to 1, which closes this entry on the next check without asking the server's day.
            const bool canPlayWithAds = Prefs().GetInt(kTowerVideoKey, 0) == 0 &&
                                        times->IsEntryVideoDayOver() &&
                                        AdmostManager::Instance().IsRewardedReady();
            ShowFortuneTowerPopup(canPlayWithAds);
          },
      .onError =
          [this, failed](const BackendError& error) {
            LogWarning("the tower's times did not come: {}", error.Report());
            ShowNotice(tower::kTextConnectionError);
            failed();
          },
      .onTimedOut = failed,
  });
}

// The popup.

void MainMenuEventController::ShowFortuneTowerPopup(bool canPlayWithAds) {
  // The popup is registered with its back handler first, then the HUD is hidden and the contents
  // are filled in. FortuneTowerNoClicked undoes the first two, so whatever closes this popup
  // should go through it or the HUD stays hidden.
  PopupHost& host = *mmpcRef->host;
  // The back key rests for a moment, so a second press does not close what has just opened.
  towerBackRests_ = true;
  After(kBackKeyRestSeconds, [this] { towerBackRests_ = false; });
  host.Show(PopupType::FortuneTowerPopup, *this, {}, {.onBack = [this] {
              if (!towerBackRests_) FortuneTowerNoClicked();
            }});
  if (mmhhRef) mmhhRef->Hide(false);
  // The two objects are a pair with one of them shown at a time; code that switches one must
  // switch the other.
  Show(objAdsOn, canPlayWithAds);
  Show(objAdsOff, !canPlayWithAds);
  // Read again although the entry check wrote it before, as the gem count may have changed while
  // the backend was answering.
  if (gemCount) gemCount->SetText(std::to_string(PlayerDataManager::Instance().GetGemCount()));
}

// Closes the popup for the back key, after a watched video and after a paid entry. The IsShown
// test makes a second call harmless: if the player closes the popup while the delayed close of a
// gem entry is pending, the close is reported once and the HUD is not touched again.
void MainMenuEventController::FortuneTowerNoClicked() {
  PopupHost& host = *mmpcRef->host;
  if (!host.IsShown(PopupType::FortuneTowerPopup)) return;
  BrontelEventManager::Instance().CasinoPopupClosed();
  if (mmhhRef) mmhhRef->Show();
  host.Hide(PopupType::FortuneTowerPopup);
}

// The video entry.

void MainMenuEventController::FortuneTowerPlayWithAdsClicked() {
  // Three things race here: the timer, the backend's answer and its error. They share one flag,
  // and std::exchange both reads and sets it, so the first to arrive acts and the others return. A
  // late success after the timeout therefore starts no video over a player who was already told it
  // failed.
  HandleTap(
      [this] {
        // The backend's day is spent as the video is asked for, so a skipped video spends it
        // too; the popup offers another video meanwhile if one is ready.
        auto settled = std::make_shared<bool>(false);
        // The member points at the flag of the latest call, the same one the callbacks hold, so
        // setting it through the member settles that call as well.
        towerVideoCallSettled_ = settled;
        After(kTowerVideoCallSeconds, [this, settled] {
          if (std::exchange(*settled, true)) return;
          LoseVideoNoInternetConnection();
        });
        BackendClient::Instance().CallFunction(
            kSetAdsTime, kSetAdsTimeRevision, "{}", *this,
            [this, settled](const std::string&) {
              if (std::exchange(*settled, true)) return;
              // The video offer goes off before the video starts, so it cannot be asked for again
              // while this one is on its way.
              Show(objAdsOff, true);
              Show(objAdsOn, false);
              AdmostManager::Instance().ShowRewardedVideo(
                  *this, [this] { TowerVideoWatched(); },
                  [this] {
                    // Readiness is asked for again here, since the video just used may have left
                    // none loaded; the pair of objects follows the new answer.
                    const bool ready = AdmostManager::Instance().IsRewardedReady();
                    Show(objAdsOn, ready);
                    Show(objAdsOff, !ready);
                  });
            },
            [this, settled](const BackendError& error) {
              // Logged before the flag is tested, so an error that comes after the timeout still
              // leaves a trace while the player sees the note only once.
              LogWarning("the tower's video entry was not recorded: {}", error.Report());
              if (std::exchange(*settled, true)) return;
              LoseVideoNoInternetConnection();
            });
      },
      kVideoRearmSeconds);
}

// The reward of a watched video. The popup is closed and the video marked as used before the scene
// is loaded, so the mark is already set when the tower opens.
void MainMenuEventController::TowerVideoWatched() {
  if (towerFlyingAdsText) towerFlyingAdsText->GetNode().SetActive(false);
  FortuneTowerNoClicked();
  Prefs().SetInt(kTowerVideoKey, 1);
  MVLocalNotification::FortuneTowerNoti(true);
  BrontelEventManager::Instance().CasinoEntry("ads");
  if (mmscRef) mmscRef->LoadFortuneTowerScene();
  Sounds().Play(tower::kSoundChestCompleted);
}

// The gem entry.

void MainMenuEventController::FortuneTowerYesClicked() {
  // The spend passes through three states. Await records it under the request's id as the call
  // goes out, Settle closes it when an answer arrives in time, and GiveUp takes over on an error
  // or a timeout. Each path out of the call must reach Settle or GiveUp with that same id.
  HandleTap([this] {
    // No look at the device's gems first: the server's balance decides.
    auto requestId = std::make_shared<std::string>();
    // Shared by the error and timeout handlers. The id is read through the pointer when this runs,
    // not when it is built: CallGuarded returns it only after the handlers have been made, so a
    // string captured by value would still be empty.
    const auto givenUp = [requestId] {
      // The server may still charge it; the entry is not granted late, so the gems go back.
      GivenUpSpends::GiveUp(*requestId, kTowerEntryPrice);
    };
    // The spend is kept from the commit that stores its call, so that a kill before its answer
    // gives back what the server takes for it at a later start.
    const CommitHold whole(Prefs());
    *requestId = CallGuarded({
        .function = std::string(kSpendGems),
        .revision = kSpendGemsRevision,
        .parametersJson = fmt::format(R"({{"cachedGem":{}}})", -kTowerEntryPrice),
        .failureText = Localized(tower::kTextConnectionError),
        .onSuccess =
            [this, requestId](const std::string& result) {
              // Settled before the result is looked at, since a refusal is an answer too: nothing
              // is left open whether the server charged the price or not.
              GivenUpSpends::Settle(*requestId);
              TowerGemEntryAnswered(IsCharged(result));
            },
        .onError =
            [givenUp](const BackendError& error) {
              LogWarning("the tower's gem entry failed: {}", error.Report());
              givenUp();
              BrontelEventManager::Instance().CasinoNoConnPopup("popup");
            },
        .onTimedOut =
            [givenUp] {
              // CallGuarded drops an answer that comes after this, so a late "1" cannot open the
              // tower for a spend that has been given up.
              givenUp();
              BrontelEventManager::Instance().CasinoNoConnPopup("popup");
            },
    });
    // Must stay inside the commit hold above, so the stored call and the record of its spend are
    // written together and not one without the other.
    GivenUpSpends::Await(*requestId, kTowerEntryPrice);
  });
}

// A refusal leads to the bank instead of an error: the popup's contents are put away but the popup
// stays open, to come back when the bank closes.
void MainMenuEventController::TowerGemEntryAnswered(bool charged) {
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  if (!charged) {
    PutTowerPopupAway(true);
    OpenTowerBank();
    analytics.inGameShopOpenButton = InGameShopOpenButton::casinoEntryButton;
    return;
  }
  // The server has already taken the price in its own call, and AlreadyApplied marks the
  // transaction so; this step brings the device's side into line.
  Transact({.source = TransactionSource::FortuneTowerEntry,
            .price = kTowerEntryPrice,
            .server = ServerHears::AlreadyApplied});
  // The scene is asked for at once and the popup goes 0.6 seconds later, so it still covers the
  // menu as loading begins.
  After(kEnterAfterCharge, [this] { FortuneTowerNoClicked(); });
  analytics.TowerOfFortuneEntryWithGem(kTowerEntryPrice);
  analytics.CasinoEntry("gem");
  if (mmscRef) mmscRef->LoadFortuneTowerScene();
  Sounds().FadePlaylistsTo(0, kMusicOutSeconds);
}

// The bank.

void MainMenuEventController::PutTowerPopupAway(bool away) {
  // Switches the popup's children off instead of the popup itself, so the host still counts it as
  // shown. Putting it away twice does no harm: the second pass finds no active child and leaves
  // the remembered list as it was.
  if (!fortuneTowerPopup) return;
  if (away) {
    for (const auto& child : fortuneTowerPopup->Children()) {
      // Children that were already off are not remembered, so the way back does not switch on
      // parts that were meant to be hidden.
      if (!child->IsActiveSelf()) continue;
      child->SetActive(false);
      towerPopupPutAway_.emplace_back(*child);
    }
    return;
  }
  // The list is emptied as it is taken, so a second return does nothing. Each child is tested
  // because it may have been destroyed while the bank was open.
  for (const Ref<Node>& child : std::exchange(towerPopupPutAway_, {})) {
    if (child) child->SetActive(true);
  }
}

void MainMenuEventController::OpenTowerBank() {
  Node& layer = *mmpcRef->host->Layer();
  MVBank::SpawnBank(layer, kBankOpenDelay, BankPlace::FortuneTowerPopup, *this,
                    [this] { FortuneTowerBankClosed(); });
}

void MainMenuEventController::GemClicked() {
  HandleTap([this] {
    // Waits 0.2 seconds while the bank, spawned in the same step with its own 0.1 second delay,
    // begins to open, so the popup does not vanish before the bank appears.
    After(kPutAwayForGemButton, [this] { PutTowerPopupAway(true); });
    OpenTowerBank();
    BrontelEventManager::Instance().inGameShopOpenButton =
        InGameShopOpenButton::casinoEntryGemButton;
  });
}

void MainMenuEventController::FortuneTowerBankClosed() {
  if (!canPlayerMakeAction) return;
  canPlayerMakeAction = false;
  // Takes the same tap guard as HandleTap, for 0.3 seconds, so a tap just after the bank closes
  // starts nothing.
  After(kBankClosedRearm, [this] { canPlayerMakeAction = true; });
  After(kBackAfterBank, [this] {
    // The popup comes back with what the bank sold counted in.
    if (gemCount) gemCount->SetText(std::to_string(PlayerDataManager::Instance().GetGemCount()));
    PutTowerPopupAway(false);
  });
}

// The info popup.

void MainMenuEventController::FortuneTowerInfoOpen() {
  BrontelEventManager::Instance().CasinoInfoClicked();
  HandleTap([this] {
    PopupHost& host = *mmpcRef->host;
    host.Show(PopupType::FortuneTowerInfoPopup, *this, {},
              {.onBack = [this] { FortuneTowerInfoClose(); },
               .onShown =
                   [this] {
                     // The entry popup is made transparent only once the info popup is fully
                     // shown, so no gap is seen between them. FortuneTowerInfoClose sets the alpha
                     // back.
                     if (fortuneTowerPopup) fortuneTowerPopup->Require<CanvasGroup>().alpha = 0;
                   }});
    if (fortuneTowerInfo2ndPage) {
      // Measured at each opening from the second page's resting place beside the first. This
      // relies on the pages having been reset after the last close; a page still at 0 would give a
      // distance of 0, and Next would move nothing.
      fortuneTowerPagesDistance = fortuneTowerInfo2ndPage->LocalPosition().x;
    }
  });
}

void MainMenuEventController::FortuneTowerInfoNextClicked() {
  HandleTap([this] {
    if (!fortuneTowerInfo1stPage || !fortuneTowerInfo2ndPage) return;
    // With a distance of 900, the first page moves by -900 from where it stands while the second
    // goes from 900 to 0. Equal times and linear easing keep the two edge to edge.
    Tween(*fortuneTowerInfo1stPage)
        .MoveLocalX(-fortuneTowerPagesDistance, kInfoPagesSeconds)
        .Relative()
        .Ease(Ease::Linear);
    Tween(*fortuneTowerInfo2ndPage).MoveLocalX(0, kInfoPagesSeconds).Ease(Ease::Linear);
  });
}

void MainMenuEventController::FortuneTowerInfoClose() {
  // Tested before the alpha is touched: HandleTap refuses a tap during this tween, and the entry
  // popup would otherwise reappear under an info popup that stays open.
  if (IsTweening(Animations::kButtonClickedId)) return;
  if (fortuneTowerPopup) fortuneTowerPopup->Require<CanvasGroup>().alpha = 1;
  HandleTap([this] {
    PopupHost& host = *mmpcRef->host;
    if (!host.IsShown(PopupType::FortuneTowerInfoPopup)) return;
    host.Hide(PopupType::FortuneTowerInfoPopup);
    // Back to the first page once it has gone.
    After(BackdropExit{}.Seconds(), [this] {
      if (!fortuneTowerInfo1stPage || !fortuneTowerInfo2ndPage) return;
      Tween(*fortuneTowerInfo1stPage).MoveLocalX(0, kInfoResetSeconds);
      // Right for both cases: after Next the pages travel back to 0 and the measured distance, and
      // without it they are already there.
      Tween(*fortuneTowerInfo2ndPage).MoveLocalX(fortuneTowerPagesDistance, kInfoResetSeconds);
    });
  });
}

}  // namespace mv
