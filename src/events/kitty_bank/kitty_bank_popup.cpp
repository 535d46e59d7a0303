/*
 * Builds the kitty bank's popup from code, fills it for one event and sells the bank's current
 * offer. Build makes the widgets without any handlers, so Init must follow to wire the buttons,
 * take the gem count and set up the bar, the clock and the text of missing gems. The tier found
 * from that count decides what is shown and which product Buy asks for. Update then only ticks the
 * clock, and only on the last day. A purchase reports back through callbacks that share one busy
 * flag, one spinner and one waiting notice.
 */
#include "events/kitty_bank/kitty_bank_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "events/kitty_bank/kitty_bank_bar_marks.h"
#include "events/kitty_bank/kitty_bank_whole_image.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "shell/loading/loading_popup.h"

namespace mv {
namespace {

using namespace std::chrono;

constexpr Vec2 kFrameSize{920, 1420};
constexpr Place kGlow{Anchor::Top, {0, 10}, {640, 640}, {0.5f, 1}};
constexpr Place kBank{Anchor::Top, {0, -30}, {440, 440}, {0.5f, 1}};
constexpr Place kDiscount{Anchor::TopLeft, {150, -120}, {210, 210}, {0.5f, 0.5f}};
constexpr Place kDiscountText{Anchor::Center, {0, 22}, {160, 80}};
constexpr Place kDiscountOff{Anchor::Center, {0, -40}, {150, 50}};
constexpr Place kClock{Anchor::TopRight, {-40, -60}, {250, 70}, {1, 0.5f}};
constexpr Padding kClockMargins{16, 16, 6, 8};
constexpr float kClockSize = 40;
// The offer, the description and the bar are stacked downwards, each hung by its upper edge: the
// offer ends at -580, the description runs from -585 to -735 and the bar starts at -780. A taller
// row has to push down those below it.
constexpr Place kOffer{Anchor::Top, {0, -500}, {820, 80}, {0.5f, 1}};
constexpr float kOfferSize = 54;
constexpr Place kDesc{Anchor::Top, {0, -585}, {800, 150}, {0.5f, 1}};
constexpr float kDescSize = 40;
/// The bar, and the fill's widths along it in its own units: 100 at the least, 728 when full.
constexpr Place kBar{Anchor::Top, {0, -780}, {790, 84}, {0.5f, 1}};
/// The bar stands a little smaller than its units, so that the full bank's label under its end
/// stays clear of the frame.
constexpr float kBarScale = 0.9f;
// Counted in the bar's own units, before its scale: a full fill ends at 30 + 728 = 758 of 790,
// which leaves about the same gap at both ends.
constexpr float kFillStart = 30;
constexpr float kFillHeight = 56;
/// Each milestone's mark stands where the fill ends as the bank reaches it.
constexpr std::array kMilestoneWidths{320.f, 508.f, 728.f};
constexpr float kFillTextSize = 44;
constexpr Vec2 kFillTextSizeBox{220, 60};
constexpr Place kBuy{Anchor::Bottom, {0, 200}, {520, 170}};
constexpr float kPriceSize = 64;
/// Where the missing gems show, below the greyed button.
constexpr Vec2 kPassiveDescAt{0, -120};
constexpr Color kPassiveDescColor{0.64f, 0.64f, 0.64f, 0};
// Counted from the tap: the text starts to appear at 0.2 s, is full at 0.3 s, holds until 2.3 s
// and is gone at 2.4 s.
constexpr float kPassiveFadeInAfter = 0.2f;
constexpr float kPassiveFadeSeconds = 0.1f;
constexpr float kPassiveHolds = 2;

/// All the hours left, then minutes and seconds, in digits of one width. Past the end it reads
/// nothing left rather than counting on below it.
std::string MonospaceClock(seconds left) {
  left = std::max(left, seconds{0});
  // Hours are not wrapped into days: 90061 seconds read 25:01:01. Two digits are the least width,
  // so 100 hours or more simply take a third.
  return fmt::format(
      "<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>{:02}",
      left / hours(1), left % hours(1) / minutes(1), left % minutes(1) / seconds(1));
}

// An unknown product gives an empty string, which leaves the button's label blank.
std::string PriceOf(std::string_view product) {
  const api::Product* row = api::ProductNamed(product);
  return row ? std::string(row->price) : std::string{};
}

/// The bank is sold once: bought already, or on its way from a visit or a run before, whose grant
/// takes it whenever the server answers.
bool IsSold() {
  if (MVGameEventLocalDatas::Load().kittyBankCollectedGem == KittyBankEvent::kTaken) return true;
  // One waiting purchase of any kitty product blocks them all, whichever tier is on offer now.
  // Products without a row are passed over.
  return std::ranges::any_of(Purchases::Instance().WaitingForServer(),
                             [](api::MVPurchaseProducts each) {
                               const api::Product* row = api::ProductOf(each);
                               return row && row->suffix.starts_with("kitty");
                             });
}

}  // namespace

// Siblings added later stand over earlier ones, so the order of the calls matters: in the bar the
// fill comes first, then the marks, then the count.
KittyBankPopup& KittyBankPopup::Build(Node& layer) {
  const PopupFrame frame = AddPopupFrame(layer, std::string(kNodeName), kFrameSize, "kittyBank");
  auto& popup = frame.root.Add<KittyBankPopup>();
  popup.closeButton = frame.close;
  RectTransform& body = frame.body;
  AddImage(body, "Glow", "ui/glow", kGlow);
  Node& bankHolder = AddRect(body, "Bank", kBank).GetNode();
  popup.kittyBankImage = KittyBankWholeImage::Create(bankHolder);

  Image& discount = AddImage(body, "Discount", "events/kitty_bank/discount", kDiscount);
  popup.discountBadge = discount.GetNode();
  popup.textDiscount = AddLabel(discount, "Value", "", kDiscountText, 66, TextStyles::kOnRed);
  AddLocalizedLabel(discount, "Off", "kittyBankOff", kDiscountOff, 36, TextStyles::kOnRed);

  // Both time labels fill the same place on the clock; CheckRemainingTimeForKitty keeps just one
  // of them switched on.
  Image& clock = AddImage(body, "Clock", "menu_hud/counter", kClock);
  popup.textKittySymbolTime =
      AddLabel(clock, "Days", "", Place::Stretch(kClockMargins), kClockSize, TextStyles::kOnDark);
  popup.textKittyCounter = AddLabel(clock, "Counter", "", Place::Stretch(kClockMargins), kClockSize,
                                    TextStyles::kOnDark);

  Node& offer = AddRow(body, "Offer", kOffer, 14).GetNode();
  AddLocalizedLabel(offer, "Caption", "kittyBankOffer", {.size = {420, 80}}, kOfferSize,
                    TextStyles::kOnCream);
  popup.offerGem = AddImage(offer, "Gem", "ui/gem", {.size = {76, 76}}).GetNode();
  popup.textCurrentOffer =
      AddLabel(offer, "Gems", "-", {.size = {200, 80}}, kOfferSize, TextStyles::kCounter);
  // As wide as what it says, so that the row stands centred with a dash as with a number.
  popup.textCurrentOffer->GetNode().Add<FitToText>();
  AddParagraph(body, "Description", Localized("kittyBankDesc"), kDesc, kDescSize,
               TextStyles::kOnCream);

  Image& bar = AddPanel(body, "Bar", "events/kitty_bank/bar", kBar);
  bar.GetNode().SetLocalScale(kBarScale);
  RectTransform& barRect = bar.GetNode().Require<RectTransform>();
  // The pivot on the left edge holds the fill's start still, so a new width moves only its right
  // end.
  popup.fillImg = AddPanel(bar, "Fill", "events/kitty_bank/bar_fill",
                           {Anchor::Left, {kFillStart, 0}, {100, kFillHeight}, {0, 0.5f}})
                      .GetNode()
                      .Require<RectTransform>();
  // The marks land at 350, 538 and 758 in the bar's units. Each milestone needs its own entry in
  // kMilestoneWidths, so the two arrays must keep the same length.
  for (std::size_t i = 0; i < popup.milestones.size(); ++i) {
    popup.milestones[i] =
        AddKittyBankMilestone(barRect, static_cast<int>(i), kFillStart + kMilestoneWidths[i]);
  }
  // These are the same nodes as in the array, so SetReached on a milestone switches them off too.
  popup.milestone1 = popup.milestones[0].mark;
  popup.milestone2 = popup.milestones[1].mark;
  popup.milestone3 = popup.milestones[2].mark;
  popup.fillText = AddLabel(bar, "Count", "0", {Anchor::Left, {kFillStart, 0}, kFillTextSizeBox},
                            kFillTextSize, TextStyles::kOnDark);
  popup.fullText = AddLocalizedLabel(bar, "Full", "Main_Menu_Life_Popup_Full", {.size = {300, 60}},
                                     kFillTextSize, TextStyles::kOnDark);
  popup.fullText->GetNode().SetActive(false);

  // The green and the grey button share one place; ArrangeFillLocationAndMilestones shows one and
  // hides the other.
  popup.buyIAPButton = AddStyledButton(body, "Buy", ButtonColor::Green, {}, kBuy);
  popup.passiveButton = AddStyledButton(body, "Passive", ButtonColor::Grey, {}, kBuy);
  popup.passiveDescText = AddParagraph(popup.passiveButton->GetNode(), "Missing", "",
                                       {.size = {820, 100}}, 40, TextStyles::kOnCream);
  popup.passiveDescText->GetNode().SetLocalPosition(kPassiveDescAt);
  // The colour's alpha is 0, so the text stays unseen until the grey button is tapped.
  popup.passiveDescText->color = kPassiveDescColor;
  return popup;
}

// Whole days are rounded down: 47 hours read as 1 day, in the singular text, and 48 as 2. Under 24
// hours it turns into the clock, as it does for a time already past.
std::string KittyBankPopup::DaysCaption(seconds left) {
  const auto days = duration_cast<std::chrono::days>(left).count();
  if (days < 1) return MonospaceClock(left);
  return Localized(days == 1 ? "amountDay" : "amountDays", static_cast<int>(days));
}

void KittyBankPopup::Init(Hooks hooks, const MVGameEvent& kittyEvent) {
  hooks_ = std::move(hooks);
  // Each button's handlers are cleared before one is added, so that a second Init does not make a
  // tap act twice.
  closeButton->onClick.Clear();
  closeButton->onClick.Add(*this, [this] {
    Animations::ButtonPress(closeButton->GetNode());
    if (hooks_.close) hooks_.close();
  });
  _kittyEvent = kittyEvent;
  // The count has to be set before the calls below, which all but the clock's read it. The product
  // comes from the same tier as the price shown, so the button sells what it displays.
  _collectedGem = kittyEvent.currentProgress;
  product_ = KittyBankEvent::TierOf(_collectedGem).product;
  buyIAPButton->onClick.Clear();
  buyIAPButton->onClick.Add(*this, [this] { Buy(); });
  passiveButton->onClick.Clear();
  passiveButton->onClick.Add(*this, [this] { PassiveButtonPressed(); });
  ArrangeFillLocationAndMilestones();
  CheckRemainingTimeForKitty();
  Translate();
}

void KittyBankPopup::ArrangeFillLocationAndMilestones() {
  const KittyBankTier tier = KittyBankEvent::TierOf(_collectedGem);
  // The marks passed go, and their tags turn gold.
  for (std::size_t i = 0; i < milestones.size(); ++i) {
    // With two milestones passed, indexes 0 and 1 are reached (2 > 0, 2 > 1) and index 2 is still
    // ahead.
    milestones[i].SetReached(tier.milestonesPassed > static_cast<int>(i));
  }
  textCurrentOffer->SetText(tier.offer);
  // Before the first milestone there are no gems on offer: a plain dash, rather than a number's
  // heavy lettering around nothing.
  const bool sells = !tier.product.empty();
  textCurrentOffer->style = sells ? TextStyles::kCounter : TextStyles::kOnCream;
  offerGem->SetActive(sells);
  if (!tier.discount.empty()) textDiscount->SetText(tier.discount);
  // Before the first milestone there is no discount to show.
  discountBadge->SetActive(!tier.discount.empty());
  buyIAPButton->GetNode().SetActive(sells);
  passiveButton->GetNode().SetActive(!sells);
  // With nothing to sell yet, the grey button shows the price of "kitty1" rather than an empty
  // label.
  const std::string price = PriceOf(sells ? tier.product : "kitty1");
  for (const Ref<MVButton>& button : {buyIAPButton, passiveButton}) {
    // The label is looked up by its node's name, so that name must stay as the button's builder
    // gives it.
    button->GetNode().Find("Label")->Require<Text>().SetText(price);
  }
  fillText->SetText(std::to_string(_collectedGem));
  fillText->GetNode().SetActive(!tier.full);
  fullText->GetNode().SetActive(tier.full);
  fillImg->GetNode().SetActive(tier.fillShown);
  fillImg->SetWidth(tier.fillWidth);
  // It takes the same start and width as the fill: a width of 320 puts the count at 30 + 160 =
  // 190, and any width under 100 at 30 + 50 = 80.
  CentreKittyBankCount(*fillText, kFillStart, tier.fillWidth);
}

// Measured against the server's time rather than the device's. It goes below zero once the event
// has ended, which MonospaceClock turns into zeros.
TimeSpan KittyBankPopup::Remaining() const {
  return _kittyEvent.endTime - MVTimeManager::Instance().GetServerTime();
}

void KittyBankPopup::CheckRemainingTimeForKitty() {
  kittyRemainingTime = Remaining();
  // The choice between the days and the ticking clock is made here and not repeated by Update.
  // Exactly 24 hours still counts as a day, in step with DaysCaption.
  const bool lastDay = kittyRemainingTime < days(1);
  textKittySymbolTime->GetNode().SetActive(!lastDay);
  textKittyCounter->GetNode().SetActive(lastDay);
  _canTimerUpdate = lastDay;
  const std::string caption = DaysCaption(duration_cast<seconds>(kittyRemainingTime));
  (lastDay ? textKittyCounter : textKittySymbolTime)->SetText(caption);
}

void KittyBankPopup::Update() {
  if (!_canTimerUpdate) return;
  kittyRemainingTime = Remaining();
  textKittyCounter->SetText(MonospaceClock(duration_cast<seconds>(kittyRemainingTime)));
}

void KittyBankPopup::Translate() {
  passiveDescText->SetText(
      ReplaceAll(Localized("kittyBankPassiveDesc"), "{value}",
                 std::to_string(KittyBankEvent::kMilestones[0] - _collectedGem)));
}

void KittyBankPopup::PassiveButtonPressed() {
  Text& desc = *passiveDescText;
  // A tap during an earlier showing drops its running fades first; otherwise the old fade-out
  // could hide the text that this tap brings up.
  KillTweensOf(desc);
  desc.GetNode().SetLocalPosition(kPassiveDescAt);
  desc.color = kPassiveDescColor;
  Tween(desc).Fade(1, kPassiveFadeSeconds).Delay(kPassiveFadeInAfter).OnComplete([this] {
    Tween(*passiveDescText).Fade(0, kPassiveFadeSeconds).Delay(kPassiveHolds);
  });
}

void KittyBankPopup::Buy() {
  const api::Product* row = api::ProductNamed(product_);
  // One purchase runs at a time, and a bank already sold or awaiting its grant is not sold again.
  if (buying_ || !row || IsSold()) return;
  // Set before the purchase starts, so that a callback clearing it has the last word, however soon
  // it comes.
  buying_ = true;
  // The spinner and the notices are made under the popup's parent, beside the popup rather than
  // inside it.
  Node& canvas = *GetNode().Parent();
  Purchases::Instance().Buy(
      *row, api::MinutesTable::kBank, *this,
      {.waitingForServer =
           [this, &canvas] {
             LoadingPopup& shown = LoadingPopup::Show(canvas);
             shown.SetBGDarkness(0.4f, false);
             spinner_ = shown;
             // The grant still comes, and is shown, whenever the server answers.
             After(kServerWaitSeconds, [this, shown = Ref<LoadingPopup>(shown)] {
               // The timer holds the spinner of its own attempt. If that attempt has ended and
               // another is running, buying_ is true again but the old spinner is gone, so the
               // late timer does nothing.
               if (!shown || !buying_) return;
               // Only the spinner goes; buying_ stays true, so the player cannot start a second
               // purchase while the first may still be granted.
               StopWaiting();
               ShopNoConnectionPopup& notice = ShopNoConnectionPopup::Create(*GetNode().Parent());
               notice.SetSign(Localized("seasonalOffer_Sign"));
               notice.SetText(Localized("seasonalOffer_Waiting"));
               // Kept so that the grant or the refusal can take this notice away when it arrives.
               pendingNotice_ = notice;
             });
           },
       .granted =
           [this, product = row->product](const api::PurchaseGrant&) {
             StopWaiting();
             // The reward screen comes next, and the player's next tap is its own.
             if (pendingNotice_) pendingNotice_->HideSettingsPopup();
             buying_ = false;
             // Called last, once the popup's own state is settled, because the hook decides what
             // happens next.
             if (hooks_.bought) hooks_.bought(product);
           },
       .failed = [this](PurchaseFailure why) { Failed(why); }});
}

// Shared by the grant, the refusal and the timeout. The reference is emptied too, so a second call
// finds nothing to remove.
void KittyBankPopup::StopWaiting() {
  if (spinner_) spinner_->KillObj();
  spinner_ = {};
}

void KittyBankPopup::Failed(PurchaseFailure why) {
  StopWaiting();
  // The pack will not come after all: only the refusal's notice tells of it.
  if (pendingNotice_) pendingNotice_->HideSettingsPopup();
  // Cleared ahead of the return for a cancelled purchase, so that the player can try again after
  // cancelling as well as after a failure.
  buying_ = false;
  // The player who cancelled knows why nothing came.
  if (why == PurchaseFailure::Cancelled) return;
  ShopNoConnectionPopup& notice = ShopNoConnectionPopup::Create(*GetNode().Parent());
  notice.SetSign(Localized("seasonalOffer_Sign"));
  notice.SetText(Localized("seasonalOffer_Failed"));
}

}  // namespace mv
