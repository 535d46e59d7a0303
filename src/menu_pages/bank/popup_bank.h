// The bank as a popup placed in a screen: the tower's entry popup and its scene, the level-enter
// popup's boosters, or the level. It shows the player's gems and two lists of offers, and after a
// purchase the bank popup's reward screen, then the unlimited lives the purchase brought, and
// then it hands back to the screen that placed it, as what was bought decides.
//
//   PopupBank& bank = PopupBank::Build(layer, ShopPopupType::BoosterMainMenu);
//   bank.owner.pgbcRef.HideBank.Set(controller, [&controller] { controller.HideBank(); });
//   bank.owner.pgbcRef.currentBuyBooster = BoosterType::Triple;
//   bank.Show();
//
// A purchase here is paid out once, by the server, with the bank popup's minutes of unlimited
// lives; the popup only shows what came.
#pragma once

#include <string>
#include <string_view>

#include "backend/purchases/product_lookup.h"
#include "engine/core/signal.h"
#include "foundation/records/booster.h"
#include "menu_pages/bank/main_menu_shop_animation.h"

namespace mv {

class CanvasGroup;
class Image;
class LoadingPopup;
class PurchaseSuccesfulScreen;
class ShopNoConnectionPopup;
class Text;
struct Notification;

enum class ShopPopupType {
  FortuneTowerMainMenu = 1,
  FortuneTOwerScene,
  BoosterMainMenu,
  BoosterMatch3,
};

/// What a bank popup calls on the screen that placed it, and reads of it, under the names they
/// have there. The screen fills in those of its own type; calls whose screen is gone are skipped.
struct PopupBankOwner {
  struct HudPopupControllerCalls {
    /// The level's bank-closed action: the offer comes back.
    Delegate<> HideBankPopup;
    /// The purchase brought the booster on offer: back to the board.
    Delegate<> HideBankAfterPurchase;
    /// Every HUD booster button's `RenderState`.
    Delegate<> RenderBoosterButtons;
    bool isBankOpenedFromGem = false;
    BoosterType lastBType = BoosterType::None;
    /// The level's moves left as the bank opened.
    int remainingMoves = 1;
  };
  struct PreGameBoosterControllerCalls {
    /// Back to the buy panel.
    Delegate<> HideBank;
    /// The purchase brought the booster: its buttons are redrawn and the buy panel closes.
    Delegate<> HideBankAfterPurchase;
    BoosterType currentBuyBooster = BoosterType::None;
  };
  struct TowerCalls {
    Delegate<> FortuneTowerBankClosed;
  };

  HudPopupControllerCalls hpcRef;
  PreGameBoosterControllerCalls pgbcRef;
  /// The tower's entry popup of the menu.
  TowerCalls mmecRef;
  /// The tower's scene.
  TowerCalls ftcRef;
};

/// The unlimited lives that a bank popup's purchase brings, as its gift panel shows them.
struct PurchaseGift {
  int shown = 0;
  /// "m" for a number above 28, else "h".
  std::string_view unit;
  int minutes = 0;

  std::string Text() const { return std::to_string(shown) + std::string(unit); }
};
PurchaseGift GiftOfProduct(std::string_view storeId);

/// How a bank popup hands back after a purchase.
enum class BankHandBack {
  TowerEntry,
  TowerScene,
  /// The level-enter popup's booster came with it.
  BoosterBrought,
  BackToBuyPanel,
  /// The level has no moves left: the offer of more comes back.
  LevelOutOfMoves,
  LevelBoosterBrought,
  LevelBankClosed,
  LevelFromGemButton,
};
BankHandBack HandBackAfterPurchase(ShopPopupType type, std::string_view storeId,
                                   const PopupBankOwner& owner);

class PopupBank : public MainMenuShopAnimation {
 public:
  /// How long a purchase waits for the server under the spinner before the player is told that
  /// it will come once the server answers.
  static constexpr float kServerWaitSeconds = 4;

  /// Hidden, as the last child of `layer`, with its rows of the shop's bundle table.
  static PopupBank& Build(Node& layer, ShopPopupType type);

  /// The popup's fit: smaller on screens wider than 9:16, larger on taller ones.
  static float HandleScale();

  void Show();
  void Close();
  void CloseButtonClicked();
  void CloseButtonClickedBought(const std::string& bundleID);
  void EnableNoConnection();
  void CloseNoConnection();
  void HideSuccessPopup(const Notification& n);
  void ShowInfLifePopup();
  void InfLifeClaimClicked();
  void HideInfLifePopup();

  /// A product's buy button: the store, then the server's grant.
  void Buy(const api::Product& product);
  /// The server has paid the product out; the goods are in the player's record.
  void PurchaseSucceeded(const std::string& storeId);

  void OnStart() override;
  void OnDestroy() override;

  PopupBankOwner owner;
  ShopPopupType type = ShopPopupType::BoosterMainMenu;

  Ref<Node> topPanel, noConnectionPopup, infLivePopup;
  Ref<Text> descText, noWifiText, purchaseGiftInfLivesText, textGemCount;
  Ref<PurchaseSuccesfulScreen> pssRef;
  Ref<Image> fade;
  Ref<CanvasGroup> group;
  std::string boughtBundleName;
  bool closePressed = false;
  int purchaseGiftInfLives = 0;
  int purchaseGiftInfLivesMinutes = 0;
  bool infLifeClicked = false;
  bool infLifeClicked2 = false;

 private:
  bool BelongsToLevel() const { return type == ShopPopupType::BoosterMatch3; }
  void OpenBackdrop();
  void BackPressed();
  void CloseBackdrop();
  /// Hidden, tweens killed, and destroyed `destroyAfter` later.
  void EndAfter(float hideAfter, float destroyAfter);
  void KillPopupTweens();
  void EndWaiting();
  void Tell(std::string_view textKey);
  void RefreshGems();
  /// Whether the close button and the back key close it now.
  bool MayClose() const { return !purchaseRunning_ || toldPending_; }
  void LetThePurchaseGo();

  Ref<LoadingPopup> loading_;
  Ref<ShopNoConnectionPopup> notice_;
  TweenHandle waitingTooLong_;
  int backdrop_ = 0;
  /// From the store's dialog until the gift panel's claim: another purchase, the close button
  /// and the back key wait.
  bool purchaseRunning_ = false;
  /// The player has been told that the purchase comes once the server answers: until it does,
  /// the close button and the back key close the popup, and let the purchase go.
  bool toldPending_ = false;
  bool closeRequested_ = false;
};

}  // namespace mv
