#include "shell/main_menu/main_menu_animation_controller.h"

#include "backend/analytics/brontel_event_manager.h"
#include "backend/playfab_profile.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "events/hidden_treasure/hidden_treasure_popup.h"
#include "events/model/timed_events.h"
#include "events/rescue_mission/rescue_mission_panel.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/click_block.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/story/main_menu_story_page.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/main_menu/main_menu_tab_bar.h"
#include "shell/main_menu/star_bar/stars_to_progress_bar.h"
#include "shell/main_menu/top_hud/top_hud_lives.h"
#include "shell/popups/gem_gift_popup.h"

namespace mv {
namespace {

constexpr float kBuildDelay = 0.4f;
constexpr float kQueueBlockSeconds = 1.2f;
constexpr float kSceneBlockerSeconds = 2.5f;

/// An entry opens its popup this long after its turn, and its blocker goes 0.7 s after that.
struct EntryTiming {
  float opensAfter;
  float blockerAfterOpening = 0.7f;
  float BlockerSeconds() const { return opensAfter + blockerAfterOpening; }
};
constexpr EntryTiming kRateUs{.opensAfter = 0.1f, .blockerAfterOpening = 0.9f};
constexpr EntryTiming kOffer{.opensAfter = 0.3f};
constexpr EntryTiming kLives{.opensAfter = 0.3f};
constexpr EntryTiming kFreeBooster{.opensAfter = 0.3f};
constexpr EntryTiming kAcornStart{.opensAfter = 0.3f};
constexpr EntryTiming kEventPanel{.opensAfter = 0.1f};
constexpr EntryTiming kGemGift{.opensAfter = 0.7f};
constexpr EntryTiming kHalloween{.opensAfter = 0.4f};
constexpr EntryTiming kKittyBank{.opensAfter = 0.3f};
/// The stars fly under the entry blocker for this long.
constexpr float kStarsBlockerSeconds = 4;

/// The chapter chest's step: the pages speed to the story, where the chest waits.
constexpr float kChapterBlockSeconds = 4;
constexpr float kToStoryAfter = 0.2f;
constexpr float kFastPagesSeconds = 1;
constexpr float kFastTransitionSpeed = 50;

constexpr std::array kRateUsLevels{7, 31};
constexpr int kRateUsEvery = 100;
/// Past this, the question is not asked again.
constexpr int kLastRateUsLevel = 289;

constexpr std::string_view kRescueMission = "RescueMissionPopup";
constexpr std::string_view kHiddenTreasure = "HiddenTreasurePopup";

bool IsRateUsLevel(int level, int highest) {
  if (std::ranges::find(kRateUsLevels, level) != kRateUsLevels.end()) return true;
  return level >= kRateUsEvery && level <= highest && level % kRateUsEvery == 0;
}

bool MayAskToRate() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  return player.GetDidPlayerRate() != 1 && player.hasWonLastGame;
}

Node* BuildEventPanel(std::string_view key, Node& parent) {
  // A flag left over from an event that no longer runs has nothing to show.
  const PlayerDataManager& player = PlayerDataManager::Instance();
  if (key == kHiddenTreasure && player.IsGameEventActive(HiddenTreasureEvent::kType)) {
    return &parent.Require<MainMenuPopupController>().BuildHiddenTreasureStartPopup().GetNode();
  }
  if (key == kRescueMission && player.IsGameEventActive(RescueMissionEvent::kType)) {
    return &RescueMissionPanel::Create(parent, RescueMissionPanel::Opening::StartQueue).GetNode();
  }
  return nullptr;
}

/// The back key closes an event panel as its close button does.
Callback BackOfEventPanel(Node& panel) {
  return [shown = Ref<Node>(panel)] {
    if (!shown) return;
    if (auto* rescue = shown->Get<RescueMissionPanel>()) return rescue->ClosePopup();
    if (auto* treasure = shown->Get<HiddenTreasurePopup>()) treasure->closeButton->onClick.Emit();
  };
}

}  // namespace

void MainMenuAnimationController::DecideNextAnim() {
  GeneralHelper& helper = GeneralHelper::Instance();
  helper.setMainMenuFpsMax = false;
  helper.setMainMenuFpsBackToMin = true;
  const Node* menu = TheWorld().FindScene(scenes::kMainMenu);
  if (PopupHost* host = menu ? PopupHost::ExistingOf(*menu) : nullptr) host->DecideNextAnim();
}

int& MainMenuAnimationController::GemGiftAmount() {
  return PlayfabProfile::Instance().gemGiftAmount;
}

bool MainMenuAnimationController::CanShowRateUsPopup() {
  return MayAskToRate() &&
         IsRateUsLevel(PlayerDataManager::Instance().GetPlayerLevel(false), kLastRateUsLevel);
}

