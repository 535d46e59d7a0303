// The bank, where gems are bought: two pages of product rows, the first offers and all of them,
// the store's purchase, and after a sale the reward screen and the unlimited-lives gift.
//
// It stands in two ways. The menu's Shop page is a bank of its own for as long as the menu is up:
//
//   MVBank& bank = MVBank::BuildMainMenuBank(page);
//   bank.InitMainMenuBank(pages, centrePage);
//
// Wherever a screen runs short of gems it spawns the one shared bank over itself, and gets the
// screen back through its close action:
//
//   MVBank::SpawnBank(layer, 0.5f, BankPlace::LevelEnter, *this, [this] { HideBank(); });
#pragma once

#include <deque>
#include <vector>

#include "backend/purchases/product_lookup.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace mv {

class LoadingPopup;
class MVButton;
class MVPurchaseSuccessScreen;
class PageHost;
class RectTransform;
class ScrollView;
class ShopBundles;
class ShopNoConnectionPopup;
class Text;

enum class BankPlace {
  MainMenu = 1,
  LevelEnter,
  FortuneTowerPopup,
  FortuneTowerScene,
  Match3,
  Halloween,
  AdventurerPack,
  KittyOffer,
};

std::string_view ToString(BankPlace place);

class MVBank : public Component {
 public:
  /// How long a purchase waits on the server behind the spinner before the notice tells the
  /// player that its goods come once the server is reached.
  static constexpr float kServerWaitSeconds = 8;
  /// After a hand-back: when the menu's bank takes purchases again, and when the spent screens go.
  static constexpr float kActiveResetSeconds = 0.41f;
  static constexpr float kDestroySeconds = 2;

  /// Opens after `openDelay` over `parent`, as its last child. A bank that is live already is moved
  /// there and takes this place and close action. `bankClosed` is skipped once `owner` is gone.
  static MVBank& SpawnBank(Node& parent, float openDelay, BankPlace place, const Referable& owner,
                           Callback bankClosed);
  /// The menu's Shop page.
  static MVBank& BuildMainMenuBank(RectTransform& page);

  /// The menu's bank; null elsewhere.
  static MVBank* MainMenuBank();
  /// The live spawned bank, or null.
  static MVBank* SpawnedBank();
  /// The place whose bank answers a purchase now.
  static BankPlace ActiveBank();

  /// Once per visit of the menu: the bank hides and brings back the menu's bars around a
  /// purchase, and takes the scroller to `centrePage` before its reward screen.
  void InitMainMenuBank(PageHost& pages, int centrePage);
  void InitSpawnedBank(float openDelay, BankPlace place, const Referable& owner,
                       Callback bankClosed);
  void SpawnedBankOpenAnim(float delay);
  /// Only closing by the button runs `OnBankClosed` and ends the bank.
  void SpawnedBankCloseAnim(bool fromButton);

  void MoreOffersClicked();
  /// The menu's scroller changed page: the shop comes back on its first offers.
  void PageChanged();
  /// y is 1 at the top.
  void OnSecondPageScrolled(Vec2 vec);

  /// Starts buying from the store; the rows' buttons call it.
  void Buy(const api::Product& product);

  /// A purchase that the server has paid out, the goods already in the player's record. Only the
  /// bank in front reacts: it shows the reward screen, then the unlimited-lives gift where the
  /// product brings one, and then hands back: `OnBankClosed`, and then `handedBack`, once. The
  /// menu's offer popups pass their purchases to the menu's bank through this. A purchase that
  /// comes while another one is shown waits for that one's hand-back.
  void PurchaseSucceeded(MVPurchaseProducts product, Callback handedBack = {});
  void InstantiatePurchaseSuccessScreen(MVPurchaseProducts product);
  void ShowPurchaseSuccessScreen(MVPurchaseProducts product);
  /// The reward screen's tap to continue.
  void PurchaseScreenTapToContinueTapped();
  void ShowFreeBoosterPopup();
  /// The gift popup's claim. It only closes: the minutes came with the purchase.
  void HideInfLifePopup();

  float HandleScale() const;
  void HandleDestroy();

  /// Whether the back key is held off, from the store's sale until the reward screen's tap.
  bool IsBackKeyHeld() const { return backHeld_; }

  void OnDestroy() override;

  Ref<Node> firstPage, secondPage, topPanel;
  Ref<RectTransform> secondPageScrollContainer;
  Ref<ScrollView> secondPageScroll;
  /// In display order.
  std::vector<Ref<Node>> secondPagePacks;
  Ref<ShopBundles> bundles;
  Ref<MVButton> closeButton, moreOffersButton;
  Ref<Text> gemText;
  Ref<MVPurchaseSuccessScreen> successScreen;
  /// Where the reward screen and the gift popup go.
  Ref<Node> currentCanvas;
  Ref<Node> infLifePopup;
  Ref<Text> infLifeTimeText;
  /// The notice of a purchase that failed or waits on the server, while it is up.
  Ref<ShopNoConnectionPopup> notice;

  BankPlace currentBankPlace = BankPlace::MainMenu;
  Delegate<> OnPurchaseScreenOpen, OnBankOpen, OnBankClosed;

 private:
  static MVBank& Build(Node& parent, bool spawned);
  void Shrink();
  void Refresh();
  void SetHeaderAway(bool away);
  void HandBack();
  void HoldBackKey();
  void ReleaseBackKey();
  void EndWaiting();
  void ShowNotice(std::string_view textKey);
  void ShowPurchase(MVPurchaseProducts product, Callback handedBack);

  struct WaitingPurchase {
    MVPurchaseProducts product;
    Callback handedBack;
  };

  Vec2 secondPageFirstPosition_{0, 0};
  int freeLifeMinutesEarned_ = 0;
  Callback handedBack_;
  /// From a purchase's reward screen to its hand-back.
  bool showingPurchase_ = false;
  /// From a tap on a row until the store has answered it.
  bool atTheStore_ = false;
  std::deque<WaitingPurchase> waitingPurchases_;
  Ref<PageHost> pages_;
  int centrePage_ = 0;
  Ref<LoadingPopup> loading_;
  TweenHandle serverWait_;
  int giftBackdrop_ = 0;
  bool backHeld_ = false;
  bool claimTaken_ = false;
  /// Handed back to its caller, by its close button or after a purchase, until it is spawned again.
  bool closed_ = false;
  bool headerAway_ = false;
  int shownGems_ = -1;
};

}  // namespace mv
