// Draws the start-up's own popups in every language, for a person to look at: each picture is
// written to the test's folder as startup_SCREEN_LANGUAGE.png. A letter that no font has fails it.

#include "engine/render/window.h"
#include "engine/ui/image.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "shell/loading/loading_scene.h"
#include "shell/popups/gdpr_popup.h"
#include "shell/popups/internet_needed_popup.h"
#include "shell/popups/startup_quit_popup.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

class StartupScreens : public UiTest {
 protected:
  StartupScreens() { curtain.PlayIdle(); }

  static PopupHost& HostOn(Node& layer) {
    layer.Add<Canvas>(Sorting{Layer::Loading, 10});
    PopupHost& made = PopupHost::Of(layer);
    made.SetLayer(layer);
    return made;
  }

  void Shoot(std::string_view screen, std::string_view language) {
    window.Draw(engine);
    window.Capture().SavePng(fmt::format("startup_{}_{}.png", screen, language));
  }

  Window window{{.width = 540, .height = 960, .offscreen = true}};
  LoadingScene& curtain = LoadingScene::Create(canvas.GetNode());
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = HostOn(layer);
  GDPRPopup& consent = GDPRPopup::Build(host);
  InternetNeededPopup& internet = InternetNeededPopup::Build(host);
  StartupQuitPopup& quit = StartupQuitPopup::Build(host);
};

TEST_F(StartupScreens, EachIsDrawnInEveryLanguageWithNothingMissing) {
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    consent.Open();
    RunFor(1);
    Shoot("consent", language.code);
    consent.Close();
    RunFor(1);

    internet.Show();
    RunFor(1);
    Shoot("internet", language.code);
    internet.Hide();
    RunFor(1);

    quit.Show({});
    RunFor(1);
    Shoot("quit", language.code);
    quit.Hide({});
    RunFor(1);
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

// The quit popup answers the back key and a tap beside it with the start-up's own back action, and
// tells its caller once it has grown and once it has gone.
TEST_F(StartupScreens, TheQuitPopupTakesTheBackKeyAndATapBesideItAsTheStartUpsBack) {
  int backs = 0;
  bool shown = false, gone = false;
  quit.onBack = [&backs] { ++backs; };
  quit.Show([&shown] { shown = true; });
  const Image& backdrop = layer.Find("imgFade")->Require<Image>();
  RunFor(0.08f);
  EXPECT_EQ(backdrop.color->a, 0) << "it darkens a tenth of a second after the call";
  RunFor(0.22f);
  EXPECT_FALSE(shown) << "still growing";
  RunFor(0.5f);
  EXPECT_TRUE(shown);
  Tap(ScreenRect(layer).min + Vec2{20, 20});
  PressKey(kBackKey);
  EXPECT_EQ(backs, 2);
  EXPECT_TRUE(quit.quitPopup->IsActiveInHierarchy()) << "the back action decides";

  quit.Hide([&gone] { gone = true; });
  RunFor(0.2f);
  EXPECT_FALSE(gone) << "still shrinking";
  RunFor(0.5f);
  EXPECT_TRUE(gone);
  EXPECT_FALSE(quit.quitPopup->IsActiveInHierarchy());
}

}  // namespace
}  // namespace mv
