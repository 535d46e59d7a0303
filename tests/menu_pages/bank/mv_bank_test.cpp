// The bank's screens without the store: who spawns it and how it goes, its pages and rows, which
// bank answers a purchase, and the reward screen and gift that hand back.

#include "menu_pages/bank/mv_bank.h"

#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/builders.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/lives_manager.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/bank/inf_life_popup_view.h"
#include "menu_pages/bank/mv_purchase_success_screen.h"
#include "menu_pages/bank/shop_bundles.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

// Each test gets its own stretched layer, set as the PopupHost's layer, and one counter, closed,
// for the hand-backs of the banks it spawns.
class Bank : public UiTest {
 protected:
  Bank() { PopupHost::Of(layer).SetLayer(layer); }

  // All banks spawned here share the counter closed, so a test that spawns several resets it or
  // compares with an earlier value. With the default delay, the usual RunFor(1.5f) covers 0.5 s of
  // waiting and 1 s for the bank to open.
  MVBank& Spawn(BankPlace place, float delay = 0.5f) {
    return MVBank::SpawnBank(layer, delay, place, canvas, [this] { ++closed; });
  }
  static float Scale(const MVBank& bank) { return bank.GetNode().LocalScale().x; }
  // An empty reference counts as not shown, so this may be asked before a purchase has made the
  // screen. A screen that is active itself but sits under an inactive parent is not shown either.
  static bool IsShown(const Ref<MVPurchaseSuccessScreen>& screen) {
    return screen && screen->GetNode().IsActiveInHierarchy();
  }

  Node& layer = AddStretch(canvas, "Popups").GetNode();
  int closed = 0;
};

TEST_F(Bank, OnlyThePlacesThatAskForItOpen) {
  const struct {
    BankPlace place;
    bool opens;
  } cases[] = {{BankPlace::LevelEnter, true},        {BankPlace::FortuneTowerPopup, true},
               {BankPlace::FortuneTowerScene, true}, {BankPlace::Match3, true},
               {BankPlace::Halloween, false},        {BankPlace::AdventurerPack, false},
               {BankPlace::KittyOffer, false}};
  for (const auto& c : cases) {
    MVBank& bank = Spawn(c.place);
    // 0.45 s stops just short of the 0.5 s delay, where the scale must still be 0 whatever the
    // place. The next second brings the clock to 1.45 s, when a bank that opens has a scale above
    // 0 and the others still have none.
    RunFor(0.45f);
    EXPECT_EQ(Scale(bank), 0) << ToString(c.place) << ": not before its delay";
    RunFor(1);
    EXPECT_EQ(Scale(bank) > 0, c.opens) << ToString(c.place);
    // Places that never opened are closed too, and the wait outlasts kDestroySeconds, so the next
    // place starts without a bank left from this one.
    bank.SpawnedBankCloseAnim(true);
    RunFor(MVBank::kDestroySeconds + 0.1f);
  }
}

TEST_F(Bank, ASecondSpawnReusesTheLiveBankWithItsOwnPlaceAndCloseAction) {
  MVBank& first = Spawn(BankPlace::Match3);
  RunFor(1.5f);
  // A layer, place, delay and close action that all differ from the first spawn's, so that each
  // check below can tell which spawn's value the bank holds.
  Node& other = AddStretch(canvas, "Other").GetNode();
  int otherClosed = 0;
  MVBank& second = MVBank::SpawnBank(other, 0.1f, BankPlace::LevelEnter, canvas,
                                     [&otherClosed] { ++otherClosed; });
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.GetNode().Parent(), &other);
  // The bank had fully opened during the 1.5 s above; a reuse puts its scale back to 0 and runs
  // the new delay of 0.1 s.
  EXPECT_EQ(Scale(second), 0) << "it opens again";
  EXPECT_EQ(MVBank::ActiveBank(), BankPlace::LevelEnter);
  RunFor(1);
  second.SpawnedBankCloseAnim(true);
  // The second close action replaces the first and is not added to it: the earlier caller hears
  // nothing.
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(otherClosed, 1);
  EXPECT_EQ(MVBank::SpawnedBank(), nullptr) << "the next spawn makes a new bank";
  // SpawnedBank() is empty at once, but ActiveBank() lags behind: 0.3 s after the close it still
  // names the closed bank's place, and by 0.5 s it is back to MainMenu. The tests that act 0.2 s
  // after a close aim at this gap.
  RunFor(0.3f);
  EXPECT_EQ(MVBank::ActiveBank(), BankPlace::LevelEnter);
  RunFor(0.2f);
  EXPECT_EQ(MVBank::ActiveBank(), BankPlace::MainMenu);
}

