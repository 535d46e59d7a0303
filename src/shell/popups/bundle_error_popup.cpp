/*
 * Builds the download error popup, registers it with a host, and shows or hides it. The button
 * only hides the popup; the caller's action hangs on the closing itself, so the button and the
 * host's other ways of closing lead to the same callback. Registration has to come before showing.
 */
#include "shell/popups/bundle_error_popup.h"

#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

using MVPopup::PopupType;

constexpr Vec2 kFrameSize{900, 1260};
// The picture reaches up behind the ribbon's tails.
constexpr Place kIllustration{Anchor::Top, {0, -70}, {560, 480}, {0.5f, 1}};
// Starts 6 below the picture, which hangs from -70 and is 480 high, ending at -550. Changing
// either height means moving this too.
constexpr Place kDescription{Anchor::Top, {0, -556}, {740, 270}, {0.5f, 1}};
constexpr float kDescriptionSize = 54;
constexpr Place kButton{Anchor::Bottom, {0, 110}};

}  // namespace

BundleErrorPopup& BundleErrorPopup::Build(Node& layer) {
  const PopupFrame frame =
      AddPopupFrame(layer, std::string(kKey), kFrameSize, "BundleErrorPopup_Title");
  frame.close.GetNode().SetActive(false);
  AddImage(frame.body, "Illustration", "popups/tangled_parcel", kIllustration);

  // Sits on the popup's root, the node that the host gets from the builder, which is where
  // ShowBundleErrorPopup looks for it.
  auto& popup = frame.root.Add<BundleErrorPopup>();
  popup.titleLocalization = frame.title;
  popup.descriptionLocalization = AddLocalizedParagraph(
      frame.body, "Description", "BundleErrorPopup_Description", kDescription, kDescriptionSize);
  popup.button = AddStyledButton(frame.body, "TryAgain", ButtonColor::Green,
                                 "BundleErrorPopup_TryAgain", kButton);
  return popup;
}

void BundleErrorPopup::SetButtonAction(Callback action) {
  // The popup can be shown again with the same button, and without this each show would add one
  // more action to it. Listeners added elsewhere go as well.
  button->onClick.Clear();
  button->onClick.Add(*this, std::move(action));
}

void RegisterBundleErrorPopup(PopupHost& host, float showGuardSeconds) {
  host.Register(PopupType::BundleErrorPopup,
                [](Node& layer) -> Node& { return BundleErrorPopup::Build(layer).GetNode(); },
                // The screen stays dark under it until its backdrop has faded.
                {.showGuardSeconds = showGuardSeconds, .lateReturn = true, .clickBlocker = false});
}

// When the host has no popup to give, this returns silently and `onClosed` never runs. `onClosed`
// is called without a check, so it must hold something callable.
void ShowBundleErrorPopup(PopupHost& host, const Referable& opener, Callback onClosed) {
  Node* built = host.Popup(PopupType::BundleErrorPopup);
  if (!built) return;
  // Set before the show, so the button already works when the popup appears.
  built->Require<BundleErrorPopup>().SetButtonAction(
      [shown = Ref<PopupHost>(host)] { HideBundleErrorPopup(*shown); });
  host.Show(PopupType::BundleErrorPopup, opener,
            [onClosed = std::move(onClosed)](const PopupResult&) { onClosed(); });
}

void HideBundleErrorPopup(PopupHost& host) { host.Hide(PopupType::BundleErrorPopup); }

}  // namespace mv
