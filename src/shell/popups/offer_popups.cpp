/*
 * Builds the adventurer offer with its three packs and the cat day offer, each when the host calls
 * its registered builder. Shared helpers draw gems, goods and prices from the product's record.
 * The popups keep no state of the sale: the builders write the parts that change into the event
 * controller's fields, and closing and buying are calls to that controller. The adventurer pack's
 * title, badges and hour text are filled in by its language component as it is enabled, whereas
 * cat day's are set while it is built.
 */
#include "shell/popups/offer_popups.h"

#include <fmt/format.h>

#include "backend/purchases/product_lookup.h"
#include "engine/text/text.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/booster_pictures.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv {
namespace {

using api::MVPurchaseProducts;
using MVPopup::PopupType;

/// The product table's boosters, in its order.
constexpr std::array kProductBoosters{BoosterType::HammerLevel1, BoosterType::HammerLevel2,
                                      BoosterType::HammerLevel3, BoosterType::Paw,
                                      BoosterType::Disco,        BoosterType::Triple,
                                      BoosterType::Double};

// The adventurer pack: the time left under the ribbon, and a row for each pack.
constexpr Vec2 kSoapFrame{960, 1320};
constexpr Place kTimePill{Anchor::Top, {0, -36}, {420, 84}, {0.5f, 1}};
constexpr Padding kTimeMargins{20, 20, 8, 10};
constexpr float kTimeSize = 46;
constexpr float kFirstRowTop = -140;
// A row is 282 high, so this step leaves 14 between one row and the next.
constexpr float kRowStep = 296;
constexpr Vec2 kRowSize{880, 282};
constexpr Place kNoConnection{Anchor::Bottom, {0, 24}, {480, 100}};
// The offset is negative: the note hangs from a point 150 below the bottom edge of the whole
// frame, outside the panel with the packs.
constexpr Place kNote{Anchor::Bottom, {0, -150}, {900, 160}};
constexpr float kNoteSize = 56;

// A pack's row: its picture, its percentage badge, its goods and its price.
constexpr Place kRowPicture{Anchor::Left, {16, -6}, {250, 250}, {0, 0.5f}};
constexpr Place kMoreBadge{Anchor::TopLeft, {10, 10}, {250, 70}, {0, 1}};
constexpr Padding kMoreMargins{14, 14, 6, 8};
constexpr float kMoreSize = 44;
constexpr Place kGems{Anchor::TopLeft, {290, -24}, {320, 100}, {0, 1}};
constexpr Place kGemIcon{Anchor::Left, {0, 0}, {90, 90}, {0, 0.5f}};
constexpr Place kGemCount{Anchor::Left, {100, 0}, {230, 90}, {0, 0.5f}};
constexpr float kGemCountSize = 72;
constexpr Place kGoods{Anchor::BottomLeft, {290, 18}, {560, 130}, {0, 0}};
// Four goods take 480 of a pack row's 560 before any spacing, and five would need 600: a pack with
// more kinds of goods needs a wider row or smaller cells.
constexpr Vec2 kGoodSize{120, 130};
constexpr Place kGoodIcon{Anchor::Top, {0, 0}, {104, 104}, {0.5f, 1}};
constexpr Place kGoodCount{Anchor::Bottom, {0, 0}, {120, 54}, {0.5f, 0}};
constexpr float kGoodCountSize = 44;
constexpr Place kPrice{Anchor::TopRight, {-24, -34}, {250, 110}, {1, 1}};

// Cat day: its greeting, its pack with the half-price badge, its goods and its price.
constexpr Vec2 kCatDayFrame{940, 1240};
constexpr Place kMeow{Anchor::Top, {0, -30}, {820, 100}, {0.5f, 1}};
constexpr float kMeowSize = 70;
constexpr Place kCatDayGlow{Anchor::Top, {0, -90}, {560, 560}, {0.5f, 1}};
constexpr Place kCatDayPicture{Anchor::Top, {0, -140}, {440, 440}, {0.5f, 1}};
constexpr Place kHalfOff{Anchor::Top, {250, -150}, {230, 230}, {0.5f, 1}};
constexpr Place kHalfOffText{Anchor::Center, {0, 0}, {170, 120}};
constexpr float kHalfOffSize = 52;
constexpr Place kCatDayGems{Anchor::Top, {-40, -590}, {340, 110}, {0.5f, 1}};
constexpr Place kCatDayGoods{Anchor::Top, {0, -710}, {740, 130}, {0.5f, 1}};
constexpr Place kCatDayPrice{Anchor::Bottom, {0, 90}, {400, 140}};

constexpr std::array kSoapPacks{MVPurchaseProducts::AdventurerPack1,
                                MVPurchaseProducts::AdventurerPack2,
                                MVPurchaseProducts::AdventurerPack3};

// Both links must be set before a popup is built, as neither is checked.
MainMenuEventController& Events(MainMenuPopupController& controller) {
  return *controller.mmscRef->mmecRef;
}

MVButton& AddPriceButton(NodeArg parent, const api::Product& product, const Place& place) {
  MVButton& button = AddStyledButton(parent, "Buy", ButtonColor::Green, {}, place);
  // The price goes in as plain text from the product's record, without a key, so it does not
  // change with the language. A button without a label simply shows no price.
  if (Node* label = button.GetNode().Find("Label")) {
    label->Require<Text>().SetText(std::string(product.price));
  }
  return button;
}

void AddGems(NodeArg parent, const api::Product& product, const Place& place) {
  RectTransform& gems = AddRect(parent, "Gems", place);
  AddImage(gems, "Icon", "ui/gem", kGemIcon);
  // The icon is 90 wide and the count starts at 100. Aligned left, a longer number grows away from
  // the icon and its first digit stays put.
  AddLabel(gems, "Count", std::to_string(product.gems), kGemCount, kGemCountSize,
           TextStyles::kCounter)
      .format.Edit()
      .alignment = TextAlignment::Left;
}

/// The boosters, and the unlimited lives as an hour count; returns the lives' count text.
Text* AddGoods(NodeArg parent, const api::Product& product, const Place& place) {
  RowLayout& row = AddRow(parent, "Goods", place, 14);
  // Stays null for a product without unlimited lives, so callers test the result before they write
  // to it.
  Text* lives = nullptr;
  for (std::size_t i = 0; i < kProductBoosters.size(); ++i) {
    // A booster that the pack lacks gets no cell at all, and the others follow one another without
    // a hole. The index is shared: entry i of `kProductBoosters` must name the booster that
    // `product.boosters[i]` counts.
    if (product.boosters[i] == 0) continue;
    RectTransform& good = AddRect(row, "Booster", {.size = kGoodSize});
    AddImage(good, "Icon", BoosterPicture(kProductBoosters[i]), kGoodIcon);
    AddLabel(good, "Count", fmt::format("x{}", product.boosters[i]), kGoodCount, kGoodCountSize,
             TextStyles::kOnDark);
  }
  if (product.unlimitedMinutes > 0) {
    RectTransform& good = AddRect(row, "UnlimitedLives", {.size = kGoodSize});
    Image& heart = AddImage(good, "Icon", "menu_hud/heart", kGoodIcon);
    AddImage(heart, "Infinity", "menu_hud/infinity", {Anchor::Center, {0, 4}, {70, 36}});
    // Left empty here, as the two popups fill it at different times: cat day right after this
    // call, the adventurer pack when its language component is enabled.
    lives = &AddLabel(good, "Count", {}, kGoodCount, kGoodCountSize, TextStyles::kOnDark);
  }
  return lives;
}

Node& BuildAdventurerPack(Node& layer, MainMenuPopupController& controller) {
  MainMenuEventController& events = Events(controller);
  const PopupFrame frame = AddPopupFrame(layer, "SpecialOfferPopup", kSoapFrame, {});
  // The frame gets no title key; this component binds the title, so it must be given
  // `frame.title`.
  auto& texts = frame.root.Add<AdventurerPackSpecialOfferLanguage>();
  texts.title = frame.title;
  frame.close.onClick.Add(events, [&events] { events.CloseSpecialOfferAdventurerPackPopup(true); });

  Image& pill = AddImage(frame.body, "TimeLeft", "menu_hud/counter", kTimePill);
  // This text and the next fill the same space in the pill, and both start empty. Words in both at
  // once would lie on top of each other.
  events.textSOAPDays2 =
      AddLabel(pill, "SOAPDays2", {}, Place::Stretch(kTimeMargins), kTimeSize, TextStyles::kOnDark);
  events.textSOAPCounter2 = AddLabel(pill, "SOAPCounter2", {}, Place::Stretch(kTimeMargins),
                                     kTimeSize, TextStyles::kOnDark);

  // Pointers to the component's fields, so that the loop below can fill them by row: the first
  // pack's badge becomes `more100`, the second's `more120` and the third's `more200`.
  const std::array<Ref<Text>*, 3> moreLines{&texts.more100, &texts.more120, &texts.more200};
  for (std::size_t i = 0; i < kSoapPacks.size(); ++i) {
    const api::Product& product = *api::ProductOf(kSoapPacks[i]);
    // The tops of the three rows come to -140, -436 and -732, so the last one ends 1014 below the
    // top of the body.
    const float top = kFirstRowTop - kRowStep * static_cast<float>(i);
    Image& row = AddPanel(frame.body, fmt::format("Pack{}", i + 1), "ui/well_cream",
                          {Anchor::Top, {0, top}, kRowSize, {0.5f, 1}});
    AddImage(row, "Picture", "offers/adventurer_pack", kRowPicture);
    Image& badge = AddImage(row, "MoreBadge", "offers/badge", kMoreBadge);
    *moreLines[i] =
        AddLabel(badge, "More", {}, Place::Stretch(kMoreMargins), kMoreSize, TextStyles::kOnRed);
    AddGems(row, product, kGems);
    if (Text* lives = AddGoods(row, product, kGoods)) texts.time = *lives;
    // The pack's id is copied into the handler, since `i` is gone by the time of the tap. Inside
    // it, `product` is that id and no longer the record of the same name outside.
    AddPriceButton(row, product, kPrice).onClick.Add(events, [&events, product = kSoapPacks[i]] {
      events.BuyOffer(product);
    });
  }

  MVButton& noConnection = AddStyledButton(frame.body, "NoConnectionButton", ButtonColor::Blue,
                                           "Button_NoConnection", kNoConnection);
  noConnection.onClick.Add(events, [&events] { events.NoInternetConnectionSoap(); });
  events.soapNoConnButton = noConnection.GetNode();
  Text& note =
      AddParagraph(frame.root, "NoInternetConnText", {}, kNote, kNoteSize, TextStyles::kOnDark);
  // The note is hidden twice over, clear and switched off, so showing it means both switching its
  // node on and raising its alpha.
  note.color.Edit().a = 0;
  note.GetNode().SetActive(false);
  events.noInternetConnText = note;
  // The controller's fields now point into this tree. Building the popup again would turn them to
  // the new one.
  events.specialOfferPopup = frame.root;
  return frame.root;
}

Node& BuildCatDay(Node& layer, MainMenuPopupController& controller) {
  MainMenuEventController& events = Events(controller);
  const PopupFrame frame = AddPopupFrame(layer, "CatDayPopup", kCatDayFrame, "catDayPack");
  frame.close.onClick.Add(events, [&events] { events.CloseCatDayPopup(true); });
  const api::Product& product = *api::ProductOf(MVPurchaseProducts::CatDayOffer);

  AddLocalizedLabel(frame.body, "HappyMeow", "catDayHappyMeow", kMeow, kMeowSize,
                    TextStyles::kOnCream);
  AddImage(frame.body, "Glow", "ui/glow", kCatDayGlow);
  AddImage(frame.body, "Picture", "offers/cat_day", kCatDayPicture);
  Image& halfOff = AddImage(frame.body, "HalfOff", "offers/burst", kHalfOff);
  AddLocalizedParagraph(halfOff, "Label", "catDay50Off", kHalfOffText, kHalfOffSize,
                        TextStyles::kOnRed);
  AddGems(frame.body, product, kCatDayGems);
  if (Text* lives = AddGoods(frame.body, product, kCatDayGoods)) {
    // The 1 is written out and not worked out from `unlimitedMinutes`, so a change to the
    // product's minutes needs a change here too. The word beside it is in the language at the time
    // of building.
    lives->SetText("1" + Localized("Hours_Short"));
  }
  AddPriceButton(frame.body, product, kCatDayPrice).onClick.Add(events, [&events] {
    events.BuyOffer(MVPurchaseProducts::CatDayOffer);
  });
  events.catDayPopup = frame.root;
  return frame.root;
}

}  // namespace

