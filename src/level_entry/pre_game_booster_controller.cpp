/*
 * Joins the booster buttons to the stored choices, the gem packs and the bank. `StartOnce` has to
 * run first: it clears the stored choices and sets the delegates through which the buttons report.
 * A tap on an empty booster sets `currentBuyBooster`, which `BuyClicked` later charges for, so the
 * purchase depends on that earlier step. Too few gems send the popup's parts aside for the bank,
 * and `HideBank` brings them back by the same distance. The gauge-and-moves panel runs beside this
 * from one table of toggles, and shares `currentBuyBooster` and the click blocker.
 */
#include "level_entry/pre_game_booster_controller.h"

#include <algorithm>

#include "backend/analytics/brontel_event_manager.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/screens/click_block.h"
#include "level_entry/buy_pre_game_booster_popup.h"
#include "level_entry/level_enter_popup.h"
#include "level_entry/pre_game_booster_button.h"
#include "level_entry/pre_game_booster_keys.h"
#include "menu_pages/bank/mv_bank.h"
#include "platform/platform.h"

namespace mv {
namespace {

namespace Keys = PreGameBoosterKeys;

constexpr float kBuyTapGuardSeconds = 0.6f;
constexpr float kCountUpDelay = 0.6f;
constexpr float kBankBlockSeconds = 1.5f;
constexpr float kBankOpenDelay = 0.5f;
constexpr float kBankSlideSeconds = 0.5f;
/// Past the screen's edge, in pixels.
constexpr float kBankSlideMargin = 500;

// Out to the right one after the other, the far pack first; back in the other way round.
struct BankSlide {
  // Both are seconds before a slide of 0.5 s. On the way out the far pack ends at 0.6 s, the
  // middle at 0.75 s and the near pack at 0.9 s.
  float outDelay;
  float backDelay;
};
constexpr BankSlide kFarPack{0.1f, 0.7f};
constexpr BankSlide kMiddle{0.25f, 0.55f};
constexpr BankSlide kNearPack{0.4f, 0.4f};

// The preference that stores whether the booster is armed. An empty key marks a type that this
// panel neither stores nor sells, which `IsSold` relies on.
std::string_view ArmedKey(BoosterType type) {
  switch (type) {
    case BoosterType::Disco:
      return Keys::kDisco;
    case BoosterType::Triple:
      return Keys::kTriple;
    case BoosterType::Double:
      return Keys::kDouble;
    default:
      return {};
  }
}

// Amounts other than 3 and 9 report as the pack of 18, so the caller has to check the amount
// first, as `BuyClicked` does.
InGameShopOpenButton ShopButtonOf(int amount) {
  switch (amount) {
    case 3:
      return InGameShopOpenButton::purchaseButtonx3;
    case 9:
      return InGameShopOpenButton::purchaseButtonx9;
    default:
      return InGameShopOpenButton::purchaseButtonx18;
  }
}

bool IsSold(BoosterType type) { return !ArmedKey(type).empty(); }

struct KeyValue {
  std::string_view key;
  int value;
};

/// A grant's pulse gives this many boosters.
constexpr int kGrantPack = 3;
constexpr float kGrantPulse = 1.3f;

PlayerDataManager& ThePlayer() { return PlayerDataManager::Instance(); }

}  // namespace

void PreGameBoosterController::StartOnce() {
  // The popup may call this itself before `OnStart` does; the second call must not wipe choices
  // made in between.
  if (std::exchange(isStarted_, true)) return;
  // Read before a button can show the label, since showing it moves it away from its resting
  // place.
  if (unlockText) defaultUnlockTextPos_ = unlockText->GetNode().Position();
  currentBuyBooster = BoosterType::None;

  // A new popup starts with nothing armed, so the level spends only what the player can see
  // chosen: a choice made in a popup that was closed without playing is dropped here.
  for (const std::string_view key : {Keys::kDisco, Keys::kTriple, Keys::kDouble, Keys::kMoreMoves,
                                     Keys::kMoreMovesEnabled, Keys::kFullGauge}) {
    // This matches the buttons, which `SetData` below also leaves disarmed. Clearing one side
    // alone would let the level spend a booster that shows as unarmed.
    Prefs().SetInt(key, 0);
  }
  RenderState();

  // The list must be full by now, as the entries are used here without a test.
  for (const Ref<PreGameBoosterButton>& button : boosterButtonList) {
    button->OnBoosterActivated.Set(*this, [this](BoosterType type, PreGameBoosterButton& armed) {
      SetBoosterBeforeGameStart(type, armed);
    });
    button->OnBoosterDeactivated.Set(*this,
                                     [this](BoosterType type, PreGameBoosterButton& disarmed) {
                                       SetBoosterBeforeGameStart(type, disarmed);
                                     });
    button->OnBuyBoosterPopupActivated.Set(
        *this, [this](BoosterType type) { OnBuyBoosterPopupActivated(type); });
    button->SetData();
    button->SetAsClickable();
    button->unlockText = unlockText;
    button->defaultUnlockTextPos = defaultUnlockTextPos_;
  }
}

void PreGameBoosterController::SetBoosterBeforeGameStart(BoosterType type,
                                                         const PreGameBoosterButton& button) {
  // The key is written both ways, so disarming overwrites an earlier 1 with 0. Types without a key
  // are passed over.
  if (const std::string_view key = ArmedKey(type); !key.empty()) {
    Prefs().SetInt(key, button.IsSelected() ? 1 : 0);
  }
}

void PreGameBoosterController::OnBuyBoosterPopupActivated(BoosterType type) {
  BrontelEventManager::Instance().shopBooster = type;
  // Kept for `BuyClicked`, which gets just an amount and takes the type from here.
  currentBuyBooster = type;
  levelEnterPopup->ShowBuyBoosterPanel(type);
}

PreGameBoosterButton* PreGameBoosterController::ButtonOf(BoosterType type) const {
  const auto found =
      std::ranges::find_if(boosterButtonList, [type](const Ref<PreGameBoosterButton>& button) {
        return button && button->boosterType == type;
      });
  return found != boosterButtonList.end() ? found->Get() : nullptr;
}

// Charges for a pack of `currentBuyBooster`. The tap guard goes up before anything else, so a
// quick double tap cannot pay twice.
void PreGameBoosterController::BuyClicked(int amount) {
  if (!canClickBuy_) return;
  canClickBuy_ = false;
  After(kBuyTapGuardSeconds, [this] { canClickBuy_ = true; });

  const auto pack = std::ranges::find(BuyPreGameBoosterPopup::kPacks, amount,
                                      &BuyPreGameBoosterPopup::Pack::amount);
  PreGameBoosterButton* button = ButtonOf(currentBuyBooster);
  // The toggles of the gauge-and-moves panel also set `currentBuyBooster`, to types that have no
  // gem packs. Those, unknown amounts and a missing button end here with no gems spent.
  if (!IsSold(currentBuyBooster) || pack == BuyPreGameBoosterPopup::kPacks.end() || !button) {
    return RefreshGemText();
  }
  const Transaction purchase{.source = TransactionSource::BoosterPack,
                             .price = pack->price,
                             .goods = {.boosters = {currentBuyBooster, amount}}};
  // Nothing has been bought in this case, so the buy panel is not hidden and no count runs up.
  if (Transact(purchase) == TransactionResult::TooFewGems) {
    ShowBank();
    BrontelEventManager& analytics = BrontelEventManager::Instance();
    analytics.inGameShopOpenButton = ShopButtonOf(amount);
    analytics.shopBooster = currentBuyBooster;
    return;
  }
  OnBoosterPurchased(*button, amount);
  RefreshGemText();
}

void PreGameBoosterController::OnBoosterPurchased(PreGameBoosterButton& button, int amount) {
  levelEnterPopup->HideBuyBoosterPanel();
  // The panel opens only for a booster that has run out, so the pack is the whole new count.
  After(kCountUpDelay, [this, type = button.boosterType, amount] {
    if (PreGameBoosterButton* bought = ButtonOf(type)) bought->UpdateCount(amount);
  });
}

void PreGameBoosterController::RefreshGemText() {
  if (textGemCount) textGemCount->SetText(std::to_string(ThePlayer().GetGemCount()));
}

void PreGameBoosterController::BuyGemClicked() {
  BlockClicksFor(kBankBlockSeconds);
  BrontelEventManager::Instance().inGameShopOpenButton = InGameShopOpenButton::boosterGemButton;
  ShowBank();
}

void PreGameBoosterController::BlockClicksFor(float seconds) {
  if (!disableClick) return;
  BlockClicks(*disableClick, ClickBlockReason::LevelEnterBank, true, /*raise=*/true);
  // The block is lifted under the same reason it was set with, so a purchase block is a separate
  // matter.
  After(seconds, [this] { BlockClicks(*disableClick, ClickBlockReason::LevelEnterBank, false); });
}

// Each call moves the parts by a relative distance, so it has to be matched by one `HideBank`
// before the next, or they would end up twice as far out.
void PreGameBoosterController::ShowBank() {
  BlockClicksFor(kBankBlockSeconds);
  // A screen 1080 wide gives 1580. The distance is kept in a member so that the way back is
  // exactly as long, even if the screen's size changes while the bank is open.
  moveDifference_ = TheScreen().Size().x + kBankSlideMargin;
  const auto slide = [this](Node& node, float delay) {
    return Tween(node)
        .MoveLocalX(moveDifference_, kBankSlideSeconds)
        .Relative()
        .Delay(delay)
        .Ease(Ease::InOutBack);
  };
  // The far pack's slide is the one that `HideBank` watches to learn whether the popup is still
  // leaving.
  bankSlide_ = slide(*buyPreGameBooster3, kFarPack.outDelay);
  for (Node* node :
       {heroSelectionPanel.Get(), buyPreGameBooster2.Get(), buyPreGameBooster2Gem.Get()}) {
    slide(*node, kMiddle.outDelay);
  }
  slide(*buyPreGameBooster1, kNearPack.outDelay);
  // The bank goes under the popup's parent, beside the popup, so it does not move with the parts
  // that slide away.
  MVBank::SpawnBank(*levelEnterPopup->GetNode().Parent(), kBankOpenDelay, BankPlace::LevelEnter,
                    *this, [this] { HideBank(); });
}

void PreGameBoosterController::HideBank() {
  // The player's counts may have changed in the bank, so the buttons are redrawn before they come
  // back into view.
  for (const Ref<PreGameBoosterButton>& button : boosterButtonList) button->RenderState();
  BlockClicks(*disableClick, ClickBlockReason::LevelEnterBank, true, /*raise=*/true);
  // Closed before the popup had finished leaving: it comes back once it has left.
  if (bankSlide_.IsActive()) {
    bankSlide_.OnComplete([this] { HideBank(); });
    return;
  }
  const auto slide = [this](Node& node, float delay) {
    return Tween(node)
        .MoveLocalX(-moveDifference_, kBankSlideSeconds)
        .Relative()
        .Delay(delay)
        .Ease(Ease::OutBack);
  };
  slide(*buyPreGameBooster3, kFarPack.backDelay);
  for (Node* node :
       {heroSelectionPanel.Get(), buyPreGameBooster2.Get(), buyPreGameBooster2Gem.Get()}) {
    slide(*node, kMiddle.backDelay);
  }
  slide(*buyPreGameBooster1, kNearPack.backDelay).OnComplete([this] {
    BlockClicks(*disableClick, ClickBlockReason::LevelEnterBank, false);
  });
  RefreshGemText();
}

// The gauge-and-moves panel.

namespace {

using Controller = PreGameBoosterController;

// One row ties a toggle's type to its widgets, its flag and the preferences it writes. Pointers to
// members let one table serve any controller, and the row's place is the slot number that `Toggle`
// takes.
struct GaugeToggle {
  BoosterType type;
  Ref<Image> Controller::*button;
  Ref<Text> Controller::*count;
  Ref<Image> Controller::*frame;
  bool Controller::*isEnabled;
  // Room for two keys; a place left unused has an empty key, which `Write` skips.
  std::array<KeyValue, 2> on, off;
};

// The fast gauge arms nothing that the level reads.
const std::array<GaugeToggle, 3> kGaugeToggles{{
    {BoosterType::FullEnergy,
     &Controller::button1Obj,
     &Controller::countTextFullGauge,
     &Controller::countTextContObjFullGauge,
     &Controller::isBoosterFullGaugeEnabled,
     {{{Keys::kFullGauge, 1}}},
     {{{Keys::kFullGauge, 0}}}},
    {BoosterType::FastEnergy,
     &Controller::button2Obj,
     &Controller::countTextFastGauge,
     &Controller::countTextContObjFastGauge,
     &Controller::isBoosterFastGaugeEnabled,
     {},
     {}},
    {BoosterType::ExtraMoves,
     &Controller::button3Obj,
     &Controller::countTextMoreMoves,
     &Controller::countTextContObjMoreMoves,
     &Controller::isBoosterMoreMovesEnabled,
     {{{Keys::kMoreMoves, 2}, {Keys::kMoreMovesEnabled, 1}}},
     {{{Keys::kMoreMoves, 0}, {Keys::kMoreMovesEnabled, 0}}}},
}};

void Write(const std::array<KeyValue, 2>& keys) {
  for (const auto& [key, value] : keys) {
    if (!key.empty()) Prefs().SetInt(key, value);
  }
}

int CountOf(BoosterType type) {
  const BoosterItemData* record = ThePlayer().GetBoosterDataByType(type);
  return record ? record->count : 0;
}

}  // namespace

// Turns the toggles off and redraws them. It touches the gauge-and-moves panel alone, not the
// three booster buttons.
void PreGameBoosterController::RenderState() {
  for (const GaugeToggle& toggle : kGaugeToggles) {
    // What the panel shows off is off for the level too.
    if (std::exchange(this->*toggle.isEnabled, false)) Write(toggle.off);
    // The flag and the preferences are settled above even when the panel's widgets are absent;
    // just the drawing is skipped.
    if (!(this->*toggle.button)) continue;
    (this->*toggle.button)->SetPicture(imgButtonNotClicked);
    // An empty booster shows the plus frame with a blank in place of its number.
    const int count = CountOf(toggle.type);
    (this->*toggle.frame)->SetPicture(count < 1 ? pinkPlus : pinkEmpty);
    (this->*toggle.count)->SetText(count < 1 ? " " : std::to_string(count));
  }
}

// A slot outside 0 to 2 throws, because `at` checks the range.
void PreGameBoosterController::Toggle(int slot) {
  const GaugeToggle& toggle = kGaugeToggles.at(slot);
  // Set before the count is tested, so that a grant made from the buy panel knows which booster
  // was asked for.
  currentBuyBooster = toggle.type;
  if (CountOf(toggle.type) < 1) {
    levelEnterPopup->ShowBuyBoosterPanel(toggle.type);
    return;
  }
  bool& isEnabled = this->*toggle.isEnabled;
  isEnabled = !isEnabled;
  // Stored at once: extra moves write 2 and 1 when switched on and 0 and 0 when switched off,
  // while the fast gauge writes nothing.
  Write(isEnabled ? toggle.on : toggle.off);
  if (!(this->*toggle.button)) return;
  (this->*toggle.button)->SetPicture(isEnabled ? imgButtonClicked : imgButtonNotClicked);
  (this->*toggle.frame)->SetPicture(isEnabled ? greenTick : pinkEmpty);
  (this->*toggle.count)->SetText(isEnabled ? " " : std::to_string(CountOf(toggle.type)));
}

void PreGameBoosterController::BoosterFullGaugeClicked() { Toggle(0); }
void PreGameBoosterController::BoosterFasterGaugeClicked() { Toggle(1); }
void PreGameBoosterController::BoosterMoreMovesClicked() { Toggle(2); }

void PreGameBoosterController::BuyFullGaugeClicked(int amount) {
  Grant(*countTextContObjFullGauge, amount);
}
void PreGameBoosterController::BuyFastGaugeClicked(int amount) {
  Grant(*countTextContObjFastGauge, amount);
}
void PreGameBoosterController::BuyMoreMovesClicked(int amount) {
  Grant(*countTextContObjMoreMoves, amount);
}

// The frame decides where the pulse plays; the booster given is `currentBuyBooster`. Clicks stay
// blocked from here until the last pass of `PlayGrantPass` has ended, so the player cannot switch
// to another booster midway.
void PreGameBoosterController::Grant(Image& frame, int amount) {
  BlockClicks(*disableClick, ClickBlockReason::LevelEnterPurchase, true, /*raise=*/true);
  if (levelEnterPopup->IsBuyPanelOpen()) levelEnterPopup->HideBuyBoosterPanel();
  // Whole packs count: 9 gives 3 passes, 10 also gives 3, and less than 3 gives none. The first
  // pass waits for `delayBuyAnim`, 0.4 s by default.
  After(delayBuyAnim, [this, frame = Ref<Image>(frame), passes = amount / kGrantPack] {
    PlayGrantPass(frame, passes);
  });
}

void PreGameBoosterController::PlayGrantPass(Ref<Image> frame, int passesLeft) {
  Node& node = frame->GetNode();
  const float half = delayBuyAnim * 0.5f;
  // The closing pass grants nothing. It settles the frame's scale and is the one place that lifts
  // the block, so the chain must always get here. A grant of 9 takes 0.4 + 3 × 0.4 + 0.2 = 1.8 s
  // by default.
  if (passesLeft <= 0) {
    Tween(node).Scale(1, half).OnComplete(
        [this] { BlockClicks(*disableClick, ClickBlockReason::LevelEnterPurchase, false); });
    return;
  }
  Tween(node)
      .Scale(kGrantPulse, half)
      .Loops(2, LoopType::Yoyo)
      .OnComplete([this, frame, passesLeft] {
        // Nothing is granted before a booster has been asked for.
        if (currentBuyBooster != BoosterType::None) {
          // Given pack by pass, not all at once, and with no price. A grant cut short has
          // therefore handed over just the passes that were completed.
          Transact({.source = TransactionSource::Gift,
                    .goods = {.boosters = {currentBuyBooster, kGrantPack}}});
        }
        // Redrawn after the transaction so that the new count shows. This also switches off
        // toggles that were on, along with their preferences.
        RenderState();
        PlayGrantPass(frame, passesLeft - 1);
      });
}

}  // namespace mv
