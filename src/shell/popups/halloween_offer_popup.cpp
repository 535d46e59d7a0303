/*
 * Draws the seasonal offer from its product's record, and runs its showing and its purchase. The
 * host builds the popup through the registered builder; showing it starts the sway and sends the
 * bars away, and hiding it stops the sway. A purchase leaves through `Purchases` and comes back
 * through callbacks: waiting puts up a spinner and later a notice, a grant goes on to the
 * controller's success popup, and a failure gives the button back. `buying_` holds from the tap
 * until the grant or the failure.
 */
#include "shell/popups/halloween_offer_popup.h"

#include <algorithm>
#include <vector>

#include "engine/text/text.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/booster_pictures.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "platform/platform.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

constexpr PopupType kType = PopupType::HalloweenPopup;

constexpr Vec2 kFrameSize{920, 1460};
constexpr Place kGlow{Anchor::Top, {0, 20}, {720, 720}, {0.5f, 1}};
constexpr Place kPicture{Anchor::Top, {0, -40}, {660, 560}, {0.5f, 1}};
constexpr Place kBadge{Anchor::TopLeft, {116, -112}, {210, 210}, {0.5f, 0.5f}};
constexpr Place kBadgeHours{Anchor::Center, {0, 18}, {170, 90}};
constexpr float kBadgeHoursSize = 70;
constexpr Place kBadgeLives{Anchor::Center, {0, -50}, {90, 60}};
constexpr Place kLimited{Anchor::Top, {0, -610}, {800, 90}, {0.5f, 1}};
constexpr float kLimitedSize = 54;
constexpr Place kContents{Anchor::Top, {0, -715}, {820, 300}, {0.5f, 1}};
constexpr Place kGemIcon{Anchor::Top, {0, -30}, {150, 150}, {0.5f, 1}};
// Each count keeps to its own cell's width, so that two neighbours' words never run together.
constexpr Place kGemCount{Anchor::Bottom, {0, 24}, {220, 90}, {0.5f, 0}};
constexpr float kGemCountSize = 70;
constexpr Place kLivesHeart{Anchor::Top, {0, -40}, {130, 122}, {0.5f, 1}};
constexpr Place kLivesInfinity{Anchor::Center, {0, 4}, {80, 42}};
constexpr float kBoosterIconSize = 120;
constexpr Place kBoosterCount{Anchor::Bottom, {0, 30}, {124, 70}, {0.5f, 0}};
constexpr Place kLivesCount{Anchor::Bottom, {0, 30}, {160, 70}, {0.5f, 0}};
constexpr float kCellCountSize = 56;
/// Gems at the left, then the boosters, then the lives: the centres of the cells, on the well.
constexpr float kGemCellX = -285;
// The boosters stand 130 apart and their counts are 124 wide, which leaves 6 between two counts.
// At the ends it is as tight: the gems' count ends at -175 and the first booster's starts at -172,
// and the last booster's ends at 212 where the lives' starts at 220. A wider count needs its
// neighbours moved.
constexpr std::array kBoosterCellX{-110.f, 20.f, 150.f};
constexpr float kLivesCellX = 300;
constexpr Place kBuy{Anchor::Bottom, {0, 110}, {520, 170}};

/// The idle sway of the picture.
constexpr float kSwayDegrees = 2.5f;
constexpr float kSwaySeconds = 1.6f;

/// It opens a little later than the standard popup, and the bars slide away as it grows. A
/// backdrop all but clear covers the menu from the call on, and the popup grows without fading.
/// It also waits a little longer before it shrinks away.
constexpr PopupStyle kStyle{
    .showDelay = 0.2f, .shrinkDelay = 0.2f, .preDarkenedAlpha = 1 / 255.f, .groupOpacity = false};
constexpr float kHudLeavesAfter = 0.2f;
// The backdrop stays for half a second after the close and then clears in 0.3 s, 0.8 s in all.
constexpr BackdropExit kExit{.delay = 0.5f, .seconds = 0.3f};

constexpr std::array kShownBoosters{BoosterType::Disco, BoosterType::Triple, BoosterType::Double};

// The product is looked up anew at each call and the result is used unchecked, so the product
// table must hold an entry named `kProduct`.
const api::Product& Sold() { return *api::ProductNamed(HallowenOffer::kProduct); }

/// The offer is sold once: bought already, or on its way from a visit or a run before, whose grant
/// ends it whenever the server answers.
bool IsSold() {
  if (Prefs().GetInt(MainMenuPopupController::_currentSpecialOffer) != 0) return true;
  const std::vector<api::MVPurchaseProducts> waiting = Purchases::Instance().WaitingForServer();
  return std::ranges::find(waiting, Sold().product) != waiting.end();
}

