/*
 * Drives the offer made when the moves run out. Giving up loses the level, too few gems lead to
 * the bank, and a payment throws the rewards and returns to the board in timed steps. popup_
 * doubles as state: it is null after PutAway, but kept with its panel closed after a purchase, to
 * serve the next offer. Both buttons and the gem counter ask IsUndecided first, so a late press
 * cannot start a second path.
 */
#include "hud/popups/out_of_moves/out_of_moves_flow.h"

#include "backend/analytics/brontel_event_manager.h"
#include "board/rules/game_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/ui/builders.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/widgets/plea_panel.h"
#include "hud/hud_controller.h"
#include "hud/popups/gems/bank_flow.h"
#include "hud/popups/hud_popup_controller.h"
#include "hud/popups/level_ending.h"
#include "hud/popups/out_of_moves/out_of_moves_popup.h"
#include "hud/popups/warning/second_screen.h"
#include "hud/throws/animate_pre_game_booster.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "platform/platform.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kBubbleFadeSeconds = 0.1f;
constexpr float kCheerDelay = 0.2f;
/// From the start of the cheer.
constexpr float kFirstMoveDelay = 0.2f;

}  // namespace

void OutOfMovesFlow::ShowOutOfMovesPopup() {
  // The callback looks popup_ up when the back key is pressed, so it also works for a popup built
  // after a trip to the bank. The empty first argument means that a tap on the backdrop runs
  // nothing.
  popups.SpawnFade({}, [this] {
    if (popup_) popup_->panel->closeButton->Click();
  });
  popups.Flow<SecondScreen>().CheckEvents();
  popups.Flow<BankFlow>().ShowGemPanel(Offer::ExtraMoves);
  popups.OnLevelQuitShown();
  LogDebug("<nav> Match3 outofmoves show");
  gsc.hudController->PlayOutOfMovesRatAnimation();

  // Null at first and after PutAway. After a purchase the old popup is still here with its
  // handlers, and adding them again would run each twice.
  if (!popup_) {
    popup_ = AddStretch(*this, "OutOfMovesPopup").GetNode().Add<OutOfMovesPopup>();
    popup_->panel->closeButton->onClick.Add(*this, [this] { HandleGiveUp(); });
    popup_->playButton->onClick.Add(*this, [this] { HandlePlayOn(); });
  }
  // A reused popup is older than the gem panel just made, so it has to be moved behind it in the
  // sibling order.
  popup_->GetNode().SetAsLastSibling();
  popup_->Show();
}

// popup_ alone is not enough, because it stays set after HidePopup.
bool OutOfMovesFlow::IsUndecided() const { return popup_ && popup_->panel->IsOpen(); }

int OutOfMovesFlow::GetOutOfMovesOfferIndex() const {
  return popup_ ? popup_->GetOfferIndex() : -1;
}

void OutOfMovesFlow::PutAway() {
  popups.Flow<SecondScreen>().Disable(kBubbleFadeSeconds);
  // popup_ is nulled at once, while the popup is still leaving, so an offer made meanwhile builds
  // a new one. A popup must exist when this is called.
  std::exchange(popup_, nullptr)->Hide();
}

void OutOfMovesFlow::HandleGiveUp() {
  if (!IsUndecided()) return;
  // With an event active, the second screen comes up instead, and the level is not lost by this
  // press.
  if (popups.Flow<SecondScreen>().IsEventActive()) {
    PleaPanel& panel = *popup_->panel;
    return popups.Flow<SecondScreen>().Enable(
        panel,
        {popup_->playButton->GetNode(), panel.closeButton->GetNode(),
         popups.Flow<BankFlow>().GemPanel()},
        "extraMoves");
  }
  PutAway();
  popups.Flow<LevelEnding>().Lose();
}

void OutOfMovesFlow::HandlePlayOn() {
  if (!IsUndecided()) return;
  LogDebug("<nav> Match3 outofmoves hide");
  gsc.hudController->PlayIdleRatAnimation();
  // ShowBankPopup calls back into PutAway, so popup_ is null by the time it returns.
  if (!Pay()) {
    BrontelEventManager::Instance().shopBooster = BoosterType::None;
    return popups.Flow<BankFlow>().ShowBankPopup(InGameShopOpenButton::extraMovesPlayonButton);
  }

  popups.Flow<SecondScreen>().ReportPlayOn();
  popups.Flow<SecondScreen>().Disable(kBubbleFadeSeconds);
  // Comes before HidePopup, so the rewards take off from where the badges still stand.
  ThrowRewards();
  popup_->HidePopup();
  popups.Flow<BankFlow>().HideGemPanel();
  After(kCheerDelay, [this] { ReturnToBoard(); }).RealTime();
}

bool OutOfMovesFlow::Pay() {
  // playOns includes the one being bought: with none so far, it is 1.
  const Transaction playOn{.source = TransactionSource::PlayOn,
                           .price = popup_->GetOffer().gems,
                           .playOns = gsc.GetGameManager().GetPlayOnCount() + 1};
  if (Transact(playOn) == TransactionResult::TooFewGems) return false;
  ++PlayerDataManager::Instance().extraMovesBuyCount;
  // Saved only once paid, so a trip to the bank brings back the same offer, while the next Show
  // after a purchase moves on by one.
  Prefs().SetInt(kOfferIndexKey, popup_->GetOfferIndex());
  Sounds().Play("gems_spent");
  return true;
}

void OutOfMovesFlow::ThrowRewards() {
  const auto startOf = [](const Node& badge) {
    // An inactive badge is not part of this offer, and nullopt says that nothing starts from it.
    return badge.IsActiveSelf() ? std::optional(badge.Position()) : std::nullopt;
  };
  gsc.animatePreGameBoosters->AnimateOutOfMoves(
      popup_->movesBadge->Position(), startOf(*popup_->tripleBadge), startOf(*popup_->discoBadge));
}

void OutOfMovesFlow::ReturnToBoard() {
  // This runs 0.2 s after HidePopup and still needs popup_, which is why a purchase does not use
  // Hide.
  const float cheer = popup_->PlayCatHappy();
  popups.OnLevelQuitHideShowTopBar();
  // There is only one hero, who is still down on the popup.
  const Ref<HudHeroPanel> hero = gsc.hudController->topBar->heroPanel;
  hero->FadeOut();
  // The moves arrive 0.2 s into the cheer, without waiting for the backdrop, which goes when the
  // cheer ends.
  After(kFirstMoveDelay, [this] { popups.OnPlayOn(); });
  After(cheer, [this, hero] {
    popups.DestroyFade(kFadeExitDelay);
    popups.OnLevelQuitHideShowBottomBar();
    hero->FadeIn();
    hero->StartIdleAnim();
  });
}

}  // namespace mv::BasicMatch3
