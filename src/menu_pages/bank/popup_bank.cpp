/*
 * Builds the shop popup and carries it from opening, through a purchase, to handing control back
 * to the screen that opened it. `Build` makes it hidden and `Show` opens it. A plain close goes
 * through `CloseButtonClicked`, while a purchase runs from `Buy` to `PurchaseSucceeded`, the
 * reward screen, the gift panel and `CloseButtonClickedBought`. `type` decides which part of
 * `owner` gets control back, so both must be set before the popup closes. `purchaseRunning_` stays
 * set from the buy press until the gift is claimed or the purchase fails or is let go, and it
 * blocks a second purchase meanwhile.
 */
#include "menu_pages/bank/popup_bank.h"

#include <fmt/format.h>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/mv_playfab_api.h"
#include "backend/purchases/purchases.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/general_helper.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/booster_pictures.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "menu_pages/bank/bank_popup_art.h"
#include "menu_pages/bank/purchase_succesful_screen.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "shell/loading/loading_popup.h"

namespace mv {
namespace {

// Up to this, the gift's number counts hours.
constexpr int kLastHours = 28;
constexpr int kMinutesInHour = 60;

// Opening, from `Show`.
constexpr float kScaleToZeroAfter = 0.02f;
constexpr float kShowAfter = 0.5f;
constexpr float kFitAfter = 0.02f;
constexpr float kGrowSeconds = 0.75f;
constexpr float kOpenedEventAfter = 0.2f;
// Closing.
constexpr float kCloseGuardSeconds = 0.5f;
constexpr float kFadeOutDelay = 0.22f;
constexpr float kFadeOutSeconds = 0.18f;
constexpr float kShrinkDelay = 0.1f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kShrinkTo = 0.3f;
constexpr float kLevelDestroyAfter = 0.5f;
constexpr float kCloseButtonAfter = 0.2f;
constexpr float kHideAfterClose = 0.4f;
constexpr float kDestroyAfterHide = 0.3f;
constexpr float kDestroyAfterBoughtHide = 1;
constexpr float kTowerEntryBackAfter = 1;
constexpr float kTowerSceneBackAfter = 1.3f;
// A purchase.
constexpr float kPartsShrinkSeconds = 0.3f;
constexpr float kRewardAfter = 0.1f;
constexpr float kRewardFadeDelay = 0.22f;
constexpr float kRewardFadeSeconds = 0.18f;
constexpr float kRewardDestroyAfter = 1;
// The gift panel.
constexpr float kGiftFadeTo = 0.78f;
constexpr float kGiftFadeSeconds = 0.3f;
constexpr float kGiftShowAfter = 0.1f;
constexpr float kGiftAlphaDelay = 0.15f;
constexpr float kGiftAlphaSeconds = 0.15f;
constexpr float kGiftGrowSeconds = 0.3f;
constexpr float kNoConnectionAfter = 0.5f;

// The template.
constexpr Place kTopPanel{Anchor::Top, {0, -110}, {1000, 140}};
constexpr Place kGemPlate{Anchor::Left, {240, 0}, {420, 120}};
constexpr Place kDescription{Anchor::Top, {230, -110}, {560, 110}};
constexpr Vec2 kFrameSize{1000, 1300};
constexpr Vec2 kShopAt{0, 50};
/// The frame with its close button, which reaches beyond it.
constexpr float kShopWidth = kFrameSize.x + 140;
constexpr Vec2 kRowSize{850, 180};
constexpr float kRowGap = 10;
constexpr float kFirstRowY = -30;
/// The more-offers rows wait this far to the right until they slide in.
constexpr float kExtendedRowsAside = 1080;
// Row indices as `ProductOfRow` reads them: bundle packs 1 and 2, then gem packs 1 to 3.
constexpr std::array kFirstOffers{0, 1, 6, 7, 8};
constexpr int kExtendedOffers = MainMenuShopAnimation::kExtendedRows;

// Indices 0 to 5 are the bundle packs and those from 6 on the gem packs, so 5 gives `bundlepack6`
// and 6 gives `gempack1`. The lookup's result is dereferenced, so an index is valid only if the
// table holds its product.
const api::Product& ProductOfRow(int index) {
  const std::string suffix =
      index < 6 ? fmt::format("bundlepack{}", index + 1) : fmt::format("gempack{}", index - 5);
  return *api::ProductNamed(suffix);
}

// Matches anywhere in the id, so a caller needs only part of the name, and `bundlepack` alone
// stands for the whole family.
bool Contains(std::string_view id, std::string_view part) {
  return id.find(part) != std::string_view::npos;
}
// `bundlepack3` passes, while `bundlepack2` and each gem pack do not. The test only rules ids out,
// so one from some other family passes too.
bool ContainsNoneOfTheSmallPacks(std::string_view id) {
  return !Contains(id, "bundlepack1") && !Contains(id, "bundlepack2") && !Contains(id, "gempack");
}

/// One row of an offer: its picture, name, gems and boosters, and its buy button with the price.
Node& AddOfferRow(Node& parent, PopupBank& bank, int index, Vec2 at) {
  // `at` throws on an index beyond the shipped bundles. The same index also picks the product and
  // the loot picture, so the three lists must agree on their order.
  const ShopSingleBundle& bundle = ShippedShopBundles().shopBundles.at(index);
  const api::Product& product = ProductOfRow(index);
  Image& row = AddPanel(parent, fmt::format("Offer{}", index), bank_popup_art::kProductRow,
                        {Anchor::Top, at, kRowSize, {0.5f, 1}});
  AddImage(row, "Loot", bank_popup_art::LootPictureOf(index), {Anchor::Left, {118, 0}, {184, 150}})
      .preserveAspect = true;
  AddLocalizedLabel(row, "Name", bundle.bundleName, {Anchor::Left, {400, 50}, {300, 64}}, 46,
                    TextStyles::kOnCream);
  AddImage(row, "Gem", "ui/gem", {Anchor::Left, {266, 0}, Vec2(56)});
  AddLabel(row, "Gems", fmt::format("x{}", bundle.gemCount), {Anchor::Left, {370, 0}, {150, 56}},
           44, TextStyles::kCounter);
  const BadgeLayout badges = LayOutBadges(bundle.boosters);
  for (int i = 0; i < std::ssize(badges.badges); ++i) {
    // The icons run to the right from 262 in steps of 44, so the third one stands at 350.
    AddImage(row, "Booster", BoosterPicture(BoosterOf(badges.badges[i].type)),
             {Anchor::Left, {262 + 44.f * static_cast<float>(i), -50}, Vec2(44)})
        .preserveAspect = true;
  }
  MVButton& buy = AddStyledButton(row, fmt::format("Buy{}", product.suffix), ButtonColor::Green, "",
                                  {Anchor::Right, {-112, 0}, {200, 110}});
  // The price is ready text and not a localization key, so the button is built with an empty label
  // that is filled in directly.
  buy.GetNode().Find("Label")->Require<Text>().SetText(std::string(product.price));
  Ref<PopupBank> owner = bank;
  // The handler keeps a reference to the product's table entry, not a copy, so the entry has to
  // stay in place for as long as the button can be pressed.
  buy.onClick.Add(bank, [owner, &product] { owner->Buy(product); });
  return row.GetNode();
}

void BuildShop(Node& shop, PopupBank& bank) {
  const PopupFrame frame = AddPopupFrame(shop, "Frame", kFrameSize, "Match3_Shop_Title");
  frame.close.onClick.Add(bank, [&bank] { bank.CloseButtonClicked(); });

  // Under the first offers, so that its window, which takes taps, is touched after them.
  ScrollView& scroll = AddScrollView(frame.body, "ShopExtendedScroll", Place::Stretch(20));
  RectTransform& content = *scroll.content;
  // A row and its gap take 190, and the 20 extra covers the 10 left above the first row and some
  // room below the last.
  content.SetSizeDelta({kRowSize.x, kExtendedOffers * (kRowSize.y + kRowGap) + 20});
  for (int index = 0; index < kExtendedOffers; ++index) {
    AddOfferRow(content.GetNode(), bank, index,
                {kExtendedRowsAside, -10 - static_cast<float>(index) * (kRowSize.y + kRowGap)});
  }
  bank.shopExtended = content.GetNode();
  bank.scrollRect = scroll;
  // Scrolling and the extended rows both start switched off, so the popup opens on the first
  // offers alone.
  scroll.SetEnabled(false);
  content.GetNode().SetActive(false);

  Node& main = AddStretch(frame.body, "ShopMain").GetNode();
  float y = kFirstRowY;
  for (const int index : kFirstOffers) {
    AddOfferRow(main, bank, index, {0, y});
    // Rows hang from their top edge, so the five of them start at -30, -220, -410, -600 and -790,
    // and the last one ends at -970.
    y -= kRowSize.y + kRowGap;
  }
  AddStyledButton(main, "MoreOffers", ButtonColor::Blue, "Main_Menu_Shop_MoreOffers",
                  {Anchor::Bottom, {0, 66}, {440, 120}})
      .onClick.Add(bank, [&bank] { bank.MoreOffersClicked(); });
  bank.shopMain = main;
}

void BuildNoConnection(Node& root, PopupBank& bank) {
  const PopupFrame frame = AddPopupFrame(root, "NoConnectionPopup", {860, 780}, "BankPopup_Oops");
  // With the frame's close button hidden, the Ok button and the back key are the ways out, and
  // both lead through `CloseNoConnection`.
  frame.close.GetNode().SetActive(false);
  bank.noWifiText = AddParagraph(frame.body, "Text", "", {.position = {0, 90}, .size = {720, 320}},
                                 52, TextStyles::kOnCream);
  AddStyledButton(frame.body, "Ok", ButtonColor::Green, "BankPopup_Ok", {Anchor::Bottom, {0, 90}})
      .onClick.Add(bank, [&bank] { bank.CloseNoConnection(); });
  bank.noConnectionPopup = frame.root;
  frame.root.SetActive(false);
}

void BuildGiftPanel(Node& root, PopupBank& bank) {
  bank.fade = AddFill(root, "GiftFade", {0, 0, 0, 0});
  bank.fade->GetNode().SetActive(false);
  const PopupFrame frame =
      AddPopupFrame(root, "PurchaseInfLiveGiftPopup", {900, 1160}, "InfLifeGift_Title");
  // The claim ends the purchase and hands control back. The frame's own close button would skip
  // that, so it is hidden.
  frame.close.GetNode().SetActive(false);
  // `ShowInfLifePopup` fetches this group with `Require` to fade the panel in.
  frame.root.Add<CanvasGroup>(0);
  AddImage(frame.body, "Glow", "ui/glow", {Anchor::Top, {0, -10}, {520, 520}, {0.5f, 1}});
  Image& heart = AddImage(frame.body, "Heart", "menu_hud/heart",
                          {Anchor::Top, {0, -70}, {360, 340}, {0.5f, 1}});
  AddImage(heart, "Infinity", "menu_hud/infinity", {Anchor::Center, {0, 10}, {200, 104}});
  bank.purchaseGiftInfLivesText =
      AddLabel(frame.body, "Time", "", {Anchor::Top, {0, -410}, {420, 140}, {0.5f, 1}}, 120,
               TextStyles::kCounter);
  AddLocalizedParagraph(frame.body, "Description", "InfLifeGift_Description",
                        {Anchor::Top, {0, -560}, {740, 190}, {0.5f, 1}}, 52);
  MVButton& claim = AddStyledButton(frame.body, "Claim", ButtonColor::Green,
                                    "free_Booster_Popup_Claim_Button", {Anchor::Bottom, {0, 110}});
  claim.onClick.Add(bank, [&bank] {
    bank.InfLifeClaimClicked();
    bank.HideInfLifePopup();
  });
  bank.infLivePopup = frame.root;
  frame.root.SetActive(false);
}

}  // namespace

// Whole hours are shown as hours and other lengths as minutes: 120 becomes 2 h, 90 stays 90 m. The
// unit is read off the shown number, so the minutes table must keep its hours at 28 or below and
// its odd minutes above that. An id without a product gets the default length.
PurchaseGift GiftOfProduct(std::string_view storeId) {
  const api::Product* product = api::ProductNamed(storeId);
  const int minutes = product ? api::UnlimitedMinutesOf(*product, api::MinutesTable::kBankPopup)
                              : api::kBankPopupOtherMinutes;
  const int shown = minutes % kMinutesInHour == 0 ? minutes / kMinutesInHour : minutes;
  return {.shown = shown, .unit = shown > kLastHours ? "m" : "h", .minutes = minutes};
}

// Only decides where control goes after a purchase; `CloseButtonClickedBought` acts on the answer.
// The two booster shops ask whether the bought product brings the booster that the owner was
// dealing with.
BankHandBack HandBackAfterPurchase(ShopPopupType type, std::string_view id,
                                   const PopupBankOwner& owner) {
  switch (type) {
    case ShopPopupType::FortuneTowerMainMenu:
      return BankHandBack::TowerEntry;
    case ShopPopupType::FortuneTOwerScene:
      return BankHandBack::TowerScene;
    case ShopPopupType::BoosterMainMenu: {
      const BoosterType booster = owner.pgbcRef.currentBuyBooster;
      // After `bundlepack1`, `Disco` counts as brought, but `Double` leads back to the buy panel,
      // since it needs an id that is neither of the first two bundle packs nor a gem pack. Other
      // boosters lead back to the panel whatever was bought.
      const bool brought = (booster == BoosterType::Disco && Contains(id, "bundlepack")) ||
                           ((booster == BoosterType::Triple || booster == BoosterType::Double) &&
                            ContainsNoneOfTheSmallPacks(id));
      return brought ? BankHandBack::BoosterBrought : BankHandBack::BackToBuyPanel;
    }
    case ShopPopupType::BoosterMatch3: {
      const PopupBankOwner::HudPopupControllerCalls& hpc = owner.hpcRef;
      // The order sets the priority: being out of moves outranks the gem button, and both outrank
      // the booster test, so `lastBType` does not matter in those two cases.
      if (hpc.remainingMoves == 0) return BankHandBack::LevelOutOfMoves;
      if (hpc.isBankOpenedFromGem) return BankHandBack::LevelFromGemButton;
      const BoosterType booster = hpc.lastBType;
      const bool brought =
          ((booster == BoosterType::HammerLevel1 || booster == BoosterType::Paw) &&
           Contains(id, "bundlepack")) ||
          ((booster == BoosterType::HammerLevel2 || booster == BoosterType::HammerLevel3) &&
           ContainsNoneOfTheSmallPacks(id));
      return brought ? BankHandBack::LevelBoosterBrought : BankHandBack::LevelBankClosed;
    }
  }
  // The cases above all return, so this answers only a value outside them.
  return BankHandBack::LevelBankClosed;
}

PopupBank& PopupBank::Build(Node& layer, ShopPopupType type) {
  Node& root = AddStretch(layer, "PopupBank").GetNode();
  auto& bank = root.Add<PopupBank>();
  bank.type = type;
  bank.group = root.Add<CanvasGroup>(0);

  // The top panel, the description and the shop must stay children 0, 1 and 2. `Show` and
  // `PurchaseSucceeded` scale them by index, and the screen fit goes to child 2.
  RectTransform& top = AddRect(root, "TopPanel", kTopPanel);
  Image& plate = AddPanel(top, "GemPlate", "ui/panel_wood", kGemPlate);
  AddImage(plate, "Gem", "ui/gem", {Anchor::Left, {70, 4}, Vec2(96)});
  bank.textGemCount = AddLabel(plate, "GemCount", "0", {.position = {30, 4}, .size = {240, 84}}, 64,
                               TextStyles::kOnWood);
  bank.topPanel = top.GetNode();
  bank.descText = AddLocalizedParagraph(root, "Description", "BankPopup_Description", kDescription,
                                        44, TextStyles::kOnDark);
  BuildShop(AddRect(root, "Shop", {.position = kShopAt, .size = {1080, 1920}}).GetNode(), bank);
  BuildNoConnection(root, bank);
  BuildGiftPanel(root, bank);
  root.SetActive(false);
  return bank;
}

float PopupBank::HandleScale() { return ScreenFitScale(ScreenFitForm::TallScreen); }

void PopupBank::OnStart() {
  // Every living popup hears every tap on a reward screen this way; `HideSuccessPopup` sorts out
  // whose it was.
  NotificationCenter::Instance().AddObserver(
      *this, NotificationType::PurchaseSuccessTapped,
      [this](const Notification& n) { HideSuccessPopup(n); });
  PlayerDataManager::Instance().gemCountChanged.Add(*this, [this](int) { RefreshGems(); });
}

void PopupBank::OnDestroy() {
  // `TryInstance` allows for a notification center that is already gone, as can happen when
  // everything is torn down.
  if (auto* center = NotificationCenter::TryInstance()) {
    center->RemoveObserver(*this, NotificationType::PurchaseSuccessTapped);
  }
  // The loading popup is put on this node's parent, so it would not go away together with this
  // popup.
  EndWaiting();
  CloseBackdrop();
}

void PopupBank::RefreshGems() {
  textGemCount->SetText(std::to_string(PlayerDataManager::Instance().GetGemCount()));
}

void PopupBank::OpenBackdrop() {
  // Zero stands for no open backdrop, so a repeated `Show` does not open a second one.
  if (backdrop_ != 0) return;
  backdrop_ = PopupHost::Of(GetNode()).Open(
      *this, {.node = GetNode(), .onBack = [this] { BackPressed(); }});
}

void PopupBank::BackPressed() {
  // The back key does what the close button does, and is as deaf while a purchase must not be
  // left halfway.
  if (!MayClose()) return;
  // The notice lies over the shop, so the key answers to it first.
  if (noConnectionPopup->IsActiveSelf()) {
    CloseNoConnection();
  } else {
    CloseButtonClicked();
  }
}

void PopupBank::CloseBackdrop() {
  if (backdrop_ == 0) return;
  // A host that no longer exists has nothing to close, but the id is still cleared below, so that
  // a later `OpenBackdrop` opens a new one.
  if (PopupHost* host = PopupHost::ExistingOf(GetNode())) host->Close(backdrop_);
  backdrop_ = 0;
}

void PopupBank::Show() {
  Node& popup = GetNode();
  popup.SetActive(true);
  popup.SetAsLastSibling();
  OpenBackdrop();
  boughtBundleName.clear();
  closeRequested_ = false;
  RefreshGems();
  // Undoes `PurchaseSucceeded`, which shrinks these three parts to 0.
  for (int part = 0; part < 3; ++part) popup.Child(part).SetLocalScale(1);

  CloseMoreOffers();
  After(kScaleToZeroAfter, [this] {
    GetNode().SetLocalScale(0);
    After(kShowAfter, [this] {
      GetNode().SetActive(true);
      group->alpha = 1;
      After(kFitAfter, [this] {
        // On a tall screen the fit would grow the shop past the screen's sides; it stops there.
        const float fit = std::min(HandleScale(), TheScreen().Size().x / kShopWidth);
        // The fit goes to the shop alone, while the root only plays the growth from 0 to 1. On a
        // 1080 wide screen the cap is 1080 / 1140, about 0.95, and in a level the shop is not
        // enlarged past 1 on any screen.
        GetNode().Child(2).SetLocalScale(BelongsToLevel() ? std::min(1.f, fit) : fit);
        Tween(GetNode()).Scale(1, kGrowSeconds).Ease(Ease::OutBack);
      });
    });
  });
  // Takes effect before the timers above, which have only been scheduled. The popup stays
  // transparent until it has been scaled to 0, so it is not seen at full size before it grows.
  group->alpha = 0;

  BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.shopScene = type == ShopPopupType::BoosterMainMenu ? "levelEnter"
                        : type == ShopPopupType::BoosterMatch3 ? "Level"
                                                               : "Casino";
  if (!MVPlayfabAPI::Instance().IsClientLoggedIn()) MVPlayfabAPI::Instance().JustLogin(false);
  After(kOpenedEventAfter, [] { BrontelEventManager::Instance().EventShopOpened(false); });
}

void PopupBank::Close() {
  if (closePressed) return;
  closePressed = true;
  // The guard outlasts the closing, whose fade and shrink both end after 0.4 seconds (0.22 + 0.18
  // and 0.1 + 0.3), so a second call cannot restart them midway. `Buy` is blocked for the same
  // time.
  After(kCloseGuardSeconds, [this] { closePressed = false; });
  group->Fade(*this, 0, kFadeOutSeconds).Delay(kFadeOutDelay);
  Tween(GetNode())
      .Scale(kShrinkTo, kShrinkSeconds)
      .Delay(kShrinkDelay)
      .Ease(Ease::InBack)
      .OnComplete([this] {
        GetNode().SetActive(false);
        // A popup in a level destroys itself here. For the others, the callers follow `Close` with
        // `EndAfter`.
        if (BelongsToLevel()) After(kLevelDestroyAfter, [this] { GetNode().Destroy(); });
      });
  CloseBackdrop();
}

// Tweens are bound to nodes as well as to components, such as the fade of `group`, so both kinds
// have to be killed.
void PopupBank::KillPopupTweens() {
  GetNode().Visit([](Node& node) {
    KillTweensOf(node);
    for (const auto& component : node.Components()) KillTweensOf(*component);
  });
}

void PopupBank::EndAfter(float hideAfter, float destroyAfter) {
  After(hideAfter, [this, destroyAfter] {
    KillPopupTweens();
    GetNode().SetActive(false);
    After(destroyAfter, [this] { GetNode().Destroy(); });
  });
}

void PopupBank::CloseButtonClicked() {
  // The close button's own press is running as it calls this, so a tap is told from a second one
  // by the close it asked for.
  if (!MayClose() || std::exchange(closeRequested_, true)) return;
  if (purchaseRunning_) LetThePurchaseGo();
  After(kCloseButtonAfter, [this] {
    BrontelEventManager& analytics = BrontelEventManager::Instance();
    switch (type) {
      case ShopPopupType::FortuneTowerMainMenu:
        analytics.shopScene = "shopTab";
        Close();
        owner.mmecRef.FortuneTowerBankClosed();
        break;
      case ShopPopupType::FortuneTOwerScene:
        analytics.shopScene = "shopTab";
        Close();
        owner.ftcRef.FortuneTowerBankClosed();
        break;
      case ShopPopupType::BoosterMainMenu:
        analytics.shopScene = "shopTab";
        owner.pgbcRef.HideBank();
        Close();
        break;
      case ShopPopupType::BoosterMatch3:
        owner.hpcRef.HideBankPopup();
        owner.hpcRef.isBankOpenedFromGem = false;
        analytics.shopScene = "Level";
        // Leaves without `EndAfter`, since a popup that belongs to a level is destroyed from
        // `Close`.
        return;
    }
    EndAfter(kHideAfterClose, kDestroyAfterHide);
  });
}

// Starts one purchase and follows it through callbacks: waiting puts up the loading popup, a grant
// leads on to the reward, and a failure frees the shop for another try. A cancelled purchase ends
// without a notice.
void PopupBank::Buy(const api::Product& product) {
  if (purchaseRunning_ || closePressed) return;
  purchaseRunning_ = true;
  const std::string id = api::StoreIdOf(product);
  Purchases::Instance().Buy(product, api::MinutesTable::kBankPopup, *this,
                            {.waitingForServer =
                                 [this] {
                                   loading_ = LoadingPopup::Show(*GetNode().Parent());
                                   // Limits the wait. The loading popup then gives way to a
                                   // pending notice, but `purchaseRunning_` stays set, because the
                                   // grant may still arrive and is handled as usual.
                                   waitingTooLong_ = After(kServerWaitSeconds, [this] {
                                     EndWaiting();
                                     Tell("BankPopup_Purchase_Pending");
                                     toldPending_ = true;
                                   });
                                 },
                             .granted =
                                 [this, id](const api::PurchaseGrant&) {
                                   toldPending_ = false;
                                   EndWaiting();
                                   // A late grant finds the pending notice still up, and it has to
                                   // go before the reward appears.
                                   if (notice_) notice_->HideSettingsPopup();
                                   PurchaseSucceeded(id);
                                 },
                             .failed =
                                 [this](PurchaseFailure why) {
                                   EndWaiting();
                                   purchaseRunning_ = toldPending_ = false;
                                   if (why != PurchaseFailure::Cancelled)
                                     Tell("BankPopup_Purchase_Failed");
                                 }});
}

void PopupBank::LetThePurchaseGo() {
  // Its grant may still come while the owner's screen is back: then it must show nothing here and
  // hand nothing back, and goes the way of a grant whose screen is gone.
  Purchases::Instance().LetGo(*this);
  purchaseRunning_ = toldPending_ = false;
  EndWaiting();
}

// Called on each way out of the wait: grant, failure, timeout, letting go and destruction. It
// therefore has to work when no loading popup is up, and it clears the reference so that a second
// call finds nothing to end.
void PopupBank::EndWaiting() {
  waitingTooLong_.Kill();
  if (loading_) loading_->KillObj();
  loading_ = {};
}

void PopupBank::Tell(std::string_view textKey) {
  ShopNoConnectionPopup& notice = ShopNoConnectionPopup::Create(*GetNode().Parent());
  notice.SetSign(Localized("BankPopup_Oops"));
  notice.SetText(Localized(textKey));
  notice.SetSprite("ui/gem");
  // Remembered so that a grant arriving later can take the notice down.
  notice_ = notice;
}

void PopupBank::PurchaseSucceeded(const std::string& storeId) {
  purchaseRunning_ = true;
  // The back key stays off through the whole reward screen. `ShowInfLifePopup` turns it on again
  // once the gift panel appears.
  GeneralHelper::Instance().canBackButtonPressed = false;
  purchaseGiftInfLives = 0;
  purchaseGiftInfLivesMinutes = 0;
  for (int part = 0; part < 3; ++part) Tween(GetNode().Child(part)).Scale(0, kPartsShrinkSeconds);
  // The goods came with the server's grant, before this; the gift only shows its minutes.
  const PurchaseGift gift = GiftOfProduct(storeId);
  purchaseGiftInfLives = gift.shown;
  purchaseGiftInfLivesMinutes = gift.minutes;
  After(kRewardAfter, [this, storeId] {
    PurchaseSuccesfulScreen& screen = PurchaseSuccesfulScreen::Create(GetNode());
    // `HideSuccessPopup` needs this group for the fade-out, so it is added here at full alpha.
    screen.GetNode().Add<CanvasGroup>(1);
    screen.Init(storeId, false);
    pssRef = screen;
    // Kept until the claim, because the gift's text and the choice of where to hand back are both
    // worked out from it.
    boughtBundleName = storeId;
  });
}

void PopupBank::HideSuccessPopup(const Notification& /*n*/) {
  // Only the popup whose reward screen was tapped answers it.
  if (!pssRef || pssRef->GetNode().IsDoomed() || !pssRef->GetNode().IsActiveSelf()) return;
  // The callbacks keep their own reference, so the delayed destroy still hits this screen if
  // `pssRef` has moved on to another.
  Ref<PurchaseSuccesfulScreen> screen = pssRef;
  screen->GetNode()
      .Require<CanvasGroup>()
      .Fade(*this, 0, kRewardFadeSeconds)
      .Delay(kRewardFadeDelay)
      .OnComplete([this, screen] {
        Node& shown = screen->GetNode();
        KillTweensOf(shown);
        shown.SetActive(false);
        After(kRewardDestroyAfter, [screen] {
          if (screen) screen->GetNode().Destroy();
        });
        // The gift panel follows as soon as the reward screen is hidden, without waiting the
        // second until it is destroyed.
        ShowInfLifePopup();
      });
}

void PopupBank::ShowInfLifePopup() {
  infLifeClicked = false;
  infLifeClicked2 = false;
  purchaseGiftInfLivesText->SetText(GiftOfProduct(boughtBundleName).Text());
  fade->GetNode().SetActive(true);
  // The shade takes the panel's place among the siblings. The panel itself moves to the end when
  // it is shown, so it lies above the shade.
  fade->GetNode().SetSiblingIndex(infLivePopup->SiblingIndex());
  Tween(*fade).Fade(kGiftFadeTo, kGiftFadeSeconds);
  Node& panel = *infLivePopup;
  // Shrunk while still inactive, so that it does not flash at full size when it is activated.
  panel.SetLocalScale(0);
  After(kGiftShowAfter, [this] {
    GeneralHelper::Instance().canBackButtonPressed = true;
    Node& shown = *infLivePopup;
    shown.SetActive(true);
    shown.SetAsLastSibling();
    CanvasGroup& panelGroup = shown.Require<CanvasGroup>();
    panelGroup.alpha = 0;
    panelGroup.Fade(*this, 1, kGiftAlphaSeconds).Delay(kGiftAlphaDelay);
    Tween(shown).Scale(ScreenFitScale(), kGiftGrowSeconds).Ease(Ease::OutBack);
  });
}

void PopupBank::InfLifeClaimClicked() { infLifeClicked = true; }

void PopupBank::HideInfLifePopup() {
  if (std::exchange(infLifeClicked2, true)) return;
  // The minutes came with the purchase's grant; the claim only says so.
  BrontelEventManager::Instance().UnlimitedLifeWithIAP(
      fmt::format("{}m", purchaseGiftInfLivesMinutes));
  // Measured against the scale the panel grew to, so it shrinks to 0.3 of its shown size on any
  // screen.
  Tween(*infLivePopup)
      .Scale(kShrinkTo * ScreenFitScale(), kShrinkSeconds)
      .Delay(kShrinkDelay)
      .Ease(Ease::InBack)
      .OnComplete([this] { infLivePopup->SetActive(false); });
  Tween(*fade).Fade(0, kShrinkSeconds).Delay(kShrinkDelay).OnComplete([this] {
    fade->GetNode().SetActive(false);
  });
  // Handing back does not wait for the panel's closing animation, which has only just been
  // started.
  CloseButtonClickedBought(boughtBundleName);
}

// Carries out the choice of `HandBackAfterPurchase`. The tower cases tell the owner after a delay
// and destroy the popup in the same step. The booster cases close it with the usual animation and
// destroy it a second after hiding. The level cases leave the hiding to `hpc`.
void PopupBank::CloseButtonClickedBought(const std::string& bundleID) {
  purchaseRunning_ = false;
  PopupBankOwner::HudPopupControllerCalls& hpc = owner.hpcRef;
  switch (HandBackAfterPurchase(type, bundleID, owner)) {
    case BankHandBack::TowerEntry:
      KillPopupTweens();
      After(kTowerEntryBackAfter, [this] {
        // The owner is reached through this popup, so it is told before the popup is destroyed.
        owner.mmecRef.FortuneTowerBankClosed();
        GetNode().Destroy();
      });
      return;
    case BankHandBack::TowerScene:
      KillPopupTweens();
      After(kTowerSceneBackAfter, [this] {
        owner.ftcRef.FortuneTowerBankClosed();
        GetNode().Destroy();
      });
      return;
    case BankHandBack::BoosterBrought:
      owner.pgbcRef.HideBankAfterPurchase();
      Close();
      EndAfter(kHideAfterClose, kDestroyAfterBoughtHide);
      return;
    case BankHandBack::BackToBuyPanel:
      owner.pgbcRef.HideBank();
      Close();
      EndAfter(kHideAfterClose, kDestroyAfterBoughtHide);
      return;
    case BankHandBack::LevelOutOfMoves:
      hpc.HideBankPopup();
      hpc.RenderBoosterButtons();
      return;
    case BankHandBack::LevelBoosterBrought:
      hpc.HideBankAfterPurchase();
      hpc.RenderBoosterButtons();
      return;
    case BankHandBack::LevelBankClosed:
      hpc.HideBankPopup();
      return;
    case BankHandBack::LevelFromGemButton:
      hpc.RenderBoosterButtons();
      hpc.HideBankPopup();
      // Cleared last, as in `CloseButtonClicked`, so `HideBankPopup` still runs with the flag set.
      hpc.isBankOpenedFromGem = false;
      return;
  }
}

void PopupBank::EnableNoConnection() {
  After(kNoConnectionAfter, [this] {
    noWifiText->SetText(Localized("ConnectionErrorPopupMainTextFT"));
    BrontelEventManager::Instance().CasinoNoConnPopup("popup");
    noConnectionPopup->SetActive(true);
    // Raised to the end because `BuildGiftPanel` adds its nodes after this one, and siblings may
    // have been reordered since.
    noConnectionPopup->SetAsLastSibling();
  });
}

void PopupBank::CloseNoConnection() {
  noConnectionPopup->SetActive(false);
  BrontelEventManager::Instance().shopScene = "Casino";
  Close();
  owner.ftcRef.FortuneTowerBankClosed();
  // `Close` plays the animation and lets go of the backdrop; destroying the popup is left to this
  // call.
  EndAfter(kHideAfterClose, kDestroyAfterHide);
}

}  // namespace mv
