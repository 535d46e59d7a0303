/*
 * Sets up a canvas of buttons that all drive one component, `BankPopupPreview`. It makes the bank
 * popups on first use and keeps them for later taps, while a reward screen is built anew for each
 * tap. The setting buttons change values that `OpenBank` copies into a popup's owner at each
 * opening. Calls that a popup hands back to its owner end in `Record`, which keeps the latest few
 * and has `Refresh` rewrite both labels. The builder must fill in the component's public nodes and
 * labels before it starts, because `OnStart` already writes to the labels.
 */
#include "app/bank_popup_preview_scene.h"

#include <fmt/format.h>

#include <deque>
#include <string>

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/text_styles.h"
#include "foundation/notification_center.h"
#include "foundation/records/shop_bundle_table.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"
#include "level_entry/level_enter_popup_spawn.h"
#include "menu_pages/bank/popup_bank.h"
#include "menu_pages/bank/popup_purchase_succesful.h"
#include "menu_pages/bank/purchase_succesful_screen.h"
#include "menu_pages/bank/slide_in_bank_popups.h"

namespace mv {
namespace {

constexpr std::array kLevelEnterBoosters{BoosterType::Disco, BoosterType::Triple,
                                         BoosterType::Double};
constexpr std::array kLevelBoosters{BoosterType::HammerLevel1, BoosterType::Paw,
                                    BoosterType::HammerLevel2, BoosterType::HammerLevel3};
// Each name must be one that `api::ProductNamed` finds, since `ShowReward` dereferences the result
// at once.
constexpr std::array<std::string_view, 8> kRewardProducts{"bundlepack4", "gempack2",
                                                          "kitty1",      "adventurerpack3",
                                                          "halloween1",  "internationalcatdayoffer",
                                                          "blackfriday", "bundlepack1"};
constexpr int kCallsShown = 3;

class BankPopupPreview : public Component {
 public:
  void OnStart() override {
    NotificationCenter::Instance().AddObserver(*this, NotificationType::PurchaseSuccessTapped,
                                               [this](const Notification& n) {
                                                 // The bank popups' screens are their own.
                                                 if (reward_ && n.sender.Get() == reward_.Get()) {
                                                   // `reward_` is not cleared by hand: the `if
                                                   // (reward_)` tests count on a `Ref` reading as empty
                                                   // once its node is gone.
                                                   reward_->GetNode().Destroy();
                                                 }
                                               });
    // The labels are built with empty texts, so without this call they would stay blank until the
    // first setting or recorded call.
    Refresh();
  }

  void OpenBank(ShopPopupType type, bool noConnection) {
    // The enumerators must run from 1 to 4 to fit the four slots: a type of value 2 uses slot 1.
    Ref<PopupBank>& slot = banks_[static_cast<int>(type) - 1];
    if (!slot) {
      slot = PopupBank::Build(*layer, type);
      // The handlers are bound once, when the popup is built, whereas the settings below are
      // written again at each opening.
      Bind(*slot);
    }
    PopupBank& bank = *slot;
    // Written before `Show`, so that the popup opens with the current choices. A setting tapped
    // while a popup is open changes only the label, and reaches the popup when it is next opened.
    bank.owner.pgbcRef.currentBuyBooster = kLevelEnterBoosters[levelEnterBooster_];
    bank.owner.hpcRef.lastBType = kLevelBoosters[levelBooster_];
    bank.owner.hpcRef.remainingMoves = movesLeft_;
    bank.owner.hpcRef.isBankOpenedFromGem = fromGem_;
    bank.Show();
    // The "No wifi" button shares its type, and so its popup, with "Tower 2"; this call is all
    // that sets them apart.
    if (noConnection) bank.EnableNoConnection();
  }

