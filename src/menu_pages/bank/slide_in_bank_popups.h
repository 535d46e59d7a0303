// Two older gem banks whose five product rows slide in from the left and out to the right:
// `BankPopup`, for the level's out-of-moves and booster offers, and `MainMenuBankPopup`, for the
// level-enter popup of the menu, which it moves aside while it is open. Each has a button that
// adds 1000 gems on the device alone, with no purchase and no server: it stands only in the
// developers' preview scene, and nothing that a player reaches places these popups.
#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace mv {

class BuyPreGameBoosterPopup;
class Image;
class Text;

/// The rows, in the order of `SlideInBankPopup::rows`.
enum class SlideRow { Bundle1, Bundle2, Bundle31, Bundle32, Bundle33 };

/// How a slide-in popup closes: each row leaves to x = screen width + k × a row's width.
struct SlideInClose {
  struct Leave {
    SlideRow row;
    float seconds;
    float delay;
  };
  float k;
  std::array<Leave, 5> rows;
  /// Its arrival ends the close.
  SlideRow last;
  float headerDelay, closeDelay, gemPanelDelay;
};

/// What the two popups share: the rows and their slide in and out.
class SlideInBankPopup : public Component {
 public:
  static constexpr int kRows = 5;
  /// The gems that the buy-gems button adds, on the device alone.
  static constexpr int kBuyGemAmount = 1000;

  std::array<Ref<Node>, kRows> rows;
  /// Taken at the first opening.
  std::array<Vec2, kRows> rowHomes{};
  bool isFirstTime = true;
  Ref<Node> textShop, closeButton;
  Ref<Image> imgFade;

 protected:
  void SlideIn(float headerDelay, float closeDelay);
  /// `onRowArrived` runs as each row arrives, with its row.
  void SlideOut(const SlideInClose& close, std::function<void(SlideRow)> onRowArrived);
  Node& Row(SlideRow row) const { return *rows[static_cast<int>(row)]; }
};

class BankPopup : public SlideInBankPopup {
 public:
  static constexpr SlideInClose kHideOutOfMoves{1.5f,
                                                {{{SlideRow::Bundle1, 0.3f, 0},
                                                  {SlideRow::Bundle2, 0.3f, 0.07f},
                                                  {SlideRow::Bundle33, 0.4f, 0.14f},
                                                  {SlideRow::Bundle32, 0.4f, 0.21f},
                                                  {SlideRow::Bundle31, 0.4f, 0.28f}}},
                                                SlideRow::Bundle31,
                                                0.3f,
                                                0.3f,
                                                0};
  static constexpr SlideInClose kHideBooster{1.5f,
                                             {{{SlideRow::Bundle33, 0.5f, 0},
                                               {SlideRow::Bundle32, 0.5f, 0.07f},
                                               {SlideRow::Bundle31, 0.5f, 0.14f},
                                               {SlideRow::Bundle2, 0.5f, 0.21f},
                                               {SlideRow::Bundle1, 0.5f, 0.28f}}},
                                             SlideRow::Bundle1,
                                             0.3f,
                                             0.3f,
                                             0};

  /// Hidden, as the last child of `parent`.
  static BankPopup& Build(Node& parent);

  void ShowOutOfMoves();
  void ShowBooster();
  void HideOutOfMoves();
  void HideBooster();
  void CloseButtonClicked();
  void BuyGemClicked();

  /// The level's bank-closed action, `HudPopupController.HideBankPopup`.
  Delegate<> HideBankPopup;
  bool isBooster = false;
};

class MainMenuBankPopup : public SlideInBankPopup {
 public:
  static constexpr SlideInClose kHidePopup{1,
                                           {{{SlideRow::Bundle1, 0.5f, 0},
                                             {SlideRow::Bundle2, 0.5f, 0.1f},
                                             {SlideRow::Bundle33, 0.5f, 0.2f},
                                             {SlideRow::Bundle32, 0.5f, 0.3f},
                                             {SlideRow::Bundle31, 0.5f, 0.4f}}},
                                           SlideRow::Bundle31,
                                           0.4f,
                                           0.3f,
                                           0.5f};
  /// How dark the backdrop stays while the level-enter popup is aside.
  static constexpr float kAsideFadeAlpha = 150.f / 255;

  /// Hidden, as the last child of `parent`.
  static MainMenuBankPopup& Build(Node& parent);

  void ShowPopup();
  void HidePopup();
  void HideOthers();
  void ShowOthers();
  void BuyGemClicked();

  /// The level-enter popup that moves aside, its hero panel, and its buy panel.
  Ref<Node> levelEnterPopupRef, heroSelectionPanel;
  Ref<BuyPreGameBoosterPopup> buyPreGameBoosterPopupRef;
  Ref<Node> bankPopup, gemPanel;
  Vec2 gemPanelPos{};
  Ref<Text> gemCount;
};

}  // namespace mv
