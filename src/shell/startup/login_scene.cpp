#include "shell/startup/login_scene.h"

#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"
#include "platform/platform.h"
#include "shell/loading/loading_scene.h"
#include "shell/popups/account_select_popup.h"
#include "shell/popups/bundle_error_popup.h"
#include "shell/popups/gdpr_popup.h"
#include "shell/popups/internet_needed_popup.h"
#include "shell/popups/social_link_result.h"
#include "shell/popups/startup_quit_popup.h"
#include "shell/popups/update_required_popup.h"
#include "shell/startup/login_scene_controller.h"
#include "shell/startup/startup_progress.h"

namespace mv {
namespace {

// The main menu builds itself underneath while the bar fills, curtain and all; the start-up stays
// over it. From the bottom up: the curtain, the buttons, the popups, the update popup, and the
// cover that closes over all of it as the scene is left.
constexpr Sorting kCurtainSorting{Layer::Loading, 100};
constexpr Sorting kButtonsSorting{Layer::Loading, 105};
constexpr Sorting kPopupSorting{Layer::Loading, 110};
constexpr Sorting kUpdateSorting{Layer::Loading, 130};
constexpr Sorting kTransitionSorting{Layer::Loading, 150};

// The hint sits over the bar, on the curtain's caption, and comes and goes with it.
constexpr Place kHint{Anchor::Center, {0, 272}, {960, 150}};
constexpr float kHintSize = 46;
constexpr Place kPlay{Anchor::Bottom, {0, 470}, {600, 210}};
// Below Play, smaller, so that Play stays the way in.
constexpr Place kSocialButton{Anchor::Bottom, {0, 250}, {560, 170}};

void BuildButtons(Node& canvas, LoginSceneController& controller) {
  Node& panel = AddStretch(canvas, "ButtonPanel").GetNode();
  panel.Add<Canvas>(kButtonsSorting);
  MVButton& play =
      AddStyledButton(panel, "PlayButton", ButtonColor::Green, "MM_Play_Button", kPlay);
  play.onClick.Add(controller, [&controller] { controller.ShowMainScene(); });
  controller.buttonPanel = panel;
  controller.playButton = play.GetNode();
  MVButton& social = AddStyledButton(panel, "FbButton", ButtonColor::Blue, "life_Popup_FB_Connect",
                                     kSocialButton, {"settings/friends"});
  social.onClick.Add(controller, [&controller] { controller.ConnectToFB(); });
  social.GetNode().SetActive(false);
  controller.fbButton = social.GetNode();
}

void BuildPopups(Node& canvas, LoginSceneController& controller) {
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  layer.Add<Canvas>(kPopupSorting);
  PopupHost& host = PopupHost::Of(layer);
  host.SetLayer(layer);
  // The menu that loads beneath would otherwise take the back key, being the newer scene.
  host.coversLaterScenes = true;
  RegisterBundleErrorPopup(host);
  AccountSelectPopup::Register(host);
  SocialLinkResult::Register(host);
  controller.popups = host;

  GDPRPopup& consent = GDPRPopup::Build(host);
  consent.accept->onClick.Add(controller, [&controller] { controller.GrantConsent(); });
  consent.terms->onClick.Add(controller, [&controller] { controller.ShowTerms(); });
  consent.privacy->onClick.Add(controller, [&controller] { controller.ShowPrivacy(); });
  controller.gdprPopup = consent;

  InternetNeededPopup& internet = InternetNeededPopup::Build(host);
  internet.tryAgain->onClick.Add(controller, [&controller] { controller.TryAgain(); });
  controller.internetPopup = internet;

  StartupQuitPopup& quit = StartupQuitPopup::Build(host);
  quit.onBack = [&controller] { controller.BackKeyPressed(); };
  quit.stay->onClick.Add(controller, [&controller] { controller.HideQuitPopup(); });
  quit.close->onClick.Add(controller, [&controller] { controller.HideQuitPopup(); });
  quit.quit->onClick.Add(controller, [&controller] { controller.QuitGame(); });
  controller.quitPopup = quit;

  UpdateRequiredPopup& update =
      UpdateRequiredPopup::Create(canvas, ThePlatform().settings.storeUrl);
  update.GetNode().Require<Canvas>().OverrideSorting(kUpdateSorting);
  controller.updatePopup = update;
}

// The loading screen again, over the buttons: as it closes, only they seem to go, and the menu
// comes from under the same picture.
void BuildTransition(Node& canvas, LoginSceneController& controller) {
  LoadingScene& cover = LoadingScene::Create(canvas);
  cover.GetNode().name = "TransitionPanel";
  cover.GetNode().Require<Canvas>().OverrideSorting(kTransitionSorting);
  controller.transitionPanel = cover.Group();
}

}  // namespace

void BuildLoginScene(Node& root) {
  auto& controller = root.AddChild("SceneController").Add<LoginSceneController>();
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  LoadingScene& curtain = LoadingScene::Create(canvas);
  curtain.GetNode().Require<Canvas>().OverrideSorting(kCurtainSorting);
  curtain.PlayIdle();

  StartupProgress& progress = StartupProgress::Create(curtain);
  progress.onFilled.Set(controller, [&controller] { controller.AnimateButtons(); });
  controller.progress = progress;
  controller.hintText = AddParagraph(*progress.GetNode().Parent(), "HintText", "", kHint, kHintSize,
                                     TextStyles::kOnDark);

  controller.canvas = canvas;
  BuildButtons(canvas, controller);
  BuildPopups(canvas, controller);
  BuildTransition(canvas, controller);
}

void BuildEditorLoginScene(Node& root) {
  BuildLoginScene(root);
  root.Find("SceneController")->Require<LoginSceneController>().isLevelEditor = true;
}

}  // namespace mv