// Can run more than once, and before the builder has filled the fields: an empty reference is
// skipped, and `GetOrAdd` takes up the localization component from the last time where a plain add
// would put a second one on the text.
void AdventurerPackSpecialOfferLanguage::OnEnable() {
  if (time) time->SetText("1" + Localized("Hours_Short"));
  if (title) BindText(*title, "shopAdventurerPack");
  // The order counts: line i gets `kMorePrefixes[i]`, and the key "more" is the same for all
  // three, so only the prefix tells the badges apart.
  const std::array<Ref<Text>*, 3> lines{&more100, &more120, &more200};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!*lines[i]) continue;
    (*lines[i])->GetNode().GetOrAdd<LocalizationTMPComponent>().SetKey("more", true, {}, {},
                                                                       kMorePrefixes[i]);
  }
}

void RegisterOfferPopups(PopupHost& host, MainMenuPopupController& controller) {
  const Ref<MainMenuPopupController> owner(controller);
  // Each builder holds its own copy of the `Ref`, and asks for the event controller only when it
  // runs. Neither popup passes a style, so both open and close in the host's standard way.
  host.Register(PopupType::SpecialOfferAdventurerPackPopup,
                [owner](Node& layer) -> Node& { return BuildAdventurerPack(layer, *owner); });
  host.Register(PopupType::CatDayPopup,
                [owner](Node& layer) -> Node& { return BuildCatDay(layer, *owner); });
}

}  // namespace mv