TEST_F(Bank, ABankSpawnedJustAfterAnotherClosedKeepsThePurchases) {
  MVBank& first = Spawn(BankPlace::Match3);
  RunFor(1.5f);
  first.SpawnedBankCloseAnim(true);
  RunFor(0.2f);
  MVBank& second = Spawn(BankPlace::LevelEnter);
  EXPECT_NE(&first, &second);
  // The first bank's return to MainMenu falls due between 0.3 s and 0.5 s after its close, so
  // within this wait. It must not overwrite the place of the second bank, which would then no
  // longer count as the one in front and would leave the purchase unanswered.
  RunFor(1.5f);
  EXPECT_EQ(MVBank::ActiveBank(), BankPlace::LevelEnter);
  second.PurchaseSucceeded(MVPurchaseProducts::GemPack2);
  EXPECT_TRUE(IsShown(second.successScreen));
}

TEST_F(Bank, OnlyTheBankInFrontAnswersAPurchase) {
  RectTransform& page = AddStretch(canvas, "ShopPage");
  PageHost& pages = PageHost::Build(canvas, "Pages");
  MVBank& menu = MVBank::BuildMainMenuBank(page);
  // The 2 is the index of the page the menu's bank turns to on a purchase. No pages are added
  // here, as this bank is not to answer.
  menu.InitMainMenuBank(pages, 2);
  MVBank& spawned = Spawn(BankPlace::Match3);
  RunFor(1.5f);
  menu.PurchaseSucceeded(MVPurchaseProducts::GemPack1);
  // The menu's bank shows its reward up to 0.5 s after a purchase, so a full second rules out a
  // screen that is merely late.
  RunFor(1);
  EXPECT_FALSE(menu.successScreen) << "behind the spawned bank";
  spawned.PurchaseSucceeded(MVPurchaseProducts::GemPack1);
  EXPECT_TRUE(IsShown(spawned.successScreen));
}

