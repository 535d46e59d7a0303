/*
 * Checks the notice for a missing connection and the bank window, each created on a popup layer in
 * a bare menu scene. The notice must show its latest text and report its closing once; the bank
 * must open after its delay and tell its caller only of a close by its button.
 */
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/screens/popup_host.h"
#include "menu_pages/bank/mv_bank.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "support/game_fixture.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

class BankNotice : public GameTest {
 protected:
  // `scene` and `layer` have initializers that run before this body, so the layer is already
  // there.
  BankNotice() { PopupHost::Of(layer).SetLayer(layer); }

  Node& scene = TheWorld().CreateScene("Menu");
  Node& layer = AddStretch(AddCanvas(scene, "Canvas"), "Popups").GetNode();
};

TEST_F(BankNotice, ItShowsTheLaterOfTwoTextsAndItsButtonClosesItOnce) {
  ShopNoConnectionPopup& notice = ShopNoConnectionPopup::Create(layer);
  int closed = 0;
  notice.OnClosed.Set(scene, [&closed] { ++closed; });
  notice.SetText("first");
  notice.SetText("second");
  RunFor(0.5f);
  EXPECT_EQ(notice.text->GetText(), "second");
  EXPECT_EQ(notice.sign->GetText(), "Oops!") << "a notice given no sign keeps its ribbon's title";
  notice.SetSign("Wait");
  RunFor(0.5f);
  EXPECT_EQ(notice.sign->GetText(), "Wait");
  EXPECT_TRUE(PopupHost::Of(layer).HasOpenPopups());

  const Ref<ShopNoConnectionPopup> shown = notice;
  notice.HideSettingsPopup();
  // The second call stands for a repeated press: OnClosed must still run just once.
  notice.HideSettingsPopup();
  RunFor(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(PopupHost::Of(layer).HasOpenPopups());
}

TEST_F(BankNotice, TheBankOpensLateAndOnlyItsButtonRunsTheBanksClose) {
  for (const bool byButton : {true, false}) {
    int closed = 0;
    MVBank& bank =
        MVBank::SpawnBank(layer, 0.5f, BankPlace::LevelEnter, scene, [&closed] { ++closed; });
    const Ref<MVBank> open = bank;
    // 0.4 s of the 0.5 s delay have passed, so the bank still has no size.
    RunFor(0.4f);
    EXPECT_EQ(bank.GetNode().LocalScale().x, 0);
    RunFor(1);
    EXPECT_NEAR(bank.GetNode().LocalScale().x, bank.HandleScale(), 1e-3f);
    if (byButton) {
      bank.SpawnedBankCloseAnim(true);
    } else {
      bank.SpawnedBankCloseAnim(false);
    }
    RunFor(2.5f);
    EXPECT_EQ(closed, byButton ? 1 : 0);
    EXPECT_EQ(!open, byButton) << "only the button ends the bank";
    // A close that was not by the button leaves the bank alive, so the test removes it.
    if (open) open->GetNode().Destroy();
    Tick();
  }
}

}  // namespace
}  // namespace mv
