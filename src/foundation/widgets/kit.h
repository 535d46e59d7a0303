// The ready-made parts of the game's screens, in its wood, cream and gold:
//
//   const PopupFrame popup = AddPopupFrame(canvas, "Quit", {900, 1000}, titleKey);
//   popup.close.onClick.Add(*this, [this] { Close(); });
//   AddStyledButton(popup.body, "Yes", ButtonColor::Green, "Yes", {Anchor::Bottom, {0, 110}});
//
// Labels and titles are given by key and follow the language. An empty key leaves the text to you.
#pragma once

#include "engine/ui/builders.h"
#include "foundation/widgets/button_setup.h"
#include "foundation/widgets/buttons.h"

namespace mv {

struct ButtonIcon {
  std::string_view picture{};
  ButtonStyle side = ButtonStyle::LeftIcon;
};

/// A glossy button with the press feedback and a child "Label". Given no size, it has its style's.
MVButton& AddStyledButton(NodeArg parent, std::string name, ButtonColor color,
                          std::string_view labelKey, const Place& place = {}, ButtonIcon icon = {});
/// A round one, with a child "Icon".
MVButton& AddRoundButton(NodeArg parent, std::string name, ButtonColor color, std::string_view icon,
                         const Place& place = {});
/// The red cross, which the back key presses too. What closing means is up to its listeners.
MVButton& AddCloseButton(NodeArg parent, const Place& place);
/// Returns the ribbon's text.
Text& AddTitleRibbon(NodeArg parent, std::string_view titleKey, Anchor anchor, Vec2 position,
                     float width);

struct PopupFrame {
  /// The whole popup: scale this to open and close it.
  Node& root;
  /// The cream area below the ribbon.
  RectTransform& body;
  Text& title;
  /// Switch its node off for a popup that cannot be dismissed.
  MVButton& close;
};

/// A framed panel of that size in the middle of `parent`. The ribbon and the close button reach up
/// to 70 pixels beyond it.
PopupFrame AddPopupFrame(NodeArg parent, std::string name, Vec2 size, std::string_view titleKey);

}  // namespace mv