// A grant that the server sends late may reach the bank just after its close button handed the
// caller its screen back, while it is still the bank in front.
TEST_F(Bank, AGrantJustAfterTheCloseHandsBackNoSecondTime) {
  MVBank& bank = Spawn(BankPlace::Match3);
  RunFor(1.5f);
  bank.SpawnedBankCloseAnim(true);
  RunFor(0.2f);
  // Makes sure the grant really falls in the gap where the closed bank still counts as in front;
  // without it the test could pass without trying the case.
  ASSERT_EQ(MVBank::ActiveBank(), BankPlace::Match3);
  bank.PurchaseSucceeded(MVPurchaseProducts::KittyOffer1);
  // The test leaves open whether the late grant makes a reward screen. If there is one it is
  // tapped as a player would, and in both cases closed must stay at 1 and the back key must be
  // free.
  if (bank.successScreen) bank.successScreen->ButtonTapped();
  RunFor(0.5f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(bank.IsBackKeyHeld());
}

TEST_F(Bank, TheMenusBankGoesToTheCentrePageShowsTheRewardAndHandsBackOnce) {
  PageHost& pages = PageHost::Build(canvas, "Pages");
  // Five pages put the centre at index 2, "Play", and the test starts from "Shop" at index 0, so
  // the purchase has to turn the page.
  for (const char* name : {"Shop", "Inventory", "Play", "Heroes", "Story"}) pages.AddPage(name, {});
  pages.Show(0);
  MVBank& menu = MVBank::BuildMainMenuBank(pages.Page(0).Require<RectTransform>());
  menu.InitMainMenuBank(pages, 2);
  int handedBack = 0;
  menu.PurchaseSucceeded(MVPurchaseProducts::KittyOffer1, [&handedBack] { ++handedBack; });
  EXPECT_EQ(pages.Selected(), 2);
  // The selected page changes within the call, but the screen waits: at 0.3 s it exists and is
  // hidden, at 0.5 s it is shown.
  RunFor(0.3f);
  ASSERT_TRUE(menu.successScreen);
  EXPECT_FALSE(IsShown(menu.successScreen)) << "not until the page has moved";
  RunFor(0.2f);
  EXPECT_TRUE(IsShown(menu.successScreen));
  // A double tap: the second call comes before any time has run and must not hand back again.
  menu.successScreen->ButtonTapped();
  menu.successScreen->ButtonTapped();
  RunFor(0.1f);
  EXPECT_EQ(handedBack, 1) << "a product without minutes hands back from the reward screen";
  EXPECT_FALSE(menu.infLifePopup);
  RunFor(MVBank::kDestroySeconds + 0.1f);
  EXPECT_FALSE(menu.successScreen) << "the menu's bank clears its spent screens";
  EXPECT_TRUE(MVBank::MainMenuBank()) << "and stays";
}

// The menu's bank clears the screens of a purchase 2 s after it handed back; a purchase made
// within those 2 s keeps its own reward screen, else the player is left with no tap to leave by.
TEST_F(Bank, ThePurchaseRightAfterAHandBackKeepsItsRewardScreen) {
  PageHost& pages = PageHost::Build(canvas, "Pages");
  for (const char* name : {"Shop", "Inventory", "Play"}) pages.AddPage(name, {});
  pages.Show(0);
  MVBank& menu = MVBank::BuildMainMenuBank(pages.Page(0).Require<RectTransform>());
  menu.InitMainMenuBank(pages, 2);
  menu.PurchaseSucceeded(MVPurchaseProducts::KittyOffer1);
  RunFor(0.5f);
  menu.successScreen->ButtonTapped();
  // Half of the 2 s before the clearing, which is therefore still pending when the second purchase
  // comes.
  RunFor(1);
  int handedBack = 0;
  menu.PurchaseSucceeded(MVPurchaseProducts::KittyOffer2, [&handedBack] { ++handedBack; });
  // Now 3 s after the first hand-back, so the clearing that was due at 2 s has passed. It must
  // have left the second purchase's screen alone.
  RunFor(MVBank::kDestroySeconds);
  ASSERT_TRUE(IsShown(menu.successScreen)) << "the second purchase's screen";
  EXPECT_TRUE(menu.IsBackKeyHeld());
  menu.successScreen->ButtonTapped();
  RunFor(0.1f);
  EXPECT_EQ(handedBack, 1);
}

// Two grants may reach the menu's bank in the same moment: each shows its own reward screen and
// its own gift, the second once the first has handed back.
TEST_F(Bank, TwoGrantsTogetherShowTheirOwnRewardAndGiftOneAfterTheOther) {
  PageHost& pages = PageHost::Build(canvas, "Pages");
  for (const char* name : {"Shop", "Inventory", "Play"}) pages.AddPage(name, {});
  pages.Show(0);
  MVBank& menu = MVBank::BuildMainMenuBank(pages.Page(0).Require<RectTransform>());
  menu.InitMainMenuBank(pages, 2);
  std::vector<int> handedBack;
  // No time runs between the two calls, so the second grant arrives before the first has even
  // shown its screen and has to wait its turn.
  menu.PurchaseSucceeded(MVPurchaseProducts::BundlePack1, [&] { handedBack.push_back(1); });
  menu.PurchaseSucceeded(MVPurchaseProducts::GemPack6, [&] { handedBack.push_back(2); });
  // Name and minutes differ between the two, so a reward or gift shown for the wrong purchase
  // would be noticed.
  const struct {
    const char* nameKey;
    int minutes;
  } shown[] = {{"Shop_Pack1", 30}, {"Shop_Gem_Pack", 720}};
  for (std::size_t i = 0; i < std::size(shown); ++i) {
    RunFor(1);
    ASSERT_TRUE(IsShown(menu.successScreen)) << i;
    EXPECT_EQ(menu.successScreen->textBundleName->GetText(), Localized(shown[i].nameKey)) << i;
    menu.successScreen->ButtonTapped();
    RunFor(0.5f);
    ASSERT_TRUE(menu.infLifePopup && menu.infLifePopup->IsActiveInHierarchy()) << i;
    EXPECT_EQ(menu.infLifeTimeText->GetText(), InfLifeTimeText(shown[i].minutes)) << i;
    // Before the gift of round i is claimed, only the earlier rounds have handed back: 0 in the
    // first round, 1 in the second.
    EXPECT_EQ(handedBack.size(), i) << "the gift comes before the hand-back";
    menu.HideInfLifePopup();
    RunFor(0.5f);
  }
  EXPECT_EQ(handedBack, (std::vector<int>{1, 2}));
  EXPECT_FALSE(menu.IsBackKeyHeld());
}

TEST_F(Bank, TheGiftTellsTheMinutesInTheLargestUnitAndItsClaimHandsBack) {
  // 30 minutes stay minutes, an hour reads as 1 and 720 minutes as 12. Hours are the largest unit,
  // so a full day reads 24 hours.
  const struct {
    MVPurchaseProducts product;
    std::string time;
  } cases[] = {{MVPurchaseProducts::GemPack1, "30" + Localized("Minutes_Short")},
               {MVPurchaseProducts::GemPack2, "1" + Localized("Hours_Short")},
               {MVPurchaseProducts::BundlePack6, "12" + Localized("Hours_Short")},
               {MVPurchaseProducts::BlackFriday, "24" + Localized("Hours_Short")}};
  for (const auto& c : cases) {
    // Spawn's close action adds to the same counter for each case, so it starts again from 0.
    closed = 0;
    MVBank& bank = Spawn(BankPlace::Match3);
    RunFor(1.5f);
    const std::int64_t livesEnd = LivesManager::Instance().UnlimitedEndUnixMs();
    bank.PurchaseSucceeded(c.product);
    // A spawned bank has its reward screen as soon as PurchaseSucceeded returns, with no page to
    // turn first, so it can be tapped without a wait.
    bank.successScreen->ButtonTapped();
    RunFor(0.5f);
    ASSERT_TRUE(bank.infLifePopup) << c.time;
    EXPECT_EQ(bank.infLifeTimeText->GetText(), c.time);
    EXPECT_EQ(closed, 0);
    bank.HideInfLifePopup();
    // A second claim while the gift is going must not hand back twice.
    bank.HideInfLifePopup();
    RunFor(0.5f);
    EXPECT_EQ(closed, 1) << c.time;
    EXPECT_EQ(LivesManager::Instance().UnlimitedEndUnixMs(), livesEnd)
        << "the purchase brought the minutes; the gift only tells of them";
    RunFor(MVBank::kDestroySeconds);
  }
}

// The header's title shrinks into the room between the gem count and the close button, and never
// runs over either, in every language.
TEST_F(Bank, TheTitleStandsClearOfTheGemCountAndTheCloseButtonInEveryLanguage) {
  MVBank& bank = Spawn(BankPlace::Match3);
  RunFor(1.5f);
  Node& top = *bank.topPanel;
  Text& title = top.Find("Title")->Require<Text>();
  // The box is measured once because the language loop relies on it: if the box meets neither
  // neighbour and the text fits the box in each language, the title cannot run over them.
  const Rect titleBox = ScreenRect(title);
  for (Node* other : {top.Find("Gems"), &bank.closeButton->GetNode()}) {
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(titleBox.Intersection(ScreenRect(*other)).IsEmpty()) << other->name;
  }
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    RunFor(0.1f);
    EXPECT_TRUE(title.Layout().fits) << language.code << ": " << title.PlainText();
  }
}

