/*
 * Builds the popup that offers another try at a download, and gives the popup host a function that
 * can build it on demand. The host passes in a layer and gets back the popup's root node. From
 * then on a click drives it: the button asks the bundle manager to retry, then has the controller
 * hide the popup.
 */
#include "shell/popups/bundle_required_popup.h"

#include "backend/bundles/bundle_manager.h"
#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1200};
// Measured down from the top, the picture runs from 70 to 510 and the text from 520 to 770, so
// making either taller means moving the other.
constexpr Place kIllustration{Anchor::Top, {0, -70}, {560, 440}, {0.5f, 1}};
constexpr Place kDescription{Anchor::Top, {0, -520}, {740, 250}, {0.5f, 1}};
constexpr float kDescriptionSize = 54;
constexpr Place kButton{Anchor::Bottom, {0, 110}};

constexpr float kGuardSeconds = 0.3f;

}  // namespace

BundleRequiredPopup& BundleRequiredPopup::Build(Node& layer, MainMenuPopupController& controller) {
  const PopupFrame frame =
      AddPopupFrame(layer, "BundleRequiredPopup", kFrameSize, "BundleRequiredPopup_Title");
  // With the cross switched off, the retry button is the one control wired here to close the
  // popup.
  frame.close.GetNode().SetActive(false);
  AddImage(frame.body, "Illustration", "popups/tangled_parcel", kIllustration);
  AddLocalizedParagraph(frame.body, "Description", "BundleRequiredPopup_Description", kDescription,
                        kDescriptionSize);
  auto& popup = frame.root.Add<BundleRequiredPopup>();
  popup.retry = AddStyledButton(frame.body, "TryAgain", ButtonColor::Green,
                                "BundleErrorPopup_TryAgain", kButton);
  // The click comes after Build has returned, so the lambda keeps its own Ref to the controller.
  popup.retry->onClick.Add(popup, [owner = Ref<MainMenuPopupController>(controller)] {
    BundleManager::Instance().RetryDownloadDependencies();
    owner->HideBundleRequiredPopup();
  });
  return popup;
}

void RegisterBundleRequiredPopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(MVPopup::PopupType::BundleRequiredPopup,
                [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
                  return BundleRequiredPopup::Build(layer, *owner).GetNode();
                },
                {.showGuardSeconds = kGuardSeconds,
                 .lateReturn = true,
                 .clickBlocker = false,
                 .groupOpacity = false});
}

}  // namespace mv