PopupHost& MainMenuAnimationController::Host() const { return PopupHost::Of(GetNode()); }

void MainMenuAnimationController::Enqueue(Callback entry) {
  Host().Enqueue(*this, std::move(entry));
}

void MainMenuAnimationController::BlockFor(float seconds) {
  BlockClicks(*disableClickObjectt3, ClickBlockReason::MenuQueue, true, /*raise=*/true);
  KillTweensOf(*disableClickObjectt3);
  Tween(*disableClickObjectt3).Scale(1, seconds).OnComplete([this] { ReleaseBlocker(); });
}

void MainMenuAnimationController::ReleaseBlocker() {
  KillTweensOf(*disableClickObjectt3);
  BlockClicks(*disableClickObjectt3, ClickBlockReason::MenuQueue, false);
}

void MainMenuAnimationController::InitAnims() {
  Host().BlockClicks(kQueueBlockSeconds, ClickBlockReason::PopupQueue, /*realTime=*/true);
  After(kBuildDelay, [this] { SetQueueElements(); });
  BrontelEventManager::Instance().gemLifeStickerType = "starChest";
  After(kSceneBlockerSeconds, [this] {
    BlockClicks(*disableClickObject, ClickBlockReason::MenuStarting, false);
  }).RealTime();
}

void MainMenuAnimationController::SetQueueElements() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // A chest that a kill kept from the player last time comes before anything of this visit.
  if (MainMenuEventController* events = mmscRef->mmecRef.Get();
      events && events->IsDailyGiftChestOwed()) {
    Enqueue([this] {
      if (MainMenuEventController* owing = mmscRef->mmecRef.Get()) {
        owing->GiveOwedDailyGiftChest();
      } else {
        DecideNextAnim();
      }
    });
  }
  // The test itself starts the chest on the story page; the entry only goes there.
  if (mmspRef && mmspRef->IsChapterCompleted()) Enqueue([this] { ShowChapterChest(); });
  if (player.GetShowStarProgress() >= 1) {
    Enqueue([this] { ShowStars(); });
  } else {
    Enqueue([this] {
      starsToProgressBar->Init();
      DecideNextAnim();
    });
  }
  Enqueue([this] {
    canInitHeroSelectionPanel = true;
    DecideNextAnim();
  });
  if (CanShowRateUsPopup()) {
    Enqueue([this] {
      BlockFor(kRateUs.BlockerSeconds());
      After(kRateUs.opensAfter, [this] { CheckRateUs(); });
    });
  }
  // The offers' checks run whatever is due, as the cat-day check also sets up its button; an
  // event popup that is due holds the offers' popups back.
  MainMenuEventController* offers = mmscRef->mmecRef.Get();
  const bool offerPack = offers && offers->CanShowSpecialOfferPopup();
  const bool offerCatDay = offers && offers->CanShowCatDayPopup();
  if (offerPack && !CanShowAnyEventPopup()) {
    Enqueue([this] {
      BlockFor(kOffer.BlockerSeconds());
      After(kOffer.opensAfter,
            [this] { mmscRef->mmecRef->CheckSpecialOfferAdventurerPackPopup(); });
    });
  }
  if (offerCatDay && !CanShowAnyEventPopup()) {
    Enqueue([this] {
      BlockFor(kOffer.BlockerSeconds());
      After(kOffer.opensAfter, [this] { mmscRef->mmecRef->ShowCatDayPopup(false); });
    });
  }
  if (thlRef->CanShowZeroLifePopup()) {
    Enqueue([this] {
      BlockFor(kLives.BlockerSeconds());
      After(kLives.opensAfter, [this] { thlRef->ShowLivesPopup(0); });
    });
  }
  if (mmscRef->CanGiveFreeBooster()) {
    Enqueue([this] {
      BlockFor(kFreeBooster.BlockerSeconds());
      After(kFreeBooster.opensAfter, [this] { mmscRef->GiveFreeBoosters(); });
    });
  }
  if (TimedEvents::Instance().acornStreak.canShowAcornEvent) {
    Enqueue([this] {
      TimedEvents::Instance().acornStreak.canShowAcornEvent = false;
      BlockFor(kAcornStart.BlockerSeconds());
      After(kAcornStart.opensAfter, [this] { mmpcRef->ShowAcornTreeStartPopup(); });
    });
  }
  if (GemGiftAmount() > 0) Enqueue([this] { ShowGemGift(); });
  TimedEvents& events = TimedEvents::Instance();
  if (events.victoryFeast.IsPopupDue()) Enqueue([this] { ShowVictoryFeast(); });
  if (events.rescueMission.canShowRescueMission) {
    Enqueue([this] {
      TimedEvents::Instance().rescueMission.canShowRescueMission = false;
      OpenEventPanel(kRescueMission);
    });
  }
  if (events.hiddenTreasure.canShowHiddenTreasure) {
    Enqueue([this] {
      TimedEvents::Instance().hiddenTreasure.canShowHiddenTreasure = false;
      OpenEventPanel(kHiddenTreasure);
    });
  }
  if (events.kittyBank.canShowKittyBank) {
    Enqueue([this] {
      TimedEvents::Instance().kittyBank.canShowKittyBank = false;
      BlockFor(kKittyBank.BlockerSeconds());
      After(kKittyBank.opensAfter, [this] {
        if (!mmpcRef->ShowKittyBankPopup()) DecideNextAnim();
      });
    });
  }
  // Asked whatever else is due: asking switches the offer's button on.
  if (mmpcRef->CanShowHalloweenPopup() && !CanShowAnyEventPopup()) {
    // The check has switched its button on already.
    Enqueue([this] {
      BlockFor(kHalloween.BlockerSeconds());
      After(kHalloween.opensAfter, [this] { mmpcRef->ShowHalloweenPopup(); });
    });
  }
  DecideNextAnim();
}

