// The seasonal offer: one big pack of gems, boosters and a day of unlimited lives, sold for a
// limited time. Its buy button goes through the store and the server's grant; once the server has
// paid it out, the menu's popup controller shows the reward and ends the offer.
#pragma once

#include <optional>

#include "backend/purchases/purchases.h"
#include "engine/scene/node.h"

namespace mv {

class LoadingPopup;
class MainMenuPopupController;
class MVButton;
class PopupHost;
class ShopNoConnectionPopup;
class Text;

class HallowenOffer : public Component {
 public:
  /// The product that the popup sells: the one whose bought flag the offer's gate reads.
  static constexpr std::string_view kProduct = "blackfriday";
  /// A purchase that waits this long for the server says so, and is paid out when the answer
  /// comes.
  static constexpr float kServerWaitSeconds = 4;

  /// As the last child of `layer`, set up for `controller`.
  static HallowenOffer& Build(Node& layer, MainMenuPopupController& controller);

  void Init(MainMenuPopupController& cont);
  /// Its idle motion goes back to its start, for the next showing.
  void HandleClose();
  /// Its idle motion, from the start.
  void PlayIdle();
  /// The buy button. A second tap while a purchase is on its way does nothing.
  void Buy();

  Ref<MainMenuPopupController> menuPopupController;
  Ref<MVButton> closeButton;
  Ref<MVButton> buyIAPButton;
  Ref<Text> hourText;
  /// What sways while it is open.
  Ref<Node> animator;

 private:
  void StopWaiting();
  void Failed(PurchaseFailure why);

  bool buying_ = false;
  Ref<LoadingPopup> spinner_;
  /// That the pack comes once the server answers; it goes as the pack comes.
  Ref<ShopNoConnectionPopup> pendingNotice_;
};

/// Registers it with the menu's host.
void RegisterHalloweenPopup(PopupHost& host, MainMenuPopupController& controller);

/// Its show: the menu's bars slide away a moment after it starts to grow.
void ShowHalloweenPopup(PopupHost& host, MainMenuPopupController& controller);
/// Its two closes. `forPurchase` leaves the bars and the start-up queue to the reward screen that
/// follows the purchase; otherwise the bars come back and the queue goes on at once.
void HideHalloweenPopup(PopupHost& host, MainMenuPopupController& controller, bool forPurchase);

}  // namespace mv
