/*
 * Checks two popups that can stop a start-up: the download error, which goes through the popup
 * host and can be retried, and the required update, which stands on its own and stays up. The
 * tests show a popup, let its animation run, then tap or press the back key and look at the
 * callbacks, the opened links and what is left on screen.
 */
#include "engine/input/input.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "shell/popups/bundle_error_popup.h"
#include "shell/popups/update_required_popup.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

class DownloadPopups : public UiTest {
 protected:
  DownloadPopups() {
    host.SetLayer(layer);
    RegisterBundleErrorPopup(host);
  }

  BundleErrorPopup& ErrorPopup() {
    return host.Popup(PopupType::BundleErrorPopup)->Require<BundleErrorPopup>();
  }
  // The cast to a reference throws if the platform's links are of another type, so a wrong set-up
  // fails here at once.
  RecordedLinks& Links() { return dynamic_cast<RecordedLinks&>(*platform.links); }

  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = PopupHost::Of(layer);
};

TEST_F(DownloadPopups, TryingAgainRetriesOnceAndHidesTheError) {
  int retries = 0;
  ShowBundleErrorPopup(host, scene, [&retries] { ++retries; });
  RunFor(0.6f);
  BundleErrorPopup& popup = ErrorPopup();
  ASSERT_TRUE(popup.GetNode().IsActiveInHierarchy());
  // The second tap lands while the popup is on its way out, and must not start another retry.
  Tap(*popup.button);
  Tap(*popup.button);
  RunFor(1);
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(popup.GetNode().IsActiveSelf());
  EXPECT_FALSE(host.HasOpenPopups());
  EXPECT_FALSE(host.AreClicksBlocked()) << "the screen under it goes on loading";

  // The back key is no way round the retry: a start-up left in its error would never end.
  ShowBundleErrorPopup(host, scene, [&retries] { ++retries; });
  RunFor(0.6f);
  PressKey(kBackKey);
  RunFor(1);
  // The count goes from 1 to 2: the back key ran the retry of the second showing.
  EXPECT_EQ(retries, 2);
  EXPECT_FALSE(popup.GetNode().IsActiveSelf());
}

TEST_F(DownloadPopups, TheErrorLeavesTheScreenDarkUntilItsBackdropHasFaded) {
  // Added after the popup layer, so the layer starts as the first child with the menu over it.
  // Being the last child then means that it was brought to the front, and being the first that it
  // was put back.
  AddStretch(canvas, "Menu");
  ShowBundleErrorPopup(host, scene, [] {});
  RunFor(0.6f);
  HideBundleErrorPopup(host);
  RunFor(0.45f);
  EXPECT_FALSE(ErrorPopup().GetNode().IsActiveSelf());
  EXPECT_EQ(&layer, canvas.GetNode().Children().back().get()) << "still over the screen, fading";
  // That is 0.75 s after the hide: the popup was already inactive at 0.45 s, so the layer waits
  // for the backdrop and not for the popup.
  RunFor(0.3f);
  EXPECT_EQ(&layer, canvas.GetNode().Children().front().get()) << "behind it once the fade is over";
}

TEST_F(DownloadPopups, TheButtonDoesOnlyWhatItWasLastGiven) {
  // Built without the host and clicked directly, so no animation or blocked tap has a part in the
  // result.
  BundleErrorPopup& popup = BundleErrorPopup::Build(canvas.GetNode());
  std::vector<std::string> done;
  popup.SetButtonAction([&done] { done.emplace_back("first"); });
  popup.SetButtonAction([&done] { done.emplace_back("second"); });
  popup.button->Click();
  EXPECT_THAT(done, testing::ElementsAre("second"));
}

TEST_F(DownloadPopups, TheUpdateCannotBeDismissedAndItsButtonOpensTheStorePage) {
  const struct {
    const char* page;
    std::vector<std::string> opened;
  } cases[] = {
      {"https://store.example/mistvale", {"https://store.example/mistvale"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    UpdateRequiredPopup& popup = UpdateRequiredPopup::Create(canvas.GetNode(), c.page);
    Links().opened.clear();
    popup.ActivateUpdateRequiredPopup();
    RunFor(1);
    PressKey(kBackKey);
    // Tries the other way out, a tap near the corner of the screen and away from the button.
    Tap(Vec2{60, 60});
    RunFor(1);
    EXPECT_TRUE(popup.IsShown() && popup.updatePopup->IsActiveInHierarchy()) << c.page;

    Tap(*popup.updatePopup->Find("Update"));
    RunFor(0.5f);
    EXPECT_EQ(Links().opened, c.opened) << c.page;
    EXPECT_TRUE(popup.IsShown());
    ShopNoConnectionPopup* notice = scene.GetInChildren<ShopNoConnectionPopup>();
    EXPECT_EQ(notice != nullptr, c.opened.empty())
        << c.page << ": a page that is not there is told";
    // The cases share one scene, so a notice left behind would be found by the search of a
    // following case.
    if (notice) notice->GetNode().Destroy();
    popup.GetNode().Destroy();
    Tick();
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace mv