  // One popup serves both slide-ins, and `isBooster` tells which of the two is to be shown or
  // hidden.
  void OpenSlideIn(bool booster) {
    if (!slideIn_) {
      slideIn_ = BankPopup::Build(*layer);
      BankPopup& popup = *slideIn_;
      // The handler reads `isBooster` when it is called, not when it is bound, so this single
      // binding closes whichever form is open.
      popup.HideBankPopup.Set(*this, [this] {
        Record("HudPopupController.HideBankPopup");
        slideIn_->isBooster ? slideIn_->HideBooster() : slideIn_->HideOutOfMoves();
      });
    }
    // Must be up to date before the popup is shown, because the hide handler picks its branch by
    // it.
    slideIn_->isBooster = booster;
    booster ? slideIn_->ShowBooster() : slideIn_->ShowOutOfMoves();
  }

  void OpenMenuBank() {
    LevelEnterPopup& enter = LevelEnter();
    enter.Show();
    if (!menuBank_) {
      menuBank_ = MainMenuBankPopup::Build(*layer);
      // The menu bank works on parts of the level-enter popup, so that popup has to exist first;
      // `LevelEnter` sees to it above.
      menuBank_->levelEnterPopupRef = enter.GetNode();
      menuBank_->heroSelectionPanel = enter.heroSelectionPanel;
      menuBank_->buyPreGameBoosterPopupRef = enter.buyBoosterPopup;
    }
    // The bank follows the level-enter popup by 1.2 seconds on every tap, also when both were
    // built earlier.
    After(1.2f, [this] { menuBank_->ShowPopup(); });
  }

  // Each tap shows the next bundle, and the tap after the last one hides the panel and starts
  // over. With three bundles, taps one to three show 0, 1 and 2, the fourth hides the panel and
  // the fifth shows 0 again. An empty table leaves the panel hidden.
  void ShowPanel() {
    if (!panel_) {
      panel_ = PopupPurchaseSuccesful::Build(*stage);
      panel_->Init(ShippedShopBundles());
      panel_->GetNode().SetActive(false);
    }
    if (panelIndex_ >= std::ssize(ShippedShopBundles().shopBundles)) {
      panel_->GetNode().SetActive(false);
      panelIndex_ = 0;
      return;
    }
    panel_->GetNode().SetActive(true);
    // The bundle shown is the index before the increment, so afterwards `panelIndex_` names the
    // one for the next tap.
    panel_->PurchaseClicked2(panelIndex_++);
  }

  void ShowReward() {
    // Keeps at most one reward screen on the stage, also when the last one was never tapped away.
    if (reward_) reward_->GetNode().Destroy();
    PurchaseSuccesfulScreen& screen = PurchaseSuccesfulScreen::Create(*stage);
    const std::string id = api::StoreIdOf(*api::ProductNamed(kRewardProducts[rewardIndex_]));
    // Wraps at the end of the list: with eight products, 7 becomes (7 + 1) % 8 = 0.
    rewardIndex_ = (rewardIndex_ + 1) % static_cast<int>(kRewardProducts.size());
    screen.Init(id, false);
    // The observer set in `OnStart` compares senders with this, so a tap on the screen closes it
    // only once it is stored here.
    reward_ = screen;
  }

  void NextLevelEnterBooster() {
    levelEnterBooster_ = (levelEnterBooster_ + 1) % static_cast<int>(kLevelEnterBoosters.size());
    Refresh();
  }
  void NextLevelBooster() {
    levelBooster_ = (levelBooster_ + 1) % static_cast<int>(kLevelBoosters.size());
    Refresh();
  }
  void ToggleMoves() {
    // Only 0 and 5 occur, and either is handed on as `remainingMoves`.
    movesLeft_ = movesLeft_ == 0 ? 5 : 0;
    Refresh();
  }
  void ToggleFromGem() {
    fromGem_ = !fromGem_;
    Refresh();
  }

  // Set by the builder: `layer` holds the bank popups, `stage` the panel and the reward screens,
  // and `canvas` is where the level-enter popup is spawned.
  Ref<Node> layer, stage, canvas;
  Ref<Text> settings, calls;

