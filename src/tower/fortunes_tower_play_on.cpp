// The play-on after a rat card: for gems, which the server charges, or for a video once a server
// day. Either removes the rat and deals the three other cards of the floor again; the price rises
// with every play-on of the run, a video's too.

#include <charconv>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/client/backend_client.h"
#include "backend/given_up_spends.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/general_helper.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/bank/mv_bank.h"
#include "platform/platform.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/fortunes_tower_controller.h"
#include "tower/tower_pictures.h"

namespace mv {
namespace {

constexpr std::string_view kSpendGems = "PlayerSpendsGem";
constexpr int kSpendGemsRevision = 69;
constexpr std::string_view kSetPlayOnTime = "SetFortuneTowerPlayOnTime";
constexpr int kSetPlayOnTimeRevision = 60;
constexpr int kTowerVideoReward = 4;

/// The loading popup's: a faint backdrop without the spinner, over the tower's tutorials.
constexpr float kSpinnerDarkness = 0.1f;
constexpr Sorting kSpinnerSorting{Layer::Tutorial, 20};
/// Unscaled: a gem play-on gives up on the server after this long and plays offline.
constexpr float kSpendTimeoutSeconds = 4;
constexpr float kVideoSpinnerSeconds = 1;
constexpr float kVideoAskDelay = 0.05f;
/// From the start of the rat's dissolve to the charge.
constexpr float kDissolveSeconds = 0.9f;
constexpr float kTapWorkDelay = 0.2f;
constexpr float kBackFromBankDelay = 0.4f;
constexpr float kBankOpenDelay = 0.2f;
constexpr float kVideoPlayOnDelay = 0.2f;
constexpr float kUntiltSeconds = 0.1f;

constexpr float kNoteInSeconds = 0.5f, kNoteStaysSeconds = 3, kNoteOutSeconds = 1;

// The re-deal of the floor's three other cards.
constexpr float kRedealSoundDelay = 0.47f;
constexpr float kRedealScale = 0.93f;
constexpr float kRedealSeconds = 0.6f;
constexpr float kRedealStagger = 0.1f;
constexpr float kMusicBackDelay = 0.5f, kMusicBackSeconds = 0.25f;
constexpr float kMusicVolume = 0.2f;
constexpr float kTappableAfterRedeal = 1;

bool TapGuarded() { return IsTweening(Animations::kButtonClickedId); }

/// The spend's result, the bare number; nothing when it does not read as one.
std::optional<unsigned> ResultOf(std::string_view result) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(result.data(), result.data() + result.size(), value);
  if (error != std::errc{} || end != result.data() + result.size()) return std::nullopt;
  return value;
}

}  // namespace

/// One gem play-on's request, until the server's answer, an error or the time-out settles it.
struct FortunesTowerContoller::SpendRequest {
  Ref<LoadingPopup> popup;
  int price = 0;
  std::string requestId;
  /// The time-out has given up on the server and played offline.
  bool noConnection = false;
  /// An answer or an error has been handled.
  bool answered = false;
};

LoadingPopup& FortunesTowerContoller::ShowTowerSpinner() {
  Node& canvas = *GetNode().Parent();
  LoadingPopup& spinner = LoadingPopup::Show(canvas);
  spinner.GetNode().SetAsLastSibling();
  spinner.SetBGDarkness(kSpinnerDarkness, true);
  spinner.GetNode().GetOrAdd<Canvas>().OverrideSorting(kSpinnerSorting);
  return spinner;
}

// For gems.

void FortunesTowerContoller::LosePlayWithGemClicked() {
  if (TapGuarded()) return;
  playOnOffersCounter = std::min(playOnOffersCounter, 3);
  auto request = std::make_shared<SpendRequest>();
  request->price = CurrentPlayOnPrice();
  request->popup = ShowTowerSpinner();
  After(kSpendTimeoutSeconds, [this, request] {
    if (request->answered || !request->popup) return;
    LogInfo("Continue with gem player closed connection after fortune tower playing offline");
    request->noConnection = true;
    playOnOffersCounter = std::min(playOnOffersCounter, 3);
    ChargeOffline(request);
  }).RealTime();
  // The spend is kept from the commit that stores its call, so that a kill before its answer
  // gives back what the server takes for it at a later start.
  const CommitHold whole(Prefs());
  request->requestId = BackendClient::Instance().CallFunction(
      kSpendGems, kSpendGemsRevision, fmt::format(R"({{"cachedGem":{}}})", -request->price), *this,
      [this, request](const std::string& result) { SpendAnswered(request, result); },
      [this, request](const BackendError& error) {
        if (request->noConnection) return;
        request->answered = true;
        LogInfo("Continue with gem player, server returned error playing offline: {}",
                error.Report());
        playOnOffersCounter = std::min(playOnOffersCounter, 3);
        ChargeOffline(request);
      });
  GivenUpSpends::Await(request->requestId, request->price);
}

