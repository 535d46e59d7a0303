/*
 * Builds the bank's panel for both of its uses and carries each purchase from the tap on a row to
 * the hand-back. `Build` makes the two pages and wires the row buttons to `Buy`;
 * `InitMainMenuBank` or `InitSpawnedBank` then sets what happens around a purchase and which place
 * is active. A grant goes through `PurchaseSucceeded` and `ShowPurchase` to the reward screen,
 * whose tap leads to the gift when there are minutes to show, and from there to `HandBack` and
 * `HandleDestroy`. The banks share `activeBank`, and one whose own place differs from it ignores a
 * grant.
 */
#include "menu_pages/bank/mv_bank.h"

#include <algorithm>
#include <utility>

#include "backend/purchases/purchases.h"
#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "events/kitty_bank/kitty_bank_whole_image.h"
#include "foundation/general_helper.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/menu_chrome.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "menu_pages/bank/inf_life_popup_view.h"
#include "menu_pages/bank/mv_purchase_success_screen.h"
#include "menu_pages/bank/shop_bundles.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "shell/loading/loading_popup.h"

namespace mv {
namespace {

// These refs do not keep a bank alive by themselves: the menu's and the spawned bank are owned by
// their scene nodes, and the getters below give null while there is none.
Ref<MVBank> mainMenuBankInstance;
Ref<MVBank> spawnedBank;
// Compared with a bank's own `currentBankPlace` in `PurchaseSucceeded`, so that a single purchase
// is not shown by the menu's bank and a spawned one at once.
BankPlace activeBank = BankPlace::MainMenu;

constexpr Vec2 kBankSize{1000, 1800};
constexpr Place kTopPanel{Anchor::Top, {0, -20}, {960, 190}, {0.5f, 1}};
constexpr Place kGemPlate{Anchor::Left, {40, -14}, {330, 104}, {0, 0.5f}};
constexpr Place kGemIcon{Anchor::Left, {6, 0}, {96, 90}};
constexpr Place kGemText{Anchor::Left, {108, 0}, {210, 80}, {0, 0.5f}};
constexpr float kGemTextSize = 58;
/// The title has the header between the gem plate and the close button to itself, so that a long
/// word shrinks there rather than running over the gem count.
constexpr Place kTitle{Anchor::Center, {130, -14}, {440, 100}};
constexpr float kTitleSize = 78;
constexpr Place kClose{Anchor::Right, {-60, 6}, {120, 120}};
// The pages begin 220 below the top edge, ten under the top panel's end at 20 + 190 = 210, and end
// at 220 + 1560 = 1780, inside the bank's height of 1800. A change to one of these sizes has to
// keep the others in step.
constexpr Place kPages{Anchor::Top, {0, -220}, {960, 1560}, {0.5f, 1}};
constexpr float kRowGap = 16;
constexpr Place kMoreOffers{Anchor::Bottom, {0, 40}, {560, 150}};
constexpr float kMoreOffersSize = 58;
/// The menu's bank stands between its bars: the top bar with the star bar above it, and the tab
/// bar below.
constexpr float kMenuTopBars = 350, kMenuBottomBar = 240;

/// Places that open with an animation, and show a reward screen.
bool OpensAnimated(BankPlace place) {
  // Relies on the order of the enum: LevelEnter to Match3 are the neighbouring values 2 to 5. A
  // place inserted between them would count as animated too, while MainMenu, Halloween,
  // AdventurerPack and KittyOffer give false.
  return place >= BankPlace::LevelEnter && place <= BankPlace::Match3;
}

constexpr float kOpenSeconds = 0.75f;
constexpr float kShrinkDelay = 0.1f, kShrinkSeconds = 0.3f, kShrinkTo = 0.3f;

// More than the bank's width of 1000, so a row that starts this far to the left begins wholly
// outside its place in the frame.
constexpr float kMoreOffersShift = 1080;
// The first page is gone at 0.2 + 0.1 = 0.3 s, just before `kRowsStart` brings up the second at
// 0.32 s. Lengthening either of these without moving `kRowsStart` would show both pages at once.
constexpr float kFirstPageDelay = 0.2f, kFirstPageSeconds = 0.1f;
constexpr float kRowsStart = 0.32f, kRowSeconds = 0.2f, kRowStagger = 0.1f;
constexpr float kPageResetDelay = 0.25f;
// A scroll position, where 1 is the top: the header stays for the first two hundredths of the way
// down, so that a tiny movement does not make it flicker.
constexpr float kTopPanelShownFrom = 0.98f;

constexpr float kRewardAfterPageChange = 0.4f;
constexpr float kGiftDelay = 0.1f, kGiftSeconds = 0.2f;
constexpr float kGiftClosedDelay = 0.4f;
constexpr float kGiftBackdropAlpha = 0.78f;

// The two back key actions go by different names, because each is taken away by name and one may
// end while the other still stands.
constexpr std::string_view kBackHoldName = "BankPurchase";
/// The back key's way out while the header, and its close button with it, is scrolled away.
constexpr std::string_view kBackCloseName = "BankHeaderAway";

/// The rows' slide: quick, a little past its place, and back.
const Curve kBundleEase{{{0, 0}, {0.65f, 1.05f}, {1, 1}}};

}  // namespace

std::string_view ToString(BankPlace place) {
  switch (place) {
    case BankPlace::MainMenu:
      return "MainMenu";
    case BankPlace::LevelEnter:
      return "LevelEnter";
    case BankPlace::FortuneTowerPopup:
      return "FortuneTowerPopup";
    case BankPlace::FortuneTowerScene:
      return "FortuneTowerScene";
    case BankPlace::Match3:
      return "Match3";
    case BankPlace::Halloween:
      return "Halloween";
    case BankPlace::AdventurerPack:
      return "AdventurerPack";
    case BankPlace::KittyOffer:
      return "KittyOffer";
  }
  // Reached only by a value that is none of the enumerators; the switch has no default, so a
  // compiler can warn when a new place is left out.
  return "Unknown";
}

// Makes the node tree and the wiring that both kinds of bank share. It leaves the place, the close
// action and the scale to the init methods, so a bank is not ready for purchases until one of them
// has run.
MVBank& MVBank::Build(Node& parent, bool spawned) {
  Node& node = AddPanel(parent, "Bank", "bank/frame", {.size = kBankSize}).GetNode();
  auto& bank = node.Add<MVBank>();

  Node& top = AddImage(node, "TopPanel", "bank/top_panel", kTopPanel).GetNode();
  bank.topPanel = top;
  Node& gemPlate = AddPanel(top, "Gems", "ui/panel_wood", kGemPlate).GetNode();
  AddImage(gemPlate, "Gem", "ui/gem", kGemIcon).preserveAspect = true;
  bank.gemText = AddLabel(gemPlate, "GemCount", "", kGemText, kGemTextSize, TextStyles::kCounter);
  AddLocalizedLabel(top, "Title", "Match3_Shop_Title", kTitle, kTitleSize, TextStyles::kTitle);
  // The menu's bank is a page and is left by changing page, so it has no close button and its
  // `closeButton` stays null.
  if (spawned) {
    bank.closeButton = AddCloseButton(top, kClose);
    bank.closeButton->onClick.Add(bank, [&bank] { bank.SpawnedBankCloseAnim(true); });
  }

  auto& rows = node.Add<ShopBundles>();
  bank.bundles = rows;

  Node& first = AddRect(node, "FirstPage", kPages).GetNode();
  bank.firstPage = first;
  ColumnLayout& firstColumn = AddColumn(first, "Rows", Place::Stretch(), kRowGap);
  firstColumn.alignment = {0.5f, 1};
  // The entries are indexes into the same table that the second page walks from 0 to its end, so a
  // first offer has a row of its own on both pages.
  for (const int entry : ShopBundles::kFirstOfferEntries) {
    rows.bundlePrefabsMain.push_back(ShopBundlePrefab::Build(firstColumn.GetNode(), entry));
  }
  MVButton& more = AddButton<MVButton>(first, "MoreOffers", "bank/more_offers", kMoreOffers);
  more.GetNode().Add<IgnoreLayout>();
  AddLocalizedLabel(more, "Label", "Main_Menu_Shop_MoreOffers", Place::Stretch(24), kMoreOffersSize,
                    TextStyles::kOnWood);
  more.onClick.Add(bank, [&bank] { bank.MoreOffersClicked(); });
  bank.moreOffersButton = more;

  Node& second = AddRect(node, "SecondPage", kPages).GetNode();
  bank.secondPage = second;
  ScrollView& scroll = AddScrollView(second, "Scroll", Place::Stretch());
  bank.secondPageScroll = scroll;
  RectTransform& content = *scroll.content;
  ColumnLayout& secondColumn = content.GetNode().Add<ColumnLayout>(kRowGap);
  // The content grows with its rows, which gives the scroll view its full length however many
  // bundles there are.
  secondColumn.fit = Fit::Height;
  secondColumn.alignment = {0.5f, 1};
  bank.secondPageScrollContainer = content;
  const int entries = static_cast<int>(ShippedShopBundles().shopBundles.size());
  for (int i = 0; i < entries; ++i) {
    ShopBundlePrefab& row = ShopBundlePrefab::Build(content.GetNode(), i);
    rows.bundlePrefabsExtended.push_back(row);
    // The same rows again as plain nodes, in display order, since `MoreOffersClicked` staggers
    // their slide by their index here.
    bank.secondPagePacks.push_back(row.GetNode());
  }
  scroll.onValueChanged.Add(bank, [&bank](Vec2 position) { bank.OnSecondPageScrolled(position); });
  second.SetActive(false);

  // Runs after both lists are filled, so that one loop wires every row. The click keeps the
  // address of the row's product, not a copy, so that product has to stay where it is for as long
  // as the button can be tapped.
  for (const auto* list : {&rows.bundlePrefabsMain, &rows.bundlePrefabsExtended}) {
    for (const Ref<ShopBundlePrefab>& row : *list) {
      row->buyButton->onClick.Add(bank, [&bank, product = &row->Product()] { bank.Buy(*product); });
    }
  }
  rows.InitBundles();
  bank.Refresh();
  // The signal's own value is ignored, as `Refresh` reads the count itself; the call just before
  // it fills the label for the time until the first change.
  PlayerDataManager::Instance().gemCountChanged.Add(bank, [&bank](int) { bank.Refresh(); });
  return bank;
}

MVBank& MVBank::BuildMainMenuBank(RectTransform& page) {
  MVBank& bank = Build(page.GetNode(), /*spawned=*/false);
  bank.currentBankPlace = BankPlace::MainMenu;
  return bank;
}

MVBank* MVBank::MainMenuBank() { return mainMenuBankInstance.Get(); }
MVBank* MVBank::SpawnedBank() { return spawnedBank.Get(); }
BankPlace MVBank::ActiveBank() { return activeBank; }

// Call it after `BuildMainMenuBank`, once the page host exists. It sets the actions that run
// around a purchase, makes this the active bank, and fits the panel between the menu's bars.
void MVBank::InitMainMenuBank(PageHost& pages, int centrePage) {
  // A bank spawned for another place keeps the actions and the scale that its own init gave it.
  if (currentBankPlace != BankPlace::MainMenu) return;
  OnPurchaseScreenOpen.Set(*this, [this] { MenuChrome::Of(GetNode()).HideBars(/*darken=*/true); });
  OnBankClosed.Set(*this, [this] { MenuChrome::Of(GetNode()).ShowBars(); });
  // Taken before the player can scroll, since `PageChanged` puts the list back to this position.
  secondPageFirstPosition_ = secondPageScrollContainer->GetNode().LocalPosition();
  PopupHost& host = PopupHost::Of(GetNode());
  currentCanvas = host.Layer() ? host.Layer() : GeneralHelper::Instance().GetActiveCanvas();
  activeBank = BankPlace::MainMenu;
  mainMenuBankInstance = *this;
  pages_ = pages;
  centrePage_ = centrePage;
  // The height left between the bars. On a screen 1920 high that is 1920 - 350 - 240 = 1330, so
  // the scale is at most 1330 / 1800, about 0.74, even where the usual fit would be larger.
  const float room = TheScreen().Size().y - kMenuTopBars - kMenuBottomBar;
  GetNode().SetLocalScale(std::min(HandleScale(), room / kBankSize.y));
  // The top bars take more room than the bottom one, so the middle of the free space lies (240 -
  // 350) / 2 = -55 from the middle of the screen, which is 55 lower.
  GetNode().SetLocalPosition({0, (kMenuBottomBar - kMenuTopBars) / 2});
  pages.onPageChanged.Add(*this, [this](int) { PageChanged(); });
}

// Builds the shared bank, or moves the live one over `parent`. A bank that has been handed back is
// no longer in `spawnedBank`, so the next call builds a new one rather than reusing one that is
// about to be destroyed.
MVBank& MVBank::SpawnBank(Node& parent, float openDelay, BankPlace place, const Referable& owner,
                          Callback bankClosed) {
  MVBank* bank = spawnedBank.Get();
  if (!bank) {
    bank = &Build(parent, /*spawned=*/true);
    spawnedBank = *bank;
    LogDebug("Spawn bank1 {}", ToString(place));
  } else {
    bank->GetNode().SetParent(parent, Keep::LocalPose);
    // A live bank may have been switched off at the end of `Shrink`, behind its reward screen.
    bank->GetNode().SetActive(true);
    LogDebug("Spawn bank2 {}", ToString(place));
  }
  Node& node = bank->GetNode();
  node.SetAsLastSibling();
  node.SetLocalPosition({0, 0});
  // Has to come before the init, whose opening tween grows the bank from here. A place that does
  // not open animated leaves it at 0, and so unseen.
  node.SetLocalScale(0);
  bank->InitSpawnedBank(openDelay, place, owner, std::move(bankClosed));
  // `parent` is the fallback; where the popup host has a layer, the reward screen and the gift go
  // there instead.
  bank->currentCanvas = parent;
  if (Node* layer = PopupHost::Of(parent).Layer()) bank->currentCanvas = *layer;
  return *bank;
}

void MVBank::InitSpawnedBank(float openDelay, BankPlace place, const Referable& owner,
                             Callback bankClosed) {
  // From here until the bank is handed back, the menu's bank no longer answers purchases.
  activeBank = place;
  currentBankPlace = place;
  closed_ = false;
  // Undoes what an earlier use of the same bank left behind if its list was scrolled: the back
  // key's action here, and the hidden top panel a few lines down.
  SetHeaderAway(false);
  OnBankOpen.Clear();
  OnBankClosed.Set(owner, std::move(bankClosed));
  // While the menu's bank hides the bars around it, a spawned one makes way for the reward screen
  // by shrinking itself.
  OnPurchaseScreenOpen.Set(*this, [this] { Shrink(); });
  topPanel->SetActive(true);
  if (OpensAnimated(place)) SpawnedBankOpenAnim(openDelay);
}

float MVBank::HandleScale() const { return ScreenFitScale(ScreenFitForm::Bank); }

void MVBank::SpawnedBankOpenAnim(float delay) {
  LogDebug("Bank open anim {}", ToString(currentBankPlace));
  Tween(GetNode()).Scale(HandleScale(), kOpenSeconds).Delay(delay).Ease(Ease::OutBack);
}

// Takes 0.1 + 0.3 = 0.4 s and then switches the node off, so whatever follows a purchase must not
// be a child of the bank.
void MVBank::Shrink() {
  Tween(GetNode())
      .Scale(kShrinkTo, kShrinkSeconds)
      .Delay(kShrinkDelay)
      .Ease(Ease::InBack)
      .OnComplete([this] { GetNode().SetActive(false); });
}

// With `fromButton` the caller gets its screen back before the bank starts to shrink; without it
// the bank just shrinks and stays the live one. The back key's action also passes true, as it
// stands in for the button.
void MVBank::SpawnedBankCloseAnim(bool fromButton) {
  if (fromButton) {
    // A second tap while it shrinks would hand the caller its screen back twice.
    if (std::exchange(closed_, true)) return;
    SetHeaderAway(false);
    OnBankClosed();
    HandleDestroy();
  }
  LogDebug("Bank close anim {}", ToString(currentBankPlace));
  Shrink();
}

// Ends a spawned bank, or clears away the spent screens of the menu's, which lives on. Which one
// it is follows from `spawnedBank`, so it has to be read before that is cleared.
void MVBank::HandleDestroy() {
  const bool spawned = spawnedBank.Get() == this;
  if (spawned) {
    // Cleared at once and not with the node two seconds later, so that a `SpawnBank` in between
    // gets a fresh bank.
    spawnedBank = nullptr;
    // A grant that lands while its screens go shows nothing here, and is heard of as one whose
    // screen is gone.
    Purchases::Instance().LetGo(*this);
    atTheStore_ = false;
  }
  // A bank spawned meanwhile keeps the purchases it is there for.
  After(kActiveResetSeconds, [] {
    if (!spawnedBank) activeBank = BankPlace::MainMenu;
  });
  // Only the screens of the purchase just handed back go: one bought within these 2 s has its own
  // reward screen up by then, and the gift popup is reused while it is shown again.
  const Ref<MVPurchaseSuccessScreen> spentScreen = successScreen;
  After(kDestroySeconds, [this, spawned, spentScreen] {
    if (spawned) {
      GetNode().Destroy();
      return;
    }
    // `ShowFreeBoosterPopup` sets `claimTaken_` back to false, so a gift that has been opened
    // again within the two seconds is left standing.
    if (infLifePopup && claimTaken_) infLifePopup->Destroy();
    if (spentScreen) spentScreen->GetNode().Destroy();
  });
}

void MVBank::OnDestroy() {
  // A spawned bank that goes with its scene hands the purchases back to the menu's.
  if (currentBankPlace != BankPlace::MainMenu && activeBank == currentBankPlace && !spawnedBank)
    activeBank = BankPlace::MainMenu;
  // The next calls do nothing when there is no hold, no action and no wait, so they can run in
  // whatever state the bank goes.
  ReleaseBackKey();
  SetHeaderAway(false);
  EndWaiting();
  // Not 0 only while the gift is open: `HideInfLifePopup` sets it to 0 when it closes the backdrop
  // itself.
  if (giftBackdrop_) {
    if (PopupHost* host = PopupHost::ExistingOf(GetNode())) host->Close(giftBackdrop_);
  }
}

// The pages.

void MVBank::MoreOffersClicked() {
  LogDebug("Bank more offers anim {}", ToString(currentBankPlace));
  // Moves every row out to the left while the second page is still hidden, keeping its y. A row at
  // x 0 goes to -1080, and the slide below ends at x 0.
  for (const Ref<Node>& row : secondPagePacks) {
    const Vec2 at = row->LocalPosition();
    row->SetLocalPosition({at.x - kMoreOffersShift, at.y});
  }
  Tween(*firstPage).Scale(0, kFirstPageSeconds).Delay(kFirstPageDelay).OnComplete([this] {
    firstPage->SetActive(false);
  });
  After(kRowsStart, [this] {
    secondPage->SetActive(true);
    // Row i sets off at 0.32 + 0.1 * i seconds and takes 0.2: the third one runs from 0.52 to 0.72
    // s. The ease reaches 1.05 at 0.65 of that time, so the row is 5% of 1080, or 54 units, past
    // its place after 0.13 s and then settles back.
    for (std::size_t i = 0; i < secondPagePacks.size(); ++i) {
      Tween(*secondPagePacks[i])
          .MoveLocalX(0, kRowSeconds)
          .Delay(static_cast<float>(i) * kRowStagger)
          .Ease(kBundleEase);
    }
  });
}

void MVBank::PageChanged() {
  After(kPageResetDelay, [this] {
    // `MoreOffersClicked` left the first page at scale 0 and switched off, so both have to be
    // undone for it to show again.
    firstPage->SetLocalScale(1);
    firstPage->SetActive(true);
    secondPage->SetActive(false);
    secondPageScrollContainer->GetNode().SetLocalPosition(secondPageFirstPosition_);
  });
}

void MVBank::OnSecondPageScrolled(Vec2 vec) {
  // The menu's bank keeps its header in view at every scroll position, and without a close button
  // it needs no other way out either.
  if (currentBankPlace == BankPlace::MainMenu) return;
  const bool away = vec.y < kTopPanelShownFrom;
  // The close button is a child of the top panel and goes with it, which is why the back key takes
  // over in the same step.
  topPanel->SetActive(!away);
  SetHeaderAway(away);
}

void MVBank::SetHeaderAway(bool away) {
  // Scrolling calls this again and again, so only a change gets through; the action is then added
  // once when the header goes and removed once when it returns.
  if (std::exchange(headerAway_, away) == away) return;
  if (!away) return GeneralHelper::Instance().RemoveBackButtonAction(*this, kBackCloseName);
  GeneralHelper::Instance().AddNewBackButtonAction(
      *this,
      [this] {
        // Cleared first, so that the `SetHeaderAway(true)` below gets past its early return and
        // adds the action again.
        headerAway_ = false;
        // A purchase holds the key; the way out comes back once it is over.
        if (backHeld_) return SetHeaderAway(true);
        SpawnedBankCloseAnim(true);
      },
      kBackCloseName);
}

void MVBank::Refresh() {
  const int gems = PlayerDataManager::Instance().GetGemCount();
  // `shownGems_` starts at -1, which no real count equals, so the first call writes the label even
  // for a player with 0 gems.
  if (gems == shownGems_ || !gemText) return;
  shownGems_ = gems;
  gemText->SetText(std::to_string(gems));
}

// The purchase.

void MVBank::Buy(const api::Product& product) {
  // One purchase at a time from here: a second tap before the store has asked the player would
  // sell twice, and the spinner holds the bank while it waits on the server.
  if (atTheStore_ || (Purchases::Instance().IsWaitingForServer() && backHeld_)) return;
  // Set before the store is called, so that an answer that comes during the call clears it and is
  // not overwritten afterwards.
  atTheStore_ = true;
  Purchases::Instance().Buy(product, api::MinutesTable::kBank, *this,
                            {.waitingForServer =
                                 [this] {
                                   // The store is done and the server's turn begins; from here the
                                   // held back key, together with the server wait, is what blocks
                                   // a second purchase.
                                   atTheStore_ = false;
                                   HoldBackKey();
                                   if (currentCanvas) loading_ = LoadingPopup::Show(*currentCanvas);
                                   // After 8 s the player gets the bank back, but the purchase is
                                   // not called off. A grant that comes later still runs
                                   // `granted`, which hides the notice and shows the reward. As
                                   // the key is no longer held, a new purchase may start in the
                                   // meantime.
                                   serverWait_ = After(kServerWaitSeconds, [this] {
                                     EndWaiting();
                                     ReleaseBackKey();
                                     ShowNotice("Bank_Purchase_Pending");
                                   });
                                 },
                             .granted =
                                 [this](const api::PurchaseGrant& grant) {
                                   atTheStore_ = false;
                                   // Only the spinner and its timer end here; the back key stays
                                   // held until the reward screen's tap.
                                   EndWaiting();
                                   if (notice) notice->HideSettingsPopup();
                                   Refresh();
                                   PurchaseSucceeded(GetProductFromProductID(grant.product));
                                 },
                             .failed =
                                 [this](PurchaseFailure why) {
                                   atTheStore_ = false;
                                   EndWaiting();
                                   ReleaseBackKey();
                                   // A player who backed out of the store knows it, so only other
                                   // failures bring a notice.
                                   if (why != PurchaseFailure::Cancelled)
                                     ShowNotice("Bank_Purchase_Failed");
                                 }});
}

void MVBank::EndWaiting() {
  // Without this the timer would still run out after the answer and tell the player that the
  // purchase is pending.
  serverWait_.Kill();
  if (loading_) loading_->KillObj();
  loading_ = nullptr;
}

void MVBank::ShowNotice(std::string_view textKey) {
  // One notice at a time: a new one replaces the last instead of lying on top of it.
  if (notice) notice->HideSettingsPopup();
  Node* canvas = currentCanvas ? currentCanvas.Get() : &GetNode();
  ShopNoConnectionPopup& shown = ShopNoConnectionPopup::Create(*canvas);
  shown.SetSign(Localized("Bank_Purchase_Sign"));
  shown.SetText(Localized(textKey));
  notice = shown;
}

void MVBank::HoldBackKey() {
  backHeld_ = true;
  // The key finds this on top and puts it back, so that it does nothing until the hold ends.
  GeneralHelper::Instance().AddNewBackButtonAction(
      *this,
      [this] {
        // Once `ReleaseBackKey` has cleared the flag, the action no longer puts itself back.
        if (backHeld_) HoldBackKey();
      },
      kBackHoldName);
}

void MVBank::ReleaseBackKey() {
  // A purchase that ends at the store has never held the key, and then there is nothing to remove.
  if (!std::exchange(backHeld_, false)) return;
  GeneralHelper::Instance().RemoveBackButtonAction(*this, kBackHoldName);
}

void MVBank::PurchaseSucceeded(MVPurchaseProducts product, Callback handedBack) {
  LogDebug("Bank purchase success {} {}", ToString(currentBankPlace), ToString(activeBank));
  if (currentBankPlace != activeBank) return;
  // Each purchase has its screens to itself, and its own hand-back.
  if (showingPurchase_) {
    // Kept in the order of arrival; `HandBack` takes the next one from the front.
    waitingPurchases_.push_back({product, std::move(handedBack)});
    return;
  }
  ShowPurchase(product, std::move(handedBack));
}

void MVBank::ShowPurchase(MVPurchaseProducts product, Callback handedBack) {
  // A spawned bank that has handed its caller the screen back keeps the place in front for a
  // moment; a grant that comes then must not run the caller's close action a second time.
  if (closed_ && currentBankPlace != BankPlace::MainMenu) {
    // The purchase's own caller still hears of it, though no screen is shown.
    if (handedBack) handedBack();
    return;
  }
  showingPurchase_ = true;
  handedBack_ = std::move(handedBack);
  OnPurchaseScreenOpen();
  InstantiatePurchaseSuccessScreen(product);
  if (!backHeld_) HoldBackKey();
}

// Creates the screen and places it on the canvas before `ShowPurchaseSuccessScreen` decides when
// it is filled in.
void MVBank::InstantiatePurchaseSuccessScreen(MVPurchaseProducts product) {
  const api::Product* row = api::ProductOf(product);
  LogDebug("Instantiate purchase success {}", row ? api::StoreIdOf(*row) : "");
  // The fallback is the bank's parent and not the bank, which would take the screen along as it
  // shrinks and is switched off.
  Node& canvas = currentCanvas ? *currentCanvas : *GetNode().Parent();
  MVPurchaseSuccessScreen& screen = MVPurchaseSuccessScreen::Create(canvas);
  successScreen = screen;
  screen.GetNode().SetLocalScale(PopupHost::Of(GetNode()).fitScale());
  screen.GetNode().SetAsLastSibling();
  screen.GetNode().SetLocalPosition({0, 0});
  // Relies on the three kitty offers standing next to each other in the enum.
  if (product >= MVPurchaseProducts::KittyOffer1 && product <= MVPurchaseProducts::KittyOffer3) {
    screen.kittyBankImage = KittyBankWholeImage::Create(screen.GetNode());
  }
  ShowPurchaseSuccessScreen(product);
}

void MVBank::ShowPurchaseSuccessScreen(MVPurchaseProducts product) {
  // Holds a ref to this very screen, because the menu's bank runs it 0.4 s later: the screen may
  // be gone by then, or `successScreen` may point to another.
  const auto show = [this, product, screen = successScreen] {
    if (!screen) return;
    screen->Init(product, *this);
    freeLifeMinutesEarned_ = GetFreeLifeMinutesFromProductType(product);
  };
  if (currentBankPlace == BankPlace::MainMenu) {
    if (pages_) pages_->Select(centrePage_);
    After(kRewardAfterPageChange, show);
  } else if (OpensAnimated(currentBankPlace)) {
    show();
  } else {
    // Nothing shows for these places, so nothing would hand back.
    PurchaseScreenTapToContinueTapped();
  }
}

void MVBank::PurchaseScreenTapToContinueTapped() {
  ReleaseBackKey();
  Refresh();
  // Filled in as the reward screen was shown; 0 means that the product brings no unlimited lives,
  // and the bank hands back straight away.
  if (freeLifeMinutesEarned_ != 0) {
    ShowFreeBoosterPopup();
  } else {
    HandBack();
  }
}

// The one way a shown purchase ends, with or without the gift. `HandleDestroy` has to run before
// the next purchase is shown, because it notes `successScreen` as the spent one, and the next
// purchase puts its own screen there.
void MVBank::HandBack() {
  closed_ = true;
  showingPurchase_ = false;
  OnBankClosed();
  // Emptied before it is called, so that the same action cannot run a second time.
  if (auto handedBack = std::exchange(handedBack_, {})) handedBack();
  HandleDestroy();
  if (waitingPurchases_.empty()) return;
  WaitingPurchase next = std::move(waitingPurchases_.front());
  waitingPurchases_.pop_front();
  ShowPurchase(next.product, std::move(next.handedBack));
}

void MVBank::ShowFreeBoosterPopup() {
  Node& canvas = currentCanvas ? *currentCanvas : *GetNode().Parent();
  // Drawn for the first gift only, and again once `HandleDestroy` has destroyed it; the claim
  // button is therefore wired once per popup and not once per purchase.
  if (!infLifePopup) {
    const InfLifePopupView view = DrawInfLifePopup(canvas);
    infLifePopup = view.root;
    infLifeTimeText = view.timeText;
    view.root.SetActive(false);
    view.claimButton.onClick.Add(*this, [this] { HideInfLifePopup(); });
  }
  // Reused for a purchase that follows within a moment, with that one's minutes.
  infLifeTimeText->SetText(InfLifeTimeText(freeLifeMinutesEarned_));
  // The minutes were stored with the purchase's other goods, on the server and here.
  claimTaken_ = false;
  infLifePopup->SetAsLastSibling();
  PopupHost& host = PopupHost::Of(GetNode());
  giftBackdrop_ = host.Open(*this, {.node = infLifePopup,
                                    .onBack = [this] { HideInfLifePopup(); },
                                    .alpha = kGiftBackdropAlpha});
  const float scale = host.fitScale();
  infLifePopup->SetActive(true);
  infLifePopup->SetLocalScale(0);
  Tween(*infLifePopup).Scale(scale, kGiftSeconds).Delay(kGiftDelay).Ease(Ease::OutBack);
}

void MVBank::HideInfLifePopup() {
  // The claim button and the back key both end here, and the popup can still be tapped while it
  // shrinks; only the first call goes on to the hand-back.
  if (std::exchange(claimTaken_, true)) return;
  Animations::ScalePanelDown(*infLifePopup, PopupHost::Of(GetNode()).fitScale());
  PopupHost::Of(GetNode()).Close(std::exchange(giftBackdrop_, 0));
  // The caller gets its screen back 0.4 s after the claim, not while the popup has only begun to
  // close.
  After(kGiftClosedDelay, [this] { HandBack(); });
}

}  // namespace mv
