// Draws the start-up's download screens in every language, for a person to look at: each picture
// is written to the test's folder as downloads_SCREEN_LANGUAGE.png.

#include "engine/render/window.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "shell/loading/loading_scene.h"
#include "shell/popups/bundle_error_popup.h"
#include "shell/popups/update_required_popup.h"
#include "shell/startup/startup_progress.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

// The members are built in the order they are declared: the bar needs the curtain and the host
// needs the popup layer, so moving one above what it uses would bind it to an object not yet made.
class DownloadScreens : public UiTest {
 protected:
  DownloadScreens() {
    layer.Add<Canvas>(Sorting{Layer::Loading, 10});
    host.SetLayer(layer);
    RegisterBundleErrorPopup(host);
    curtain.PlayIdle();
  }

  void Shoot(std::string_view screen, std::string_view language) {
    window.Draw(engine);
    window.Capture().SavePng(fmt::format("downloads_{}_{}.png", screen, language));
  }

  Window window{{.width = 540, .height = 960, .offscreen = true}};
  LoadingScene& curtain = LoadingScene::Create(canvas.GetNode());
  StartupProgress& bar = StartupProgress::Create(curtain);
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = PopupHost::Of(layer);
  UpdateRequiredPopup& update = UpdateRequiredPopup::Create(canvas.GetNode(), "");
};

TEST_F(DownloadScreens, EachIsDrawnInEveryLanguageWithNothingMissing) {
  bar.SetTarget(0.25f);
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    bar.ShowUpdating(3, 12);
    RunFor(3);
    Shoot("progress", language.code);

    // The error popup is opened anew after each change of language, and given a second to leave so
    // that it does not stand in the next progress picture.
    ShowBundleErrorPopup(host, scene, [] {});
    RunFor(1);
    Shoot("error", language.code);
    HideBundleErrorPopup(host);
    RunFor(1);
  }
  // This popup stays open through the whole loop, so its pictures show whether text already on the
  // screen follows a change of language.
  update.ActivateUpdateRequiredPopup();
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    RunFor(1);
    Shoot("update", language.code);
  }
  // Errors gathered over both loops are read once here, after every language has been drawn.
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace mv
