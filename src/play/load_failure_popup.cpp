#include "play/load_failure_popup.h"

#include "foundation/localization/labels.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"

namespace mv::BasicMatch3 {

void ShowLoadFailure(Node& canvas, const Object& owner, Callback onClosed) {
  constexpr float kScaleSeconds = 0.3f;

  Node& shade = AddFill(canvas, "LoadFailure", kBlack.WithAlpha(0.6f)).GetNode();
  shade.Add<Canvas>(Sorting{Layer::Loading, 1});
  const PopupFrame popup = AddPopupFrame(shade, "Frame", {900, 720}, "Match3_Load_Failed_Title");
  AddLocalizedParagraph(popup.body, "Message", "Match3_Load_Failed",
                        {Anchor::Top, {0, -160}, {720, 260}}, 56);
  MVButton& ok = AddStyledButton(popup.body, "Ok", ButtonColor::Green, "Match3_Shop_Ok_Button",
                                 {Anchor::Bottom, {0, 110}});
  for (MVButton* button : {&ok, &popup.close}) button->onClick.Add(owner, onClosed);
  owner.Tween(popup.root).Scale(0, kScaleSeconds).From().Ease(Ease::OutBack);
}

}  // namespace mv::BasicMatch3