// `product.boosters` is indexed by slot, and `kProductBoosterIds` names the booster of each slot,
// so the type is matched by its name and not by its enum value. A type without a slot counts as 0,
// and its cell reads "x0".
int BoosterCountOf(const api::Product& product, BoosterType type) {
  for (std::size_t slot = 0; slot < api::kProductBoosterIds.size(); ++slot) {
    if (api::kProductBoosterIds[slot] == ToString(type)) return product.boosters[slot];
  }
  return 0;
}

// Whole hours only, as the division drops the rest: 1440 minutes give 24 and 90 give 1, each
// followed by the localized short word.
std::string Hours(int minutes) { return std::to_string(minutes / 60) + Localized("Hours_Short"); }

// The pivot is the middle of the top edge, so `x` is the cell's centre, measured from the middle
// of the well.
Node& AddCell(Node& parent, std::string name, float x) {
  return AddRect(parent, std::move(name), {Anchor::Top, {x, 0}, {150, 300}, {0.5f, 1}}).GetNode();
}

void AddContents(Node& body) {
  const api::Product& product = Sold();
  Node& well = AddPanel(body, "Contents", "ui/well_cream", kContents).GetNode();
  Node& gems = AddCell(well, "Gems", kGemCellX);
  AddImage(gems, "Icon", "ui/gem", kGemIcon);
  AddLabel(gems, "Count", std::to_string(product.gems), kGemCount, kGemCountSize,
           TextStyles::kCounter);
  for (std::size_t i = 0; i < kShownBoosters.size(); ++i) {
    const BoosterType type = kShownBoosters[i];
    Node& cell = AddCell(well, std::string(ToString(type)), kBoosterCellX[i]);
    AddImage(cell, "Icon", BoosterPicture(type),
             {Anchor::Top, {0, -50}, {kBoosterIconSize, kBoosterIconSize}, {0.5f, 1}});
    AddLabel(cell, "Count", "x" + std::to_string(BoosterCountOf(product, type)), kBoosterCount,
             kCellCountSize, TextStyles::kCounter);
  }
  Node& lives = AddCell(well, "Lives", kLivesCellX);
  Image& heart = AddImage(lives, "Heart", "menu_hud/heart", kLivesHeart);
  AddImage(heart, "Infinity", "menu_hud/infinity", kLivesInfinity);
  AddLabel(lives, "Count", Hours(product.unlimitedMinutes), kLivesCount, kCellCountSize,
           TextStyles::kCounter);
}

}  // namespace

HallowenOffer& HallowenOffer::Build(Node& layer, MainMenuPopupController& controller) {
  const PopupFrame frame = AddPopupFrame(layer, "HalloweenPopup", kFrameSize, "blackFridayPack");
  auto& popup = frame.root.Add<HallowenOffer>();
  AddImage(frame.body, "Glow", "ui/glow", kGlow);
  popup.animator = AddImage(frame.body, "Picture", "seasonal/offer", kPicture).GetNode();
  Image& badge = AddImage(frame.body, "Badge", "seasonal/badge", kBadge);
  Image& badgeHeart = AddImage(badge, "Heart", "menu_hud/heart", kBadgeLives);
  AddImage(badgeHeart, "Infinity", "menu_hud/infinity", kLivesInfinity);
  popup.hourText = AddLabel(badge, "Hours", {}, kBadgeHours, kBadgeHoursSize, TextStyles::kOnRed);
  AddLocalizedLabel(frame.body, "Limited", "seasonalOffer_Limited", kLimited, kLimitedSize,
                    TextStyles::kOnCream);
  AddContents(frame.body.GetNode());
  popup.closeButton = frame.close;
  popup.buyIAPButton = AddStyledButton(frame.body, "Buy", ButtonColor::Green, {}, kBuy);
  // The button is made without a text key, because its label carries the product's price and not a
  // translation. It must have a child named "Label" with a `Text` on it, as neither is checked
  // for.
  Text& price = popup.buyIAPButton->GetNode().Find("Label")->Require<Text>();
  price.SetText(std::string(Sold().price));
  // `Init` writes the hour text and wires both buttons, so it comes after all three have been set.
  popup.Init(controller);
  return popup;
}

void HallowenOffer::Init(MainMenuPopupController& cont) {
  hourText->SetText(Hours(Sold().unlimitedMinutes));
  menuPopupController = cont;
  // Cleared first, so that a second `Init` does not leave two handlers on a button and make one
  // tap act twice.
  closeButton->onClick.Clear();
  closeButton->onClick.Add(*this, [this] { menuPopupController->HidHalloweenPopup(); });
  buyIAPButton->onClick.Clear();
  buyIAPButton->onClick.Add(*this, [this] { Buy(); });
}

void HallowenOffer::PlayIdle() {
  // The sway starts at one end and not in the middle: from -2.5 to 2.5 degrees in 1.6 s, then back
  // the same way, 3.2 s for the whole swing.
  animator->SetLocalRotation(-kSwayDegrees);
  Tween(*animator)
      .RotateLocal(kSwayDegrees, kSwaySeconds)
      .Ease(Ease::InOutSine)
      .Loops(kForever, LoopType::Yoyo);
}

