/*
 * Assembles a menu event button from an icon at the top and a counter pill at the foot, and hands
 * both back by reference so that the caller can animate the one and put a label on the other.
 */
#include "shell/main_menu/events/event_button.h"

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/localization/text_styles.h"

namespace mv {
namespace {

constexpr Vec2 kButtonSize{164, 206};
constexpr Place kIcon{Anchor::Top, {0, 0}, {160, 160}, {0.5f, 1}};
// The icon's 160 and the pill's 54 overlap by 8 in the button's height of 206.
constexpr Place kCounterPill{Anchor::Bottom, {0, 0}, {164, 54}, {0.5f, 0}};
constexpr Padding kCounterMargins{14, 14, 6, 8};
constexpr float kCounterSize = 34;

}  // namespace

EventButtonParts AddEventButton(Node& column, std::string name, std::string_view picture) {
  Button& button = AddButton(column, std::move(name), {}, {.size = kButtonSize});
  button.transition = ButtonTransition::None;
  Node& node = button.GetNode();
  Image& icon = AddImage(node, "Icon", picture, kIcon);
  Image& pill = AddImage(node, "CounterPill", "menu_hud/counter", kCounterPill);
  return {button, icon, pill};
}

Text& AddEventButtonLabel(Image& pill, std::string name) {
  return AddLabel(pill, std::move(name), {}, Place::Stretch(kCounterMargins), kCounterSize,
                  TextStyles::kOnDark);
}

}  // namespace mv