bool MainMenuAnimationController::CanShowAnyEventPopup() const { return IsAnyEventPopupDue(); }

void MainMenuAnimationController::CheckRateUs() {
  if (!MayAskToRate()) return;
  const int level = PlayerDataManager::Instance().GetPlayerLevel(false);
  if (IsRateUsLevel(level, std::numeric_limits<int>::max())) mmpcRef->ShowRateUsPopup();
}

void MainMenuAnimationController::ShowChapterChest() {
  BlockFor(kChapterBlockSeconds);
  After(kToStoryAfter, [this] {
    hssRef->Rush(MainMenuStoryPage::kStoryPage, kFastTransitionSpeed, kFastPagesSeconds);
  });
}

// The star bar moves the queue on once the stars have landed, or its chest's screen does.
void MainMenuAnimationController::ShowStars() {
  BlockFor(kStarsBlockerSeconds);
  starsToProgressBar->GetNode().SetActive(true);
  starsToProgressBar->InitReward();
}

void MainMenuAnimationController::ShowGemGift() {
  // Taken before the popup is there, so that the gift is announced once whatever happens next.
  const int amount = std::exchange(GemGiftAmount(), 0);
  BlockFor(kGemGift.BlockerSeconds());
  GemGiftPopup& popup = GemGiftPopup::Build(*mmpcRef->host->Layer());
  popup.GetNode().SetActive(false);
  popup.onClaimed.Set(*this, [this, shown = Ref<GemGiftPopup>(popup)] {
    mmpcRef->ShowMainMenu(shown->GetNode());
    DecideNextAnim();
  });
  After(kGemGift.opensAfter, [this, amount, shown = Ref<GemGiftPopup>(popup)] {
    shown->Open(amount);
    mmpcRef->HideMainMenu(shown->GetNode(), [shown] { shown->Claim(); });
    ReleaseBlocker();
  });
}

// Each is shown once: the flags are taken as the popup's turn comes.
void MainMenuAnimationController::ShowVictoryFeast() {
  VictoryFeastEvent& fest = TimedEvents::Instance().victoryFeast;
  BlockFor(kEventPanel.BlockerSeconds());
  mmpcRef->showVictoryFeastFromLevelEnter = false;
  if (std::exchange(fest.canShowVictoryFeastEndPopup, false)) {
    mmpcRef->canShowVictoryFeastEndPopup = true;
  }
  fest.canShowVictoryFeastEvent = false;
  After(kEventPanel.opensAfter, [this] { mmpcRef->ShowVictryFeastPopupFromSymbol(); });
}

void MainMenuAnimationController::OpenEventPanel(std::string_view key) {
  BlockFor(kEventPanel.BlockerSeconds());
  After(kEventPanel.opensAfter, [this, key] {
    Node* panel = BuildEventPanel(key, *mmpcRef->host->Layer());
    if (!panel) {
      // Nothing would ever close it: the queue must not wait for it.
      LogWarning("The main menu has no {} to open", key);
      ReleaseBlocker();
      DecideNextAnim();
      return;
    }
    mmpcRef->HideMainMenu(*panel, BackOfEventPanel(*panel));
    // The panel hands the menu back, and the queue goes on, once it has shrunk away.
    if (auto* rescue = panel->Get<RescueMissionPanel>()) {
      rescue->closed.Set(*this, [this, shown = Ref<Node>(*panel)] {
        if (!shown) return;
        mmpcRef->ShowMainMenu(*shown);
        shown->Destroy();
        DecideNextAnim();
      });
    }
    After(kEventPanel.blockerAfterOpening, [this] { ReleaseBlocker(); });
  });
}

}  // namespace mv