void HallowenOffer::HandleClose() {
  // The sway loops for ever, so it is killed before the angle is reset; left running, it would
  // turn the picture away from 0 again.
  KillTweensOf(*animator);
  animator->SetLocalRotation(0);
}

void HallowenOffer::Buy() {
  // Whether the pack is sold is asked again at the tap, since the popup can be open while an
  // earlier purchase still waits for the server.
  if (buying_ || IsSold()) return;
  // Set before the request goes out: if a callback ran inside `Buy`, setting it afterwards would
  // undo the callback's reset and block the button.
  buying_ = true;
  Purchases::Instance().Buy(
      Sold(), api::MinutesTable::kBank, *this,
      {.waitingForServer =
           [this] {
             LoadingPopup& shown = LoadingPopup::Show(*menuPopupController->GetNode().Parent());
             shown.SetBGDarkness(0.4f, false);
             // Kept so that whichever comes first, the answer or the timer, can take the spinner
             // down.
             spinner_ = shown;
             // The grant still comes, and is shown, whenever the server answers.
             After(kServerWaitSeconds, [this, shown = Ref<LoadingPopup>(shown)] {
               // Nothing here cancels the timer, so it checks for itself whether it still matters.
               // It looks at its own spinner as well as at `buying_`: if one try fails after a
               // second and the player taps again, the first timer finds `buying_` true once more,
               // and only its missing spinner stops it.
               if (!shown || !buying_) return;
               // Only the spinner goes. `buying_` stays true, so the button does nothing while the
               // purchase is still open.
               StopWaiting();
               ShopNoConnectionPopup& notice =
                   ShopNoConnectionPopup::Create(*menuPopupController->GetNode().Parent());
               notice.SetSign(Localized("seasonalOffer_Sign"));
               notice.SetText(Localized("seasonalOffer_Waiting"));
               pendingNotice_ = notice;
             });
           },
       .granted =
           [this](const api::PurchaseGrant&) {
             StopWaiting();
             // The reward screen comes next, and the player's next tap is its own.
             if (pendingNotice_) pendingNotice_->HideSettingsPopup();
             buying_ = false;
             menuPopupController->ShowPurchaseSuccessPopup(Sold().product);
           },
       .failed = [this](PurchaseFailure why) { Failed(why); }});
}

void HallowenOffer::StopWaiting() {
  // The spinner is missing when the answer came before any waiting, or when the timer has already
  // taken it down, so this can be called at any point of a purchase.
  if (spinner_) spinner_->KillObj();
  spinner_ = {};
}

void HallowenOffer::Failed(PurchaseFailure why) {
  StopWaiting();
  // The pack will not come after all: only the refusal's notice tells of it.
  if (pendingNotice_) pendingNotice_->HideSettingsPopup();
  // Reset before the return below, so that a player who cancelled can tap the button again.
  buying_ = false;
  // The player who cancelled knows why nothing came.
  if (why == PurchaseFailure::Cancelled) return;
  ShopNoConnectionPopup& notice =
      ShopNoConnectionPopup::Create(*menuPopupController->GetNode().Parent());
  notice.SetSign(Localized("seasonalOffer_Sign"));
  notice.SetText(Localized("seasonalOffer_Failed"));
}

void RegisterHalloweenPopup(PopupHost& host, MainMenuPopupController& controller) {
  // The builder runs later, when the host wants the popup, so it keeps a `Ref` of its own to the
  // controller.
  host.Register(
      kType,
      [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
        return HallowenOffer::Build(layer, *owner).GetNode();
      },
      kStyle);
}

void ShowHalloweenPopup(PopupHost& host, MainMenuPopupController& controller) {
  // A second call while it is shown would start the sway over and send the bars away again.
  if (host.IsShown(kType)) return;
  Node* node = host.Popup(kType);
  if (!node) return;
  HallowenOffer& popup = node->Require<HallowenOffer>();
  const PopupHooks hooks{
      .onBack = [owner = Ref<MainMenuPopupController>(controller)] { owner->HidHalloweenPopup(); },
  };
  // The host can refuse the show. The sway and the bars come after this check, so a refusal leaves
  // the menu as it was.
  if (!host.Show(kType, controller, {}, hooks)) return;
  popup.PlayIdle();
  controller.After(kHudLeavesAfter, [&controller] { controller.mmhhRef->Hide(false); });
}

void HideHalloweenPopup(PopupHost& host, MainMenuPopupController& controller, bool forPurchase) {
  if (!host.IsShown(kType)) return;
  // The sway stops before the host starts to hide the popup, so the picture is level while it
  // shrinks.
  if (Node* node = host.Popup(kType)) node->Require<HallowenOffer>().HandleClose();
  host.Hide(kType, forPurchase, kExit);
  if (forPurchase) return;
  controller.mmhhRef->Show();
}

}  // namespace mv
