/*
 * Builds two gem banks from the same parts and runs their opening and closing as staggered tweens.
 * `Build` leaves a popup hidden; a show call wakes its node before `SlideIn` starts the rows, and
 * a hide call hands `SlideOut` a table of times. The node goes off only when the table's last row
 * has arrived, so a completion callback, not the hide call itself, ends a close. The menu's bank
 * also sends the level-enter popup aside as it opens and fetches it back while its own rows are
 * still leaving.
 */
#include "menu_pages/bank/slide_in_bank_popups.h"

#include <fmt/format.h>

#include "backend/purchases/product_lookup.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/kit.h"
#include "level_entry/buy_pre_game_booster_popup.h"
#include "menu_pages/bank/bank_popup_art.h"

namespace mv {
namespace {

// One delay for each row, from the top: the fifth waits 0.8 s and slides for 0.6 s, so the rows
// are all at rest 1.4 s after the opening.
constexpr std::array kRowDelays{0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
constexpr float kRowSlideSeconds = 0.6f;
constexpr float kPartGrowSeconds = 0.2f;
constexpr float kBankHeaderDelay = 0.3f;
constexpr float kMenuHeaderDelay = 0.4f;
constexpr float kMenuCloseDelay = 0.5f;
constexpr float kMenuGemDelay = 0.3f;
constexpr float kFadeSeconds = 0.3f;
// The level-enter popup's trip aside and back.
constexpr float kAsideSeconds = 0.5f;
constexpr float kBackSeconds = 0.3f;
constexpr float kFadeClearAfter = 0.06f;

constexpr Vec2 kRowSize{900, 220};
// Centres 230 apart for rows 220 high, which leaves gaps of 10. The heights, names and products
// are read with one index, and `SlideRow` must keep the same order.
constexpr std::array kRowYs{540.f, 310.f, 80.f, -150.f, -380.f};
constexpr std::array<std::string_view, 5> kRowNames{"Bundle1", "Bundle2", "Bundle31", "Bundle32",
                                                    "Bundle33"};
/// The gem packs the rows show.
constexpr std::array<std::string_view, 5> kRowProducts{"gempack1", "gempack2", "gempack3",
                                                       "gempack4", "gempack5"};

float RowWidth(const Node& row) { return row.Require<RectTransform>().SizeDelta().x; }

// Fills `popup.rows`, which both slides index, so it must run before the first show. Each name in
// `kRowProducts` has to be one that `ProductNamed` knows, as the result is dereferenced at once.
void BuildRows(SlideInBankPopup& popup, Node& parent) {
  for (int i = 0; i < SlideInBankPopup::kRows; ++i) {
    const api::Product& product = *api::ProductNamed(kRowProducts[i]);
    Image& row = AddPanel(parent, std::string(kRowNames[i]), bank_popup_art::kProductRow,
                          {.position = {0, kRowYs[i]}, .size = kRowSize});
    AddImage(row, "Gems", bank_popup_art::kGemHeap, {Anchor::Left, {134, 0}, {190, 154}})
        .preserveAspect = true;
    AddLocalizedLabel(row, "Name", product.nameKey, {Anchor::Left, {450, 40}, {400, 70}}, 52,
                      TextStyles::kOnCream);
    AddImage(row, "Gem", "ui/gem", {Anchor::Left, {300, -32}, Vec2(64)});
    AddLabel(row, "Amount", fmt::format("x{}", product.gems), {Anchor::Left, {420, -30}, {180, 64}},
             50, TextStyles::kCounter);
    AddLabel(row, "Price", std::string(product.price), {Anchor::Right, {-120, 0}, {200, 80}}, 56,
             TextStyles::kOnCream);
    popup.rows[i] = row.GetNode();
  }
}

/// The header, the close button and the buy-gems button, over the rows.
MVButton& BuildHeader(SlideInBankPopup& popup, Node& parent) {
  Text& title = AddLocalizedTitle(parent, "TextShop", "Match3_Shop_Title",
                                  {.position = {0, 770}, .size = {700, 150}}, 110);
  popup.textShop = title.GetNode();
  MVButton& close = AddCloseButton(parent, {.position = {420, 770}});
  popup.closeButton = close.GetNode();
  return close;
}

MVButton& AddBuyGemButton(Node& parent, const Place& place) {
  MVButton& buy = AddStyledButton(parent, "ButtonBuyGem1", ButtonColor::Green, "", place,
                                  {"ui/gem", ButtonStyle::LeftIcon});
  // The button is made with no text and its "Label" child is filled afterwards, so the "+1000"
  // follows `kBuyGemAmount`.
  buy.GetNode().Find("Label")->Require<Text>().SetText(
      fmt::format("+{}", SlideInBankPopup::kBuyGemAmount));
  return buy;
}

}  // namespace

// Puts the rows out to the left of their homes and the header parts at scale 0, then starts the
// tweens that bring them in. The start values are set outright, so it works from wherever the last
// close left things.
void SlideInBankPopup::SlideIn(float headerDelay, float closeDelay) {
  // The homes have to be read before a row is first moved. After a close the rows stand off to the
  // right, and reading them then would make that their home.
  if (std::exchange(isFirstTime, false)) {
    for (int i = 0; i < kRows; ++i) rowHomes[i] = rows[i]->LocalPosition();
  }
  // Measured from each row's home: on a screen 1080 wide, rows of 900 start about 568 + 900 = 1468
  // to the left.
  const float away = TheScreen().Size().x / 1.9f + RowWidth(*rows[0]);
  for (int i = 0; i < kRows; ++i) {
    Node& row = *rows[i];
    // A popup opened again during its close still has rows on their way out, and that tween would
    // fight the new one over the same x.
    KillTweensOf(row);
    row.SetLocalPosition({rowHomes[i].x - away, rowHomes[i].y});
    Tween(row).MoveLocalX(rowHomes[i].x, kRowSlideSeconds).Delay(kRowDelays[i]).Ease(Ease::OutBack);
  }
  textShop->SetLocalScale(0);
  closeButton->SetLocalScale(0);
  Tween(*textShop).Scale(1, kPartGrowSeconds).Delay(headerDelay).Ease(Ease::OutBack);
  Tween(*closeButton).Scale(1, kPartGrowSeconds).Delay(closeDelay).Ease(Ease::OutBack);
}

// Sends the rows off in the order and at the times of `close.rows`, and shrinks the header parts
// beside them. It switches nothing off: the caller does that from `onRowArrived`.
void SlideInBankPopup::SlideOut(const SlideInClose& close,
                                std::function<void(SlideRow)> onRowArrived) {
  const float width = RowWidth(*rows[0]);
  // For example, a screen of 1080 and rows of 900 give 2430 with k = 1.5 and 1980 with k = 1.
  const float to = TheScreen().Size().x + close.k * width;
  for (const SlideInClose::Leave& leave : close.rows) {
    Node& row = Row(leave.row);
    KillTweensOf(row);
    const SlideRow which = leave.row;
    // The tweens finish long after this call has returned, so each completion holds its own copy
    // of the callback and of the row's name.
    Tween(row)
        .MoveLocalX(to, leave.seconds)
        .Delay(leave.delay)
        .Ease(Ease::InOutBack)
        .OnComplete([onRowArrived, which] { onRowArrived(which); });
  }
  Tween(*textShop).Scale(0, kPartGrowSeconds).Delay(close.headerDelay).Ease(Ease::OutBack);
  Tween(*closeButton).Scale(0, kPartGrowSeconds).Delay(close.closeDelay).Ease(Ease::OutBack);
}

BankPopup& BankPopup::Build(Node& parent) {
  Node& root = AddStretch(parent, "BankPopup").GetNode();
  auto& popup = root.Add<BankPopup>();
  popup.imgFade = AddFill(root, "ImgFade", {0, 0, 0, 0}, Place::Stretch(-400));
  BuildRows(popup, root);
  BuildHeader(popup, root).onClick.Add(popup, [&popup] { popup.CloseButtonClicked(); });
  AddBuyGemButton(root, {.position = {0, -580}, .size = {420, 140}}).onClick.Add(popup, [&popup] {
    popup.BuyGemClicked();
  });
  root.SetActive(false);
  return popup;
}

void BankPopup::ShowOutOfMoves() {
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  Tween(*imgFade).Fade(0.78f, kFadeSeconds);
  SlideIn(kBankHeaderDelay, kBankHeaderDelay);
}

void BankPopup::ShowBooster() {
  isBooster = true;
  ShowOutOfMoves();
}

// `Bundle31` starts at 0.28 s and takes 0.4 s, so the popup goes off at 0.68 s, after the fade and
// the header are done.
void BankPopup::HideOutOfMoves() {
  Tween(*imgFade).Fade(0, kFadeSeconds);
  SlideOut(kHideOutOfMoves, [this](SlideRow row) {
    if (row == kHideOutOfMoves.last) GetNode().SetActive(false);
  });
}

// The rows leave from the bottom up here, which makes `Bundle1` the last, at 0.28 + 0.5 = 0.78 s.
void BankPopup::HideBooster() {
  Tween(*imgFade).Fade(0, kFadeSeconds);
  SlideOut(kHideBooster, [this](SlideRow row) {
    if (row == kHideBooster.last) GetNode().SetActive(false);
  });
}

// Only tells the owner. Nothing slides here, so whoever sets the delegate has to call the hide
// that fits the offer shown.
void BankPopup::CloseButtonClicked() { HideBankPopup(); }

void BankPopup::BuyGemClicked() {
  HideBankPopup();
  // A local grant of the developers' preview, which no player reaches.
  PlayerDataManager::Instance().SetGemCount(kBuyGemAmount, false);
}

MainMenuBankPopup& MainMenuBankPopup::Build(Node& parent) {
  Node& root = AddStretch(parent, "MainMenuBankPopup").GetNode();
  auto& popup = root.Add<MainMenuBankPopup>();
  popup.imgFade = AddFill(root, "ImgFade", {0, 0, 0, 0}, Place::Stretch(-400));
  // Off until `HideOthers` has moved the hero panel away, so the level-enter popup is not covered
  // while it is still leaving.
  popup.imgFade->GetNode().SetActive(false);
  Node& panel = AddStretch(root, "BankPopup").GetNode();
  popup.bankPopup = panel;
  BuildRows(popup, panel);
  BuildHeader(popup, panel).onClick.Add(popup, [&popup] { popup.HidePopup(); });
  Image& gems =
      AddPanel(panel, "GemPanel", "ui/panel_wood", {.position = {-120, -580}, .size = {420, 130}});
  popup.gemCount = AddLabel(gems, "GemCount", "0", {.position = {20, 4}, .size = {240, 90}}, 64,
                            TextStyles::kOnWood);
  AddImage(gems, "Gem", "ui/gem", {Anchor::Left, {70, 4}, Vec2(96)});
  popup.gemPanel = gems.GetNode();
  AddBuyGemButton(panel, {.position = {270, -580}, .size = {300, 130}})
      .onClick.Add(popup, [&popup] { popup.BuyGemClicked(); });
  panel.SetActive(false);
  return popup;
}

void MainMenuBankPopup::ShowPopup() {
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  gemCount->SetText(std::to_string(PlayerDataManager::Instance().GetGemCount()));
  bankPopup->SetActive(true);
  // Read before `SlideIn`, which clears the flag.
  const bool first = isFirstTime;
  if (first) gemPanelPos = gemPanel->LocalPosition();
  SlideIn(kMenuHeaderDelay, kMenuCloseDelay);
  gemPanel->SetLocalScale(0);
  Tween(*gemPanel).Scale(1, kPartGrowSeconds).Delay(kMenuGemDelay).Ease(Ease::OutBack);
  HideOthers();
}

// Runs in two stages: the first row to arrive, at 0.5 s, starts the return of the level-enter
// popup, and the last, at 0.9 s, ends the close. The gem panel is gone by 0.7 s, between the two.
void MainMenuBankPopup::HidePopup() {
  Tween(*gemPanel).Scale(0, kPartGrowSeconds).Delay(kHidePopup.gemPanelDelay).Ease(Ease::OutBack);
  SlideOut(kHidePopup, [this](SlideRow row) {
    if (row == SlideRow::Bundle1) ShowOthers();
    if (row == kHidePopup.last) {
      bankPopup->SetActive(false);
      // Its backdrop would go on taking the taps meant for the level-enter popup.
      GetNode().SetActive(false);
    }
  });
}

// Both references are optional: without a hero panel neither the level-enter popup nor the
// backdrop changes.
void MainMenuBankPopup::HideOthers() {
  if (heroSelectionPanel) {
    Tween(*heroSelectionPanel)
        .MoveLocalX(TheScreen().Size().x, kAsideSeconds)
        .Ease(Ease::InSine)
        .OnComplete([this] {
          // Done only on arrival, since switching the level-enter popup off at the start would cut
          // its panel's slide short. The backdrop then takes its place.
          if (levelEnterPopupRef) levelEnterPopupRef->SetActive(false);
          imgFade->GetNode().SetActive(true);
          imgFade->color.Edit().a = kAsideFadeAlpha;
        });
  }
  if (buyPreGameBoosterPopupRef && buyPreGameBoosterPopupRef->IsOpen()) {
    buyPreGameBoosterPopupRef->Hide();
  }
}

void MainMenuBankPopup::ShowOthers() {
  // Comes before the hero panel's tween, so that the slide back can be seen.
  if (levelEnterPopupRef) levelEnterPopupRef->SetActive(true);
  // The backdrop keeps its darkness for a moment while the level-enter popup comes back beneath
  // it.
  After(kFadeClearAfter, [this] { imgFade->color.Edit().a = 0; });
  if (heroSelectionPanel) {
    Node& hero = *heroSelectionPanel;
    // The panel left to the right, so its x is mirrored and it returns from the left: from 1080 it
    // jumps to -1080 and slides to 0, which must be its resting place.
    hero.SetLocalPosition({-hero.LocalPosition().x, hero.LocalPosition().y});
    Tween(hero).MoveLocalX(0, kBackSeconds).Ease(Ease::Linear).OnComplete([this] {
      imgFade->GetNode().SetActive(true);
    });
  }
  // Opens the buy panel again for the booster it last had; a type of `None` means there is nothing
  // to return to.
  if (BuyPreGameBoosterPopup* buy = buyPreGameBoosterPopupRef.Get()) {
    if (buy->currentBoosterType != BoosterType::None) {
      buy->GetNode().SetActive(true);
      buy->Show(buy->currentBoosterType);
    }
  }
}

void MainMenuBankPopup::BuyGemClicked() {
  // A local grant of the developers' preview, which no player reaches.
  PlayerDataManager::Instance().SetGemCount(kBuyGemAmount, false);
  // Read back from the player's data, so the label shows the stored count and not a sum made here.
  gemCount->SetText(std::to_string(PlayerDataManager::Instance().GetGemCount()));
}

}  // namespace mv