 private:
  /// The stand-ins of the owners: each call is written down, and closes what the owner would.
  void Bind(PopupBank& bank) {
    PopupBankOwner& owner = bank.owner;
    // The handlers below keep their own copy of this reference and test it before closing the
    // popup.
    Ref<PopupBank> shown = bank;
    owner.mmecRef.FortuneTowerBankClosed.Set(
        *this, [this] { Record("MainMenuEventController.FortuneTowerBankClosed"); });
    owner.ftcRef.FortuneTowerBankClosed.Set(
        *this, [this] { Record("FortunesTowerContoller.FortuneTowerBankClosed"); });
    owner.pgbcRef.HideBank.Set(*this, [this] { Record("PreGameBoosterController.HideBank"); });
    owner.pgbcRef.HideBankAfterPurchase.Set(
        *this, [this] { Record("PreGameBoosterController.HideBankAfterPurchase"); });
    // The two hide calls of `hpcRef` are written down and also close the popup; the other handlers
    // bound here only write a line.
    owner.hpcRef.HideBankPopup.Set(*this, [this, shown] {
      Record("HudPopupController.HideBankPopup");
      if (shown) shown->Close();
    });
    owner.hpcRef.HideBankAfterPurchase.Set(*this, [this, shown] {
      Record("HudPopupController.HideBankAfterPurchase");
      if (shown) shown->Close();
    });
    owner.hpcRef.RenderBoosterButtons.Set(*this,
                                          [this] { Record("HudBoosterButton.RenderState"); });
  }

  LevelEnterPopup& LevelEnter() {
    // Spawned on first need and then shared by later openings, so the references given to the menu
    // bank go on naming the same popup.
    if (!levelEnter_) {
      auto& spawn = LevelEnterPopupSpawn::Create(*canvas, LevelEnterPopup::kMainMenu);
      levelEnter_ = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
    }
    return *levelEnter_;
  }

  void Record(std::string call) {
    calls_.push_back(std::move(call));
    // One call is added at a time, so dropping one is enough: a fourth call pushes out the first.
    if (std::ssize(calls_) > kCallsShown) calls_.pop_front();
    Refresh();
  }

  // Rewrites both labels from the fields, so whatever changes a setting or the list of calls has
  // to end with it. At the start the first label ends in "moves 5 | gem button no".
  void Refresh() {
    settings->SetText(fmt::format("level enter: {} | level: {} | moves {} | gem button {}",
                                  ToString(kLevelEnterBoosters[levelEnterBooster_]),
                                  ToString(kLevelBoosters[levelBooster_]), movesLeft_,
                                  fromGem_ ? "yes" : "no"));
    std::string shown;
    // The oldest call comes first, so the newest is the bottom line.
    for (const std::string& call : calls_) shown += call + "\n";
    calls->SetText(shown);
  }

