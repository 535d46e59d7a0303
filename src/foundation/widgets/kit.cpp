/*
 * Assembles the screens' shared parts by nesting builders: a pressable button is the base of the
 * styled and round ones, the close button is a round one, and the popup frame combines panel,
 * body, ribbon and close button. The look of a styled button comes from `MvButtonSetup`, which
 * searches the children by type and so has to run after they are added.
 */
#include "foundation/widgets/kit.h"

#include <array>

#include "foundation/localization/labels.h"

namespace mv {
namespace {

/// By `ButtonColor`.
constexpr std::array kRoundFaces{"ui/round_green",    "ui/round_blue",   "ui/round_yellow",
                                 "ui/round_grey",     "ui/round_purple", "ui/round_red",
                                 "ui/round_turquoise"};
constexpr float kRoundIconShare = 0.56f;
/// The face sits above the middle of the picture, which includes its lip and shadow.
constexpr float kRoundFaceLift = 0.045f;
constexpr float kCloseTapPadding = 16;
constexpr float kFontSize = 76;
constexpr TextStyle kRibbonText{.faceBottomColor = Color::Hex(0xffe28a),
                                .outlineWidth = 0.12f,
                                .outlineColor = Color::Hex(0x38106c),
                                .shadowColor = Color::Hex(0x38106c)};
constexpr float kRibbonHeight = 190;
// The words keep to the band, clear of its rounded ends and of the tails.
constexpr Padding kRibbonTextMargins{.left = 104, .right = 104, .top = 22, .bottom = 66};
constexpr Padding kBodyMargins{.left = 66, .right = 66, .top = 120, .bottom = 80};

Text& AddKeyedLabel(NodeArg parent, std::string name, std::string_view key, const Place& place,
                    const TextStyle& style) {
  Text& label = AddLabel(parent, std::move(name), {}, place, kFontSize, style);
  if (!key.empty()) BindText(label, key);
  return label;
}

MVButton& AddPressable(NodeArg parent, std::string name, std::string_view face,
                       const Place& place) {
  auto& button = AddButton<MVButton>(parent, std::move(name), face, place);
  // Its handler comes before those a caller adds later, so one that refuses taps during a press
  // needs `OnClickBeforeItsPress`.
  button.GetNode().Add<ButtonSelfAnimate>();
  return button;
}

}  // namespace

MVButton& AddStyledButton(NodeArg parent, std::string name, ButtonColor color,
                          std::string_view labelKey, const Place& place, ButtonIcon icon) {
  MVButton& button = AddPressable(parent, std::move(name), {}, place);
  // A button made without a picture is clear, and the picture that the setup brings needs a white
  // tint to show its own colours.
  button.GetNode().Require<Image>().color = kWhite;
  AddKeyedLabel(button, "Label", labelKey, Place::Stretch(), {});

  auto& setup = button.GetNode().Add<MvButtonSetup>();
  if (!icon.picture.empty()) {
    AddImage(button, "Icon", icon.picture);
    setup.buttonStyle = icon.side;
  }
  if (place.size != Vec2(0)) setup.size = RectOf(button).Size();
  // Last, because it dresses the label and icon added by now, with the style and size set above.
  setup.ChangeColor(color);
  return button;
}

MVButton& AddRoundButton(NodeArg parent, std::string name, ButtonColor color, std::string_view icon,
                         const Place& place) {
  // `at` throws for a colour without a face, so a new `ButtonColor` needs an entry at the same
  // position.
  MVButton& button =
      AddPressable(parent, std::move(name), kRoundFaces.at(static_cast<int>(color)), place);
  const Vec2 size = RectOf(button).Size();
  // A button of 132 pixels gets an icon of 132 * 0.56 = 73.9, raised by 132 * 0.045 = 5.9.
  AddImage(button, "Icon", icon,
           {.position = {0, size.y * kRoundFaceLift}, .size = size * kRoundIconShare});
  return button;
}

MVButton& AddCloseButton(NodeArg parent, const Place& place) {
  MVButton& button = AddRoundButton(parent, "CloseButton", ButtonColor::Red, "ui/cross", place);
  button.tapPadding = kCloseTapPadding;
  // It is registered while enabled, so switching the button's node off takes the back key away as
  // well.
  button.GetNode().Add<BackActionHelper>();
  return button;
}

Text& AddTitleRibbon(NodeArg parent, std::string_view titleKey, Anchor anchor, Vec2 position,
                     float width) {
  Image& ribbon =
      AddPanel(parent, "Ribbon", "ui/ribbon", {anchor, position, {width, kRibbonHeight}});
  Text& title =
      AddKeyedLabel(ribbon, "Title", titleKey, Place::Stretch(kRibbonTextMargins), kRibbonText);
  // A title too long for one line at a size that reads takes a second one.
  title.format.Edit().wordWrap = true;
  return title;
}

PopupFrame AddPopupFrame(NodeArg parent, std::string name, Vec2 size, std::string_view titleKey) {
  Node& root = AddPanel(parent, std::move(name), "ui/popup_frame", {.size = size}).GetNode();
  // The initialisers run in order, so the close button becomes the last child and lies over the
  // ribbon. A 900 x 1000 frame gets a ribbon 730 wide and a body of 768 x 800.
  return {
      .root = root,
      .body = AddStretch(root, "Body", kBodyMargins),
      .title = AddTitleRibbon(root, titleKey, Anchor::Top, {0, -28}, size.x - 170),
      .close = AddCloseButton(root, {Anchor::TopRight, {-36, -40}, {132, 132}}),
  };
}

}  // namespace mv