void FortunesTowerContoller::SpendAnswered(const std::shared_ptr<SpendRequest>& request,
                                           const std::string& result) {
  // After the time-out the device has played on already: the server's charge, if any, is
  // refunded by the backend's listener (`GivenUpSpends`).
  if (request->noConnection) return;
  LogInfo("Continue with gem player has internet connection");
  const std::optional<unsigned> value = ResultOf(result);
  if (!value) return;  // the time-out decides
  request->answered = true;
  if (*value == 1) {
    GivenUpSpends::Charged(request->requestId);
    playOnOffersCounter = std::min(playOnOffersCounter, 3);
    fortuneTowerLoseScreen->DissolveRatCard();
    After(kDissolveSeconds,
          [this, request] { CompletePlayOn(*request, /*chargedOffline=*/false); });
    return;
  }
  // The server has not spent the gems: too few there.
  GivenUpSpends::Settle(request->requestId);
  if (request->popup) request->popup->KillObj();
  OpenBankOverTheTower();
  BrontelEventManager::Instance().inGameShopOpenButton = InGameShopOpenButton::casinoPlayOn;
}

void FortunesTowerContoller::ChargeOffline(const std::shared_ptr<SpendRequest>& request) {
  // The client keeps a call that the server has not answered and sends it again: should the
  // server charge it after all, the gems go back.
  GivenUpSpends::GiveUp(request->requestId, request->price);
  if (PlayerDataManager::Instance().GetGemCount() < request->price) {
    if (request->popup) request->popup->KillObj();
    ShowBankWithConnectionError();
    return;
  }
  fortuneTowerLoseScreen->DissolveRatCard();
  After(kDissolveSeconds, [this, request] { CompletePlayOn(*request, /*chargedOffline=*/true); });
}

void FortunesTowerContoller::CompletePlayOn(SpendRequest& request, bool chargedOffline) {
  if (request.popup) request.popup->KillObj();
  FortuneTowerLoseScreen& lose = *fortuneTowerLoseScreen;
  if (lose.ratCard) lose.ratCard->GetNode().SetActive(false);
  // The server's own charge is the device's now; an offline one stays kept for its refund.
  if (!chargedOffline) GivenUpSpends::Settle(request.requestId);
  Transact({.source = TransactionSource::FortuneTowerPlayOn,
            .price = request.price,
            .server = chargedOffline ? ServerHears::Delta : ServerHears::AlreadyApplied});
  totalGemSpent += request.price;
  LeaveLoseScreen();
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.CasinoPlayOnWithGem(fortuneTowerCounter->floor, playOnCounterForBrontel,
                                fortuneTowerRewardsController->GetTotalValue(),
                                static_cast<float>(totalGemSpent));
  analytics.TowerOfFortunePlayOnWithGem(request.price, playOnCounterForBrontel);
  UntiltCards();
  ++playOnOffersCounter;
  ++playOnCounterForBrontel;
}

void FortunesTowerContoller::LeaveLoseScreen() {
  FortuneTowerLoseScreen& lose = *fortuneTowerLoseScreen;
  lose.imgLoseFade->GetNode().SetActive(false);
  lose.GetNode().SetActive(false);
  for (const auto& discarded : trash->Children()) discarded->SetActive(false);
  SpitCardsAfterLose();
}

void FortunesTowerContoller::UntiltCards() {
  for (const auto& card : spawnedCards) {
    if (card) Tween(card->GetNode()).RotateLocal(0, kUntiltSeconds);
  }
}

// The bank.

void FortunesTowerContoller::OpenBankOverTheTower() {
  FortuneTowerLoseScreen& lose = *fortuneTowerLoseScreen;
  lose.GetNode().SetActive(false);
  MVBank::SpawnBank(*bankPopupRef, kBankOpenDelay, BankPlace::FortuneTowerPopup, *this,
                    [this] { FortuneTowerBankClosed(); });
  lose.imgFadeForBank->GetNode().SetActive(true);
  PutChildrenAway(true);
}

void FortunesTowerContoller::ShowBankWithConnectionError() { OpenBankOverTheTower(); }

void FortunesTowerContoller::OpenBank() {
  if (TapGuarded()) return;
  After(kTapWorkDelay, [this] {
    OpenBankOverTheTower();
    BrontelEventManager::Instance().inGameShopOpenButton = InGameShopOpenButton::casinoGemButton;
  });
}

void FortunesTowerContoller::FortuneTowerBankClosed() {
  GeneralHelper::Instance().setMainMenuFpsMax = true;
  fortuneTowerLoseScreen->imgFadeForBank->GetNode().SetActive(false);
  After(kBackFromBankDelay, [this] {
    // The lose screen as it was: the player may try the play-on again.
    FortuneTowerLoseScreen& lose = *fortuneTowerLoseScreen;
    lose.GetNode().SetActive(true);
    lose.gemCount->SetText(std::to_string(PlayerDataManager::Instance().GetGemCount()));
    PutChildrenAway(false);
  });
}