  // One slot for each popup type, empty until that type is first opened.
  std::array<Ref<PopupBank>, 4> banks_;
  Ref<BankPopup> slideIn_;
  Ref<MainMenuBankPopup> menuBank_;
  Ref<PopupPurchaseSuccesful> panel_;
  Ref<PurchaseSuccesfulScreen> reward_;
  Ref<LevelEnterPopup> levelEnter_;
  std::deque<std::string> calls_;
  // Starts on the second entry, Triple; the first tap goes to Double and the next wraps round to
  // Disco.
  int levelEnterBooster_ = 1;
  int levelBooster_ = 0;
  int movesLeft_ = 5;
  bool fromGem_ = false;
  // Runs from 0 up to the number of bundles; reaching that number means the next tap hides the
  // panel.
  int panelIndex_ = 0;
  int rewardIndex_ = 0;
};

struct Control {
  const char* name;
  const char* label;
  // A plain function pointer is enough because the lambdas in the tables capture nothing, which
  // also lets the tables be constexpr.
  void (*run)(BankPopupPreview&);
};

constexpr std::array kOpeners{
    Control{"Bank1", "Tower",
            [](BankPopupPreview& p) { p.OpenBank(ShopPopupType::FortuneTowerMainMenu, false); }},
    Control{"Bank2", "Tower 2",
            [](BankPopupPreview& p) { p.OpenBank(ShopPopupType::FortuneTOwerScene, false); }},
    Control{"Bank3", "Enter",
            [](BankPopupPreview& p) { p.OpenBank(ShopPopupType::BoosterMainMenu, false); }},
    Control{"Bank4", "Level",
            [](BankPopupPreview& p) { p.OpenBank(ShopPopupType::BoosterMatch3, false); }},
    Control{"NoWifi", "No wifi",
            [](BankPopupPreview& p) { p.OpenBank(ShopPopupType::FortuneTOwerScene, true); }},
};
constexpr std::array kOthers{
    Control{"SlideMoves", "Slide", [](BankPopupPreview& p) { p.OpenSlideIn(false); }},
    Control{"SlideBooster", "Slide B", [](BankPopupPreview& p) { p.OpenSlideIn(true); }},
    Control{"MenuBank", "Aside", [](BankPopupPreview& p) { p.OpenMenuBank(); }},
    Control{"Panel", "Panel", [](BankPopupPreview& p) { p.ShowPanel(); }},
    Control{"Reward", "Reward", [](BankPopupPreview& p) { p.ShowReward(); }},
};
constexpr std::array kSettings{
    Control{"EnterBooster", "Enter B", [](BankPopupPreview& p) { p.NextLevelEnterBooster(); }},
    Control{"LevelBooster", "Level B", [](BankPopupPreview& p) { p.NextLevelBooster(); }},
    Control{"Moves", "Moves", [](BankPopupPreview& p) { p.ToggleMoves(); }},
    Control{"FromGem", "Gem btn", [](BankPopupPreview& p) { p.ToggleFromGem(); }},
};

// `N` is deduced from the table, so rows of five and of four buttons go through the same code.
template <std::size_t N>
void AddControls(Node& bar, BankPopupPreview& preview, const std::array<Control, N>& controls,
                 ButtonColor color) {
  for (const Control& control : controls) {
    MVButton& button = AddStyledButton(bar, control.name, color, "", {.size = {196, 96}});
    button.GetNode().Find("Label")->Require<Text>().SetText(control.label);
    // The handler keeps the pointer itself, so it does not depend on the loop's `control`.
    auto run = control.run;
    button.onClick.Add(preview, [&preview, run] { run(preview); });
  }
}

}  // namespace

void BuildBankPopupPreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});
  auto& preview = canvas.Add<BankPopupPreview>();
  preview.canvas = canvas;
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost::Of(layer).SetLayer(layer);
  preview.layer = layer;
  // The panel and the reward screens stand over the popups.
  preview.stage = AddStretch(canvas, "Stage").GetNode();

  // Under the popups, so that they cover it as they would the owner's screen.
  Node& notes = AddRect(canvas, "Notes", {Anchor::Top, {0, -60}, {1060, 260}, {0.5f, 1}}).GetNode();
  // Index 1 puts the notes straight after the backdrop, which is 0, and moves the popups and the
  // stage up by one.
  notes.SetSiblingIndex(1);
  preview.settings = AddLabel(notes, "Settings", "", {Anchor::Top, {0, 0}, {1040, 60}, {0.5f, 1}},
                              36, TextStyles::kOnDark);
  preview.calls = AddParagraph(notes, "Calls", "", {Anchor::Top, {0, -70}, {1040, 180}, {0.5f, 1}},
                               34, TextStyles::kOnDark);

  ColumnLayout& bars =
      AddColumn(canvas, "Controls", {Anchor::Bottom, {0, 30}, {1060, 330}, {0.5f, 0}}, 8);
  // Over the popups and the reward screens, which cover the whole screen.
  bars.GetNode().Add<Canvas>(Sorting{Layer::Tutorial, 60});
  // Five buttons of 196 with four gaps of 8 take 1012 of the row's 1060, so a sixth would not fit
  // at this size.
  AddControls(AddRow(bars, "Open", {.size = {1060, 100}}, 8).GetNode(), preview, kOpeners,
              ButtonColor::Blue);
  AddControls(AddRow(bars, "Others", {.size = {1060, 100}}, 8).GetNode(), preview, kOthers,
              ButtonColor::Green);
  AddControls(AddRow(bars, "Owner", {.size = {1060, 100}}, 8).GetNode(), preview, kSettings,
              ButtonColor::Yellow);
}

}  // namespace mv