TEST_F(Bank, TheFirstPageSellsItsFiveOffersAndEachRowLaysOutItsBadges) {
  MVBank& bank = Spawn(BankPlace::Match3);
  // No time runs in this test: the rows are complete as soon as the bank is spawned, before its
  // delay is over.
  std::vector<std::string_view> first;
  for (const Ref<ShopBundlePrefab>& row : bank.bundles->bundlePrefabsMain)
    first.push_back(row->Product().suffix);
  EXPECT_EQ(first, (std::vector<std::string_view>{"bundlepack1", "bundlepack2", "gempack1",
                                                  "gempack2", "gempack3"}));
  const struct {
    int entry;
    // Indexes into the row's objChildren that should be active. Entry 0 shows three badges on one
    // line, entry 2 shows slots 4 to 10, seven badges that need the second line, and entry 6 shows
    // none.
    std::vector<int> slots;
    bool twoLines;
  } cases[] = {{0, {0, 1, 2}, false}, {2, {4, 5, 6, 7, 8, 9, 10}, true}, {6, {}, false}};
  for (const auto& c : cases) {
    const ShopBundlePrefab& row = *bank.bundles->bundlePrefabsExtended.at(c.entry);
    std::vector<int> shown;
    for (std::size_t i = 0; i < row.objChildren.size(); ++i)
      if (row.objChildren[i]->IsActiveSelf()) shown.push_back(static_cast<int>(i));
    EXPECT_EQ(shown, c.slots) << c.entry;
    EXPECT_EQ(row.objRow2->IsActiveSelf(), c.twoLines) << c.entry;
    EXPECT_EQ(row.gemCount->GetText(), "x" + std::to_string(row.Product().gems)) << c.entry;
    EXPECT_EQ(row.price->GetText(), row.Product().price) << c.entry;
  }
  EXPECT_EQ(
      bank.bundles->bundlePrefabsExtended.at(0)->objChildren[2]->Child(1).Require<Text>().GetText(),
      "x1");
}

