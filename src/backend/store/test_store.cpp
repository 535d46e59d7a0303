/*
 * Plays the store's part behind TestStore, whose calls go either to the desk below or straight to
 * the saved list of purchases. A sale, whether tapped in the dialog or made by itself, runs
 * through Bought, which asks the server for a receipt under a fresh request id. Kept then writes
 * the receipt to the preferences before anyone hears of the sale, and it stays there until
 * Acknowledge names it. Answers to asks left over from an earlier run arrive through the listener
 * set in OnCreate, and the set of this run's ids tells the two kinds apart.
 */
#include "backend/store/test_store.h"

#include <set>

#include "backend/client/backend_client.h"
#include "engine/content/json.h"
#include "engine/ui/builders.h"
#include "foundation/general_helper.h"
#include "foundation/localization/labels.h"
#include "foundation/singleton.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "platform/platform.h"
#include "server/api/record_json.h"

namespace mv {
namespace {

/// Over the loading curtain, as the store's own sheet would be over the whole game.
constexpr Sorting kOverEverything{Layer::Loading, 1000};
constexpr Color kBackdrop = Color::Hex(0x0d0a26).WithAlpha(0.8f);
// The note, the product's name and its price read as one column from the top, over the buttons.
constexpr Vec2 kFrameSize{960, 860};
constexpr Place kTitle{Anchor::Top, {0, -90}, {820, 150}, {0.5f, 1}};
constexpr float kTitleSize = 58;
constexpr Place kName{Anchor::Top, {0, -250}, {820, 110}, {0.5f, 1}};
constexpr float kNameSize = 76;
constexpr Place kPrice{Anchor::Top, {0, -360}, {820, 100}, {0.5f, 1}};
constexpr float kPriceSize = 70;
// The buttons' centres stand 380 apart and each is 360 wide, which leaves a gap of 20 between
// them.
constexpr Place kBuy{Anchor::Bottom, {190, 110}, {360, 150}};
constexpr Place kCancel{Anchor::Bottom, {-190, 110}, {360, 150}};
/// How long the store takes to answer by itself.
constexpr float kAnswerSeconds = 0.3f;

// Wraps the list so that the saved text is a JSON object with one named field. One Fields serves
// both reading and writing.
struct Unacknowledged {
  std::vector<StorePurchase> purchases;

  void Fields(JsonFields& field) { field("purchases", purchases); }
};

// Reads the preferences anew at each call, so there is no copy in memory to fall out of step. A
// missing key and an unreadable text both give an empty list, the second with a warning.
std::vector<StorePurchase> Load() {
  if (!Prefs().HasKey(TestStore::kUnacknowledgedKey)) return {};
  try {
    return FromJson<Unacknowledged>(Prefs().GetString(TestStore::kUnacknowledgedKey)).purchases;
  } catch (const JsonError& error) {
    LogWarning("Store : the unacknowledged purchases are unreadable: {}", error.what());
    return {};
  }
}

// Replaces the whole saved list, so a caller loads it, changes it and hands all of it back. An
// empty list removes the key instead of saving an empty record.
void KeepUnacknowledged(std::vector<StorePurchase> purchases) {
  if (purchases.empty()) {
    Prefs().DeleteKey(TestStore::kUnacknowledgedKey);
  } else {
    Prefs().SetString(TestStore::kUnacknowledgedKey, ToJson(Unacknowledged{std::move(purchases)}));
  }
}

using Answer = std::function<void(const StoreAnswer&)>;

/// The store's counter: it shows the dialog and asks the server for receipts, and its tweens and
/// calls end with the run.
class TestStoreDesk : public Singleton<TestStoreDesk> {
 public:
  void Buy(const StoreOffer& offer, Answer answer) {
    switch (ThePlatform().settings.store) {
      case StoreSupply::Dialog:
        return ShowDialog(offer, std::move(answer));
      case StoreSupply::Buys:
        // The offer and the answer are captured by copy, because the caller's references may be
        // gone when the delay ends.
        After(kAnswerSeconds, [this, offer, answer] { Bought(offer, answer); });
        return;
      case StoreSupply::Cancels:
        After(kAnswerSeconds, [answer] { answer({.outcome = StoreOutcome::Cancelled}); });
        return;
      case StoreSupply::Fails:
        After(kAnswerSeconds, [answer] {
          answer({.outcome = StoreOutcome::Failed, .why = "the test store fails every purchase"});
        });
        return;
      case StoreSupply::Silent:
        // The answer is dropped without a call, so whoever waits for it keeps waiting.
        LogInfo("Store : {} is left unanswered", offer.product);
        return;
    }
  }

  bool IsAsking() const { return dialog_.IsAlive(); }

  // Holds one listener: a second call replaces the first.
  void HearLateSales(std::function<void()> sold) { lateSold_ = std::move(sold); }

  void OnCreate() override {
    BackendClient::Instance().OnWaitingAnswer(
        api::kStoreReceipt.path, *this, [this](const WaitingAnswer& answer) {
          // A sale of this run is finished by its own call.
          if (askedThisRun_.contains(answer.request.requestId) || !answer.isSuccess) return;
          // The receipt is already saved when the listener runs, so the listener finds the
          // purchase in Unacknowledged. With no listener set, the purchase still waits there.
          if (const std::optional<StorePurchase> purchase = Kept(answer)) {
            LogInfo("Store : {} of an earlier run is sold", purchase->product);
            if (lateSold_) lateSold_();
          }
        });
  }

