/*
 * Builds the notice of a failed load and opens it on the host's popup layer. Each way of closing
 * it ends in the same callback, so the caller has just one path to continue on.
 */
#include "play/load_failure_popup.h"

#include "engine/core/log.h"
#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kScaleSeconds = 0.3f;
/// Lighter than the level's other popups: the curtain behind it is dark already.
constexpr float kBackdropAlpha = 0.6f;
/// Just over the loading curtain.
constexpr Sorting kOverCurtain{Layer::Loading, 1};

}  // namespace

void ShowLoadFailure(PopupHost& host, const Object& owner, Callback onClosed) {
  Node* layer = host.Layer();
  // With no layer there is nothing to tap, so the callback runs at once; otherwise the caller
  // would wait for a closing that never comes.
  if (!layer) {
    LogError("The level has no popup layer to say that it failed to load on");
    onClosed();
    return;
  }
  const PopupFrame popup =
      AddPopupFrame(*layer, "LoadFailure", {900, 720}, "Match3_Load_Failed_Title");
  AddLocalizedParagraph(popup.body, "Message", "Match3_Load_Failed",
                        {Anchor::Top, {0, -160}, {720, 260}}, 56);
  MVButton& ok = AddStyledButton(popup.body, "Ok", ButtonColor::Green, "Match3_Shop_Ok_Button",
                                 {Anchor::Bottom, {0, 110}});
  for (MVButton* button : {&ok, &popup.close}) button->onClick.Add(owner, onClosed);
  // A tap beside the popup is taken and does nothing, so the message cannot be dismissed by
  // accident.
  host.Open(owner, {.node = popup.root,
                    .onBackdropTap = [] {},
                    .onBack = onClosed,
                    .alpha = kBackdropAlpha,
                    .fadeInSeconds = 0,
                    .liftedTo = kOverCurtain});
  owner.Tween(popup.root).Scale(0, kScaleSeconds).From().Ease(Ease::OutBack);
}

}  // namespace mv::BasicMatch3
