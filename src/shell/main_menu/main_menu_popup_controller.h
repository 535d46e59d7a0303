// The main menu's popups over the one backdrop of the scene's popup host. The host builds each on
// its first show by `PopupType`, from the builders that `MVPopup::PopupSpawner` lists, and its
// `ShowX` and `HideX` here are thin calls into the host. Full-screen panels put the menu's bars
// away while they are up, and the back key offers to quit once nothing else wants it.
#pragma once

#include <map>

#include "backend/bundles/bundle_manager.h"
#include "backend/purchases/product_lookup.h"
#include "engine/scene/node.h"

namespace mv {

class HalloweenSymbol;
class HiddenTreasurePopup;
class LoadingPopup;
class MainMenuEditProfilePopup;
class MainMenuHideHud;
class MainMenuSceneController;
class PageHost;
class PopupHost;
class ShopNoConnectionPopup;
class TopHudLives;
class VictoryFeastPopup;

namespace MVPopup {
class PopupSpawner;
}

class MainMenuPopupController : public Component {
 public:
  /// The popups' size, as a share of their own: smaller on screens wider than 9:16, and 1 outside
  /// the main menu.
  static float HandleScale();

  /// A full-screen panel over the menu, whose bars go away meanwhile.
  void HideMainMenu(Node& panel, Callback onBack);
  void ShowMainMenu(Node& panel);
  /// Lets the backdrop go and the bars come back, and leaves whatever is open where it is.
  void HideAllPopups();

  void ShowQuitPopup();
  void HideQuitPopup();
  void ShowComingSoonPopup();
  void HideComingSoonPopup(bool delayed);
  void ShowRateUsPopup();
  void HideRateUsPopup();
  void ShowRateUs2Popup();
  /// Both questions close. A notice that the rating brought up (a copy of the game without a
  /// store page) holds the queue until it is closed, so that nothing opens under it.
  void HideRateUs2Popup(ShopNoConnectionPopup* notice = nullptr);
  void ShowBundleRequiredPopup(bool calledFromStart);
  void HideBundleRequiredPopup();
  void ShowBundleErrorPopup();
  /// While a download runs, a spinner counts its files; a failed one queues the popup that
  /// offers to fetch the content again.
  void OnBundleStatusUpdated(const BundleStatusInfo& status);
  void ShowLivesPopup();
  void HideLivesPopup();

  // The gifts (main_menu_gifts.cpp).
  /// False if the free-booster popup cannot be shown; otherwise, once it has shrunk away, the
  /// start-up queue goes on, unless the lives popup is open then.
  bool ShowFreeBoosterPopup();
  void HideFreeBoosterPopup();
  /// What the video-try popup shows follows `MainMenuSceneController::_videoRewardType`.
  void ShowVideoTryPopup();
  void HideVideoTryPopup();
  /// The unlimited-lives gift: it shows `purchaseGiftInfLives`, and its claim tells the
  /// analytics of `purchaseGiftInfLivesMinutes` and sets them back to 0. It grants nothing: the
  /// purchase that brought the minutes credited them already.
  void ShowInfLivePopup();
  void HideInfLivePopup();
  /// What the unlimited-lives gift shows, in minutes above 28 and in hours up to 28.
  int purchaseGiftInfLives = 0;
  int purchaseGiftInfLivesMinutes = 0;

  // The hidden treasure (main_menu_hidden_treasure.cpp). Its popup is made on the first opening
  // of the visit and shown again after that.
  /// From its menu button: closing it brings the menu back.
  void ShowHiddenTreasurePopup();
  /// For the start-up queue, which puts the menu away: closing it brings the menu back and opens
  /// the next queued popup.
  HiddenTreasurePopup& BuildHiddenTreasureStartPopup();

  // The offers (main_menu_offers.cpp).
  /// A purchase from one of the menu's offer popups that the server has paid out: the menu's
  /// bank shows its reward screen, and the offer that sold it ends. `popupClosedAlready`: the
  /// player closed the kitty bank's popup while its purchase was on its way, and that close moved
  /// the queue on.
  void ShowPurchaseSuccessPopup(MVPurchaseProducts product, bool popupClosedAlready = false);
  /// An offer's purchase that its popup never saw through, paid out after a kill: the offer
  /// that sold it ends all the same, so that it does not come back.
  static void EndOfferBoughtUnseen(MVPurchaseProducts product);
  /// From the game's start, before the purchases of the last run are resumed.
  static void EndOffersOfUnclaimedPurchases();
  /// The seasonal offer runs from level 25, while the server's switch is on, until its end on the
  /// server's clock, and until it is bought. Asking switches its button on while it runs; the
  /// popup itself is due on the second return from a level since the game started.
  bool CanShowHalloweenPopup();
  void ShowHalloweenPopup();
  /// By its close button or the back key: the bars come back and the start-up queue goes on.
  void HidHalloweenPopup();
  /// Once its pack has been bought: the reward screen that follows hands the queue on.
  void HidHalloweenPopupForPurchase();
  /// The stored flag that the seasonal offer's gate reads: 1 once its pack has been bought.
  static constexpr std::string_view _currentSpecialOffer = "blackFridayBought";
  static constexpr int kHalloweenFromLevel = 25;
  /// The return from a level, counted since the game started, that brings the popup.
  static constexpr int kHalloweenOnReturn = 2;