 private:
  void ShowDialog(const StoreOffer& offer, Answer answer) {
    RootCanvas& canvas = AddCanvas(GetNode(), "TestStore", kOverEverything);
    Node& dialog = canvas.GetNode();
    AddFill(dialog, "Backdrop", kBackdrop);
    const PopupFrame frame = AddPopupFrame(dialog, "Frame", kFrameSize, "TestStore_Heading");
    AddLocalizedParagraph(frame.body, "Note", "TestStore_Title", kTitle, kTitleSize,
                          TextStyles::kOnCream);
    AddLocalizedTitle(frame.body, "Name", offer.name, kName, kNameSize, TextStyles::kOnCream);
    AddLabel(frame.body, "Price", offer.price, kPrice, kPriceSize, TextStyles::kOnCream);
    frame.root.SetLocalScale(ScreenFitScale());

    const Handle handle = dialog.GetHandle();
    dialog_ = handle;
    // True only for the call that really closes the dialog. The handle is checked before the
    // reference to the node is used, since that reference is no good once the node is gone. The
    // buttons, the frame's close and the back button all pass through here, so a late second tap
    // gives no second answer.
    const auto close = [this, handle, &dialog] {
      if (!handle.IsAlive()) return false;
      GeneralHelper::Instance().RemoveBackButtonAction(*this, "TestStore");
      dialog.Destroy();
      return true;
    };
    const auto cancel = [close, answer] {
      if (close()) answer({.outcome = StoreOutcome::Cancelled});
    };
    const auto buy = [this, close, offer, answer] {
      if (close()) Bought(offer, answer);
    };
    AddStyledButton(frame.body, "Cancel", ButtonColor::Grey, "TestStore_Cancel", kCancel)
        .onClick.Add(dialog, cancel);
    AddStyledButton(frame.body, "Buy", ButtonColor::Green, "TestStore_Buy", kBuy)
        .onClick.Add(dialog, buy);
    frame.close.onClick.Add(dialog, cancel);
    // The name must match the one that close removes, or the back button would keep an action for
    // a dialog that is gone.
    GeneralHelper::Instance().AddNewBackButtonAction(*this, cancel, "TestStore");
  }

  /// The ask for a receipt is kept, and sent again after a kill until the server answers it: the
  /// server may have made the receipt, which is then the same one.
  void Bought(const StoreOffer& offer, const Answer& answer) {
    // One id marks the ask in three places: inside the request, as the key of the kept call and in
    // askedThisRun_.
    const std::string requestId = NewRequestId();
    const api::StoreReceiptRequest request{offer.product, requestId};
    // Noted before the sending, so that the listener in OnCreate leaves this reply to the callback
    // below.
    askedThisRun_.insert(requestId);
    // The callback holds a handle rather than the desk itself, as the reply may come after the
    // desk has ended; then it does nothing.
    const Handle desk = GetHandle();
    BackendClient::Instance().SendKept(
        api::kStoreReceipt.path, requestId, api::WriteRecord(request).dump(),
        [desk, answer, requestId](const WaitingAnswer& reply) {
          if (!desk.IsAlive()) return;
          if (!reply.isSuccess) {
            // The player hears that the sale failed, so no later start may finish it.
            BackendClient::Instance().ForgetWaiting(requestId);
            answer({.outcome = StoreOutcome::Failed,
                    .why = "the store's server gave no receipt: " + reply.error.Report()});
            return;
          }
          // Saved first and answered second, so the game may acknowledge the receipt from within
          // its answer.
          if (const std::optional<StorePurchase> purchase = Kept(reply)) {
            answer({.outcome = StoreOutcome::Bought, .purchase = *purchase});
          } else {
            answer({.outcome = StoreOutcome::Failed, .why = "the store's receipt does not read"});
          }
        });
  }

  /// The receipt of `reply`, kept among the unacknowledged once.
  static std::optional<StorePurchase> Kept(const WaitingAnswer& reply) {
    StorePurchase purchase;
    // Covers both a body that is not JSON and JSON that is not a receipt; either way nothing is
    // saved.
    try {
      const auto receipt = api::ReadRecord<api::StoreReceipt>(api::Json::parse(reply.body));
      purchase = {receipt.receipt, receipt.product};
    } catch (const std::exception& error) {
      LogWarning("Store : a receipt does not read: {}", error.what());
      return std::nullopt;
    }
    // A receipt that comes twice is saved once: with A in the list, a second A leaves the list as
    // it was, yet the purchase is still returned.
    std::vector<StorePurchase> kept = Load();
    if (std::ranges::none_of(kept, [&](auto& each) { return each.receipt == purchase.receipt; })) {
      kept.push_back(purchase);
      KeepUnacknowledged(std::move(kept));
    }
    return purchase;
  }

  /// The dialog on screen, if any.
  Handle dialog_;
  // Starts empty with each run, which is what makes an id from before count as an earlier run's.
  std::set<std::string> askedThisRun_;
  std::function<void()> lateSold_;
};

}  // namespace

void TestStore::Buy(const StoreOffer& offer, std::function<void(const StoreAnswer&)> answer) {
  TestStoreDesk::Instance().Buy(offer, std::move(answer));
}

std::vector<StorePurchase> TestStore::Unacknowledged() const { return Load(); }

bool TestStore::IsAskingThePlayer() const { return TestStoreDesk::Instance().IsAsking(); }

void TestStore::HearLateSales(std::function<void()> sold) {
  TestStoreDesk::Instance().HearLateSales(std::move(sold));
}

// With A and B saved, acknowledging A leaves B, and acknowledging B then removes the key. An
// unknown receipt changes nothing.
void TestStore::Acknowledge(std::string_view receipt) {
  std::vector<StorePurchase> kept = Load();
  std::erase_if(kept, [&](const StorePurchase& each) { return each.receipt == receipt; });
  KeepUnacknowledged(std::move(kept));
}

}  // namespace mv
