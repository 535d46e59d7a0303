// The bank popup's shop on screens of every shape: its first offers stay inside the frame, under
// its title, as the more-offers list comes and goes.

#include "engine/scene/screen.h"
#include "engine/ui/builders.h"
#include "foundation/screens/popup_host.h"
#include "menu_pages/bank/popup_bank.h"
#include "support/game_fixture.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

class BankPopupLayout : public GameTest {
 protected:
  BankPopupLayout() { PopupHost::Of(layer).SetLayer(layer); }

  /// Each offer row that lies outside the frame's body, by name.
  static std::vector<std::string> RowsOutsideTheBody(PopupBank& bank) {
    const Rect body = ScreenRect(*bank.shopMain->Parent());
    std::vector<std::string> outside;
    for (int i = 0; i < bank.shopMain->ChildCount(); ++i) {
      Node& row = bank.shopMain->Child(i);
      if (!row.name.starts_with("Offer")) continue;
      const Rect rect = ScreenRect(row);
      constexpr float kSlack = 0.5f;
      if (rect.min.x < body.min.x - kSlack || rect.max.x > body.max.x + kSlack ||
          rect.max.y > body.max.y + kSlack) {
        outside.push_back(row.name);
      }
    }
    return outside;
  }

  Node& layer = AddStretch(AddCanvas(Scene(), "Canvas"), "Popups").GetNode();
};

TEST_F(BankPopupLayout, TheFirstOffersStayInsideTheFrameOnEveryShape) {
  for (const Vec2& window : {Vec2{540, 960}, Vec2{450, 1050}, Vec2{1080, 2400}, Vec2{600, 800}}) {
    TheScreen().FitToWindow(window);
    Tick();
    PopupBank& bank = PopupBank::Build(layer, ShopPopupType::BoosterMainMenu);
    bank.Show();
    RunFor(2);
    const std::string where = fmt::format("{}x{}", window.x, window.y);
    EXPECT_THAT(RowsOutsideTheBody(bank), testing::IsEmpty()) << where;

    // The more-offers list, and back: the first offers return as they were.
    bank.MoreOffersClicked();
    RunFor(2);
    bank.CloseMoreOffers();
    RunFor(0.5f);
    EXPECT_THAT(RowsOutsideTheBody(bank), testing::IsEmpty()) << where << ", after more offers";
    bank.GetNode().Destroy();
    Tick();
  }
}

}  // namespace
}  // namespace mv