TEST_F(Bank, MoreOffersSlidesTheRowsInAndAPageChangeBringsTheFirstOffersBack) {
  MVBank& bank = Spawn(BankPlace::Match3, 0);
  RunFor(1);
  bank.MoreOffersClicked();
  // At 0.31 s the first page has gone and the second has not come, so both are inactive while the
  // rows already stand off to the left. 0.05 s later the second page is on.
  RunFor(0.31f);
  EXPECT_FALSE(bank.firstPage->IsActiveSelf());
  EXPECT_FALSE(bank.secondPage->IsActiveSelf());
  EXPECT_LT(bank.secondPagePacks.back()->LocalPosition().x, -1000);
  RunFor(0.05f);
  EXPECT_TRUE(bank.secondPage->IsActiveSelf());
  // The wait grows by 0.1 s for each row, so it still holds when offers are added or taken away.
  RunFor(0.1f + 0.1f * static_cast<float>(bank.secondPagePacks.size()));
  for (const Ref<Node>& row : bank.secondPagePacks) EXPECT_NEAR(row->LocalPosition().x, 0, 0.5f);

  // The y is the scroll position, with 1 at the top: 0.5 hides the header, while 0.99 is close
  // enough to the top to bring it back.
  bank.OnSecondPageScrolled({0, 0.5f});
  EXPECT_FALSE(bank.topPanel->IsActiveSelf()) << "a spawned bank's header hides below the top";
  bank.OnSecondPageScrolled({0, 0.99f});
  EXPECT_TRUE(bank.topPanel->IsActiveSelf());

  bank.PageChanged();
  RunFor(0.3f);
  EXPECT_TRUE(bank.firstPage->IsActiveSelf());
  // An active page with another scale would still look wrong, so the scale is checked as well.
  EXPECT_EQ(bank.firstPage->LocalScale().x, 1);
  EXPECT_FALSE(bank.secondPage->IsActiveSelf());
}

// A tap on the close button while the bank shrinks, or the back key with the header scrolled
// away (its close button with it), each leave the caller's screen handed back once.
TEST_F(Bank, ItHandsBackOnceByItsButtonOrByTheBackKeyWithItsHeaderAway) {
  MVBank& tapped = Spawn(BankPlace::Match3);
  RunFor(1.5f);
  tapped.closeButton->onClick.Emit();
  RunFor(0.1f);
  tapped.closeButton->onClick.Emit();
  EXPECT_EQ(closed, 1);
  RunFor(3);

  MVBank& scrolled = Spawn(BankPlace::Match3);
  RunFor(1.5f);
  scrolled.MoreOffersClicked();
  RunFor(2);
  scrolled.OnSecondPageScrolled({0, 0.3f});
  ASSERT_FALSE(scrolled.topPanel->IsActiveSelf());
  // The counter already holds the first bank's hand-back, so the second bank is measured from
  // here.
  const int before = closed;
  // The key goes straight to the host. The close button is inactive along with the header, so the
  // bank must answer the key without it.
  PopupHost::Of(layer).BackButtonPressed();
  EXPECT_EQ(closed, before + 1);
  RunFor(1);
  // A second later the closed bank must no longer answer the key, or the caller would be handed
  // back twice.
  PopupHost::Of(layer).BackButtonPressed();
  EXPECT_EQ(closed, before + 1);
}

TEST_F(Bank, TheMenusBankKeepsItsHeaderWhereverItsSecondPageIsScrolled) {
  RectTransform& page = AddStretch(canvas, "ShopPage");
  PageHost& pages = PageHost::Build(canvas, "Pages");
  MVBank& menu = MVBank::BuildMainMenuBank(page);
  menu.InitMainMenuBank(pages, 2);
  // A spawned bank hides its header at such a position; the menu's bank must not.
  menu.OnSecondPageScrolled({0, 0.2f});
  EXPECT_TRUE(menu.topPanel->IsActiveSelf());
}

}  // namespace
}  // namespace mv