  // The fest (main_menu_victory_feast.cpp): from its symbol, the start-up queue and the
  // level-enter popup's badge. Built once a visit, as its end window when that is due then.
  void ShowVictryFeastPopupFromSymbol();
  void ShowVictoryFeastPopup();
  /// Its close and Play: the queue goes on once it has shrunk away. `delayed` lets the backdrop
  /// fade for longer, as the level-enter popup comes back over it.
  void HideVictoryFeastPopup(bool delayed);
  /// It returns to the level-enter popup rather than to the menu.
  bool showVictoryFeastFromLevelEnter = false;
  /// The start-up queue has found the fest over: the popup is built as its end window.
  bool canShowVictoryFeastEndPopup = false;
  Ref<VictoryFeastPopup> victoryFeastPopupGO;
  // The kitty bank (main_menu_kitty_bank.cpp).
  /// False, and nothing shown, once the bank has ended or been bought.
  bool ShowKittyBankPopup();
  /// By its cross or the back key: the start-up queue goes on at once.
  void HideKittyBankPopup();
  /// Once the bank has been bought: the reward screen that follows hands the queue on.
  void HideKittyBankAfterPurchase();
  // The rescue mission (main_menu_rescue_mission.cpp).
  /// Its panel from its button, full screen, on the map of the running mission.
  void ShowRescueMissionPopup();

  // The acorn streak's start (main_menu_acorn_streak.cpp).
  void ShowAcornTreeStartPopup();
  void HideAcornPopup();

  // The daily quests, from their button among the menu's event buttons: the quest page over the
  // backdrop, the HUD put away meanwhile.
  void ShowDailyQuestPopup();
  void HideDailyQuestPopup();

  /// The info popup of cat `index` (its number less one), from the hero page's cards. The index
  /// is kept even when the popup refuses to move yet.
  void ShowCatInfoPopup(int index);
  void HideCatInfoPopup();

  // The settings, and the popups that open over them and close back to them.
  /// Refused while a button's press is still playing; the pages stop swiping while it is open.
  void ShowSettingsPopup();
  void HideSettingsPopup();
  void ShowSupportPopup();
  void HideSupportPopup();
  void ShowLanguagePopup();
  void HideLanguagePopup();
  void ShowFacebookFriendsPopup();
  void HideFacebookFriendsPopup();
  void ShowAboutPopup();
  void HideAboutPopup();
  /// The flag says what the internet was wanted for, and changes nothing.
  void ShowNoWifiPopup(bool isPurchase);
  void HideNoWifiPopup();

  // The profile, over the settings.
  void ShowEditProfilePopup();
  void HideEditProfilePopup();
  void ShowEnterYourNamePopup();
  void HideEnterYourNamePopup();
  /// Built if it was not yet, and switched off until it is shown: what the settings popup asks to
  /// draw the saved picture (`SetSettings`).
  MainMenuEditProfilePopup& EditProfilePopup();

  void OnCreate() override;
  void OnStart() override;

  Ref<PopupHost> host;
  Ref<MVPopup::PopupSpawner> spawner;
  Ref<MainMenuHideHud> mmhhRef;
  Ref<MainMenuSceneController> mmscRef;
  Ref<TopHudLives> livesPopupRef;
  int _catInfoClickedCatIndex = 0;
  Ref<PageHost> hssRef;
  Ref<HalloweenSymbol> halloweenSymbol;

 private:
  void BringToFront();
  void SendToBack();
  void BackKeyWithNothingOpen();
  /// The rate-us question hands the queue on once, however it ends.
  void EndRateUsFlow();

  void CloseVictoryFeastPopup();

  std::map<int, int> openIds_;
  int victoryFeastBackdrop_ = 0;
  bool victoryFeastCanPlayerMakeAction_ = true;
  bool rateUsFlowOpen_ = false;
  Ref<ShopNoConnectionPopup> rateUsNotice_;
  /// A spinner has been asked for, and the download has not ended since.
  bool isBundleLoadingPopupOpened_ = false;
  /// The downloads' state as last reported.
  BundleManagerState lastBundleState_ = BundleManagerState::WaitingDependencies;
  Ref<LoadingPopup> bundleLoadingPopup_;
};

/// Registers the kitty bank's popup with the menu's host.
void RegisterKittyBankPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
