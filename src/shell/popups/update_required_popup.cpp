/*
 * Builds the notice that a newer version is needed, and shows it without a popup host. `Create`
 * leaves it switched off, and `ActivateUpdateRequiredPopup` fades the dark in while the frame
 * grows. The one working button opens the store page given to `Create`, and nothing here closes
 * the popup again.
 */
#include "shell/popups/update_required_popup.h"

#include "engine/core/log.h"
#include "foundation/localization/labels.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/kit.h"
#include "shell/popups/outside_pages.h"

namespace mv {
namespace {

/// Over the loading curtain and the popups that the start-up shows on it.
constexpr Sorting kSorting{Layer::Loading, 30};
constexpr Vec2 kFrameSize{900, 1200};
// The picture reaches up behind the ribbon's tails.
constexpr Place kIllustration{Anchor::Top, {0, -70}, {560, 440}, {0.5f, 1}};
constexpr Place kDescription{Anchor::Top, {0, -520}, {740, 250}, {0.5f, 1}};
constexpr float kDescriptionSize = 54;
constexpr Place kButton{Anchor::Bottom, {0, 110}};

}  // namespace

UpdateRequiredPopup& UpdateRequiredPopup::Create(Node& canvas, std::string storePage) {
  Image& fade = AddFill(canvas, "UpdateRequired", kBlack.WithAlpha(0));
  Node& root = fade.GetNode();
  // A canvas of its own lifts the popup over the start-up's screens. `OpenOutsidePage` also reads
  // this sorting when there is no store page, and moves its notice to order 31 if it would not
  // already lie higher.
  root.Add<Canvas>(kSorting);
  root.SetActive(false);

  const PopupFrame frame = AddPopupFrame(root, "UpdatePopup", kFrameSize, "UpdateRequired_Title");
  // The frame comes with a cross; it is switched off because this popup cannot be dismissed.
  frame.close.GetNode().SetActive(false);
  AddImage(frame.body, "Illustration", "popups/new_version", kIllustration);
  AddLocalizedParagraph(frame.body, "Description", "UpdateRequired_Description", kDescription,
                        kDescriptionSize);
  MVButton& update =
      AddStyledButton(frame.body, "Update", ButtonColor::Green, "UpdateRequired_Button", kButton);
  frame.root.SetActive(false);

  auto& popup = root.Add<UpdateRequiredPopup>();
  popup.updateFade = fade;
  popup.updatePopup = frame.root;
  popup.storePage_ = std::move(storePage);
  // The capture refers to the component itself, not to the local name, so it still holds after
  // `Create` returns.
  update.onClick.Add(popup, [&popup] { popup.OpenStorePage(); });
  return popup;
}

// `Create` left both nodes switched off, and these two calls are what brings them up. They start
// together, the frame growing from 0 to its full size.
void UpdateRequiredPopup::ActivateUpdateRequiredPopup() {
  Animations::FadePanelIn(*updateFade);
  Animations::ScalePanelUp(*updatePopup, 0, 1);
}

// Reads the fade's node, the root of the whole popup, by its own switch and whatever its parents'
// state. It is false after `Create`.
bool UpdateRequiredPopup::IsShown() const { return updateFade->GetNode().IsActiveSelf(); }

// An empty address leads to the notice instead of the browser. Either way the popup stays up.
void UpdateRequiredPopup::OpenStorePage() const { OpenOutsidePage(storePage_, GetNode()); }

}  // namespace mv
