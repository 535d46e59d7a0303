/*
 * Builds the start-up's quit question and shows and hides it through the popup host. `Build`
 * registers the builder and fetches the popup at once, so its buttons exist before the first
 * `Show`. They get no listeners here: the owner attaches them, and sets `onBack`. `Hide` stores
 * its callback in `onHidden_`, and the `onGone` that `Show` gave to the host runs it once the
 * popup has gone.
 */
#include "shell/popups/startup_quit_popup.h"

#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1180};
// The picture reaches up behind the ribbon's tails.
constexpr Place kIllustration{Anchor::Top, {0, -60}, {540, 400}, {0.5f, 1}};
constexpr Place kDescription{Anchor::Top, {0, -480}, {740, 210}, {0.5f, 1}};
constexpr float kDescriptionSize = 56;
constexpr Vec2 kButtonSize{360, 150};
// The centres lie 400 apart and each button is 360 wide, leaving a gap of 40.
constexpr Place kStay{Anchor::Bottom, {-200, 110}, kButtonSize};
constexpr Place kQuit{Anchor::Bottom, {200, 110}, kButtonSize};

// The standard motion, over a backdrop that takes taps from the call and darkens a tenth of a
// second later, at the screen's own fit.
constexpr PopupStyle kStyle{.backdropDelay = 0.1f,
                            .backdropTapIsBack = true,
                            .fit = [] { return ScreenFitScale(); },
                            .clickBlocker = false};
constexpr PopupType kType = PopupType::QuitPopup;

}  // namespace

StartupQuitPopup& StartupQuitPopup::Build(PopupHost& host) {
  host.Register(
      kType, [](Node& layer) -> Node& { return BuildOn(layer).GetNode(); }, kStyle);
  StartupQuitPopup& popup = host.Popup(kType)->Require<StartupQuitPopup>();
  // `BuildOn` is given the layer alone, so the host is filled in here; `Show` and `Hide` both need
  // it.
  popup.host_ = host;
  return popup;
}

// Makes two nodes: a stretched root with the component, and inside it the frame, kept as
// `quitPopup`.
StartupQuitPopup& StartupQuitPopup::BuildOn(Node& layer) {
  Node& root = AddStretch(layer, "StartupQuitPopup").GetNode();
  const PopupFrame frame = AddPopupFrame(root, "QuitPopup", kFrameSize, "LoginScene_Quit_Title");
  AddImage(frame.body, "Illustration", "startup/goodbye", kIllustration);
  AddLocalizedParagraph(frame.body, "Description", "LoginScene_Quit_Desc", kDescription,
                        kDescriptionSize);

  auto& popup = root.Add<StartupQuitPopup>();
  popup.quitPopup = frame.root;
  popup.close = frame.close;
  popup.stay =
      AddStyledButton(frame.body, "Stay", ButtonColor::Green, "LoginScene_Quit_Stay", kStay);
  popup.quit =
      AddStyledButton(frame.body, "Quit", ButtonColor::Red, "LoginScene_Quit_Leave", kQuit);
  return popup;
}

void StartupQuitPopup::Show(Callback onShown) {
  // Drops the callback of an earlier `Hide` that was overtaken by this show; it would otherwise
  // run at the next hiding.
  onHidden_ = {};
  host_->Show(kType, *this, {},
              {.onBack =
                   [this] {
                     // Read at the press, so `onBack` may be set or changed while the popup is up.
                     // When empty, the press does nothing.
                     if (onBack) onBack();
                   },
               .onShown = std::move(onShown),
               .onGone =
                   [this] {
                     // The member is emptied before the call, so the callback runs once and may
                     // itself call `Show` or `Hide`.
                     if (const Callback hidden = std::exchange(onHidden_, {})) hidden();
                   }});
}

void StartupQuitPopup::Hide(Callback onHidden) {
  // When the popup is not shown, `onHidden` is dropped without being called.
  if (!host_->IsShown(kType)) return;
  // Stored before the host is told, so it is in place however soon `onGone` comes.
  onHidden_ = std::move(onHidden);
  host_->Hide(kType);
}

}  // namespace mv