void FortunesTowerContoller::PutChildrenAway(bool away) {
  if (away) {
    for (const auto& child : GetNode().Children()) {
      if (!child->IsActiveSelf()) continue;
      child->SetActive(false);
      putAway_.emplace_back(*child);
    }
    return;
  }
  for (const Ref<Node>& child : std::exchange(putAway_, {})) {
    if (child) child->SetActive(true);
  }
}

// For a video.

void FortunesTowerContoller::LoseVideoWatchClicked() {
  if (TapGuarded()) return;
  LoadingPopup& spinner = ShowTowerSpinner();
  After(kVideoSpinnerSeconds, [shown = Ref<LoadingPopup>(spinner)] {
    if (shown) shown->KillObj();
  }).RealTime();
  After(kVideoAskDelay, [this] {
    LogInfo("Lose video watch button clicked");
    MainMenuSceneController* menu = MainMenuSceneController::Current();
    if (!menu) return LoseVideoNoInternetConnection();
    const Ref<FortunesTowerContoller> self(*this);
    menu->ShowVideoForFortuneTower(
        kTowerVideoReward,
        [self] {
          if (self) self->LoseVideoWatched();
        },
        {},
        [self] {
          if (self) self->LoseVideoNoInternetConnection();
        });
  });
}

void FortunesTowerContoller::LoseVideoWatched() {
  // The server's record of today's video play-on: the next lose screen offers none until its
  // next day.
  BackendClient::Instance().CallFunction(
      kSetPlayOnTime, kSetPlayOnTimeRevision, "{}", *this,
      [](const std::string& result) {
        LogInfo("The tower's video play-on is recorded: {}", result);
      },
      [](const BackendError& error) {
        LogWarning("The tower's video play-on was not recorded: {}", error.Report());
      });
  BrontelEventManager::Instance().CasinoPlayOnWithRewarded(
      fortuneTowerCounter->floor, playOnCounterForBrontel,
      fortuneTowerRewardsController->GetTotalValue(), static_cast<float>(totalGemSpent));
  FortuneTowerLoseScreen& lose = *fortuneTowerLoseScreen;
  lose.adsButton->GetNode().SetActive(false);
  LogInfo("LoseVideoWatched");
  After(kVideoPlayOnDelay, [this] {
    FortuneTowerLoseScreen& screen = *fortuneTowerLoseScreen;
    // The rat goes without its burn: no gems were spent on it.
    if (screen.ratCard) screen.ratCard->GetNode().SetActive(false);
    LeaveLoseScreen();
    // No gems, but the next gem play-on costs more all the same.
    ++playOnOffersCounter;
    ++playOnCounterForBrontel;
    UntiltCards();
  });
}

void FortunesTowerContoller::LoseVideoNoInternetConnection() {
  if (_isFlyingAdsTextAnimating || !flyingAdsText) return;
  _isFlyingAdsTextAnimating = true;
  Text& note = *flyingAdsText;
  note.SetText(Localized(tower::kTextNoInternetForVideo));
  note.color.Edit().a = 0;
  note.GetNode().SetActive(true);
  Tween(note).Fade(1, kNoteInSeconds);
  After(kNoteStaysSeconds, [this] {
    Tween(*flyingAdsText).Fade(0, kNoteOutSeconds).OnComplete([this] {
      _isFlyingAdsTextAnimating = false;
      flyingAdsText->GetNode().SetActive(false);
    });
  });
}

// The re-deal.

void FortunesTowerContoller::SpitCardsAfterLose() {
  int place = 0;
  for (int i = 0; i < kCards; ++i) {
    FortunesTowerCardPrefab* card = spawnedCards[i].Get();
    if (!card || card->cardType == CardType::None) continue;
    // Each card that comes back is heard.
    After(kRedealSoundDelay, [] { Sounds().Play(tower::kSoundCardsComing3); });
    Node& node = card->GetNode();
    Tween(node).Scale(kRedealScale, kRedealSeconds);
    Tween(node)
        .MoveLocal(posAfterLose[place], kRedealSeconds)
        .Delay(static_cast<float>(i) * kRedealStagger)
        .Ease(Ease::InOutBack)
        .OnComplete([arrived = Ref<FortunesTowerCardPrefab>(*card)] {
          if (!arrived) return;
          arrived->isCardPointsSet = false;
          arrived->StartIdle();
        });
    ++place;
  }
  After(kMusicBackDelay, [] {
    Sounds().FadePlaylistsTo(kMusicVolume, kMusicBackSeconds);
  }).RealTime();
  After(kTappableAfterRedeal, [this] { canClickCard = true; });
}

}  // namespace mv
