// The kitty bank's popup: the gems it holds on a bar with its three milestones, the offer and
// discount that the count has reached, the time left, and either the store's button or, before
// the first milestone, a greyed one that says how many gems are still missing. The menu and the
// level-enter popup open it; what closing and a paid purchase mean is up to them.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "backend/purchases/product_lookup.h"
#include "backend/purchases/purchases.h"
#include "engine/scene/node.h"
#include "events/kitty_bank/kitty_bank_bar_marks.h"
#include "foundation/records/game_event.h"

namespace mv {

class Image;
class KittyBankWholeImage;
class LoadingPopup;
class MVButton;
class RectTransform;
class ShopNoConnectionPopup;
class Text;

class KittyBankPopup : public Component {
 public:
  static constexpr std::string_view kNodeName = "KittyBankPopup";
  /// A purchase that waits this long for the server says so, and is paid out when the answer
  /// comes.
  static constexpr float kServerWaitSeconds = 4;

  struct Hooks {
    Callback close;
    /// The server has paid the bank out.
    std::function<void(MVPurchaseProducts)> bought;
  };

  /// As the last child of `layer`, not yet set up.
  static KittyBankPopup& Build(Node& layer);

  /// What the clock reads with `left` to go: the days while a whole day or more is left ("1 day",
  /// "2 days"), else the hours, minutes and seconds, which stop at nothing left.
  static std::string DaysCaption(std::chrono::seconds left);

  void Init(Hooks hooks, const MVGameEvent& kittyEvent);
  void ArrangeFillLocationAndMilestones();
  void CheckRemainingTimeForKitty();
  void Translate();
  /// The greyed button: the missing gems fade in below it, and out again two seconds later.
  void PassiveButtonPressed();
  /// The store's button. A second tap while a purchase is on its way does nothing.
  void Buy();
  void Update() override;

  Ref<MVButton> closeButton, passiveButton, buyIAPButton;
  Ref<KittyBankWholeImage> kittyBankImage;
  int _collectedGem = 0;
  Ref<RectTransform> fillImg;
  Ref<Node> milestone1, milestone2, milestone3;
  /// The three marks with the tags under them; `milestone1` to `milestone3` are their marks.
  std::array<KittyBankMilestone, 3> milestones;
  Ref<Text> fillText, textCurrentOffer, passiveDescText, textDiscount, fullText;
  Ref<Text> textKittySymbolTime, textKittyCounter;
  Ref<Node> discountBadge;
  /// The gem beside the offer, shown while there is one.
  Ref<Node> offerGem;
  TimeSpan kittyRemainingTime{};
  bool _canTimerUpdate = false;
  MVGameEvent _kittyEvent;

 private:
  TimeSpan Remaining() const;
  void StopWaiting();
  void Failed(PurchaseFailure why);

  Hooks hooks_;
  std::string_view product_;
  bool buying_ = false;
  Ref<LoadingPopup> spinner_;
  /// That the bank comes once the server answers; it goes as the bank comes.
  Ref<ShopNoConnectionPopup> pendingNotice_;
};

}  // namespace mv
